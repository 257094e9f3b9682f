#include "bot/Plan.h"
#include "bot/Player.h"
#include "bot/RandomPlay.h"
#include "data/ConstPath.h"
#include "data/files/XXTEAHelper.h"
#include "data/json/Json.h"
#include "data/save/WalletRecords.h"
#include "economy/GameManager.h"
#include "framework/bus/MsgDispatcher.h"
#include "framework/time/TimeManager.h"
#include "scenario/Scenario.h"
#include "support/GameTest.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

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
    // The tutorial begins again, with its hints; a guide that begins again may have the boxer fight and gain.
    {"GuideSystem.txt", {"moduleOpen.txt", "BoxerPerson.txt"}},
    // Back at their first level, the elevators leave energy in the rooms.
    // An elevator or a lab whose owner's id is not its employee's lets the employee go.
    {"pipeDataName.txt", {"RoomData.txt", "prefData.txt", "offLineName.txt", "Employee.txt"}},
    {"BoxerPerson.txt", {"prefData.txt", "offLineName.txt"}},
    {"bioLabDataName.txt", {"prefData.txt", "offLineName.txt", "Employee.txt"}},
    {"replaceBoxer.txt", {"prefData.txt", "offLineName.txt"}},
    {"watchTime.txt", {"prefData.txt", "offLineName.txt"}},
    // The worlds after the first are closed again.
    {"matchDataName.txt", {"prefData.txt", "offLineName.txt"}},
    // Another save time may be another day, which offers the advertisements again; an unknown current world is the
    // first, where play then fills the tanks and stores energy, its staff take their turns and its boxer gains.
    {"prefData.txt",
     {"watchAdsData.txt", "saveE.txt", "offLineName.txt", "RoomData.txt", "Employee.txt", "BoxerPerson.txt"}},
};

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

/// The clock an hour after the wallet of the folder was last saved.
std::int64_t ComeBackAfterAnHour(const Files& club) {
    const auto wallet = Json::ToObject<PrefData>(TextOf(club.at(kSaves + std::string{ConstPath::prefData})));
    if (!wallet) throw PlayFailure("the club holds no wallet");
    const auto saved =
        static_cast<std::int64_t>(wallet->saveTime) + GameFramework::TimeManager::defaultTime.milliseconds;
    return saved + static_cast<std::int64_t>(kHour * 1000);
}

/// A staffed club of two rooms, with the second world open behind it so that every save is there. Gives the clock an
/// hour after it was left.
std::int64_t LeaveAClub(const fs::path& folder) {
    Playthrough game{folder};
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
    return game.Clock().LocalMilliseconds() + static_cast<std::int64_t>(kHour * 1000);
}

