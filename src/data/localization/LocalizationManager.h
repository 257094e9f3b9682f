#pragma once

#include "engine/core/Delegate.h"

namespace ringside {

class LocalizationText;

/// Carries the notification that the language has changed.
class LocalizationManager {
public:
    static constexpr char kUILayerName[] = "UI";
    static constexpr int kUILayer = 5;

    static Event<>& OnLocalize();

    /// Gives a new label the house look.
    static void InitValue(LocalizationText& txt);
};

}  // namespace ringside
