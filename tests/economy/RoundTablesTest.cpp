/*
 * Builds a small game in memory whose tables hold round numbers, so that tests can state exact
 * amounts. Begin writes the tables, loads them and the save, and then starts the economy in the
 * order that a real start needs. Reopen and ReopenAfterKill run it again after moving the clock,
 * while Background moves the clock without a restart. Messages are recorded by name in lists that
 * outlast such restarts. The waiting helpers step frames until a message arrives.
 */
#include "economy/RoundTablesTest.h"

#include "app/AppEvents.h"
#include "app/Game.h"
#include "app/LogicManager.h"
#include "app/SoundSetup.h"
#include "club/rooms/RoomData.h"
#include "club/rooms/RoomDataManager.h"
#include "data/save/UserDataPrefs.h"
#include "data/tables/StaticData.h"
#include "economy/boxers/BoxerManager.h"
#include "economy/offers/OfferControls.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "framework/scene/GameLoding.h"

namespace ringside {
namespace {

using Rows = std::vector<std::string>;

constexpr int kWorlds = 5;
// Stands for anyone at work. It just has to differ from the number that means no employee.
constexpr int kEmployee = 7;

/// Each row is the inside of a JSON object.
void AddTable(const std::string& name, const Rows& rows) {
    // Wraps the rows as {"varList":[{...},{...}]}, the form in which the loader expects a table.
    // It has to run before the tables are loaded.
    std::string list;
    for (const std::string& row : rows) list += (list.empty() ? "{" : ",{") + row + "}";
    Resources().Add("jsonData/std_" + name + ".json", R"({"varList":[)" + list + "]}");
}

void AddFacilityTables() {
    Rows labs, pipes;
    // Energy and speed grow together, so loading takes 4 s in the lab and 3 s in the pipe at each
    // level. Changing one of them without the other shifts the exact rates that the income tests
    // expect.
    for (int n = 1; n <= 60; ++n) {
        labs.push_back(fmt::format(R"("id":{0},"level":{0},"totalGainEnergy":"{1}","gainEnergyspeed":"{2}",)"
                                   R"("KOTime":4.9,"returnTime":2.5,"heavyTimes":1,"cost":"{3}")",
                                   n, 100 * n, 25 * n, 10 * n));
        pipes.push_back(fmt::format(R"("id":{0},"level":{0},"totalEnergyAbsorption":"{1}",)"
                                    R"("gainEnergyspeedspeed":"{2}","moveSpeed":2,"cost":"{3}")",
                                    n, 300 * n, 100 * n, 20 * n));
    }
    AddTable("bioLab", labs);
    AddTable("pipe", pipes);
    // The bands join without gaps and end at the last of the 60 levels. Their different rewards
    // show which band was paid.
    const Rows bands{R"("id":1,"minLv":1,"maxLv":10,"reward":3)", R"("id":2,"minLv":11,"maxLv":30,"reward":5)",
                     R"("id":3,"minLv":31,"maxLv":60,"reward":7)"};
    AddTable("bioLabInterval", bands);
    AddTable("pipeInterval", bands);
}

/// World n multiplies by n and costs 100 n. Its two boxers multiply by 1.5 and by 3 (world 1), or by 2 and by 4.
void AddWorldTables() {
    Rows matches, worlds, tiers, persons, levels, rivals;
    for (int world = 1; world <= kWorlds; ++world) {
        matches.push_back(fmt::format(R"("id":{},"condition":"{}")", world, 100 * world));
        worlds.push_back(fmt::format(R"("id":{0},"tomoney":{0})", world));
        for (int n = 1; n <= 2; ++n) {
            // World 1 gets boxers 101 and 102. The second one needs the first, and his tier
            // multiplies by 4. The levels of 102 are 102001 to 102003.
            const int id = world * 100 + n;
            tiers.push_back(fmt::format(R"("matchId":{},"id":{},"boxerId":{},"mu":{})", world, n, id, n * n));
            persons.push_back(
                fmt::format(R"("id":{0},"unLockId":{1},"infoId":{0},"multiple":{2},"addMultiple":500,"maxLv":3)", id,
                            n == 1 ? -1 : id - 1, n * (world == 1 ? 150 : 200)));
            for (int level = 1; level <= 3; ++level) {
                levels.push_back(fmt::format(R"("id":{},"MaxExp":"{}")", id * 1000 + level, 100 * level));
            }
        }
    }
    for (int n = 1; n <= 60; ++n) rivals.push_back(fmt::format(R"("id":{0},"level":{0})", n));
    AddTable("match", matches);
    AddTable("world", worlds);
    AddTable("replaceBoxer", tiers);
    AddTable("boxerPerson", persons);
    AddTable("boxerPersonLevle", levels);
    AddTable("matchMessage", rivals);
    AddTable("gameProgress", {R"("id":1000,"cost":"10","minState":2,"maxState":2)",
                              R"("id":3200,"cost":"500","minState":1,"maxState":1)"});
}

void AddShopTables() {
    AddTable("systemConfig", {R"("key":"offlineTime","value":"60")"});
    AddTable("boost", {R"("id":2,"param":600,"price":20)", R"("id":3,"param":900,"price":30)"});
    AddTable("buyMoney", {R"("id":1,"moneyTime":100,"price":15)"});
    AddTable("watchAds", {R"("id":1,"param":300)", R"("id":2,"param":500)"});
    AddTable("luckyWheel", {R"("id":1001,"addUp":5)", R"("id":1004)"});
    AddTable("ringGirl", {R"("id":1,"layer":1,"stage":1,"function":[3,2])"});
    AddTable("ringGirlCost",
             {R"("id":1,"layer":1,"level":1,"cost":[4,0])", R"("id":2,"layer":1,"level":1,"cost":[9,0])",
              R"("id":3,"layer":1,"level":2,"cost":[5,2])"});
    AddTable("level", {R"("id":1,"factor":2)"});
}

/// A skill's id is its kind. The first is worth level + 1 hours, the others 10 per cent a level.
void AddSuperEmployeeTables() {
    struct Employee {
        int id, quality, rooms, skill;
    };
    Rows employees, skills, levels;
    for (const auto& [id, quality, rooms, skill] : {Employee{1, 1, 1, 1}, {2, 1, 2, 7}, {3, 3, 3, 19}, {4, 2, 4, 12}}) {
        employees.push_back(fmt::format(R"("id":{},"eQuality":{},"MaxLv":3,"skillId":[{}],"unLockType":1,)"
                                        R"("unLockArgs":{},"costInterval":[1,3,5])",
                                        id, quality, skill, rooms));
        skills.push_back(fmt::format(R"("id":{0},"GuideType":{0},"GuideArgs1":"+{{0}}%")", skill));
        for (int level = 1; level <= 3; ++level) {
            // Values are written in hundredths. Level 2 of skill 7 becomes row 702 with 2000 for
            // 20 per cent, and level 2 of skill 1 becomes row 102 with 300 for three hours.
            const int value = skill == 1 ? level + 1 : 10 * level;
            levels.push_back(fmt::format(R"("id":{},"GuideType":{},"Des":"{{0}}")", skill * 100 + level, value * 100));
        }
    }
    AddTable("SuperEmployee", employees);
    AddTable("SuperEmployeeSkill", skills);
    AddTable("SuperEmployeeSkillLevel", levels);
}

/// The counters that coins fly to, and the effect behind which worlds change.
void AddScene() {
    for (const char* counter : {"money", "stone"}) Node::Create(counter).SetTag(counter);
    auto& loading = Node::Create("Loading").AddComponent<GameLoding>();
    // The two lists run in parallel, one effect and its 2 s for each world, so they must grow
    // together.
    for (int world = 1; world <= kWorlds; ++world) {
        loading.effects.emplace_back(Node::Create("Effect"));
        loading.effectsPlayTimes.push_back(2);
    }
}

}  // namespace

void RoundTablesTest::Begin() {
    RegisterTypes();
    AddFacilityTables();
    AddWorldTables();
    AddShopTables();
    AddSuperEmployeeTables();
    AddScene();
    // Lists from before a restart need new listeners. They are added before anything starts,
    // because the offer for the time away is sent further down. The names are already in the map,
    // so Subscribe inserts nothing while this loop runs over it.
    for (const auto& [name, heard] : m_heard) Subscribe(name);
    // Recording coins from the start lets CoinsPaid count those that were sent before its first
    // call.
    Heard(LogicEvent::Logic_GainMoneyEffect);

    // The tables have to be loaded before the save and the economy, which look up their rows.
    StaticData::OnInit();
    SetUpSounds();
    UserDataPrefs::OnInit();
    Economy().OnInit();
    LogicManager::OnInit();

    Economy().InitOffLineMoney();
    Send(LogicEvent::Logic_InitOffLineReward);
    Send(LogicEvent::Logic_InitStarBoxer);
    BoxerManager::Instance().EnterWorld(Economy().GetCurMatchId());
    Economy().GameStar = true;
    SponsorControl::Instance().StartCountDown();
    SuperCashControl::Instance().StartCountDown();
    SuperBuffControl::Instance().StartCountDown();
}

// Fills all three stages of a world, since one without an employee brings its income to zero. The
// room's energy is set directly, with and without skills, so no upgrades are needed to reach it.
void RoundTablesTest::Staff(int world, int roomEnergy) {
    const auto record = Economy().GetMatchItemDataById(world);
    record->isOpen = true;
    Economy().SetMatchItemDataByItem(record);
    Economy().GetBioLabItemDataById(world)->gainEmployee = kEmployee;
    Economy().GetPipeItemDataById(world)->gainEmployee = kEmployee;
    const auto room = std::make_shared<RoomData>();
    room->SID = world * 100 + 1;
    room->HaveEmployee = kEmployee;
    room->RoomProductionEnergy = room->RoomProductionEnergyWithoutSkill = roomEnergy;
    RoomDataManager::GetGroupRoomData(world)->dicRoomDatas[room->SID] = room;
}

// The first request for a name starts its recording, so earlier messages are missing. The list can
// be changed by the caller, which CoinsPaid uses to empty it.
std::vector<Args>& RoundTablesTest::Heard(std::string_view name) {
    const auto [entry, isNew] = m_heard.try_emplace(std::string{name});
    if (isNew) Subscribe(entry->first);
    return entry->second;
}

void RoundTablesTest::Subscribe(const std::string& name) {
    MsgDispatcher::AddEventListener(name,
                                    Unowned([&heard = m_heard[name]](const Args& args) { heard.push_back(args); }));
}

double RoundTablesTest::SecondsUntil(std::string_view name, int count) {
    const auto& heard = Heard(name);
    // Counts only messages that arrive from now on. If too few come, the wait gives up after an
    // hour, and callers notice it by a result of about 3,600.
    const std::size_t awaited = heard.size() + count;
    const double start = Time::Now();
    while (heard.size() < awaited && Time::Now() - start < kHour) Step();
    return Time::Now() - start;
}

BigInteger RoundTablesTest::CoinsPaid() {
    // Coins are sent over several frames, so the sum has to wait for the last of them.
    Wait(4);
    BigInteger sum;
    // Takes the list and leaves it empty, so the next call counts only newer coins.
    for (const Args& coin : std::exchange(Heard(LogicEvent::Logic_GainMoneyEffect), {})) sum += coin.Get<BigInteger>(0);
    return sum;
}

// No frame runs between losing and regaining the focus. What changes on return comes from the
// focus handler alone, and a test that needs a frame has to step it itself.
void RoundTablesTest::Background(double seconds) {
    AppEvents::OnFocus(false);
    clock->Advance(seconds);
    AppEvents::OnFocus(true);
}

// The shutdown event gives the game its chance to save, unlike a kill.
void RoundTablesTest::Reopen(double seconds) {
    AppEvents::OnShutdown();
    ReopenAfterKill(seconds);
}

void RoundTablesTest::ReopenAfterKill(double seconds) {
    Kill();
    // The clock moves while nothing runs, so the new start sees the whole jump as time away.
    clock->Advance(seconds);
    Begin();
}

void RoundTablesTest::EnterWorld(int world) {
    Send(LogicEvent::Logic_ChooseWorld, {BigInteger{}, world});
    // The change happens behind an effect, so the world is entered only when the panel is
    // refreshed. Game time passes meanwhile, and timers lose it.
    SecondsUntil(LogicEvent::Logic_RefreshMatchPanel);
}

}  // namespace ringside
