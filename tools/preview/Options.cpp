/*
 * Reads the command line in one pass. An argument without leading dashes is a subject, two flags
 * stand alone, and any other option takes the argument after it as its value. The output file is
 * simply the last subject, split off after the loop, so options may stand before, between or after
 * the names.
 */
#include "Options.h"

#include "engine/core/Fields.h"
#include "engine/input/Screen.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace ringside {

const char* const kPreviewHelp = R"(Usage: ringside-preview [OPTION]... RESOURCE... OUT.png
Draws models, templates or scenes ("Models/Club/Bench", "Prefabs/UI/Business/SuperCashPanel", "Scenes/BossPk")
without a display, and prints what each picture costs. Models and 3D templates are framed from the game's camera angle,
and templates with a rectangle are put on a canvas. Several resources or times make one sheet. The club's scene needs
the running game: draw it with ringside-scenario's shot.

  --size WxH          of each picture (540x960 for scenes and canvases, else 640x640, or 320x400 on a sheet)
  --time S[,S]...     the seconds at which to draw
  --columns N         pictures in a row of the sheet
  --turn DEGREES      walks the camera around the subject
  --at "X Y Z"        the point to look at; in a scene, the camera's position
  --view UNITS        the height of the view (the game's is 28.8)
  --background #RGB
  --set NAME=VALUE    a parameter, or an attribute of the root
  --show NODE         activates the node of that name or path
  --hide NODE         deactivates it
  --play              plays every particle system
  --highlight         adds the outline and the sweep light
)";

namespace {

// Splits at the first equals sign, so the value may contain more of them: "label=a=b" gives the
// name "label" and the value "a=b". "label=" gives an empty value.
PreviewOptions::Setting ReadSetting(std::string_view text) {
    const std::size_t sign = text.find('=');
    // Must not return: without a sign, sign + 1 wraps to 0, and name and value would both be the
    // whole text.
    if (sign == std::string_view::npos) RejectField(text, "NAME=VALUE");
    return {std::string{text.substr(0, sign)}, std::string{text.substr(sign + 1)}};
}

void ReadOption(PreviewOptions& options, std::string_view name, std::string_view value) {
    if (name == "--size") {
        options.size = Screen::ParseSize(value);
    } else if (name == "--time") {
        ParseField(value, options.times);
        // The preview steps a running game forward from one time to the next and cannot go back,
        // so the times must ascend.
        std::ranges::sort(options.times);
    } else if (name == "--columns") {
        ParseField(value, options.columns);
    } else if (name == "--turn") {
        ParseField(value, options.turn);
    } else if (name == "--at") {
        ParseField(value, options.lookAt);
    } else if (name == "--view") {
        ParseField(value, options.viewHeight);
    } else if (name == "--background") {
        ParseField(value, options.background);
    } else if (name == "--set") {
        // Settings, shown nodes and hidden nodes add up when the option is repeated, while a
        // second --size replaces the first.
        options.parameters.push_back(ReadSetting(value));
    } else if (name == "--show") {
        options.shown.emplace_back(value);
    } else if (name == "--hide") {
        options.hidden.emplace_back(value);
    } else {
        throw std::invalid_argument(fmt::format("there is no option {}", name));
    }
}

}  // namespace

PreviewOptions ReadPreviewOptions(std::span<const std::string_view> arguments) {
    PreviewOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (!argument.starts_with("--")) {
            options.subjects.emplace_back(argument);
        } else if (argument == "--play") {
            options.playEffects = true;
        } else if (argument == "--highlight") {
            // The increment in the next condition consumes the value, so the loop does not read it
            // again as a subject or an option. An unknown option at the very end is therefore
            // reported as lacking a value.
            options.highlight = true;
        } else if (++i < arguments.size()) {
            ReadOption(options, argument, arguments[i]);
        } else {
            throw std::invalid_argument(fmt::format("{} needs a value", argument));
        }
    }
    // Two names are the least: "Models/Club/Bench out.png" leaves one subject once the output is
    // taken off. With at least one subject and one time there is at least one picture, which the
    // sheet relies on.
    if (options.subjects.size() < 2 || !options.subjects.back().ends_with(".png") || options.times.empty()) {
        throw std::invalid_argument("name a resource and a .png file (see --help)");
    }
    options.output = options.subjects.back();
    options.subjects.pop_back();
    return options;
}

}  // namespace ringside
