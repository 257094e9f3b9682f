/*
 * Checks the store that reads save files into shared maps and records and writes them back. The
 * fixture writes and reads files directly, so the tests see both what is loaded and what ends up
 * on disk. Holders register a pair of callbacks that OnInit and OnSave run, and saving has no
 * effect before OnInit has read. Files that cannot be read, or that name rows the tables lack, are
 * copied beside the original before anything replaces them.
 */
#include "data/save/UserDataPrefs.h"

#include "data/files/FileManager.h"
#include "data/files/GamePath.h"
#include "data/save/BoostRecords.h"
#include "data/save/FacilityRecords.h"
#include "data/save/UserVariable.h"
#include "data/save/WalletRecords.h"
#include "data/tables/GameTables.h"
#include "engine/core/Runtime.h"
#include "support/EngineTest.h"

namespace ringside {
namespace {

class SaveHub : public EngineTest {
protected:
    static std::string PathOf(const std::string& name) { return GamePath::Instance().UserDataPath() + name; }
    static void Write(const char* name, const std::string& text) {
        FileManager::Instance().SaveFile(PathOf(name), text);
    }
    static std::string Read(const char* name) { return FileManager::Instance().ReadFileText(PathOf(name)); }

    void AddHolder(char name) {
        // The first callback logs a read and the second a save, each with the holder's name, so
        // calls shows the order across holders. Both keep a pointer to the fixture and must not
        // run after it is gone.
        UserDataPrefs::AddHolder({[this, name] { calls += {'r', name}; }, [this, name] { calls += {'s', name}; }});
    }

    std::string calls;
};

TEST_F(SaveHub, KeysItemsByTheirFirstFieldInFileOrder) {
    // Both types carry id 9, so keying by id would merge them. The null row is skipped, and the
    // second row of type 3 replaces the value but not the position of the first.
    Write(ConstPath::bioLabDataName, R"({"bioLabList":[{"type":3,"id":9},null,{"type":1,"id":9},{"type":3,"id":5}]})");
    auto& labs = UserDataPrefs::Maps().bioLabDic;
    UserDataPrefs::ReadTestData<BioLabData>(labs, ConstPath::bioLabDataName);
    ASSERT_EQ(labs->size(), 2u);
    EXPECT_EQ(labs->front().first, 3);
    EXPECT_EQ(labs->at(3)->id, 5);

    UserDataPrefs::ClearLevelData(ConstPath::bioLabDataName, labs);
    EXPECT_EQ(Read(ConstPath::bioLabDataName), "");
    UserDataPrefs::SaveData<BioLabData>(labs, ConstPath::bioLabDataName);
    EXPECT_EQ(Read(ConstPath::bioLabDataName), R"({"bioLabList":[]})");
}

TEST_F(SaveHub, WritesTwoLevelFilesGroupedByTheOuterKey) {
    // The rows of type 2 are apart here but come out together: outer keys keep the order in which
    // they first appear, 2 before 1, and inner keys do the same, 5 before 2.
    Write(ConstPath::boostDataName, R"({"boostList":[{"type":2,"id":5},{"type":1,"id":2},{"type":2,"id":2}]})");
    UserDataPrefs::ReadBoostData();
    UserDataPrefs::Maps().boostDic->at(2).at(2)->param = 60;
    UserDataPrefs::SaveBoostData();
    EXPECT_EQ(Read(ConstPath::boostDataName),
              R"({"boostList":[{"type":2,"id":5,"param":0,"isOpen":false},{"type":2,"id":2,"param":60,"isOpen":false},)"
              R"({"type":1,"id":2,"param":0,"isOpen":false}]})");
}

TEST_F(SaveHub, AnUnreadableFileCountsAsAbsentAndIsKept) {
    FileManager& files = FileManager::Instance();
    const std::string path = PathOf(ConstPath::prefData);
    Write(ConstPath::prefData, R"({"money":"1000","stone":)");
    const std::string cutOffText = *files.ReadFileBytes(path);

    // Three kinds of damage: a whole file whose JSON breaks off, a file cut after eight bytes, and
    // bytes that were never a save. Each round expects its own bytes in the .damaged copy, so a
    // newer copy must replace the older one.
    for (const std::string& bytes : {cutOffText, cutOffText.substr(0, 8), std::string("abc")}) {
        files.SaveBytes(path, bytes);
        EXPECT_FALSE(UserDataPrefs::ReadSingleData<PrefData>(ConstPath::prefData));
        UserDataPrefs::SaveSingleData(PrefData{.stone = 4}, ConstPath::prefData);
        EXPECT_EQ(files.ReadFileBytes(path + ".damaged"), bytes);
        EXPECT_EQ(UserDataPrefs::ReadSingleData<PrefData>(ConstPath::prefData)->stone, 4);
    }
}

// A file that parses but holds a world, a row or a level that the tables lack: what can be mended is, what cannot is
// left out for its owner's first-run record; amounts stay, and the file as it was is kept beside.
TEST_F(SaveHub, MendsRecordsThatTheTablesDoNotKnow) {
    // The mending compares records with these tables, so they have to be loaded before the first
    // read.
    Shared<GameTables>().Load();
    FileManager& files = FileManager::Instance();
    const std::string wallet = R"({"money":"-12345","stone":-1,"curMatchId":99})";
    Write(ConstPath::prefData, wallet);
    const std::string walletBytes = *files.ReadFileBytes(PathOf(ConstPath::prefData));
    const auto read = UserDataPrefs::ReadSingleData<PrefData>(ConstPath::prefData);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->curMatchId, 1);
    EXPECT_EQ(read->money, "-12345");
    EXPECT_EQ(read->stone, -1);
    EXPECT_EQ(files.ReadFileBytes(PathOf(ConstPath::prefData) + ".damaged"), walletBytes);
    // The second read already finds world 1, and WasMended still reports the repair.
    EXPECT_EQ(UserDataPrefs::ReadSingleData<PrefData>(ConstPath::prefData)->curMatchId, 1);
    EXPECT_TRUE(UserDataPrefs::WasMended(ConstPath::prefData));

