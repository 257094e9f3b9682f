/*
 * Builds canvases from template text and turns finger actions into queued pointer input. Each
 * helper that shows or touches something also runs a step, so a test can check the result straight
 * away.
 */
#include "support/CanvasTest.h"

#include "engine/canvas/CanvasQueries.h"
#include "engine/input/Input.h"
#include "engine/scene/Templates.h"

#include <stdexcept>

namespace ringside {

void CanvasTest::Show(const std::string& nodes) {
    // The frame count keeps paths distinct between calls, relying on the step at the end of each
    // Show.
    const std::string path = "Test/Canvas" + std::to_string(Time::FrameCount());
    AddResource(path + ".xml", R"(<node name="canvas"><Canvas/>)" + nodes + "</node>");
    Instantiate(path);
    Step();
}

Node& CanvasTest::Named(std::string_view name) {
    Node* node = SceneRoot().FindDescendant(name);
    // Throwing here names the missing node in the failure, and lets callers use the reference
    // unchecked.
    if (!node) throw std::invalid_argument("There is no node " + std::string{name});
    return *node;
}

void CanvasTest::Press(Vector2 point) {
    Input::Push(PointerInput{PointerInput::Action::Press, point});
    Step();
}

void CanvasTest::MoveTo(Vector2 point) {
    Input::Push(PointerInput{PointerInput::Action::Move, point});
    Step();
}

void CanvasTest::Release(Vector2 point) {
    Input::Push(PointerInput{PointerInput::Action::Release, point});
    Step();
}

void CanvasTest::Tap(Vector2 point) {
    Press(point);
    Release(point);
}

void CanvasTest::Tap(const Node& node) {
    Tap(ScreenRect(node).value().Center());
}

}  // namespace ringside