/// A save as it is written, from its text.
std::string Enciphered(const std::string& text) {
    return Tools::XXTEAHelper::Encrypt(text, ConstPath::encryptKey);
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
            s_comeBack = ComeBackAfterAnHour(ReadFiles(club));
        } else {
            s_comeBack = LeaveAClub(s_work / "club");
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

/// A record of the current world, world 1, given a world or a row that the tables lack.
struct UnknownRecord {
    const char* file;
    std::string_view from, to;
};

const UnknownRecord kUnknownRecords[] = {
    {ConstPath::prefData, R"("curMatchId":1,)", R"("curMatchId":99,)"},
    {ConstPath::bioLabDataName, R"({"type":1,)", R"({"type":99,)"},
    {ConstPath::bioLabDataName, R"({"type":1,"id":)", R"({"type":1,"id":99999)"},
    {ConstPath::pipeDataName, R"({"type":1,)", R"({"type":99,)"},
    {ConstPath::offLineName, R"({"id":1,)", R"({"id":99,)"},
    {ConstPath::saveE, R"({"id":1,)", R"({"id":99,)"},
    {ConstPath::matchDataName, R"({"id":1,)", R"({"id":0,)"},
    {ConstPath::matchMessageDataName, R"({"type":1,)", R"({"type":99,)"},
    {ConstPath::matchMessageDataName, R"({"type":1,"id":)", R"({"type":1,"id":-1)"},
    {ConstPath::replaceBoxerData, R"({"matchId":1,)", R"({"matchId":99,)"},
    {ConstPath::starBoxer, R"({"id":1,)", R"({"id":99,)"},
    {ConstPath::boostDataName, R"({"type":1,)", R"({"type":99,)"},
    {ConstPath::watchAdsData, R"({"type":1,)", R"({"type":99,)"},
    {ConstPath::watchTime, R"({"id":1,)", R"({"id":99,)"},
    {ConstPath::bioLabDataName, R"("employId":0,"SID":)", R"("employId":0,"SID":7)"},
    {ConstPath::pipeDataName, R"(,"SID":)", R"(,"SID":7)"},
    // The files that the game's parts keep for themselves. A prefix of 9s makes a level or an id unknown.
    {ConstPath::RoomData, "1&", "99&"},
    {ConstPath::RoomData, "#101_", "#7101_"},
    {ConstPath::RoomData, "#101_", "#101_9999"},
    {ConstPath::RoomData, "_1_10001:", "_9_10001:"},
    {ConstPath::RoomData, R"("eGroupResearch":{"value__":)", R"("eGroupResearch":{"value__":9)"},
    {ConstPath::Employee, R"("worldId":1,)", R"("worldId":99,)"},
    {ConstPath::Employee, R"("TempID":)", R"("TempID":9999)"},
    {ConstPath::Employee, R"("OwerID":101,)", R"("OwerID":555,)"},
    {ConstPath::Employee, R"("employeeType":{"value__":)", R"("employeeType":{"value__":9)"},
    {ConstPath::Employee, R"("eEmployeeState":{"value__":)", R"("eEmployeeState":{"value__":9)"},
    {ConstPath::Employee, R"("modeAsset":")", R"("modeAsset":"Nobody)"},
    {ConstPath::Employee, R"("icon":")", R"("icon":"Nobody)"},
    {ConstPath::EmployeeName, R"("nameIDs":[)", R"("nameIDs":[99999,)"},
    {ConstPath::GuideSystem, R"("GuideCount":)", R"("GuideCount":-1)"},
    {ConstPath::GuideSystem, R"("state":{"value__":)", R"("state":{"value__":9)"},
    {ConstPath::SuperEmployeeData, R"({"SID":1,)", R"({"SID":99999,)"},
    {ConstPath::SuperEmployeeData, R"("level":)", R"("level":9999)"},
    {ConstPath::BuffData, R"({"datas":[)",
     R"({"datas":[{"SID":0,"OwerId":-99,"startTimes":0,"eBuff":{"value__":3,},"buffSate":{"value__":0,},)"
     R"("value":2,"duration":300,"lastTime":100})"},
    {ConstPath::BoxerPersonData, R"({"SID":101,)", R"({"SID":99999,)"},
    {ConstPath::BoxerPersonData, R"("Level":)", R"("Level":9999)"},
    {ConstPath::BoxerPersonData, R"("worldId":1,)", R"("worldId":7,)"},
    {ConstPath::BoxerPersonData, R"("boxerState":{"value__":)", R"("boxerState":{"value__":9)"},
};

// The game starts and plays, sets the file as it was aside, writes it mended, and the mended file starts again as it
// is, with nothing more set aside.
TEST(UnknownRecordsInSaves, AreMendedAndSetAside) {
    const fs::path work = fs::temp_directory_path() / ("ringside-unknown-" + std::to_string(getpid()));
    fs::remove_all(work);
    const std::int64_t comeBack = LeaveAClub(work / "club");
    for (const auto& [file, from, to] : kUnknownRecords) {
        SCOPED_TRACE(std::string{file} + ": " + std::string{to});
        const fs::path folder = work / "changed";
        fs::remove_all(folder);
        fs::copy(work / "club", folder, fs::copy_options::recursive);
        const fs::path path = folder / kSaves / file;
        std::string text = TextOf(ReadFiles(work / "club").at(kSaves + std::string{file}));
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, from.size(), to);
        const std::string changed = Enciphered(text);
        std::ofstream{path, std::ios::binary | std::ios::trunc} << changed;

        Playthrough game{folder};
        game.Clock().Set(comeBack);
        try {
            game.StartPlay();
            game.Wait(20);
            game.Quit();
            EXPECT_EQ(ReadFiles(folder)[fs::path{kSaves} / (std::string{file} + ".damaged")], changed);
            fs::remove(path.string() + ".damaged");
            game.StartPlay();
            game.Wait(5);
            game.Quit();
        } catch (const PlayFailure& failure) {
            ADD_FAILURE() << failure.what();
            if (game.IsRunning()) game.Kill();
        }
        EXPECT_FALSE(fs::exists(path.string() + ".damaged")) << "the mended file was set aside again";
    }
    fs::remove_all(work);
}

/// The places of the numbers in a save's text, outside its quoted texts: the amounts that are texts stay as they are.
std::vector<std::pair<std::size_t, std::size_t>> NumbersIn(std::string_view text) {
    std::vector<std::pair<std::size_t, std::size_t>> numbers;
    bool isQuoted = false;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        const bool isStart =
            std::isdigit(static_cast<unsigned char>(c)) ||
            (c == '-' && at + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 1])));
        if (c == '"') isQuoted = !isQuoted;
        if (isQuoted || !isStart || (at > 0 && std::isalnum(static_cast<unsigned char>(text[at - 1])))) {
            ++at;
            continue;
        }
        std::size_t end = at + 1;
        while (end < text.size() &&
               (std::isdigit(static_cast<unsigned char>(text[end])) || text[end] == '.' || text[end] == 'e' ||
                text[end] == 'E' ||
                ((text[end] == '-' || text[end] == '+') && (text[end - 1] == 'e' || text[end - 1] == 'E'))))
            ++end;
        numbers.emplace_back(at, end - at);
        at = end;
    }
    return numbers;
}

