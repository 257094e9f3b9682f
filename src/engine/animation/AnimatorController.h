#pragma once

#include "engine/animation/Clip.h"
#include "engine/assets/Element.h"

namespace ringside {

/// The states of an Animator and the ways between them, shared by all who use it. docs/animation.md describes its XML.
struct AnimatorController {
    /// Ints and bools are held as numbers too.
    struct Parameter {
        std::string name;
        double value = 0;
    };

    /// Holds while the parameter lies in the range, or outside it if `negated`.
    struct Condition {
        std::size_t parameter = 0;
        double least = 0;
        double most = 0;
        bool negated = false;

        bool Holds(double value) const { return (value >= least && value <= most) != negated; }
    };

    struct Transition {
        std::size_t target = 0;
        std::vector<Condition> conditions;
        /// The passes of its clip that the state must have played.
        std::optional<float> exitTime;
        float fadeSeconds = 0;
    };

    struct State {
        std::string name;
        ClipPtr clip;
        float speed = 1;
        /// A float parameter that multiplies the speed.
        std::optional<std::size_t> speedParameter;
        /// In the order in which they are tried, those from any state first.
        std::vector<Transition> transitions;
        std::vector<Element> scripts;
    };

    std::vector<Parameter> parameters;
    /// An animator starts in the first.
    std::vector<State> states;

    std::optional<std::size_t> FindParameter(std::string_view name) const;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

/// The controller at that resource path, read on first use; null if there is none. Throws a ContentError.
AnimatorControllerPtr LoadAnimatorController(std::string_view path);

/// Lets a template name a controller by its path.
void ParseField(std::string_view path, AnimatorControllerPtr& controller);

}  // namespace ringside
