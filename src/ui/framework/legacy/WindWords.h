#pragma once

#include "engine/scene/Script.h"
#include "engine/tween/Tween.h"

namespace ringside::GameFramework::UI {

/// A cheer in the scene: one of three words, which bounces at each refresh and fades once it is left alone.
class WindWords final : public Script {
public:
    void RefreshData();

private:
    static constexpr float kStaySeconds = 2;

    void Start() override { StartRoutine(Refresh()); }
    Routine Refresh();

    float timeDes = kStaySeconds;
    Tween bounce;
};

}  // namespace ringside::GameFramework::UI