/// One past the last world of the tables.
constexpr char kNoWorld[] = "6";
constexpr const char* kChangedNumbers[] = {"-1", "0", "2147483647", kNoWorld};

/// One number of one save file, changed.
struct Change {
    std::string milestone;
    std::string file;
    std::size_t at = 0;
    std::size_t length = 0;
    std::string number;
};

/// The saves that the bot leaves at a new game's first minutes, at the second world and at the fifth, each number of
/// each save file set in turn to -1, 0, the largest int and a world that does not exist: the game starts, plays 20 s
/// and starts again without an error, sets the file aside when it mends it, and leaves the files that play does not
/// change from the changed one as they were.
/// RINGSIDE_CHANGED_SAVES names a folder with the bot's saves in staffed/, world2/ and world5/ (ringside-bot --until
/// MILESTONE --data-dir). Without it the first two are played here, and the third only for a full run.
/// RINGSIDE_CHANGED_NUMBERS is "all" for every change, "K/N" for the K-th of N shares of them; without it a sample
/// is tried. RINGSIDE_CHANGED_FILES, a list of save file names split by commas, keeps the changes to those files.
class ChangedNumbersSoak : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_work = fs::temp_directory_path() / ("ringside-changed-" + std::to_string(getpid()));
        fs::remove_all(s_work);
        fs::create_directories(s_work);
        const char* saves = std::getenv("RINGSIDE_CHANGED_SAVES");
        const char* share = std::getenv("RINGSIDE_CHANGED_NUMBERS");
        const char* files = std::getenv("RINGSIDE_CHANGED_FILES");
        const auto isChosen = [&](const std::string& name) {
            if (!files) return true;
            const std::string list = std::string{","} + files + ",";
            return list.find("," + name.substr(std::string_view{kSaves}.size()) + ",") != std::string::npos;
        };
        const bool isFull = share != nullptr;
        const std::pair<const char*, bool (*)()> milestones[] = {
            {"staffed", Bot::IsStaffed},
            {"world2", [] { return GameManager::Instance().MaxMatchID() >= 2; }},
            {"world5", Bot::AreAllWorldsOpen},
        };
        for (const auto& [name, isReached] : milestones) {
            const fs::path folder = s_work / name;
            if (saves) {
                fs::copy(fs::path{saves} / name, folder, fs::copy_options::recursive);
            } else if (isFull || std::string_view{name} != "world5") {
                Playthrough game{folder};
                Bot::Player{game}.PlayUntil(isReached);
                game.Quit();
            } else {
                continue;
            }
            s_milestones.push_back(name);
        }

        for (const std::string& milestone : s_milestones) {
            const Files club = ReadFiles(s_work / milestone);
            const fs::path folder = s_work / "unchanged";
            fs::remove_all(folder);
            fs::copy(s_work / milestone, folder, fs::copy_options::recursive);
            Playthrough game{folder};
            game.Clock().Set(ComeBackAfterAnHour(club));
            game.StartPlay();
            game.Wait(20);
            game.Quit();
            for (const auto& [name, bytes] : ReadFiles(folder)) {
                if (club.contains(name) && club.at(name) == bytes) s_untouched[milestone].insert(name);
            }
            for (const auto& [name, bytes] : club) {
                if (!name.starts_with(kSaves) || name.ends_with(".damaged") || !isChosen(name)) continue;
                const std::string text = TextOf(bytes);
                for (const auto& [at, length] : NumbersIn(text)) {
                    for (const char* number : kChangedNumbers) {
                        if (text.substr(at, length) != number)
                            s_changes.push_back({milestone, name, at, length, number});
                    }
                }
            }
        }
        int part = 0, parts = 1;
        if (share && std::sscanf(share, "%d/%d", &part, &parts) == 2 && part >= 1 && part <= parts) {
            --part;
        } else if (!share) {
            // A sample of each milestone: ./check has a few minutes for it.
            parts = std::max<int>(static_cast<int>(s_changes.size()) / 150, 1);
            part = 17 % parts;
        } else {
            part = 0;
            parts = 1;
        }
        std::vector<Change> chosen;
        for (std::size_t i = 0; i < s_changes.size(); ++i) {
            if (static_cast<int>(i % parts) == part) chosen.push_back(s_changes[i]);
        }
        s_changes = std::move(chosen);
    }

    static void TearDownTestSuite() { fs::remove_all(s_work); }

    static inline fs::path s_work;
    static inline std::vector<std::string> s_milestones;
    static inline std::vector<Change> s_changes;
    /// The files that 20 s of play from the milestone leave as they were.
    static inline std::map<std::string, std::set<std::string>> s_untouched;
};

