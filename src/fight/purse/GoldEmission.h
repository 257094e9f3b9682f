#pragma once

#include "engine/core/BigInteger.h"
#include "engine/scene/Script.h"

#include <deque>
#include <map>

namespace ringside {

class GlodObject;

/// Rains money onto the ring as coins, which it keeps and reuses.
class GoldEmission final : public Script {
public:
    /// The number of coins in a purse.
    static constexpr int GoldsNum = 35;

    /// Drops a purse in three waves. What does not divide among the coins is not paid.
    void Emission(const BigInteger& GoldsSum);
    void EmissionSingle(const BigInteger& Glods);
    /// Ends the coins in play without paying them.
    void StopAllGlods();

private:
    void Start() override;
    Routine DropPurse(BigInteger OneGold);
    void CreateGolds(const std::string& text, const BigInteger& value);
    GlodObject& TakeCoin();
    void UnSpawn(GlodObject& glodObject);
    bool HasRoomForValue(const GlodObject& coin) const;

    Handle<Node> GoldPrefab;
    int CurrGlodsID = 0;
    std::deque<Handle<GlodObject>> cash;
    std::map<int, Handle<GlodObject>> dicCurrGlods;
};

}  // namespace ringside
