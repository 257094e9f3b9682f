#include "data/files/FileManager.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <csignal>
#include <fstream>
#include <sstream>

#include "data/ConstPath.h"
#include "data/files/XXTEAHelper.h"
#include "data/files/legacy/FilePathHelper.h"
#include "support/EngineTest.h"

namespace ringside {
namespace {

TEST(SaveCipher, MatchesAKnownFile) {
    const std::string text = R"({"signIdList":[]})";
    const std::string bytes = XXTEAHelper::Encrypt(text, "ringer");
    EXPECT_EQ(XXTEAHelper::ToUInt32Array(bytes, false),
              (XXTEAHelper::Words{0xC898B002, 0x09F12FF7, 0xDA748E9B, 0x3B294511, 0x86A9DBDD, 0x291C17A0}));
    EXPECT_EQ(XXTEAHelper::Decrypt(bytes, "ringer"), text);
    EXPECT_FALSE(XXTEAHelper::Decrypt(bytes, "ranger"));
    for (std::size_t length = 1; length < bytes.size(); ++length) {
        EXPECT_FALSE(XXTEAHelper::Decrypt(bytes.substr(0, length), "ringer")) << length;
    }
}

class Files : public EngineTest {
protected:
    static FileManager& Manager() { return FileManager::Instance(); }

    /// Changes whenever the file is replaced.
    ino_t Identity() const {
        struct stat status {};
        stat(path.c_str(), &status);
        return status.st_ino;
    }

    const std::string folder = dataFolder + "/saves";
    const std::string path = folder + "/a.txt";
};

TEST_F(Files, TextsOfEveryLengthComeBackAfterARestart) {
    EXPECT_EQ(Manager().ReadFileText(path), "");
    Manager().SaveBytes(folder, "a file where the folder belongs");
    for (const auto& [text, size] : {std::pair{"", 0}, {"abc", 8}, {"abcd", 8}, {"abcde", 12}, {"拳手", 12}}) {
        Manager().SaveFile(path, text);
        Kill();
        EXPECT_EQ(Manager().GetFileSize(path), size);
        EXPECT_EQ(Manager().ReadFileText(path), text);
    }
}

TEST_F(Files, AnUnchangedFileIsNotWrittenAgainUnlessItIsGone) {
    Manager().SaveFile(path, "same");
    const auto first = Identity();
    Manager().SaveFile(path, "same");
    EXPECT_EQ(Identity(), first);

    Manager().DelFile(path);
    Manager().SaveFile(path, "same");
    EXPECT_EQ(Manager().ReadFileText(path), "same");
}

TEST_F(Files, SavesDuringAStepAreWrittenOnceAtItsEndAndAKillMeanwhileFindsTheOldFileWhole) {
    const auto onDisk = [](const std::string& file) -> std::optional<std::string> {
        std::ifstream stream(file, std::ios::binary);
        if (!stream) return std::nullopt;
        std::ostringstream bytes;
        bytes << stream.rdbuf();
        return XXTEAHelper::Decrypt(bytes.str(), ConstPath::encryptKey);
    };
    const std::string dropped = folder + "/dropped.txt";
    Manager().SaveFile(path, "before");
    const auto before = Identity();

    int steps = 0;
    std::vector<std::optional<std::string>> duringTheStep;
    runtime->Hook(Phase::Update, Unowned([&] {
                      if (steps++ > 0) return;
                      Manager().SaveFile(path, "first");
                      Manager().SaveFile(path, "second");
                      Manager().SaveFile(dropped, "gone again");
                      Manager().DelFile(dropped);
                      Manager().FlushAtStepEnd();
                      EXPECT_EQ(Manager().ReadFileText(path), "second");
                      EXPECT_FALSE(Manager().IsFileExists(dropped));
                      duringTheStep.push_back(onDisk(path));
                  }));
    runtime->Hook(Phase::Destruction, Unowned([&] {
                      if (steps == 1) duringTheStep.push_back(onDisk(path));
                  }));
    Step(2);

    // Until the end of the step, a kill would have found the file of the step before.
    EXPECT_EQ(duringTheStep, (std::vector<std::optional<std::string>>{"before", "before"}));
    EXPECT_NE(Identity(), before);
    EXPECT_EQ(onDisk(path), "second");
    EXPECT_FALSE(Manager().IsFileExists(dropped));
    Kill();
    EXPECT_EQ(Manager().ReadFileText(path), "second");
    EXPECT_EQ(Manager().GetAllFiles(folder, ""), std::vector{path});
}

TEST_F(Files, AWriteThatRunsOutOfRoomKeepsTheOldFileAndIsTriedAgain) {
    Manager().SaveFile(path, "old");
    const std::string longText(1000, 'x');

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = Manager().SaveFile(path, longText);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(Manager().GetAllFiles(folder, ""), std::vector{path});
    EXPECT_EQ(Manager().ReadFileText(path), "old");
    Manager().SaveFile(path, longText);
    EXPECT_EQ(Manager().ReadFileText(path), longText);
}

TEST_F(Files, MovingOntoItselfLosesNothing) {
    Manager().SaveFile(path, "kept");
    Manager().MoveFile(path, folder + "/./a.txt");
    Manager().MoveFolder(folder, folder + "/");
    EXPECT_EQ(Manager().ReadFileText(path), "kept");

    Manager().SaveFile(dataFolder + "/other/b.txt", "replaced");
    Manager().MoveFolder(folder, dataFolder + "/other");
    EXPECT_EQ(Manager().GetAllFiles(dataFolder + "/other", ""), std::vector{dataFolder + "/other/a.txt"});
}

TEST_F(Files, ListsAndPrunesFolders) {
    const std::string deep = folder + "/sub/b.TXT";
    for (const auto& file : {path, deep, folder + "/c.png"}) Manager().SaveLine(file, "line");
    Manager().CheckDirection(folder + "/empty/too");

    EXPECT_EQ(Manager().GetAllFiles(folder, "txt"), (std::vector{path, deep}));
    EXPECT_EQ(Manager().GetAllFilesExcept(folder, "txt"), (std::vector{folder + "/c.png", deep}));
    EXPECT_FALSE(Manager().GetAllFiles(folder + "/none", ""));
    EXPECT_FALSE(Manager().RemoveEmptyDirectory(folder));
    EXPECT_EQ(Manager().GetSubFolders(folder), std::vector{folder + "/sub"});
}

TEST(FilePaths, SplitAtEitherSeparator) {
    EXPECT_EQ(FilePathHelper::GetExName("a.b/c.tar.gz"), "gz");
    EXPECT_EQ(FilePathHelper::GetFileName("a\\b.txt"), "b.txt");
    EXPECT_FALSE(FilePathHelper::GetFileName("b.txt"));
    EXPECT_EQ(FilePathHelper::GetPackName("a\\pack"), "pack");
    EXPECT_EQ(FilePathHelper::GetTableName("a\\b\\table.json"), "table");
    EXPECT_EQ(FilePathHelper::RemoveExName("a.tar.gz"), "a");
    EXPECT_EQ(FilePathHelper::RemoveExName("..."), "...");
}

}  // namespace
}  // namespace ringside
