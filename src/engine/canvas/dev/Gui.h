#pragma once

#include "engine/canvas/Sides.h"
#include "engine/scene/Script.h"

#include <span>

namespace ringside {

/// Screen pixels, from the top left corner.
struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;

    GuiRect operator*(float scale) const { return {x * scale, y * scale, width * scale, height * scale}; }
};

struct GuiStyle {
    /// In pixels.
    float fontSize = 20;
    Color textColor;
    Color background{0, 0, 0, 0};
    Alignment alignment{{0, 1}};
};

/// Controls that exist only for the step in which they are called, for the development screens.
class Gui {
public:
    void Label(const GuiRect& rect, std::string_view text, const GuiStyle& style = {});
    /// True in the step in which it is clicked.
    bool Button(const GuiRect& rect, std::string_view text, GuiStyle style = {});
    /// Returns the text with this step's typing, if the field was the last thing pressed.
    std::string TextField(const GuiRect& rect, std::string text, const GuiStyle& style = {});
    /// Lists the entries with a bar for each direction, and returns where the finger or the wheel has scrolled to.
    Vector2 ScrollList(const GuiRect& rect, Vector2 scroll, std::span<const std::string> entries,
                       const GuiStyle& style = {});

private:
    friend class GuiScript;

    struct Box {
        Rect area;
        std::string text;
        GuiStyle style;
        std::optional<Rect> clip;
    };

    void BeginStep();
    void Draw() const;

    std::vector<Box> m_boxes;
    Vector2 m_pressPosition{-1};
    bool m_editing = false;
};

/// A script that draws immediate-mode controls over everything else.
class GuiScript : public Script {
public:
    /// Once a step.
    virtual void OnGUI(Gui& gui) = 0;

private:
    void LateUpdate() final;
    void Draw();

    Gui m_gui;
    bool m_hooked = false;
};

}  // namespace ringside
