#include "bot/RandomPlay.h"
#include "data/ConstPath.h"
#include "data/files/XXTEAHelper.h"
#include "data/json/Json.h"
#include "data/save/WalletRecords.h"
#include "economy/GameManager.h"
#include "framework/bus/MsgDispatcher.h"
#include "framework/time/TimeManager.h"
#include "scenario/Scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace ringside {
namespace {

namespace fs = std::filesystem;

constexpr char kSaves[] = "LocalFile/UserData/";
constexpr double kHour = 3600;

/// What the loss of a save may change in the others. Where the income is made of it, an absence pays less and the
/// other worlds' earnings are held to a lower cap: the wallet and the offline earnings follow.
const std::map<std::string, std::set<std::string>> kDependents = {
    // The posts are vacant and the names free again, and an absence earns nothing without staff.
    {"Employee.txt",
     {"RoomData.txt", "bioLabDataName.txt", "pipeDataName.txt", "EmployeeName.txt", "prefData.txt", "BoxerPerson.txt",
      "offLineName.txt"}},
    // Without the tower its staff are free for other posts, and an absence earns nothing.
    {"RoomData.txt", {"Employee.txt", "prefData.txt", "BoxerPerson.txt", "offLineName.txt"}},
    // The tutorial begins again, with its hints.
    {"GuideSystem.txt", {"moduleOpen.txt"}},
    // Back at their first level, the elevators leave energy in the rooms.
    {"pipeDataName.txt", {"RoomData.txt", "prefData.txt", "offLineName.txt"}},
    {"BoxerPerson.txt", {"prefData.txt", "offLineName.txt"}},
    {"bioLabDataName.txt", {"prefData.txt", "offLineName.txt"}},
    {"replaceBoxer.txt", {"prefData.txt", "offLineName.txt"}},
    {"watchTime.txt", {"prefData.txt", "offLineName.txt"}},
    // The worlds after the first are closed again.
    {"matchDataName.txt", {"prefData.txt", "offLineName.txt"}},
};

/// The files of a data folder, by their paths inside it.
using Files = std::map<std::string, std::string>;

Files ReadFiles(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file{entry.path(), std::ios::binary};
        std::ostringstream bytes;
        bytes << file.rdbuf();
        files[fs::relative(entry.path(), folder).string()] = bytes.str();
    }
    return files;
}

/// A save as its text, so that a difference shows what it is.
std::string TextOf(const std::string& bytes) {
    return Tools::XXTEAHelper::Decrypt(bytes, ConstPath::encryptKey).value_or("(unreadable) " + bytes);
}

/// Where two texts part, with a little of what comes before.
std::string Difference(const std::string& actual, const std::string& expected) {
    const auto [at, ignored] = std::ranges::mismatch(actual, expected);
    const std::size_t from = std::max<std::ptrdiff_t>(at - actual.begin() - 40, 0);
    return "it reads \"" + actual.substr(from, 100) + "\" where it read \"" + expected.substr(from, 100) + '"';
}

enum class Damage { Deleted, Emptied, CutOff, Garbled };

std::string NameOf(const testing::TestParamInfo<Damage>& damage) {
    constexpr const char* kNames[] = {"Deleted", "Emptied", "CutOff", "Garbled"};
    return kNames[static_cast<int>(damage.param)];
}

/// What is left of a file; nothing when it is gone.
std::optional<std::string> Damaged(Damage damage, std::string bytes) {
    switch (damage) {
        case Damage::Deleted: return std::nullopt;
        case Damage::Emptied: return "";
        case Damage::CutOff: return bytes.substr(0, bytes.size() / 2);
        case Damage::Garbled:
            for (std::size_t i = bytes.size() / 3; i < bytes.size() * 2 / 3 + 1; ++i) bytes[i] ^= 0x5A;
            return bytes;
    }
    return std::nullopt;
}

