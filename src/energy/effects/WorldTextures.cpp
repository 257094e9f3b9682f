/*
 * Picks textures and a bubble colour by the number of the current world and writes them into the
 * models' materials. The elevator is dressed once, in Awake; the lab is dressed in Awake and again
 * at each refresh message.
 */
#include "energy/effects/WorldTextures.h"

#include "economy/GameManager.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"

#include <array>

namespace ringside {
namespace {

constexpr std::array particColor{"#08C00B", "#0875C0", "#6208C0", "#C09C08", "#C00E08"};
constexpr std::array kLabParts{"BiochemicalLaboratory01", "BiochemicalLaboratory02", "BiochemicalLaboratory03",
                               "BiochemicalLaboratory04"};

std::size_t WorldIndex() {
    // Worlds count from 1 and the arrays from 0, so world 3 reads entry 2. An id outside 1 to 5
    // makes the at() calls below throw.
    return GameManager::Instance().GetCurMatchId() - 1;
}

/// Reaches the models at and below the node.
void SetTexture(const Node* part, const std::string& texture) {
    // Callers pass the result of Find directly, so a part the model lacks arrives as null and is
    // skipped.
    if (!part) return;
    for (const Model* model : part->GetComponentsInChildren<Model>(true)) {
        for (const auto& material : model->Materials()) material->mainTexture = texture;
    }
}

}  // namespace

void PipeTextureData::Awake() {
    const std::string texture = std::array{texture1, texture2, texture3, texture4, texture5}.at(WorldIndex());
    SetTexture(GetNode().Find("Collector1/Collector_01"), texture);
    SetTexture(GetNode().Find("Collector1/Collector_03"), texture);

    const Node* bubbles = GetNode().Find("Collector1/LS00");
    if (auto* particles = bubbles ? bubbles->GetComponent<ParticleSystem>() : nullptr) {
        ParseField(particColor.at(WorldIndex()), particles->startColor);
    }
}

void BioLabTexture::Awake() {
    Listen(LogicEvent::Logic_RefreshMatchItemRender, &BioLabTexture::Apply);
    Apply();
}

void BioLabTexture::Apply() const {
    const auto textures = std::array{texture1, texture2, texture3, texture4, texture5}.at(WorldIndex());
    // A world's list needs four entries in the order of the parts. A shorter one throws, even if
    // the part itself is absent.
    for (std::size_t i = 0; i < kLabParts.size(); ++i) SetTexture(GetNode().Find(kLabParts[i]), textures.at(i));
}

}  // namespace ringside
