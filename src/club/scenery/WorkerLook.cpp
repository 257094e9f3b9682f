/*
 * Gives a worker its skin, hair and top colours once, from its storey and its station's place
 * among its siblings, so the same spot yields the same colours.
 */
#include "club/scenery/WorkerLook.h"

#include "club/tower/RoomGroup.h"
#include "engine/render/Model.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace ringside {

// By now the worker has been put on its station.
void WorkerLook::Start() {
    Model* model = GetNode().GetComponent<Model>();
    const Node* station = GetNode().Parent();
    while (station && !station->Name().starts_with("Station")) station = station->Parent();
    if (!model || !station) return;

    const auto storey = static_cast<std::size_t>(std::abs(station->Position().y) / RoomGroup::kStoreyHeight);
    // Neighbouring stations are one turn apart. Storey 2 with sibling index 1 gives 3, which picks
    // entry 1 of two skins but entry 0 of three tops.
    const std::size_t turn = storey + static_cast<std::size_t>(station->SiblingIndex());
    const auto paint = [&](std::string_view name, const std::vector<Color>& choices) {
        if (!choices.empty()) model->SetColor(name, choices[turn % choices.size()]);
    };
    paint("skin", m_skins);
    paint("hair", m_hairs);
    paint("top", m_tops);
}

}  // namespace ringside
