/*
 * Changes or reads the game's state directly instead of through taps. Give looks up its first word
 * in a table of gifts, and the function found there takes its own words from the same line. Open
 * decides by the form of a path whether it means a scene, an effect, a widget or a form. Both
 * finish with a Step of the playthrough, while Figure and Help leave the game as it is.
 */
#include "scenario/SetUp.h"

#include "club/RoomManager.h"
#include "club/staff/EmployeeDataManager.h"
#include "economy/GameManager.h"
#include "economy/superemployees/SuperEmployeeManager.h"
#include "engine/core/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "framework/module/GameFrameEntry.h"
#include "framework/scene/SceneManager.h"
#include "scenario/SkipTutorial.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UITools.h"
#include "ui/framework/ViewTypes.h"

#include <fmt/core.h>

#include <algorithm>

namespace ringside::SetUp {
namespace {

constexpr int kHundredths = 100;

// The first word of the usage is the name that a scenario writes; the rest tells the reader which
// words the function takes, in that order.
struct Gift {
    std::string_view usage;
    void (*give)(Words&);

    // Without a blank, find gives npos and substr keeps the whole text, so "tutorial" is its own
    // name.
    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
};

/// Any research in the way is waived, but for one that follows the last of them.
void BuildRooms(int count) {
    for (int i = 0; i < count; ++i) {
        MsgDispatcher::SendMessage(LogicEvent::Logic_RemoveGroupResearch);
        RoomManager::Instance().BuildRoom();
    }
}

/// The owner is a room's id, 1000 + world for the elevator, or 2000 + world for the lab.
void Staff(int owner) {
    // The tests run from the lower base to the higher, so the last one that holds decides: owner 5
    // stays with a room, 1001 becomes E2, and 2001 passes both tests and ends as E1.
    EEmployeeType type = EEmployeeType::roomEmployee;
    if (owner > GameManager::kPipeOwnerBase) type = EEmployeeType::E2;
    if (owner > GameManager::kBioLabOwnerBase) type = EEmployeeType::E1;
    EmployeeDataManager& staff = EmployeeDataManager::Instance();
    const auto recruit = staff.RandomEmployee(type);
    // Hiring is tried only once a recruit was found. A failure leaves here, before anything is
    // announced or saved.
    if (!recruit || !staff.HireEmployee(owner, recruit)) throw PlayFailure("Nobody can be hired there");
    MsgDispatcher::SendMessage(LogicEvent::Logic_AddEmployee, {owner, recruit->SID});
    EmployeeDataManager::SaveLocalData();
}

void SetLabLevel(int level) {
    GameManager& game = GameManager::Instance();
    game.SetCurBioLabItemData(level, *game.GetCurBioLabItemData());
    // The item is fetched again after the level has been set, so listeners get the one that the
    // manager holds now.
    MsgDispatcher::SendMessage(LogicEvent::Logic_RefreshBioLab, {game.GetCurBioLabItemData()});
}

void SetElevatorLevel(int level) {
    GameManager& game = GameManager::Instance();
    game.SetCurPipeItemData(level, *game.GetCurPipeItemData());
    MsgDispatcher::SendMessage(LogicEvent::Logic_UpEnergyDevice, {game.GetCurPipeItemData()});
}

void StartSpeedUp(int seconds) {
    GameManager::Instance().SetWatchAdsParamTime(seconds);
    MsgDispatcher::SendMessage(LogicEvent::Logic_BuyBoostRefreshUI);
}

/// The club moves there a second later, behind the world's opening effect.
void OpenWorld(int world) {
    MsgDispatcher::SendMessage(LogicEvent::Logic_UnLockMatch, {GameManager::Instance().GetMatchItemDataById(world)});
}

// The lambdas capture nothing, so they convert to plain function pointers. Money and energy pass
// through ParseAmount and arrive in hundredths; diamonds are a whole count.
constexpr Gift kGifts[] = {
    {"tutorial", [](Words&) { SkipTutorial(); }},
    {"world N", [](Words& words) { OpenWorld(words.Integer()); }},
    {"rooms N", [](Words& words) { BuildRooms(words.Integer()); }},
    {"room ID LEVEL",
     [](Words& words) {
         // Inside braces the two calls run from left to right, which makes the first word the id
         // and the second the level. As ordinary function arguments their order would be open.
         MsgDispatcher::SendMessage(LogicEvent::Logic_BuildLv, {words.Integer(), words.Integer()});
     }},
    {"employee OWNER", [](Words& words) { Staff(words.Integer()); }},
    {"lab LEVEL", [](Words& words) { SetLabLevel(words.Integer()); }},
    {"elevator LEVEL", [](Words& words) { SetElevatorLevel(words.Integer()); }},
    {"crew DRAWS", [](Words& words) { DrawCrew(words.Integer()); }},
    {"speed-up SECONDS", [](Words& words) { StartSpeedUp(words.Integer()); }},
    {"money AMOUNT", [](Words& words) { GameManager::Instance().AddMoney(ParseAmount(words.Text()), false); }},
    {"diamonds N", [](Words& words) { GameManager::Instance().AddStone(words.Integer()); }},
    {"energy AMOUNT", [](Words& words) { GameManager::Instance().AddSaveE(ParseAmount(words.Text())); }},
};

}  // namespace

void DrawCrew(int draws) {
    for (int draw = 0; draw < draws; ++draw) SuperEmployeeManager::Instance().GetSuperEmployee();
}

void Give(Playthrough& game, Words& words) {
    const std::string name = words.Text();
    // The whole name has to match, so "room" does not stop at "rooms N" although that comes first.
    const auto gift = std::ranges::find(kGifts, name, &Gift::Name);
    // RejectField must not return here, or the next line would read past the end of the table.
    if (gift == std::end(kGifts)) RejectField(name, "something to give");
    gift->give(words);
    game.Step();
}

void Open(Playthrough& game, Words& words) {
    const std::string path = words.Text();
    const std::string group = words.AtEnd() ? "Window" : words.Text();
    // Without a slash, npos + 1 wraps round to 0 and the whole path is the name.
    const std::string name = path.substr(path.rfind('/') + 1);
    if (path.starts_with("Scenes/")) {
        UIManager::Instance().ClearAllUI();
        GameFrameEntry::GetModule<SceneManager>().EnterScene(name);
    } else if (path.starts_with("Prefabs/Effect/")) {
        Node* effect = Instantiate(path);
        if (!effect) RejectField(path, "a template");
        effect->SetPosition(Camera::Main()->GetNode().Position());
    } else if (Shared<ViewTypes>().IsWidget(name)) {
        const IUIGroup* host = UIManager::Instance().GetUIGroup(group);
        if (!host) RejectField(group, "a group");
        UITools::CreateUIWidget(&host->Helper().GetNode(), path);
    } else {
        UIManager::Instance().OpenUIForm(path, group, {});
    }
    game.Step();
}

BigInteger Figure(std::string_view name) {
    if (name == "money") return GameManager::Instance().GetCurMoney();
    // Stones are counted whole: 5 of them become 500. Converting before the multiplication keeps a
    // large count from overflowing an int.
    if (name == "diamonds") return BigInteger{GameManager::Instance().GetStone()} * kHundredths;
    if (name == "energy") return GameManager::Instance().GetCurSaveE();
    RejectField(name, "a condition");
}

std::string Help() {
    std::string gifts;
    for (const Gift& gift : kGifts) gifts += fmt::format("{}{}", gifts.empty() ? "" : ", ", gift.usage);
    return fmt::format("FIGURE     money, diamonds or energy (the lab's stock)\nWHAT       {}\n", gifts);
}

}  // namespace ringside::SetUp
