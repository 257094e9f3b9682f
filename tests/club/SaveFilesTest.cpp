/*
 * Checks that the club's save files survive being read and written, and that a game started on odd
 * ones still plays. The first two tests need no running game: they write a text, let
 * RoomDataManager or EmployeeDataManager read it and save it, and compare the files character by
 * character. The SavedClub tests start a whole game on a prepared file, or restart one, and look
 * at the rooms and staff that come out. Both kinds go through FileManager, so the texts here are
 * the plain ones.
 */
#include "ClubTest.h"
#include "data/ConstPath.h"
#include "data/files/FileManager.h"
#include "data/files/GamePath.h"
#include "support/EngineTest.h"

namespace ringside {
namespace {

using ClubFiles = EngineTest;

// How a group without a research is written; Sid -1 marks that there is none. The comma before the
// inner brace belongs to the format, because the files are compared as text.
const std::string kNoResearch =
    R"({"groupId":0,"Sid":-1,"startTime":0,"ResearchTimes":0,"times":0,"adsTimes":0,"eGroupResearch":{"value__":1,}})";

std::string Read(const char* file) {
    return FileManager::Instance().ReadFileText(GamePath::Instance().UserDataPath() + file);
}

void Write(const char* file, const std::string& text) {
    FileManager::Instance().SaveFile(GamePath::Instance().UserDataPath() + file, text);
}

class SavedClub : public ClubTest {
protected:
    /// Ends the game without a save, and starts it on this file.
    void StartWith(const char* file, const std::string& text) {
        // The file goes down while the old game still stands, so the text is there by the time
        // StartPlay reads it.
        Write(file, text);
        game.Kill();
        game.StartPlay();
    }
};

TEST_F(ClubFiles, RoomsAreWrittenAsTheyWereReadButNotBeforeThat) {
    const std::string research =
        R"({"groupId":2,"Sid":201,"startTime":77,"ResearchTimes":90,"times":5,"adsTimes":3,"eGroupResearch":{"value__":2,}})";
    // A group is its number, '&', its research, '#', its rooms each closed by ':' and a final '%'.
    // In the first room, 102 is the SID, 12 the level, 1 the kind, 4520 the energy made, 2 the
    // production number and -1 the missing employee. The fifth field has 30 digits, more than 64
    // bits hold, and has to come back digit for digit.
    const std::string text = "1&" + kNoResearch +
                             "#102_12_1_4520_123456789012345678901234567890_2_-1:" + "101_1_2_75_0_1_10001:%2&" +
                             research + "#%";
    Write(ConstPath::RoomData, text);
    // Nothing has been read yet, so this save must leave the file alone. If it wrote the empty
    // state, the read that follows would find no rooms.
    RoomDataManager::SaveLocalData();
    RoomDataManager::ReadLocalData();
    const RoomData& room = *RoomDataManager::GetGroupRoomData(1)->dicRoomDatas.at(102);
    EXPECT_EQ(std::tuple(room.worldID, room.RoomLv, room.eRoom, room.EnergyProductionNum),
              std::tuple(1, 12, ERoom::R1, 2));
    EXPECT_EQ(room.RoomProductionEnergy, 4520);

    // Asking for a group that the file lacks creates it, and the next save appends it with no
    // rooms.
    RoomDataManager::GetGroupRoomData(3);
    RoomDataManager::SaveLocalData();
    EXPECT_EQ(Read(ConstPath::RoomData), text + "3&" + kNoResearch + "#%");
}

TEST_F(ClubFiles, EmployeesAndNamesAreWrittenAsTheyWereRead) {
    const std::string employees =
        R"({"datas":[{"SID":10001,"TempID":104,"OwerID":101,"worldId":1,"m_Name":"Mia","employeeType":{"value__":3,},)"
        R"("employeeQuality":{"value__":3,},"eEmployeeState":{"value__":3,},"StateStartTime":1700,"LsatStateTimes":59.5,)"
        R"("StateDurationTimes":480,"modeAsset":"Coach2","icon":"Coach2","skillId":503,"isCreate":false}]})";
    // The second pool is empty on purpose: it must come back as an empty list and not vanish.
    const std::string names = R"({"datas":[{"id":1,"nameIDs":[3,1]},{"id":2,"nameIDs":[]}]})";
    Write(ConstPath::Employee, employees);
    Write(ConstPath::EmployeeName, names);
    EmployeeDataManager::ReadLocalData();
    // With other text on the disk, the comparison below can hold only if the save really wrote
    // what was read.
    Write(ConstPath::Employee, "overwritten");
    Write(ConstPath::EmployeeName, "overwritten");
    EmployeeDataManager::SaveLocalData();
    EXPECT_EQ(Read(ConstPath::Employee), employees);
    EXPECT_EQ(Read(ConstPath::EmployeeName), names);
}

TEST_F(SavedClub, ADamagedFileStillGivesATowerThatCanGrow) {
    std::string tooMany;
    // Gives 35 rooms, five more than a tower holds.
    for (int id = 101; id <= 135; ++id) tooMany += std::to_string(id) + "_1_1_0_0_1_-1:";
    const std::string good = "101_1_1_0_0_1_-1:";
    // In order: a level that is no number, with a production number of 0; five entries of which
    // two rooms remain, as one is cut short, one repeats 101 and one has kind 9; a research cut
    // short; a research with Sid 999; stray separators and an employee 777 whom nobody knows; and
    // too many rooms.
    const struct {
        std::string text;
        int rooms;
    } cases[] = {
        {"1&" + kNoResearch + "#101_x_1_0_0_0_-1:%", 1},
        {"1&" + kNoResearch + "#" + good + "102_3:103_1_3_0_0_1_-1:" + good + "104_1_9_0_0_1_-1:%", 2},
        {"1&{\"Sid\":#" + good + "%", 1},
        {"1&{\"Sid\":999}#" + good + "%", 1},
        {"rubbish%#&%1&" + kNoResearch + "#101_1_1_0_0_1_777:%", 1},
        {"1&" + kNoResearch + "#" + tooMany + "%", 30},
    };
    for (const auto& [text, rooms] : cases) {
        SCOPED_TRACE(text);
        StartWith(ConstPath::RoomData, text);
        ASSERT_EQ(Rooms().CurrGroupRoomCount(), rooms);
        // Whatever the damage, the first room falls back to level 1, production number 1 and no
        // employee.
        EXPECT_EQ(std::tuple(Record().RoomLv, Record().EnergyProductionNum, Record().HaveEmployee),
                  std::tuple(1, 1, -1));
        EXPECT_TRUE(FindNode("RoomBuildAdds(Clone)"));
        Build(1);
        // One more room fits unless the tower is full: 1 becomes 2, 2 becomes 3, and 30 stays 30.
        EXPECT_EQ(Rooms().CurrGroupRoomCount(), std::min(rooms + 1, 30));
    }
}

TEST_F(SavedClub, AnEmptyPoolOfNamesIsFilledAgain) {
    // This writes staff and names, and StartWith then replaces the names alone.
    EmployeeDataManager::SaveLocalData();
    StartWith(ConstPath::EmployeeName, R"({"datas":[{"id":1,"nameIDs":[]}]})");
    EXPECT_NE(Staff().RandomEmployee(EEmployeeType::E1)->m_Name, "");
}

TEST_F(SavedClub, AnEmployeeWhoseFigureIsUnknownStillRunsTheRoom) {
    Build(1);
    Hire(101, 501)->modeAsset = "Nobody";
    Restart();
    EXPECT_TRUE(game.Until([] { return Record().storageData.EnergySumNum > 0; }, 20));
}

TEST_F(SavedClub, AnEmployeeMovedJustBeforeACrashIsInOneRoom) {
    Build(2);
    const auto coach = Hire(101, 501);
    Restart();
    // For both halves of the move the data changes first and the event follows, so listeners find
    // the new state.
    Staff().FireEmployee(101);
    Send(LogicEvent::Logic_RemoveEmployee, {101});
    Staff().HireEmployee(102, Staff().GetEmployeeDatasById(coach->SID));
    Send(LogicEvent::Logic_AddEmployee, {102, coach->SID});
    // The staff is saved here but the rooms are not, so after the kill the two files may disagree
    // about where the coach works. The staff's word has to win, or he would stand in both rooms.
    EmployeeDataManager::SaveLocalData();

    game.Kill();
    game.StartPlay();
    EXPECT_EQ(Record(0).HaveEmployee, RoomData::kNoEmployee);
    EXPECT_EQ(Record(1).HaveEmployee, coach->SID);
}

}  // namespace
}  // namespace ringside
