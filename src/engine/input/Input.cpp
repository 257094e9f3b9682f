/*
 * Collects input events in a queue and turns them into the state that one logic step sees. Push
 * only appends; the hook in Phase::Input first clears what belonged to the step before, then
 * applies events in order until one has to wait. The free functions read and change the one shared
 * State, so systems that run after that phase see the new input in the same step.
 */
#include "engine/input/Input.h"

#include "engine/core/Runtime.h"

#include <algorithm>
#include <deque>
#include <set>

namespace ringside::Input {
namespace {

bool Lifts(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

/// Turns the queue of events into the state of one step.
class State : public Object {
public:
    State() { Runtime::Current().Hook(Phase::Input, {this, &State::Advance}); }

    /// The touch that stands for the mouse: the one that landed while no other was down.
    const Touch* MouseTouch() const {
        return !touches.empty() && touches.front().fingerId == m_mouseFinger ? &touches.front() : nullptr;
    }

    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    Vector2 mousePosition{};
    float scroll = 0;
    std::set<KeyCode> held, pressed, released;
    std::vector<KeyInput> keyEvents;
    std::string typedText;
    bool textEntry = false;

private:
    void Advance() {
        // Must come before the touch is erased. Otherwise the same finger, landing again behind a
        // second one, would become the mouse once that one lifted.
        if (const Touch* mouse = MouseTouch(); mouse && Lifts(*mouse)) m_mouseFinger.reset();
        std::erase_if(touches, Lifts);
        // Rebuilding the touch also sets its deltaPosition back to zero.
        for (Touch& touch : touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
        scroll = 0;
        pressed.clear();
        released.clear();
        keyEvents.clear();
        typedText.clear();

        // The loop stops at the first event that has to wait, so those behind it wait too and the
        // order holds.
        const auto apply = [this](const auto& event) { return Apply(event); };
        while (!queue.empty() && std::visit(apply, queue.front())) queue.pop_front();
        if (const Touch* mouse = MouseTouch()) mousePosition = mouse->position;
    }

    // Each returns false if the event has to wait for the next step.

    bool Apply(const PointerInput& event) {
        using Action = PointerInput::Action;
        const auto touch = std::ranges::find(touches, event.fingerId, &Touch::fingerId);
        if (touch == touches.end()) {
            // With no finger down, even a hover moves the mouse.
            if (touches.empty()) mousePosition = event.position;
            if (event.action != Action::Press) return true;
            if (touches.empty()) m_mouseFinger = event.fingerId;
            touches.push_back({event.fingerId, TouchPhase::Began, event.position});
            return true;
        }
        // A finger that landed or lifted in this step takes nothing more. A press and release
        // queued together give Began in one step and Ended in the next; the touch is gone in the
        // third.
        if (touch->phase == TouchPhase::Began || Lifts(*touch)) return false;

        if (event.position != touch->position) touch->phase = TouchPhase::Moved;
        if (event.action == Action::Release) touch->phase = TouchPhase::Ended;
        if (event.action == Action::Cancel) touch->phase = TouchPhase::Canceled;
        // Sums the moves of a step: from 10 to 13 to 18 gives 8.
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        return true;
    }

    bool Apply(const KeyInput& event) {
        // A key changes only once a step: an up waits while its press is still showing, and a down
        // while its release is.
        if (event.down ? released.contains(event.key) : pressed.contains(event.key)) return false;
        // A repeat finds the key in `held` already, so it reaches keyEvents but not `pressed`.
        if (event.down && held.insert(event.key).second) pressed.insert(event.key);
        if (!event.down && held.erase(event.key)) released.insert(event.key);
        keyEvents.push_back(event);
        return true;
    }

    bool Apply(const WheelInput& event) {
        scroll += event.notches;
        return true;
    }

    bool Apply(const TextInput& event) {
        typedText += event.text;
        return true;
    }

    std::optional<int> m_mouseFinger;
};

}  // namespace

void Push(InputEvent event) {
    Shared<State>().queue.push_back(std::move(event));
}

void ReleaseAll() {
    State& state = Shared<State>();
    // A press still in the queue has not landed, so it is dropped and needs no cancel.
    state.queue.clear();
    for (const Touch& touch : state.touches) {
        Push(PointerInput{PointerInput::Action::Cancel, touch.position, touch.fingerId});
    }
    // Push only fills the queue, so `held` does not change under this loop; the keys lift in the
    // next Advance.
    for (const KeyCode key : state.held) Push(KeyInput{key, false});
}

std::span<const Touch> Touches() {
    // The span looks into the vector that Advance changes, so it must not be kept for the next
    // step.
    return Shared<State>().touches;
}

int TouchCount() {
    return static_cast<int>(Touches().size());
}

Vector2 MousePosition() {
    return Shared<State>().mousePosition;
}

bool GetMouseButton() {
    const Touch* mouse = Shared<State>().MouseTouch();
    return mouse && !Lifts(*mouse);
}

bool GetMouseButtonDown() {
    const Touch* mouse = Shared<State>().MouseTouch();
    return mouse && mouse->phase == TouchPhase::Began;
}

bool GetMouseButtonUp() {
    const Touch* mouse = Shared<State>().MouseTouch();
    return mouse && Lifts(*mouse);
}

float MouseScroll() {
    return Shared<State>().scroll;
}

bool GetKeyDown(KeyCode key) {
    return Shared<State>().pressed.contains(key);
}

bool TakeKeyDown(KeyCode key) {
    State& state = Shared<State>();
    // Repeats go as well, but only a fresh press makes the result true.
    std::erase_if(state.keyEvents, [key](const KeyInput& event) { return event.key == key && event.down; });
    return state.pressed.erase(key) > 0;
}

std::span<const KeyInput> KeyEvents() {
    return Shared<State>().keyEvents;
}

void SetTextEntry(bool on) {
    Shared<State>().textEntry = on;
}

bool IsTextEntry() {
    return Shared<State>().textEntry;
}

const std::string& TypedText() {
    return Shared<State>().typedText;
}

}  // namespace ringside::Input
