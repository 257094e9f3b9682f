/*
 * Drops money as coins, either a purse split into equal shares or a single amount. A coin comes
 * from the idle queue or is instantiated, stays in dicCurrGlods under its SID while in play, and
 * goes back to the queue when its OverAction calls UnSpawn. The same map tells a coin being
 * collected whether its amount would run into another.
 */
#include "fight/purse/GoldEmission.h"

#include "engine/scene/Templates.h"
#include "fight/purse/GlodObject.h"
#include "framework/audio/UIAudioManager.h"
#include "framework/util/MoneyText.h"

#include <algorithm>

namespace ringside {
namespace {

constexpr int kWaveSizes[] = {5, 10, 20};
static_assert(kWaveSizes[0] + kWaveSizes[1] + kWaveSizes[2] == GoldEmission::GoldsNum);
constexpr float kWaveGap = 0.2f;

}  // namespace

void GoldEmission::Start() {
    GoldPrefab = LoadTemplate("Prefabs/Common/Gold");
}

void GoldEmission::Emission(const BigInteger& GoldsSum) {
    PlaySound(AudioDefine::GetGlods);
    // Whole-number division: a purse of 100 gives 35 coins of 2, so 70 is paid.
    StartRoutine(DropPurse(GoldsSum / GoldsNum));
}

void GoldEmission::EmissionSingle(const BigInteger& Glods) {
    CreateGolds(ViewExtension::ToTextStr(Glods), Glods);
}

void GoldEmission::StopAllGlods() {
    // Stop reaches UnSpawn, which erases from dicCurrGlods, so the loop walks a map that was moved
    // out first.
    for (const auto& [id, coin] : std::exchange(dicCurrGlods, {})) coin->Stop();
}

// Takes its value by copy, as the routine outlives the caller's temporary quotient.
Routine GoldEmission::DropPurse(BigInteger OneGold) {
    const std::string OneGoldsStr = ViewExtension::ToTextStr(OneGold);
    for (const int coins : kWaveSizes) {
        for (int i = 0; i < coins; ++i) {
            CreateGolds(OneGoldsStr, OneGold);
            co_await EndOfFrame{};
        }
        co_await Seconds{kWaveGap};
    }
}

void GoldEmission::CreateGolds(const std::string& text, const BigInteger& value) {
    if (!GoldPrefab) return;
    GlodObject& coin = TakeCoin();
    coin.GetNode().Parent()->SetActive(true);
    dicCurrGlods[coin.SID] = coin;
    coin.Play(text, value);
}

GlodObject& GoldEmission::TakeCoin() {
    if (!cash.empty()) {
        GlodObject& idle = *cash.front();
        cash.pop_front();
        return idle;
    }
    GlodObject& coin = *Instantiate(*GoldPrefab, &GetNode()).GetComponentInChildren<GlodObject>();
    // The id stays with the coin through every reuse, so it remains a unique key.
    coin.SID = ++CurrGlodsID;
    coin.OverAction = {this, &GoldEmission::UnSpawn};
    coin.MayShowValue = {this, &GoldEmission::HasRoomForValue};
    return coin;
}

bool GoldEmission::HasRoomForValue(const GlodObject& coin) const {
    return std::ranges::none_of(dicCurrGlods, [&](const auto& entry) {
        // The coin asking is in the map too and must not block itself.
        const GlodObject* other = entry.second.Get();
        return other && other != &coin && coin.ValueWouldMeet(*other);
    });
}

void GoldEmission::UnSpawn(GlodObject& glodObject) {
    dicCurrGlods.erase(glodObject.SID);
    glodObject.GetNode().Parent()->SetActive(false);
    cash.emplace_back(glodObject);
}

}  // namespace ringside