/// How a change fared, as the exit code of the process that tried it. A code without kEnded is a process that did not
/// end by itself, such as one that a sanitizer stopped.
enum Outcome : int { kStarted = 1, kRestarted = 2, kEarning = 4, kSetAside = 8, kFaulty = 16, kEnded = 64 };

/// Runs `play` in a process of its own, so that a crash is one failure among the others rather than the end of the
/// soak. Gives what `play` returned, or nothing when the process crashed or was stopped.
std::optional<int> InProcessOfItsOwn(const std::function<int()>& play) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        int outcome = kFaulty;
        try {
            outcome = play();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
        }
        std::fflush(nullptr);
        _exit(outcome | kEnded);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && (WEXITSTATUS(status) & kEnded)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) {
        fmt::print(stderr, "crashed with signal {}\n", WTERMSIG(status));
    } else {
        fmt::print(stderr, "stopped with exit code {}\n", WEXITSTATUS(status));
    }
    return std::nullopt;
}

TEST_F(ChangedNumbersSoak, StartPlayAndStartAgain) {
    ASSERT_FALSE(s_milestones.empty());
    struct Counts {
        int tried = 0, started = 0, restarted = 0, earning = 0, setAside = 0;
    };
    std::map<std::string, Counts> counts;
    std::map<std::string, int> failures;
    for (const Change& change : s_changes) {
        const std::string trace =
            fmt::format("{} {} at {}: {}", change.milestone, change.file, change.at, change.number);
        const fs::path club = s_work / change.milestone;
        const fs::path folder = s_work / "changed";
        fs::remove_all(folder);
        fs::copy(club, folder, fs::copy_options::recursive);
        const Files before = ReadFiles(club);
        std::string text = TextOf(before.at(change.file));
        text.replace(change.at, change.length, change.number);
        const std::string changed = Enciphered(text);
        std::ofstream{folder / change.file, std::ios::binary | std::ios::trunc} << changed;

        const auto play = [&] {
            int outcome = 0;
            const auto fail = [&](const std::string& why) {
                fmt::print(stderr, "{}: {}\n", trace, why);
                outcome |= kFaulty;
            };
            Playthrough game{folder};
            game.Clock().Set(ComeBackAfterAnHour(before));
            try {
                game.StartPlay();
                outcome |= kStarted;
                const BigInteger money = GameManager::Instance().GetCurMoney();
                game.Wait(20);
                if (GameManager::Instance().GetCurMoney() > money) outcome |= kEarning;
                game.Quit();
                const Files written = ReadFiles(folder);
                game.StartPlay();
                game.Wait(5);
                game.Quit();
                outcome |= kRestarted;

                const auto aside = written.find(change.file + ".damaged");
                if (aside != written.end()) {
                    outcome |= kSetAside;
                    if (aside->second != changed) fail("the file set aside is not the file as it was");
                }
                const auto dependents = kDependents.find(fs::path{change.file}.filename());
                for (const std::string& name : s_untouched.at(change.milestone)) {
                    if (name == change.file) continue;
                    if (dependents != kDependents.end() && dependents->second.contains(fs::path{name}.filename()))
                        continue;
                    const std::string now = TextOf(written.count(name) ? written.at(name) : "");
                    if (now != TextOf(before.at(name))) fail(name + ": " + Difference(now, TextOf(before.at(name))));
                }
            } catch (const PlayFailure& failure) {
                fail(failure.what());
            }
            return outcome;
        };
        const int outcome = InProcessOfItsOwn(play).value_or(kFaulty);

        auto& count = counts[change.milestone];
        ++count.tried;
        count.started += (outcome & kStarted) ? 1 : 0;
        count.restarted += (outcome & kRestarted) ? 1 : 0;
        count.earning += (outcome & kEarning) ? 1 : 0;
        count.setAside += (outcome & kSetAside) ? 1 : 0;
        if (outcome & kFaulty) {
            ADD_FAILURE() << trace << " (its faults are on standard error)";
            ++failures[fs::path{change.file}.filename()];
        }
    }
    for (const auto& [milestone, count] : counts) {
        fmt::print("{}: {} changes tried, {} started, {} started again, {} earning, {} set aside\n", milestone,
                   count.tried, count.started, count.restarted, count.earning, count.setAside);
    }
    for (const auto& [file, count] : failures) fmt::print("{}: {} changes failed\n", file, count);
}

}  // namespace
}  // namespace ringside
