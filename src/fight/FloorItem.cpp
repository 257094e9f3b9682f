/*
 * Shows one model at a time, hiding the last and cloning each id's model on first use.
 */
#include "fight/FloorItem.h"

#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"

namespace ringside {
namespace {

constexpr Vector3 kLabRoof{0, 6.42f, 0};

}  // namespace

void FloorItem::CreateMatchItem(int id, const std::string& resPath) {
    if (floor) floor->SetActive(false);
    // A reference, so that the clone is stored in the map; a known id keeps its model whatever
    // `resPath` says.
    Handle<Node>& model = floorDic[id];
    if (!model) {
        model = Instantiate(TemplateOf(resPath), &GetNode());
        model->SetLocalPosition(kLabRoof);
    }
    floor = model;
    floor->SetActive(true);
}

}  // namespace ringside
