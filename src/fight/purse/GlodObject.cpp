#include "fight/purse/GlodObject.h"

#include "economy/GameManager.h"
#include "energy/taps/ModleEvent.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "framework/util/RandomHelper.h"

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
    txtgoldNum->SetText(goldNumStr);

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

void GlodObject::ReStart() {
    IsTweenering = true;
    GameManager::Instance().AddMoney(glods, true);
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
