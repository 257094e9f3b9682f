#pragma once

#include "engine/tween/Tween.h"
#include "framework/pool/NormalPool.h"
#include "ui/framework/View.h"

namespace ringside {
class CanvasGroup;
}

namespace ringside::GameFramework::UI {

/// The toast layer: it shows short messages, and an effect wherever the player taps.
class TipsUI final : public View {
public:
    void OnAwake() override;
    void OnOpen() override;
    void OnDestroy() override;
    bool HasOpenSound() const override { return false; }

private:
    void CustomInitComponent();
    void ShowTipsUI(const Args& args);
    void TouchEffect(float x, float y);
    Routine ReCycle(Handle<Node> obj);

    BoundNode m_Tips_Go = Bind("Tips#go");
    BoundText m_Content_Text = Bind("Tips#go/content#text");
    Handle<CanvasGroup> canvasGroup;
    Tween canvasGrouptweener;
    ObjectPool::NormalPool pool;
};

}  // namespace ringside::GameFramework::UI
