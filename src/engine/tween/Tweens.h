#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/tween/Tween.h"

/// Each function starts a tween towards `to` over `seconds`.
namespace ringside::Tweens {

/// Any value, read and written by two delegates. It ends with `target`.
Tween To(const Object& target, Delegate<Vector4()> get, Delegate<void(Vector4)> set, TweenPoint to, float seconds);
/// A plain number, handed to `set`. It ends with `target`.
Tween Value(const Object& target, float from, float to, float seconds, Delegate<void(float)> set);
/// An empty sequence, to Append and Join to. It ends with `target` or with the target of any part.
Tween Sequence(const Object& target);

Tween Move(Node& node, Vector3 to, float seconds);
Tween MoveY(Node& node, float to, float seconds);
Tween LocalMove(Node& node, Vector3 to, float seconds);
Tween LocalMoveX(Node& node, float to, float seconds);
Tween LocalMoveY(Node& node, float to, float seconds);
Tween Scale(Node& node, Vector3 to, float seconds);
/// Each angle turns the shorter way.
Tween Rotate(Node& node, Vector3 toDegrees, float seconds);
Tween LocalRotate(Node& node, Vector3 toDegrees, float seconds);
/// Through the world points in straight lines, at an even pace before easing.
Tween Path(Node& node, std::vector<Vector3> points, float seconds);

Tween AnchorPosY(RectTransform& rect, float to, float seconds);

/// A number that `target` has a getter and a setter for.
template <class T, class Getter, class Setter>
Tween Property(T& target, Getter get, Setter set, float to, float seconds) {
    return To(target, {&target, [&target, get] { return TweenPoint{(target.*get)()}.value; }},
              {&target, [&target, set](Vector4 value) { (target.*set)(value.x); }}, to, seconds);
}

/// The colour of an image, a text or a material.
template <class T>
Tween Tint(T& target, Color to, float seconds) {
    return To(target, {&target, [&target] { return TweenPoint{target.GetColor()}.value; }},
              {&target,
               [&target](Vector4 c) {
                   target.SetColor({c.x, c.y, c.z, c.w});
               }},
              to, seconds);
}

/// The opacity of a canvas group, or of anything with a colour.
template <class T>
Tween Fade(T& target, float to, float seconds) {
    if constexpr (requires { target.Alpha(); }) {
        return Property(target, &T::Alpha, &T::SetAlpha, to, seconds);
    } else {
        return To(target, {&target, [&target] { return TweenPoint{target.GetColor().a}.value; }},
                  {&target, [&target](Vector4 alpha) { target.SetColor(target.GetColor().WithAlpha(alpha.x)); }}, to,
                  seconds);
    }
}

/// The fill amount of an image.
template <class T>
Tween Fill(T& image, float to, float seconds) {
    return Property(image, &T::FillAmount, &T::SetFillAmount, to, seconds);
}

/// Types a text letter by letter into `set`. Tags like <color=...> take no time and are never cut. When it is
/// speed-based, `seconds` is letters a second.
Tween TypeText(const Object& target, std::string text, float seconds, Delegate<void(std::string)> set);

/// Kills the tweens of that node or component, completing them first if asked.
void Kill(const Object& target, bool complete = false);
/// The number of tweens that exist, for leak checks.
int Count();

}  // namespace ringside::Tweens
