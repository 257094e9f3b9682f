#pragma once

#include "engine/scene/Script.h"

namespace ringside::GameFramework::UI {

/// Plays a sound when the button on its node is clicked.
class UIButtonClick final : public Script {
public:
    /// 0 stands for the usual click.
    int audioId = 0;

    void OnClickBtn();

private:
    void Start() override;

    RINGSIDE_FIELDS(UIButtonClick, (Script), audioId)
};

}  // namespace ringside::GameFramework::UI
