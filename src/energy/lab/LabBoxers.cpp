/*
 * Makes the lab's boxer, one at a time, and decides whether he is seen. BoxerGoToBioLab builds him
 * from the next boxer's looks and does nothing until myBoxer is empty; CreateBoxerUnseen wraps it
 * and keeps him far above the scene for a second.
 */
#include "economy/GameManager.h"
#include "economy/ModuleOpenConst.h"
#include "energy/lab/BioLab.h"
#include "energy/lab/BoxerInBioLab.h"
#include "energy/lab/NextBoxer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Templates.h"
#include "framework/resource/ResPathDefine.h"

namespace ringside::GameFramework::UI {
namespace {

constexpr Vector3 kTapBoxCenter{0, 1, 0.31f};
constexpr Vector3 kTapBoxSize{1.4f, 2, 1.76f};
constexpr Vector3 kOutOfSight{0, 10000, 0};
constexpr float kUnseenSeconds = 1;

std::string ControllerOf(const NextBoxer& boxer) {
    // A star gets this controller whatever the sex.
    if (boxer.isStar) return "myBoxerInBioLabStar";
    return boxer.sex != 0 ? "myBoxerInBioLab" : "myBoxerInBioLabWoman";
}

}  // namespace

void BioLab::BoxerGoToBioLab() {
    namespace Path = ResPathDefine::WidgetPath;
    // The tutorial's fights end with this call too, and two boxers would both take every charge to the ring.
    if (myBoxer) return;

    const auto look = CallNextBoxer();
    if (look) myBoxer = Instantiate(Path::BoxerPrefab + look->model, &GetNode());
    // Also the way out when there is no next boxer, so look has a value from here on.
    if (!myBoxer) return;

    myBoxer->SetLocalPosition(BoxerInBioLab::kEntrance);
    auto& tapBox = myBoxer->GetOrAddComponent<BoxCollider>();
    tapBox.center = kTapBoxCenter;
    tapBox.size = kTapBoxSize;
    myBoxer->GetOrAddComponent<Rigidbody>().useGravity = false;
    // The controller goes in before RefreshData, which already sets the animator's "leaving"
    // parameter through Turn.
    myBoxer->GetOrAddComponent<Animator>().SetController(
        LoadAnimatorController(Path::animatorPath + ControllerOf(*look)));
    myBoxer->GetOrAddComponent<BoxerInBioLab>().RefreshData(data);
    ShowBoxerIfOpen();
}

Routine BioLab::CreateBoxerUnseen() {
    co_await NextFrame{};
    if (myBoxer) co_return;
    BoxerGoToBioLab();
    // A copy of the handle: after the wait myBoxer may hold another boxer, who must not be moved
    // back to the entrance.
    const Handle<Node> boxer = myBoxer;
    if (boxer) boxer->SetLocalPosition(kOutOfSight);
    co_await Seconds{kUnseenSeconds};
    if (boxer) boxer->SetLocalPosition(BoxerInBioLab::kEntrance);
}

void BioLab::ShowBoxerIfOpen() {
    if (myBoxer) myBoxer->SetActive(GameManager::Instance().IsModuleOpen(ModuleOpenConst::energyModule));
}

}  // namespace ringside::GameFramework::UI