/// A staffed club of two rooms, with the second world open behind it so that every save is there, and what a start
/// from it writes. RINGSIDE_DAMAGED_CLUB names a folder of saves to damage in its place, such as a full tower that
/// the bot has built.
class DamagedSavesSoak : public testing::TestWithParam<Damage> {
protected:
    static void SetUpTestSuite() {
        s_work = fs::temp_directory_path() / ("ringside-damage-" + std::to_string(getpid()));
        fs::remove_all(s_work);
        if (const char* club = std::getenv("RINGSIDE_DAMAGED_CLUB")) {
            fs::create_directories(s_work);
            fs::copy(club, s_work / "club", fs::copy_options::recursive);
            const auto wallet =
                Json::ToObject<PrefData>(TextOf(ReadFiles(club).at(kSaves + std::string{ConstPath::prefData})));
            if (!wallet) throw PlayFailure(std::string{club} + " holds no wallet");
            const auto saved =
                static_cast<std::int64_t>(wallet->saveTime) + GameFramework::TimeManager::defaultTime.milliseconds;
            s_comeBack = saved + static_cast<std::int64_t>(kHour * 1000);
        } else {
            Playthrough game{s_work / "club"};
            game.StartPlay();
            std::istringstream lines{R"(give tutorial
                give rooms 2
                give employee 101
                give employee 1001
                give employee 2001
                give world 2
                wait 5)"};
            PlayScenario(game, lines, "club");
            MsgDispatcher::SendMessage(LogicEvent::Logic_ChooseWorld, {BigInteger{0}, 1});
            game.Wait(30);
            if (GameManager::Instance().GetCurMatchId() != 1) throw PlayFailure("the club did not go back to world 1");
            game.Quit();
            s_comeBack = game.Clock().LocalMilliseconds() + static_cast<std::int64_t>(kHour * 1000);
        }
        s_club = ReadFiles(s_work / "club");
        fs::copy(s_work / "club", s_work / "undamaged", fs::copy_options::recursive);
        s_undamaged = PlayFrom(s_work / "undamaged");
    }

    static void TearDownTestSuite() { fs::remove_all(s_work); }

    /// Starts, quits, and gives what is then in the folder; then plays on until money comes in.
    static Files PlayFrom(const fs::path& folder) {
        Playthrough game{folder};
        game.Clock().Set(s_comeBack);
        game.StartPlay();
        game.Quit();
        Files written = ReadFiles(folder);
        game.StartPlay();
        Bot::RequireIncome(game);
        game.Quit();
        return written;
    }

    static inline fs::path s_work;
    static inline std::int64_t s_comeBack = 0;
    static inline Files s_club;
    static inline Files s_undamaged;
};

// Each save in turn: the game starts and plays on, sets aside what it could not read, and writes the others as it
// would have without the damage.
TEST_P(DamagedSavesSoak, AreSetAsideAndSpoilNoOtherFile) {
    const Damage damage = GetParam();
    int count = 0;
    for (const auto& [name, bytes] : s_club) {
        if (!name.starts_with(kSaves)) continue;
        SCOPED_TRACE(name);
        ++count;
        const fs::path folder = s_work / std::to_string(count);
        fs::copy(s_work / "club", folder, fs::copy_options::recursive);
        const std::optional<std::string> left = Damaged(damage, bytes);
        if (left) {
            std::ofstream{folder / name, std::ios::binary | std::ios::trunc} << *left;
        } else {
            fs::remove(folder / name);
        }

        Files written;
        try {
            written = PlayFrom(folder);
        } catch (const PlayFailure& failure) {
            ADD_FAILURE() << failure.what();
            continue;
        }
        const bool isUnreadable = damage == Damage::CutOff || damage == Damage::Garbled;
        const auto setAside = written.find(name + ".damaged");
        EXPECT_EQ(setAside != written.end(), isUnreadable);
        if (isUnreadable && setAside != written.end()) {
            EXPECT_EQ(setAside->second, *left);
        }
        const auto dependents = kDependents.find(fs::path{name}.filename());
        for (const auto& [other, text] : s_undamaged) {
            if (dependents != kDependents.end() && dependents->second.contains(fs::path{other}.filename())) continue;
            const std::string now = TextOf(written[other]), before = TextOf(text);
            if (other != name && now != before) ADD_FAILURE() << other << ": " << Difference(now, before);
        }
        fs::remove_all(folder);
    }
    EXPECT_TRUE(s_club.contains(kSaves + std::string{ConstPath::matchDataName}));
    EXPECT_GT(count, 20);
}

INSTANTIATE_TEST_SUITE_P(EachWay, DamagedSavesSoak,
                         testing::Values(Damage::Deleted, Damage::Emptied, Damage::CutOff, Damage::Garbled), NameOf);

}  // namespace
}  // namespace ringside
