#pragma once

#include "engine/core/Math.h"

#include <span>
#include <string>
#include <variant>

namespace ringside {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger during one step. Positions are screen pixels from the lower left corner.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{};
    Vector2 deltaPosition{};
};

// clang-format off
enum class KeyCode {
    None, Escape, Return, Backspace, Delete, Space, LeftArrow, RightArrow, UpArrow, DownArrow, Home, End,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on

/// A finger, or the mouse in its place, goes down, moves or lifts. A move of a finger that is not down is a hover.
struct PointerInput {
    enum class Action { Press, Move, Release, Cancel };

    Action action = Action::Move;
    Vector2 position{};
    int fingerId = 0;
};

/// A key goes down or up. A held key may go down again and again.
struct KeyInput {
    KeyCode key = KeyCode::None;
    bool down = true;
};

/// The wheel turns, in notches; positive is away from the player.
struct WheelInput {
    float notches = 0;
};

/// Characters typed into a text field, in UTF-8.
struct TextInput {
    std::string text;
};

using InputEvent = std::variant<PointerInput, KeyInput, WheelInput, TextInput>;

/// What the player does during the current step. The mouse is a finger and the first finger is the mouse, so a reader
/// may use either view.
namespace Input {

/// Queues an event for the next step. A finger changes its phase at most once a step: a release that follows its
/// press at once is seen one step later.
void Push(InputEvent event);
/// Cancels every finger and lifts every key, as when the window goes away.
void ReleaseAll();

/// The fingers in the order in which they landed, including those that lift in this step.
std::span<const Touch> Touches();
int TouchCount();

Vector2 MousePosition();
bool GetMouseButton();
bool GetMouseButtonDown();
bool GetMouseButtonUp();
/// The notches that the wheel turned in this step.
float MouseScroll();

bool GetKeyDown(KeyCode key);
/// As GetKeyDown, but later readers of this step no longer see the press.
bool TakeKeyDown(KeyCode key);
/// This step's key events in order, with the repeats of held keys.
std::span<const KeyInput> KeyEvents();

/// A text field turns this on while it is being edited; only then does the window report typed text.
void SetTextEntry(bool on);
bool IsTextEntry();
const std::string& TypedText();

}  // namespace Input
}  // namespace ringside
