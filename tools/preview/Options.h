#pragma once

#include "engine/core/Math.h"

#include <span>
#include <string>
#include <vector>

namespace ringside {

/// What the command line asks the preview for.
struct PreviewOptions {
    /// One "NAME=VALUE" of the command line.
    struct Setting {
        std::string name;
        std::string value;
    };

    std::vector<std::string> subjects;
    std::string output;
    std::optional<Vector2> size;
    std::vector<float> times{0.05f};
    std::optional<int> columns;
    float turn = 0;
    std::optional<Vector3> lookAt;
    std::optional<float> viewHeight;
    Color background{0.62f, 0.8f, 0.93f, 1};
    std::vector<Setting> parameters;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    bool playEffects = false;
    bool highlight = false;
};

extern const char* const kPreviewHelp;

/// Throws std::invalid_argument, saying what is wrong.
PreviewOptions ReadPreviewOptions(std::span<const std::string_view> arguments);

}  // namespace ringside
