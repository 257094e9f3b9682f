#pragma once

#include "economy/offers/TimedOffer.h"
#include "engine/core/BigInteger.h"

namespace ringside::GameFramework::LogicControl {

/// The sponsor offers money: 150 s of income, or more early in the game.
class SponsorControl final : public Singleton<SponsorControl, TimedOffer> {
public:
    SponsorControl();
    void OnInit() override;

private:
    bool Prepare() override;
    void ClickHead(float position) override { isRight = position < 0; }
    void GainSponsor(const Args& arg);

    BigInteger showGain;
    /// The bubble is tucked in.
    bool isRight = true;
};

/// Offers a few diamonds, which the main screen flies in.
class SuperCashControl final : public Singleton<SuperCashControl, TimedOffer> {
public:
    SuperCashControl();
    void OnInit() override;

private:
    bool Prepare() override;
};

/// Offers the world-wide buff. Its delay counts game time only.
class SuperBuffControl final : public Singleton<SuperBuffControl, TimedOffer> {
public:
    SuperBuffControl();
    void OnInit() override;
    void StartShowCountDown(int seconds);

private:
    bool Prepare() override;
    void Arm(int seconds) override;
    void Update() override;
    void GainSuperBuff();

    /// The game time at which the bubble comes.
    std::optional<double> ShowCountTimes;
};

}  // namespace ringside::GameFramework::LogicControl
