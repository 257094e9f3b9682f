#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Frame.h"

namespace ringside {

/// A component that the main camera draws.
class Drawable : public Listed<Drawable> {
public:
    /// Adds to the frame what the camera sees of it. It changes nothing that the game can notice.
    virtual void Draw(const Camera& camera, Frame& frame) = 0;
};

/// The scene's light. The one enabled last holds; without any there is plain daylight.
class Light final : public Listed<Light> {
public:
    Vector3 towardsSun = Lighting{}.towardsSun;
    Color sun = Lighting{}.sun;
    Color shade = Lighting{}.shade;

    RINGSIDE_FIELDS(Light, (Component), towardsSun, sun, shade)
};

/// The game as it looks now, without advancing it. The frame holds until the next call.
const Frame& ComposeFrame();

/// The most by which the matrix stretches any of the three axes.
float LargestScale(const Matrix& matrix);

}  // namespace ringside