    // Of four rows two remain. Type 99 and id 2147483647 match nothing and are left out, type 1
    // gets the level that the table gives for row 3, and type 3 passes unchanged.
    Write(ConstPath::bioLabDataName,
          R"({"bioLabList":[{"type":99,"id":1,"level":1},{"type":1,"id":3,"level":7},)"
          R"({"type":2,"id":2147483647,"level":1},{"type":3,"id":2,"level":2,"cost":"9"}]})");
    auto& labs = UserDataPrefs::Maps().bioLabDic;
    UserDataPrefs::ReadTestData<BioLabData>(labs, ConstPath::bioLabDataName);
    ASSERT_EQ(labs->size(), 2u);
    EXPECT_EQ(labs->at(1)->level, Shared<GameTables>().bioLabConfig->GetData(3)->level);
    EXPECT_EQ(labs->at(3)->cost, "9");
    EXPECT_TRUE(files.IsFileExists(PathOf(ConstPath::bioLabDataName) + ".damaged"));

    // What the tables know reads as it did, and stays where it is.
    files.DelFile(PathOf(ConstPath::bioLabDataName) + ".damaged");
    // The earlier copy was deleted above, so a .damaged file found below could only come from this
    // read.
    const std::string valid = R"({"bioLabList":[{"type":3,"id":2,"level":2,"cost":"9"}]})";
    Write(ConstPath::bioLabDataName, valid);
    // Drops the map of the previous read, so that the one entry counted below comes from this
    // file.
    labs.reset();
    UserDataPrefs::ReadTestData<BioLabData>(labs, ConstPath::bioLabDataName);
    EXPECT_EQ(labs->size(), 1u);
    EXPECT_FALSE(files.IsFileExists(PathOf(ConstPath::bioLabDataName) + ".damaged"));
    EXPECT_EQ(Read(ConstPath::bioLabDataName), valid);
}

TEST_F(SaveHub, NeverSavesWhatItHasNotRead) {
    const std::string signs = R"({"signIdList":[{"id":1}]})";
    Write(ConstPath::signDataName, signs);
    AddHolder('1');
    AddHolder('2');
    // Saving now would replace the file with records that were never loaded, so neither holder may
    // be called.
    UserDataPrefs::OnSave();
    EXPECT_EQ(calls, "");

    UserDataPrefs::OnInit();
    UserDataPrefs::OnSave();
    // All holders read before the first one saves, and both rounds follow the order of
    // registration.
    EXPECT_EQ(calls, "r1r2s1s2");
    EXPECT_EQ(Read(ConstPath::signDataName), signs);
    EXPECT_EQ(Read(ConstPath::userFileName), R"({"UserDataList":[]})");
}

TEST_F(SaveHub, SavesOnceEveryFiveMinutes) {
    AddHolder('1');
    UserDataPrefs::OnInit();
    UserDataPrefs::AddSaveListener();
    // 290 seconds stay short of the 300, and 20 more pass them once.
    Wait(290);
    EXPECT_EQ(calls, "r1");
    Wait(20);
    EXPECT_EQ(calls, "r1s1");
}

TEST_F(SaveHub, VariablesLastForOneRun) {
    UserDataPrefs::OnInit();
    UserDataPrefs::SetFloat("volume", 0.5f);
    // Both calls share the record of the key, each filling its own field. StrVar stays null, so
    // GetString falls back to the given default.
    UserDataPrefs::SetInt("volume", 3);
    EXPECT_EQ(UserDataPrefs::GetFloat("volume", 1), 0.5f);
    EXPECT_EQ(UserDataPrefs::GetString("volume", "none"), "none");
    EXPECT_TRUE(
        Read(ConstPath::userHabit)
            .starts_with(
                R"({"UserDataList":[{"type":0,"id":0,"Key":"volume","StrVar":null,"IntVar":3,"FloatVar":0.5,)"));

    Restart();
    UserDataPrefs::OnInit();
    // The file was written during the first run, yet its value is not taken up again: the default
    // comes back.
    EXPECT_EQ(UserDataPrefs::GetFloat("volume", 1), 1);
}

}  // namespace
}  // namespace ringside
