#pragma once

#include "engine/render/Model.h"
#include "engine/scene/Node.h"
#include "engine/scene/Script.h"
#include "framework/pool/NormalPool.h"

namespace ringside {

/// Shows a sparkle at every tap, under a node whose units are screen pixels.
class ClickScreen final : public Script {
public:
    void ReCycle(Handle<Node> obj) { pool.UnSpawn(obj); }

private:
    void Start() override;
    void OnDestroy() override;
    void Click(float x, float y);

    ObjectPool::NormalPool pool;
};

/// Keeps its node through scene loads.
class ScreenClick final : public Script {
    void Start() override { DontDestroyOnLoad(GetNode()); }
};

/// Draws one model in front of everything.
class SetModleRener final : public Script {
    void Start() override;

    Handle<Model> m_Rebderer;

    RINGSIDE_FIELDS(SetModleRener, (Script), m_Rebderer)
};

}  // namespace ringside
