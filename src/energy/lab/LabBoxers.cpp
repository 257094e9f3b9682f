#include "economy/GameManager.h"
#include "economy/ModuleOpenConst.h"
#include "economy/boxers/BoxerManager.h"
#include "energy/lab/BioLab.h"
#include "energy/lab/BoxerInBioLab.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Templates.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/resource/ResPathDefine.h"

namespace ringside::GameFramework::UI {
namespace {

constexpr Vector3 kTapBoxCenter{0, 1, 0.31f};
constexpr Vector3 kTapBoxSize{1.4f, 2, 1.76f};
constexpr Vector3 kOutOfSight{0, 10000, 0};
constexpr float kUnseenSeconds = 1;

/// The names of a boxer's template and of its controller.
struct BoxerLook {
    std::string model;
    std::string controller;
};

bool IsStarHere() {
    const GameManager& economy = GameManager::Instance();
    const auto star = economy.GetStarBoxerItemDataById(economy.GetCurMatchId());
    return star && (star->State == StarState::GoTheWay || star->State == StarState::CountDown);
}

std::optional<BoxerLook> NextBoxerLook() {
    if (IsStarHere()) return BoxerLook{"StarMan_skin", "myBoxerInBioLabStar"};
    const GameManager& economy = GameManager::Instance();
    const auto person = BoxerManager::Instance().GetBoxerByWorldID(economy.GetCurMatchId());
    const auto row = person ? economy.GetBoxerItemDataById(person->boxerInfoConfig->id) : nullptr;
    if (!row) return std::nullopt;
    return BoxerLook{row->modelRes, row->sex != 0 ? "myBoxerInBioLab" : "myBoxerInBioLabWoman"};
}

}  // namespace

void BioLab::BoxerGoToBioLab() {
    namespace Path = ResPathDefine::WidgetPath;
    // The tutorial's fights end with this call too, and two boxers would both take every charge to the ring.
    if (myBoxer) return;

    GameManager& economy = GameManager::Instance();
    if (economy.GetStarMp3()) {
        PlaySound(AudioDefine::star);
        economy.SetStarMp3(false);
    }
    const auto look = NextBoxerLook();
    if (IsStarHere()) MsgDispatcher::SendMessage(LogicEvent::Logic_StarComeOn);
    if (look) myBoxer = Instantiate(Path::BoxerPrefab + look->model, &GetNode());
    if (!myBoxer) return;

    myBoxer->SetLocalPosition(BoxerInBioLab::kEntrance);
    auto& tapBox = myBoxer->GetOrAddComponent<BoxCollider>();
    tapBox.center = kTapBoxCenter;
    tapBox.size = kTapBoxSize;
    myBoxer->GetOrAddComponent<Rigidbody>().useGravity = false;
    myBoxer->GetOrAddComponent<Animator>().SetController(LoadAnimatorController(Path::animatorPath + look->controller));
    myBoxer->GetOrAddComponent<BoxerInBioLab>().RefreshData(data);
    ShowBoxerIfOpen();
}

Routine BioLab::CreateBoxerUnseen() {
    co_await NextFrame{};
    if (myBoxer) co_return;
    BoxerGoToBioLab();
    const Handle<Node> boxer = myBoxer;
    if (boxer) boxer->SetLocalPosition(kOutOfSight);
    co_await Seconds{kUnseenSeconds};
    if (boxer) boxer->SetLocalPosition(BoxerInBioLab::kEntrance);
}

void BioLab::ShowBoxerIfOpen() {
    if (myBoxer) myBoxer->SetActive(GameManager::Instance().IsModuleOpen(ModuleOpenConst::energyModule));
}

}  // namespace ringside::GameFramework::UI
