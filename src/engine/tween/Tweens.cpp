/*
 * Builds the tweens that callers ask for, by pairing a getter and a setter of the target and
 * handing the new state to TweenState::Start. Whole and OneAxis bind member functions of nodes and
 * rectangles, while Value runs a number of its own, on which Path and TypeText are built. The
 * delegates refer to the target and do not own it, and the state's `target` handle tells the
 * player when to stop.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/TweenState.h"

namespace ringside::Tweens {
namespace {

Owned<TweenState> MakeState(const Object& target, Delegate<Vector4()> get, Delegate<void(Vector4)> set, TweenPoint to,
                            float seconds) {
    Owned<TweenState> state = Make<TweenState>();
    state->target = target;
    state->get = std::move(get);
    state->set = std::move(set);
    state->end = to.value;
    state->duration = seconds;
    return state;
}

template <class T, class Getter, class Vector>
Tween Whole(T& target, Getter get, void (T::*set)(Vector), Vector to, float seconds, bool turns = false) {
    Owned<TweenState> state =
        MakeState(target, {&target, [&target, get] { return TweenPoint{(target.*get)()}.value; }},
                  {&target, [&target, set](Vector4 value) { (target.*set)(Vector{value}); }}, to, seconds);
    // Set before Start, which takes the state away; Tween offers no setting for it.
    state->turns = turns;
    return TweenState::Start(std::move(state));
}

/// Moves one axis and leaves the others to whoever else changes them.
template <class T, class Getter, class Vector>
Tween OneAxis(T& target, Getter get, void (T::*set)(Vector), int axis, float to, float seconds) {
    // Reads the vector anew at every write, so tweens on two axes of one node can run side by
    // side.
    const auto write = [&target, get, set, axis](Vector4 value) {
        Vector vector = (target.*get)();
        // Whichever axis is moved, its number travels in x, so the change and the speed are
        // measured along that axis alone.
        vector[axis] = value.x;
        (target.*set)(vector);
    };
    return To(target, {&target, [&target, get, axis] { return TweenPoint{(target.*get)()[axis]}.value; }},
              {&target, write}, to, seconds);
}

float LengthOf(const std::vector<Vector3>& points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

// With legs of 3 and 4, a distance of 5 uses up the first leg and lands 2 / 4 along the second. A
// leg of no length is passed over before the division, and a distance beyond the end gives the
// last point. `points` must not be empty, which Path ensures by adding the node's position.
Vector3 PointAlong(const std::vector<Vector3>& points, float distance) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float leg = glm::distance(points[i - 1], points[i]);
        if (distance < leg) return Lerp(points[i - 1], points[i], distance / leg);
        distance -= leg;
    }
    return points.back();
}

/// For each byte of a text, the number of the letter (from 1) that it belongs to; 0 for the bytes of tags.
std::vector<int> NumberLetters(std::string_view text) {
    std::vector<int> numbers(text.size());
    int letter = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '<' with no '>' after it is no tag and counts as a letter.
        if (const auto close = text.find('>', i); text[i] == '<' && close != std::string_view::npos) {
            i = close;
            continue;
        }
        // UTF-8 continuation bytes start with the bits 10 and take the number of their lead byte,
        // so a letter of several bytes appears whole. An `a`, the tag <b> and a two-byte letter
        // give 1, 0, 0, 0, 2, 2.
        const bool continuesLetter = (text[i] & 0xC0) == 0x80;
        numbers[i] = continuesLetter ? letter : ++letter;
    }
    return numbers;
}

}  // namespace

Tween To(const Object& target, Delegate<Vector4()> get, Delegate<void(Vector4)> set, TweenPoint to, float seconds) {
    return TweenState::Start(MakeState(target, std::move(get), std::move(set), to, seconds));
}

Tween Value(const Object& target, float from, float to, float seconds, Delegate<void(float)> set) {
    // Shared by the getter and the setter, which are separate copies, so that reading the value
    // gives the number last written.
    const auto current = std::make_shared<Vector4>(TweenPoint{from}.value);
    const auto write = [current, set = std::move(set)](Vector4 value) { set((*current = value).x); };
    return To(target, {&target, [current] { return *current; }}, {&target, write}, to, seconds);
}

Tween Sequence(const Object& target) {
    // Without delegates there is no start value, and Show reaches only the parts. Linear easing
    // keeps the sequence from bending the time of parts that have an easing of their own.
    return To(target, nullptr, nullptr, 0.0f, 0).SetEase(Ease::Linear);
}

Tween Move(Node& node, Vector3 to, float seconds) {
    return Whole(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween MoveY(Node& node, float to, float seconds) {
    return OneAxis(node, &Node::Position, &Node::SetPosition, 1, to, seconds);
}

Tween LocalMove(Node& node, Vector3 to, float seconds) {
    return Whole(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween LocalMoveX(Node& node, float to, float seconds) {
    return OneAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 0, to, seconds);
}

Tween LocalMoveY(Node& node, float to, float seconds) {
    return OneAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 1, to, seconds);
}

Tween Scale(Node& node, Vector3 to, float seconds) {
    return Whole(node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

Tween Rotate(Node& node, Vector3 toDegrees, float seconds) {
    return Whole(node, &Node::EulerAngles, &Node::SetEulerAngles, toDegrees, seconds, true);
}

Tween LocalRotate(Node& node, Vector3 toDegrees, float seconds) {
    return Whole(node, &Node::LocalEulerAngles, &Node::SetLocalEulerAngles, toDegrees, seconds, true);
}

Tween Path(Node& node, std::vector<Vector3> points, float seconds) {
    // The path starts from where the node is at this call, whereas Move takes its start when the
    // tween first runs.
    points.insert(points.begin(), node.Position());
    // What is tweened is the distance covered, so long and short legs pass at the same pace: legs
    // of 3 and 4 make a number running from 0 to 7. With SetSpeedBased, `seconds` thus means world
    // units a second.
    return Value(node, 0, LengthOf(points), seconds,
                 {&node, [&node, points](float distance) { node.SetPosition(PointAlong(points, distance)); }});
}

Tween AnchorPosY(RectTransform& rect, float to, float seconds) {
    return OneAxis(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, 1, to, seconds);
}

Tween TypeText(const Object& target, std::string text, float seconds, Delegate<void(std::string)> set) {
    const std::vector<int> numbers = NumberLetters(text);
    int letters = 0;
    // The highest number is the count of letters; a text that is empty or all tags gives 0.
    for (const int number : numbers) letters = std::max(letters, number);

    const auto type = [text, numbers, set](float shown) {
        std::string typed;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Tag bytes have number 0 and are there from the first call, closing tags included.
            // With 2.5 shown, letters 1 and 2 appear and the third waits until 3.
            if (static_cast<float>(numbers[i]) <= shown) typed += text[i];
        }
        set(typed);
    };
    return Value(target, 0, static_cast<float>(letters), seconds, {&target, type});
}

void Kill(const Object& target, bool complete) {
    TweenState::KillAllOf(target, complete);
}

int Count() {
    return TweenState::Count();
}

}  // namespace ringside::Tweens
