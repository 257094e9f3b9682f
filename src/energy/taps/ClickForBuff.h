#pragma once

#include "energy/Buffs.h"
#include "energy/effects/ModleStreamerEffect.h"
#include "energy/taps/TapReceiver.h"
#include "engine/scene/Node.h"
#include "framework/bus/MsgDispatcher.h"

namespace ringside {

/// A tap flashes the model and asks for its owner's short speed buff.
class ClickForBuff : public TapReceiver {
protected:
    explicit ClickForBuff(int buffOwner) : m_buffOwner(buffOwner) {}

private:
    void Start() override { modelEffect = GetNode().GetComponentInChildren<ModleStreamerEffect>(); }

    void OnTap() override {
        if (modelEffect) modelEffect->ShowClickEffect(true);
        MsgDispatcher::SendMessage(LogicEvent::Logic_AddBuff, {m_buffOwner});
    }

    int m_buffOwner;
    Handle<ModleStreamerEffect> modelEffect;
};

/// The taps on the elevator.
class ClickDevice final : public ClickForBuff {
public:
    ClickDevice() : ClickForBuff(BuffUtil::kElevator) {}
};

/// The taps on the lab's boxer.
class ClickBioBoxer final : public ClickForBuff {
public:
    ClickBioBoxer() : ClickForBuff(BuffUtil::kLabBoxer) {}
};

}  // namespace ringside
