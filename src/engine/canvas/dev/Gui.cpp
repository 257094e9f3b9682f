/*
 * Runs immediate-mode controls by recording boxes during a step and painting them later.
 * LateUpdate first lets BeginStep clear the old boxes and note a new press, then OnGUI calls the
 * controls, which append boxes in drawing order. The Draw phase paints that list. The place of the
 * last press outlives its release, and buttons, text fields and lists compare it with their own
 * area to tell whether they were pressed.
 */
#include "engine/canvas/dev/Gui.h"

#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/drawing/Painter.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

#include <algorithm>

namespace ringside {
namespace {

constexpr Color kButtonColor{0.25f, 0.27f, 0.35f, 0.9f};
constexpr Color kPressedTint{0.7f, 0.7f, 0.7f};
constexpr Color kBarColor{1, 1, 1, 0.5f};
constexpr float kBarWidth = 8;
constexpr float kWheelNotch = 60;
/// Above every canvas.
constexpr int kDrawOrder = 1;

Rect OnScreen(const GuiRect& rect) {
    // Flips y, which grows downwards in a GuiRect and upwards on the screen: at a screen height of
    // 1000, y 10 and height 30 become 960 to 990.
    const float top = Screen::Size().y - rect.y;
    return {{rect.x, top - rect.height}, {rect.x + rect.width, top}};
}

TextBlock LayOut(std::span<const Letter> letters, const GuiStyle& style) {
    return FitText(letters, {style.fontSize, style.fontSize}, {});
}

}  // namespace

void Gui::Label(const GuiRect& rect, std::string_view text, const GuiStyle& style) {
    m_boxes.push_back({OnScreen(rect), std::string{text}, style});
}

bool Gui::Button(const GuiRect& rect, std::string_view text, GuiStyle style) {
    const Rect area = OnScreen(rect);
    // Both the press and the pointer must be inside, so sliding off before release cancels the
    // click.
    const bool aimed = area.Contains(m_pressPosition) && area.Contains(Input::MousePosition());
    style.alignment = {};
    // A fully transparent background, the default, counts as no choice.
    if (style.background.a == 0) style.background = kButtonColor;
    if (aimed && Input::GetMouseButton()) style.background = style.background * kPressedTint;
    Label(rect, text, style);
    return aimed && Input::GetMouseButtonUp();
}

std::string Gui::TextField(const GuiRect& rect, std::string text, const GuiStyle& style) {
    const bool focused = OnScreen(rect).Contains(m_pressPosition);
    if (focused) {
        m_editing = true;
        Input::SetTextEntry(true);
        ApplyTyping(text);
    }
    Label(rect, focused ? text + "|" : text, style);
    return text;
}

Vector2 Gui::ScrollList(const GuiRect& rect, Vector2 scroll, std::span<const std::string> entries,
                        const GuiStyle& style) {
    const Rect view = OnScreen(rect);
    if (view.Contains(Input::MousePosition())) scroll.y -= Input::MouseScroll() * kWheelNotch;
    if (view.Contains(m_pressPosition) && Input::TouchCount() > 0) {
        // The content follows the finger: scroll.x falls as it moves right, and scroll.y, counted
        // downwards from the top, grows as it moves up.
        scroll += Input::Touches().front().deltaPosition * Vector2{-1, 1};
    }

    std::string text;
    for (const std::string& entry : entries) text.append(entry).append("\n");
    // Taking at least the view's size keeps the upper limit of the clamp from going below zero
    // when the entries are few.
    const Vector2 size = glm::max(LayOut(ReadLetters(text), style).Size(), view.Size());
    scroll = glm::clamp(scroll, Vector2{0}, size - view.Size());
    m_boxes.push_back({OnScreen({rect.x - scroll.x, rect.y - scroll.y, size.x, size.y}), text, style, view});

    // With a view 200 high, content 800 high and a scroll of 300, the bar starts 75 below the top
    // and is 50 long.
    const Vector2 barStart = Vector2{rect.x, rect.y} + view.Size() * scroll / size;
    const Vector2 barLength = view.Size() * view.Size() / size;
    Label({barStart.x, rect.y + rect.height - kBarWidth, barLength.x, kBarWidth}, "", {.background = kBarColor});
    Label({rect.x + rect.width - kBarWidth, barStart.y, kBarWidth, barLength.y}, "", {.background = kBarColor});
    return scroll;
}

void Gui::BeginStep() {
    m_boxes.clear();
    if (!Input::GetMouseButtonDown()) return;
    m_pressPosition = Input::MousePosition();
    // Each press ends text entry first; a field that holds the new press asks for it again in the
    // OnGUI that follows.
    if (std::exchange(m_editing, false)) Input::SetTextEntry(false);
}

void Gui::Draw() const {
    for (const Box& box : m_boxes) {
        const Placement placement{.clip = box.clip};
        Painter painter{placement, kDrawOrder};
        painter.DrawRect(box.area, box.style.background);
        const std::vector<Letter> letters = ReadLetters(box.text);
        painter.DrawText(letters, LayOut(letters, box.style), box.area, {box.style.textColor, box.style.alignment});
    }
}

void GuiScript::LateUpdate() {
    if (!std::exchange(m_hooked, true)) Runtime::Current().Hook(Phase::Draw, {this, &GuiScript::Draw});
    m_gui.BeginStep();
    OnGUI(m_gui);
}

void GuiScript::Draw() {
    // The last step's boxes stay in the list until the next BeginStep, so a script that has
    // stopped running must not paint them.
    if (IsActiveAndEnabled()) m_gui.Draw();
}

}  // namespace ringside
