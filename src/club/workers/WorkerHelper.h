#pragma once

#include "engine/scene/Script.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioDefine.h"

namespace ringside {

/// Makes a model jump in size when it is tapped, and now and then call out.
class WorkerHelper final : public Script {
public:
    int AudioId = AudioDefine::workerClick;

    void Click();

private:
    void Start() override;

    Tween scaleTweener;
    double clickTime = 0;

    RINGSIDE_FIELDS(WorkerHelper, (Script), AudioId)
};

}  // namespace ringside
