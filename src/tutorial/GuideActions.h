#pragma once

#include "engine/core/Object.h"
#include "tutorial/GuideData.h"

namespace ringside::Guidesystem {

/// Carries one guide through its states.
class IGuideAction : public Object {
public:
    virtual GuideData& Data() const = 0;
    virtual void SetData(std::shared_ptr<GuideData> record) = 0;
    /// Only a locked guide takes the state.
    virtual void SetGuideState(EGuideState state) = 0;
    /// Starts the guide if it is open and its kind can start.
    virtual void Play() = 0;
    /// Counts a run if the guide is running and waits for this event.
    virtual void SendOverEvent(std::string_view EventStr) = 0;
};

/// The action for the record's kind; null for an unknown kind.
Owned<IGuideAction> MakeGuideAction(std::shared_ptr<GuideData> record);

}  // namespace ringside::Guidesystem
