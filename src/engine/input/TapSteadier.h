#pragma once

#include "engine/input/Input.h"

#include <map>

namespace ringside {

/// The game takes a press for a tap only if it moves by less than a pixel, which no hand manages. So a finger is
/// held where it landed until it has clearly left that place.
class TapSteadier {
public:
    PointerInput Steady(PointerInput input, float slop) {
        if (input.action == PointerInput::Action::Press) m_landings[input.fingerId] = input.position;
        const auto landing = m_landings.find(input.fingerId);
        if (landing == m_landings.end()) return input;

        const bool resting = glm::distance(landing->second, input.position) <= slop;
        const bool lifts =
            input.action == PointerInput::Action::Release || input.action == PointerInput::Action::Cancel;
        if (resting) input.position = landing->second;
        if (!resting || lifts) m_landings.erase(landing);
        return input;
    }

private:
    std::map<int, Vector2> m_landings;
};

}  // namespace ringside
