#pragma once

#include "economy/controls/Control.h"
#include "economy/offers/OfferTiming.h"

namespace ringside::GameFramework::LogicControl {

/// What sets one timed offer apart from the others.
struct OfferRules {
    int module;
    DelayRange delays;
    /// After an absence of that many milliseconds the first offer comes early.
    int longAbsence;
    DelayRange delaysAfterAbsence;
    std::string_view showEvent;
    std::string_view closeEvent;
    std::string_view headEvent;
    std::string_view resetEvent;
};

/// The cycle of an offer at the edge of the main screen: a delay, a bubble for 20 s, a claim or none, and again.
/// The main screen shows the bubble and plays the advertisement.
class TimedOffer : public Control {
public:
    void OnInit() override;
    void OnDispose() override;
    /// Begins the cycle when play begins, if the feature is open.
    void StartCountDown();

protected:
    explicit TimedOffer(const OfferRules& rules) : m_rules(rules), m_timing(rules.delays) {}

    /// Works out and announces the reward; false if there is nothing to offer.
    virtual bool Prepare() = 0;
    /// Has EverySec called after that long, in place of any delay that still runs.
    virtual void Arm(int seconds);
    /// The bubble's head was tapped; a position of 0 or more is pulled out.
    virtual void ClickHead(float position);

    void Update() override;
    /// The delay is over.
    void EverySec();
    void Close();
    void RestoreDelays() { m_timing.delays = m_rules.delays; }

    const OfferRules m_rules;
    OfferTiming m_timing;

private:
    bool IsOpen() const;

    int showStarCountDown = -1;
};

}  // namespace ringside::GameFramework::LogicControl
