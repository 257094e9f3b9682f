#include "club/RoomManager.h"
#include "data/files/FileManager.h"
#include "data/localization/Localization.h"
#include "economy/GameManager.h"
#include "framework/bus/MsgDispatcher.h"
#include "scenario/Scenario.h"
#include "scenario/Sight.h"
#include "support/GameTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

namespace ringside {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Set in the run of the test that has a mount namespace of its own.
constexpr char kOwnMounts[] = "RINGSIDE_OWN_MOUNTS";
constexpr char kTmpfsOptions[] = "size=1m,mode=0755";
constexpr char kToast[] = "SAVES_NOT_WRITTEN";
constexpr double kAutosaveSeconds = 5 * 60;

void Play(Playthrough& game, const std::string& script) {
    std::istringstream lines{script};
    PlayScenario(game, lines, "play");
}

/// Fills the file system until it has no room left.
void Fill(const fs::path& file) {
    const std::string block(1 << 16, 'x');
    FILE* stream = std::fopen(file.c_str(), "wb");
    ASSERT_TRUE(stream);
    std::setvbuf(stream, nullptr, _IONBF, 0);
    while (std::fwrite(block.data(), 1, block.size(), stream) == block.size()) {
    }
    EXPECT_EQ(errno, ENOSPC);
    std::fclose(stream);
}

/// What keeps the saves from the disk, and how it ends.
struct Failure {
    const char* name;
    void (*begin)(const fs::path& mount);
    void (*end)(const fs::path& mount);
    const char* reason;  // As the system gives it.
};

const Failure kFailures[] = {
    {"FullDisk", [](const fs::path& mount) { Fill(mount / "filler"); },
     [](const fs::path& mount) { fs::remove(mount / "filler"); }, "No space left on device"},
    // Root may write whatever the modes of the files say, but not to a file system mounted read-only.
    {"NoRightToWrite",
     [](const fs::path& mount) {
         ASSERT_EQ(::mount(nullptr, mount.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
     },
     [](const fs::path& mount) { ASSERT_EQ(::mount(nullptr, mount.c_str(), nullptr, MS_REMOUNT, kTmpfsOptions), 0); },
     "Read-only file system"},
};

void PrintTo(const Failure& failure, std::ostream* out) {
    *out << failure.name;
}

/// A club on a small file system of its own, which the test mounts in a mount namespace of its own (one of users
/// too, so that it needs no root): the test runs again under unshare, and this run only reports what came of it.
class SavesThatCannotBeWritten : public testing::TestWithParam<Failure> {
protected:
    void SetUp() override {
        if (std::getenv(kOwnMounts)) {
            m_mount = fs::temp_directory_path() / fmt::format("ringside-saves-{}", getpid());
            fs::create_directories(m_mount);
            ASSERT_EQ(::mount("ringside", m_mount.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, kTmpfsOptions), 0)
                << std::strerror(errno);
            return;
        }
        m_reportsOnly = true;
        // The full disk must be real, so a machine that cannot give the test a mount namespace fails it.
        ASSERT_EQ(std::system("unshare -rm true > /dev/null 2>&1"), 0) << "unshare -rm cannot make a mount namespace";
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        const std::string command =
            fmt::format("{}=1 unshare -rm {} --gtest_filter='{}.{}' 2>&1", kOwnMounts,
                        fs::read_symlink("/proc/self/exe").string(), test.test_suite_name(), test.name());
        FILE* run = popen(command.c_str(), "r");
        ASSERT_TRUE(run);
        std::string output;
        char part[4096];
        for (std::size_t size; (size = std::fread(part, 1, sizeof part, run)) > 0;) output.append(part, size);
        const int status = pclose(run);
        std::fputs(output.c_str(), stdout);
        EXPECT_EQ(status, 0) << "the run in its own namespace failed";
        EXPECT_NE(output.find("[  PASSED  ] 1 test"), output.npos) << "the run in its own namespace passed no test";
    }

    void TearDown() override {
        if (m_mount.empty()) return;
        umount2(m_mount.c_str(), MNT_DETACH);
        fs::remove(m_mount);
    }

    /// Counts the toasts that tell of saves not written, from the start of the game.
    static std::shared_ptr<int> CountToasts(Playthrough& game) {
        auto toasts = std::make_shared<int>(0);
        game.Start();
        MsgDispatcher::AddEventListener(LogicEvent::Logic_ShowTipsUI, Unowned([toasts](const Args& args) {
                                            if (args.Size() > 0 && args.Get<std::string>(0) == kToast) ++*toasts;
                                        }));
        if (!game.Until([] { return GameManager::Instance().GameStar; }, 20)) throw PlayFailure("play did not begin");
        return toasts;
    }

    bool m_reportsOnly = false;
    fs::path m_mount;
};

std::string NameOf(const testing::TestParamInfo<Failure>& failure) {
    return failure.param.name;
}

// The old files stay whole, the player is told once and standard error says why; once the disk takes them again,
// the next saves write all that the game saved meanwhile, and a restart finds it.
TEST_P(SavesThatCannotBeWritten, KeepTheOldFilesAreToldOnceAndAreAllWrittenOnceTheyCanBe) {
    if (m_reportsOnly) return;
    const Failure& failure = GetParam();
    const fs::path club = m_mount / "club";
    Playthrough game{club};
    game.StartPlay();
    Play(game, "give tutorial\ngive rooms 2\nwait 5");
    game.Quit();
    const Files before = ReadFiles(club);
    ASSERT_GT(before.size(), 20u);

    failure.begin(m_mount);
    testing::internal::CaptureStderr();
    auto toasts = CountToasts(game);
    ASSERT_TRUE(game.Until([&] { return *toasts > 0; }, 10)) << "no toast";
    game.Step();
    const Node* toast = Sight::Find("Tips#go/content#text");
    ASSERT_TRUE(toast) << "the toast is not to be seen";
    EXPECT_EQ(Sight::TextOf(*toast), Localization::Get(kToast));
    EXPECT_FALSE(Localization::Get(kToast).empty());
    // A room, the lab and the elevator each have files of their own, and the wallet another.
    Play(game, "give rooms 1\ngive lab 3\ngive elevator 2\ngive money 1e6\nwait 20");
    game.Away(60);
    game.Wait(kAutosaveSeconds);
    EXPECT_EQ(*toasts, 1);
    const int rooms = RoomManager::Instance().CurrGroupRoomCount();
    EXPECT_EQ(rooms, 3);
    const std::string failed = testing::internal::GetCapturedStderr();
    std::cout << "Standard error while the saves failed:\n" << failed;
    EXPECT_THAT(failed, HasSubstr(fmt::format("Could not write {}/LocalFile/UserData/", club.string())));
    EXPECT_THAT(failed, HasSubstr(failure.reason));
    const Files during = ReadFiles(club);
    for (const auto& [name, bytes] : before) EXPECT_EQ(during.contains(name) ? during.at(name) : "", bytes) << name;
    EXPECT_EQ(during.size(), before.size());

    failure.end(m_mount);
    testing::internal::CaptureStderr();
    game.Wait(kAutosaveSeconds);
    const std::string recovered = testing::internal::GetCapturedStderr();
    std::cout << "Standard error once they could be written:\n" << recovered;
    EXPECT_THAT(recovered, HasSubstr("Progress is saved again."));
    // Once they were all written, a new failure is told again, but not twice within five minutes. (The thread is let
    // finish first, as a file system with a file open for writing cannot be made read-only.)
    testing::internal::CaptureStderr();
    for (const int toast : {2, 3}) {
        Tools::FileManager::Instance().Flush();
        failure.begin(m_mount);
        if (toast == 3) {
            game.Wait(kAutosaveSeconds - 60);
            EXPECT_EQ(*toasts, 2);
        }
        EXPECT_TRUE(game.Until([&] { return *toasts == toast; }, 70)) << "no new toast";
        failure.end(m_mount);
        game.Wait(10);
    }
    game.Wait(kAutosaveSeconds);
    EXPECT_EQ(*toasts, 3);
    std::cout << "Standard error when they failed again, twice:\n" << testing::internal::GetCapturedStderr();
    // Without a shutdown, only what the running game wrote is there.
    game.Kill();

    toasts = CountToasts(game);
    GameManager& economy = GameManager::Instance();
    EXPECT_EQ(RoomManager::Instance().CurrGroupRoomCount(), rooms);
    EXPECT_EQ(economy.GetCurBioLabItemData()->level, 3);
    EXPECT_EQ(economy.GetCurPipeItemData()->level, 2);
    EXPECT_GE(economy.GetCurMoney(), BigInteger{100'000'000});
    game.Wait(10);
    game.Quit();
    EXPECT_EQ(*toasts, 0);
    for (const auto& [name, bytes] : ReadFiles(club)) {
        EXPECT_FALSE(name.ends_with(".damaged") || name.ends_with(".tmp")) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(EachWay, SavesThatCannotBeWritten, testing::ValuesIn(kFailures), NameOf);

}  // namespace
}  // namespace ringside
