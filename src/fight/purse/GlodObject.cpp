#include "fight/purse/GlodObject.h"

#include "economy/GameManager.h"
#include "energy/taps/ModleEvent.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/util/RandomHelper.h"

#include <algorithm>
#include <cmath>

namespace ringside {
namespace {

constexpr std::string_view kLandingSurface = "GlodDm";
constexpr float kSecondsToCollect = 4;
/// How much longer a coin that never lands stays in play.
constexpr float kSecondsToGiveUp = 8;
constexpr Vector3 kSpinPerFrame{0, 10, 0};
constexpr int kFullTurn = 360;

constexpr float kRiseSeconds = 1;
constexpr float kTextRise = 250;
constexpr float kIconRise = 150;
constexpr Vector3 kIconEndScale{0.3f};

RectTransform& RectOf(const Component& graphic) {
    return *graphic.GetNode().GetComponent<RectTransform>();
}

/// The share of the rise that the tweens' default ease has covered at a share of the time.
float Risen(float time) {
    return 1 - (1 - time) * (1 - time);
}

}  // namespace

void GlodObject::Awake() {
    GetNode().GetOrAddComponent<ModleEvent>().OnClick = {this, &GlodObject::OnRayClick};
    BuildTweens();
}

void GlodObject::BuildTweens() {
    txtgoldMove = Tweens::AnchorPosY(RectOf(*txtgoldNum), kTextRise, kRiseSeconds)
                      .OnComplete({this, &GlodObject::OnTweenOver})
                      .SetAutoKill(false)
                      .Pause();
    ImgGoldSequence = Tweens::Sequence(*this)
                          .Append(Tweens::AnchorPosY(RectOf(*ImgGold), kIconRise, kRiseSeconds))
                          .Join(Tweens::Fade(*ImgGold, 0, kRiseSeconds))
                          .Join(Tweens::Scale(ImgGold->GetNode(), kIconEndScale, kRiseSeconds))
                          .SetAutoKill(false)
                          .Pause();
}

void GlodObject::Play(const std::string& goldNumStr, const BigInteger& Num) {
    glods = Num;
    IsCanClick = false;
    IsTweenering = false;
    isActive = true;
    times = Time::Now() + kSecondsToCollect;
    valueText = goldNumStr;

    Vector3 direction;
    for (int axis = 0; axis < 3; ++axis) direction[axis] = Util::Random(ForceMinV3[axis], ForceMaxV3[axis]);
    rigidbody->useGravity = true;
    rigidbody->AddForce(direction * Speed);
    GetNode().SetLocalEulerAngles({0, Util::Random(0, kFullTurn), 0});
}

void GlodObject::Update() {
    glodTarget->Rotate(kSpinPerFrame);
    if (!isActive) return;
    if (Time::Now() > times && CanBeCollected()) ReStart();
    if (Time::Now() > times + kSecondsToGiveUp) Stop();
}

void GlodObject::OnCollisionEnter(Node& other) {
    if (other.Name() != kLandingSurface) return;
    IsCanClick = true;
    rigidbody->AddForce(kRight * (rigidbody->velocity.x > 0 ? Speed : -Speed));
}

void GlodObject::OnRayClick() {
    if (CanBeCollected()) ReStart();
}

bool GlodObject::ValueWouldMeet(const GlodObject& rising) const {
    const Handle<Camera> camera = Camera::Main();
    if (!camera || !rising.valueShownAt) return false;
    // Both amounts face the camera, so they meet in its plane.
    const Node& eye = camera->GetNode();
    const Vector3 here = eye.InverseTransformPoint(GetNode().Position());
    const Vector3 there = eye.InverseTransformPoint(rising.GetNode().Position());
    const Vector2 box = RectOf(*txtgoldNum).Size() * UIRoot->LossyScale().x;
    if (std::abs(here.x - there.x) >= box.x) return false;
    // Both rise the same way, the older one ahead and slowing, so the newer one only gains on it: from where it
    // stands now to where it is when the older one ends.
    const float rise = kTextRise * UIRoot->LossyScale().y;
    const float time = std::clamp(static_cast<float>((Time::Now() - *rising.valueShownAt) / kRiseSeconds), 0.f, 1.f);
    const float above = here.y - there.y;
    const float now = above - rise * Risen(time);
    const float atEnd = above - rise * (1 - Risen(1 - time));
    return now < box.y && atEnd > -box.y;
}

void GlodObject::ReStart() {
    IsTweenering = true;
    GameManager::Instance().AddMoney(glods, true);
    // Of a purse that lands all at once, the amounts that would pile up stay unwritten; the coins still fly.
    const bool showValue = !MayShowValue || MayShowValue(*this);
    txtgoldNum->SetText(showValue ? valueText : "");
    if (showValue) valueShownAt = Time::Now();
    UIRoot->SetActive(true);
    glodTarget->SetActive(false);
    // Restarting puts the text and the icon back where they began.
    txtgoldMove.Restart();
    ImgGoldSequence.Restart();
}

void GlodObject::Stop() {
    txtgoldMove.Pause();
    ImgGoldSequence.Pause();
    OnTweenOver();
}

void GlodObject::OnTweenOver() {
    valueShownAt.reset();
    isActive = false;
    IsCanClick = false;
    rigidbody->useGravity = false;
    UIRoot->SetActive(false);
    OverAction(*this);
    glodTarget->SetActive(true);
    rigidbody->velocity = Vector3{0};
    GetNode().SetLocalPosition(Vector3{0});
}

}  // namespace ringside
