/*
 * Wires clicks, loads sprites, fits rectangles and hands out pooled widgets for views. The notch
 * height and the widget pool live in Shared objects, so all callers work on the same ones. The
 * first CreateWidget makes the pool, while AdaptiveIphoneInit has to run before AdaptiveIphone,
 * which otherwise works with a height of 0.
 */
#include "ui/framework/UITools.h"

#include "engine/canvas/controls/Button.h"
#include "engine/core/Runtime.h"
#include "engine/input/Screen.h"
#include "framework/GameFrameworkException.h"
#include "framework/pool/NormalPool.h"
#include "framework/resource/ResPathDefine.h"
#include "framework/resource/ResourceManager.h"
#include "framework/util/NodeUtil.h"
#include "ui/framework/pointer/UIPointerListener.h"

namespace ringside::GameFramework::UI {
namespace {

constexpr int kNotchHeight = 85;
constexpr float kNotchedRatio = 2;

constexpr char kWidgetPoolName[] = "WidgetPool";
constexpr int kWidgetCapacity = 30;
constexpr float kWidgetLifetime = 180;

struct Notch {
    int height = 0;
};

struct WidgetPool {
    std::optional<ObjectPool::NormalPool> m_NormalPool;
    Handle<Node> m_WidgetSpawnParent;
};

}  // namespace

void UITools::AddButtonClickEvent(Node* go, Action clickCall) {
    if (!go || !clickCall) return;
    if (auto* listener = go->GetComponent<UIPointerListener>()) {
        listener->onClick = std::move(clickCall);
    } else {
        go->GetOrAddComponent<Button>().onClick.Add(std::move(clickCall));
    }
}

Node* UITools::FindChild(const Node* tf, std::string_view subnode) {
    return tf ? tf->Find(subnode) : nullptr;
}

SpriteRef UITools::LoadSprite(const std::string& resPath, const std::string& spriteName) {
    return ResourceManager::Instance().ResourceLoadSprite(ResPathDefine::SpritePath::atlasFolder + resPath, spriteName);
}

SpriteRef UITools::LoadTexture2D(const std::string& resPath) {
    return LoadSpriteFile(ResPathDefine::SpritePath::textureFolder + resPath);
}

RectTransform& UITools::NewRect(Node* root, const std::string& name) {
    auto& rect = Util::NewSceneObject(root, name).AddComponent<RectTransform>();
    FullFitRect(rect);
    return rect;
}

void UITools::FullFitRect(RectTransform& rect) {
    // Anchors on opposite corners of the parent with zero offsets make the rectangle follow the
    // parent's size when that changes.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsets({0, 0}, {0, 0});
}

WidgetBehaviour* UITools::CreateUIWidget(Node* root, const std::string& widgetPath) {
    if (!root) return nullptr;
    Node* instance = UIWidgetCreate::CreateWidget(widgetPath);
    if (!instance) ThrowMisuse("There is no widget template '{}'.", widgetPath);
    Util::SetParent(root, instance, true);
    // An instance that comes back from the pool may still carry the component from its earlier
    // use, so one is added only if it is missing.
    return &instance->GetOrAddComponent<WidgetBehaviour>();
}

void UITools::DestroyUIWidget(Node* widget) {
    if (widget) UIWidgetCreate::DestroyWidget(*widget);
}

int UITools::AdaptiveIphoneInit() {
    int& height = Shared<Notch>().height;
    // Below the ratio the stored height is left as it was, which is 0 unless an earlier call set
    // it.
    if (CaleScreenRote() >= kNotchedRatio) height = kNotchHeight;
    return height;
}

void UITools::AdaptiveIphone(Node* gameObject) {
    auto* rect = GetChildComponent<RectTransform>(gameObject);
    // The negative y moves the top edge down from its anchor: a height of 85 gives an offset of
    // -85. The lower left corner keeps its offset, while the right edge's offset becomes 0.
    if (rect) rect->SetOffsets(rect->OffsetMin(), {0, -Shared<Notch>().height});
}

float UITools::CaleScreenRote() {
    // Integer division drops the fraction: 2340 by 1080 gives 2 and reaches kNotchedRatio, 1920 by
    // 1080 gives 1, and a screen wider than it is high gives 0.
    const int wholeRatio = Screen::Height() / Screen::Width();
    return static_cast<float>(wholeRatio);
}

void UIWidgetCreate::CreatePool() {
    auto& widgets = Shared<WidgetPool>();
    // Lets CreateWidget call this every time, as an existing pool is kept. The parent comes before
    // the pool, which is given its node.
    if (widgets.m_NormalPool) return;
    CreateWidgetParent();
    widgets.m_NormalPool.emplace().CreateObjectPool(kWidgetPoolName, kWidgetCapacity, kWidgetLifetime,
                                                    widgets.m_WidgetSpawnParent.Get());
}

void UIWidgetCreate::CreateWidgetParent() {
    Handle<Node>& parent = Shared<WidgetPool>().m_WidgetSpawnParent;
    if (parent) return;
    parent = UITools::NewRect(nullptr, kWidgetPoolName).GetNode();
    // The pool held in Shared does not end with a scene, so its parent has to outlast scene loads
    // too.
    DontDestroyOnLoad(*parent);
}

void UIWidgetCreate::DestroyPool() {
    auto& widgets = Shared<WidgetPool>();
    if (widgets.m_NormalPool) widgets.m_NormalPool->DestroyObjectPool();
    // The parent goes with the pool at the end of the frame, so a new pool must not take it over.
    widgets.m_NormalPool.reset();
    widgets.m_WidgetSpawnParent = nullptr;
}

Node* UIWidgetCreate::CreateWidget(const std::string& resPath) {
    CreatePool();
    return Shared<WidgetPool>().m_NormalPool->Spawn(resPath);
}

void UIWidgetCreate::DestroyWidget(Node& go) {
    // Without a pool, as after DestroyPool, the call leaves the node alone.
    if (auto& pool = Shared<WidgetPool>().m_NormalPool) pool->UnSpawn(&go);
}

}  // namespace ringside::GameFramework::UI
