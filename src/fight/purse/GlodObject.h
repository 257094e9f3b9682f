#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/BigInteger.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Script.h"
#include "engine/tween/Tween.h"

#include <optional>

namespace ringside {

/// A coin in the ring. Once it has landed it pays when it is tapped, or by itself after a while.
class GlodObject final : public Script, public ContactReceiver {
public:
    int SID = 0;
    /// Called when the coin is done, paid or not.
    Delegate<void(GlodObject&)> OverAction;
    /// Asked as the coin is collected: whether its amount may rise without running into another one.
    Delegate<bool(const GlodObject&)> MayShowValue;

    /// Throws the coin into the air.
    void Play(const std::string& goldNumStr, const BigInteger& Num);
    void OnRayClick();
    /// Ends the coin without paying.
    void Stop();
    /// Whether this coin's amount, shown now, would run into that of a coin whose amount is rising.
    bool ValueWouldMeet(const GlodObject& rising) const;

private:
    void Awake() override;
    void Update() override;
    void OnCollisionEnter(Node& other) override;
    bool CanBeCollected() const { return IsCanClick && !IsTweenering; }
    /// Collects the coin.
    void ReStart();
    void BuildTweens();
    void OnTweenOver();

    // What the template says.
    Handle<Rigidbody> rigidbody;
    Vector3 ForceMinV3{0};
    Vector3 ForceMaxV3{0};
    float Speed = 1;
    Handle<Node> glodTarget;
    Handle<Node> UIRoot;
    Handle<Text> txtgoldNum;
    Handle<Image> ImgGold;

    BigInteger glods;
    std::string valueText;
    Tween txtgoldMove;
    Tween ImgGoldSequence;
    /// The game time at which it collects itself.
    double times = 0;
    bool isActive = false;
    bool IsCanClick = false;
    bool IsTweenering = false;
    /// The game time at which its amount began to rise, while it does.
    std::optional<double> valueShownAt;

    RINGSIDE_FIELDS(GlodObject, (Script), rigidbody, ForceMinV3, ForceMaxV3, Speed, glodTarget, UIRoot, txtgoldNum,
                    ImgGold)
};

}  // namespace ringside
