/*
 * Clones the tank and the world's energy model inside it, finds their parts by anchor name and
 * writes the stock and share into them. CreateView comes first, since SetParent uses the model
 * without a check. Parts that the template lacks stay null and are skipped on refresh.
 */
#include "club/rooms/EnergyStorageView.h"

#include "club/ClubModels.h"
#include "club/ModelOutlet.h"
#include "data/ConstPath.h"
#include "economy/GameManager.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "framework/util/ViewExtension.h"

namespace ringside {
namespace {

// The gauge's scale for a room with no share of the production, and with all of it.
constexpr float kMinHeight = 0.7f;
constexpr float kMaxHeight = 2.7f;

constexpr char kTank[] = "EnergyStorage";

/// What fills the tank, in that world's colour.
std::string EntityOf(int world) {
    return fmt::format("EnergyEntity{}", world);
}

}  // namespace

// Must name the same templates as CreateView; for world 2 the second is EnergyEntity2.
std::vector<std::string> EnergyStorageView::Templates() {
    const std::string_view folder = ConstPath::EnergyProductionAssestPath;
    return {ModelPath(folder, kTank), ModelPath(folder, EntityOf(GameManager::Instance().GetCurMatchId()))};
}

void EnergyStorageView::CreateView() {
    target = InstantiateModel(ConstPath::EnergyProductionAssestPath, kTank);
    const ModelOutlet* outlet = ModelOutlet::Of(*target);
    if (!outlet) return;
    m_enterPoint = outlet->GetNode("EnergyEnterPoint");
    txtEnergyNum = outlet->GetComponent<Text>("EnergySumNum");

    const int world = GameManager::Instance().GetCurMatchId();
    if (Node* point = outlet->GetNode("EnergyPoint")) {
        const Node& entity = InstantiateModel(ConstPath::EnergyProductionAssestPath, EntityOf(world), point);
        if (const ModelOutlet* entityOutlet = ModelOutlet::Of(entity))
            EnergyValue = entityOutlet->GetNode("EnergyValue");
    }
    ViewExtension::SetSprite(outlet->GetComponent<Image>("Icon"), fmt::format("EnergyIcon{}", world), "WorldIcon");
}

Vector3 EnergyStorageView::SetParent(Node& parent, Vector3 position) {
    PlaceModel(*target, &parent, position);
    // Read after the placing, as it is a world position. A tank without the anchor uses its own
    // origin.
    return (m_enterPoint ? m_enterPoint : target)->Position();
}

void EnergyStorageView::RefreshView(const EnergyStorageData& data) {
    if (txtEnergyNum) txtEnergyNum->SetText(ViewExtension::ToTextStr(data.EnergySumNum));
    // A share of 0.25 gives 0.7 + 2.0 * 0.25 = 1.2. An empty tank is drawn at height 0 whatever
    // its share.
    const float height = kMinHeight + (kMaxHeight - kMinHeight) * data.EnergyProportion;
    if (EnergyValue) EnergyValue->SetLocalScale({1, data.EnergySumNum > 0 ? height : 0, 1});
}

}  // namespace ringside
