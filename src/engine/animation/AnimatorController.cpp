/*
 * Turns the XML of a controller into the parameters, states and transitions that an Animator runs.
 * LoadAnimatorController looks in the cache and, on a miss, hands the XML to a ControllerReader.
 * The reader goes over the root's children three times: names first, then the transitions from any
 * state, then the states themselves. Names become indices into the controller's vectors, so both
 * vectors must be complete before the first reference is resolved.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/XmlLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/scene/ComponentTypes.h"

#include <algorithm>
#include <limits>

namespace ringside {
namespace {

using Condition = AnimatorController::Condition;
using State = AnimatorController::State;
using Transition = AnimatorController::Transition;

// In seconds, and the last resort: a fade on the transition comes first, then one on the target
// state, then one on the controller.
constexpr float kDefaultFade = 0.1f;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct ControllerCache {
    /// By ResourceKey, so that two spellings of one path share a controller.
    std::map<std::string, AnimatorControllerPtr> controllers;
};

bool IsStateScript(const std::string& tag) {
    // The cast needs an object, so one is made just to learn whether its class derives from
    // StateScript. A tag that names no component type gives false, and ReadState then reports it.
    const ComponentType* type = FindComponentType(tag);
    return type && dynamic_cast<const StateScript*>(type->make().Get());
}

/// Builds one controller from its XML.
class ControllerReader {
public:
    // Keeps a reference, so the root element must outlive the reader.
    explicit ControllerReader(const Element& root) : m_root(root) {}

    AnimatorController Read() {
        m_root.Allow({"name", "speedBy", "fade", "mirror"});
        // Everything is named before anything refers to it, so the order in the file does not matter.
        for (const Element& child : m_root.children) Declare(child);
        if (m_controller.states.empty()) m_root.Fail("a controller needs a state");
        // Comes before ReadState because both append to the same lists, and the transitions in
        // front are tried first. If swapped, a state's own transitions would win over those from
        // any state.
        for (const Element& child : m_root.children) ReadFromAnyState(child);
        for (const Element& child : m_root.children) {
            // The reference into the vector holds because only Declare adds states, and it is done
            // by now.
            if (child.tag == "state") ReadState(child, m_controller.states[StateNamed(child, "name")]);
        }
        // A plain return would copy the member. The move empties the reader, so Read works only
        // once.
        return std::move(m_controller);
    }

private:
    void Declare(const Element& element) {
        if (element.tag == "state") {
            // ReadState fills in the rest. Until then the null clip marks the state as not yet
            // read.
            m_controller.states.push_back({.name = element.Require<std::string>("name")});
        } else if (element.tag == "int" || element.tag == "float" || element.tag == "bool") {
            element.Allow({"name", "value"});
            // Both branches end as a float: true becomes 1, false or a missing value 0.
            const float value = element.tag == "bool" ? element.Get("value", false) : element.Get("value", 0.0f);
            m_controller.parameters.push_back({element.Require<std::string>("name"), value});
        } else if (element.tag != "transition") {
            element.Fail("a controller holds only parameters, states and transitions");
        }
    }

    void ReadFromAnyState(const Element& element) {
        if (element.tag == "transition") {
            AddToOtherStates(ReadTransition(element));
        } else if (element.tag == "state" && element.Has("when")) {
            // A state with `when` can be entered from every other state while its conditions hold,
            // without a transition element.
            AddToOtherStates(TransitionTo(StateNamed(element, "name"), ReadConditions(element)));
        }
    }

    void AddToOtherStates(const Transition& transition) {
        for (std::size_t i = 0; i < m_controller.states.size(); ++i) {
            // The target itself is left out, or it could be entered again and again while the
            // conditions hold. With three states and target 1, states 0 and 2 each get a copy.
            if (i != transition.target) m_controller.states[i].transitions.push_back(transition);
        }
    }

    void ReadState(const Element& element, State& state) const {
        element.Allow({"name", "clip", "mirror", "speed", "speedBy", "fade", "when", "then"});
        // StateNamed finds the first state of a name, so a second element with that name arrives
        // at the same State, whose clip is already set.
        if (state.clip) element.Fail("there are two states \"" + state.name + "\"");
        // The two flags cancel out: a mirrored state in a mirrored controller asks for the
        // unmirrored clip.
        state.clip = LoadClip(element, "clip", m_root.Get("mirror", false) != element.Get("mirror", false));
        state.speed = element.Get("speed", 1.0f);
        const auto speedBy = element.Get("speedBy", m_root.Get<std::string>("speedBy"));
        if (!speedBy.empty()) state.speedParameter = ParameterNamed(element, speedBy);

        for (const Element& child : element.children) {
            if (child.tag == "transition") {
                state.transitions.push_back(ReadTransition(child));
            } else if (child.tag == "event") {
                // LoadClip returns a clip that other states may share, so the event goes into a
                // copy. A further event copies that copy, which keeps the earlier ones.
                auto own = std::make_shared<Clip>(*state.clip);
                own->AddEvent(child);
                state.clip = std::move(own);
            } else if (IsStateScript(child.tag)) {
                state.scripts.push_back(child);
            } else {
                child.Fail("there is no state script <" + child.tag + ">");
            }
        }
        // Appended after the child transitions, so it is tried last. It has no conditions, only
        // the wait for one full pass of the clip.
        if (element.Has("then"))
            state.transitions.emplace_back(TransitionTo(StateNamed(element, "then"), {})).exitTime = 1;
    }

    Transition ReadTransition(const Element& element) const {
        element.Allow({"to", "when", "exitTime", "fade"});
        if (!element.Has("when") && !element.Has("exitTime")) element.Fail("a transition needs when or exitTime");
        Transition transition = TransitionTo(StateNamed(element, "to"), ReadConditions(element));
        transition.exitTime = element.Get<std::optional<float>>("exitTime");
        // Overrides the fade that TransitionTo chose, even with 0, which ClipPlayer::Begin treats
        // as a cut.
        transition.fadeSeconds = element.Get("fade", transition.fadeSeconds);
        return transition;
    }

    /// With the fade that the target state asks for, or else the controller.
    Transition TransitionTo(std::size_t target, std::vector<Condition> conditions) const {
        // Looked up in the XML because State does not keep it. With 0.2 on the controller and 0.5
        // on the target the result is 0.5, with neither it is 0.1.
        float fade = m_root.Get("fade", kDefaultFade);
        for (const Element& child : m_root.children) {
            const bool isTarget =
                child.tag == "state" && child.Get<std::string>("name") == m_controller.states[target].name;
            if (isTarget) fade = child.Get("fade", fade);
        }
        return {.target = target, .conditions = std::move(conditions), .fadeSeconds = fade};
    }

    std::vector<Condition> ReadConditions(const Element& element) const {
        std::vector<Condition> conditions;
        if (const Attribute* when = element.Find("when")) {
            when->Read([&](std::string_view text) {
                for (const std::string_view one : SplitField(text, ","))
                    conditions.push_back(ReadCondition(element, one));
            });
        }
        return conditions;
    }

    // Each form becomes a range and a flag that inverts it, which also makes the bound strict. `n
    // above 1` means outside the range from minus infinity to 1, so 1 fails and 1.5 holds.
    Condition ReadCondition(const Element& element, std::string_view text) const {
        const std::vector<std::string_view> words = SplitField(text, " ");
        if (words.size() == 1) {
            const bool wantsFalse = text.starts_with('!');
            // The range is 0 alone, so `flag` holds for any other value and `!flag` only for 0.
            return {ParameterNamed(element, text.substr(wantsFalse ? 1 : 0)), 0, 0, !wantsFalse};
        }
        if (words.size() == 3) {
            const std::size_t parameter = ParameterNamed(element, words[0]);
            // A float, like the declared values and those from SetFloat, so 0.1 here equals 0.1
            // there. Read as a double it would not.
            float number = 0;
            ParseField(words[2], number);
            if (words[1] == "==" || words[1] == "!=") return {parameter, number, number, words[1] == "!="};
            if (words[1] == "above") return {parameter, -kInfinity, number, true};
            if (words[1] == "below") return {parameter, number, kInfinity, true};
        }
        RejectField(text, "like flag, !flag, n == 1, n != 1, n above 1 or n below 1");
    }

    std::size_t ParameterNamed(const Element& element, std::string_view name) const {
        const auto index = m_controller.FindParameter(name);
        if (!index) element.Fail("there is no parameter \"" + std::string{name} + "\"");
        return *index;
    }

    std::size_t StateNamed(const Element& element, std::string_view attribute) const {
        const auto name = element.Require<std::string>(attribute);
        const auto found = std::ranges::find(m_controller.states, name, &State::name);
        if (found == m_controller.states.end()) element.Fail("there is no state \"" + name + "\"");
        return found - m_controller.states.begin();
    }

    const Element& m_root;
    AnimatorController m_controller;
};

}  // namespace

std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    if (found == parameters.end()) return std::nullopt;
    return found - parameters.begin();
}

AnimatorControllerPtr LoadAnimatorController(std::string_view path) {
    // A new slot is null. It stays so if there is no such resource or the reader throws, and the
    // next call tries again.
    AnimatorControllerPtr& controller = Shared<ControllerCache>().controllers[ResourceKey(path)];
    if (controller) return controller;
    if (const auto source = Xml().Load(path)) {
        controller = std::make_shared<const AnimatorController>(ControllerReader{*source}.Read());
    }
    return controller;
}

void ParseField(std::string_view path, AnimatorControllerPtr& controller) {
    controller = LoadAnimatorController(path);
    if (!controller) RejectField(path, "the path of a controller");
}

}  // namespace ringside
