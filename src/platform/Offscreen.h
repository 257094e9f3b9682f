#pragma once

#include "engine/render/Frame.h"

#include <memory>
#include <string>

namespace ringside {

/// Draws pictures without any display. Starting takes a moment, so keep one for many pictures.
class Offscreen final : public Renderer {
public:
    Offscreen();
    ~Offscreen() override;

    /// Returns when the picture is finished.
    DrawStats Draw(const Frame& frame) override;
    /// Has the driver prepare every state of drawing, as the game's window does over its first pictures, so that
    /// no picture of this size after it waits for that.
    void WarmUp(int width, int height);
    /// The last picture drawn.
    Texture Picture() const;
    /// Draws the frame and writes it as a PNG file.
    DrawStats Capture(const Frame& frame, const std::string& path);

private:
    struct Device;

    std::unique_ptr<Device> m_device;
};

/// Throws when the file cannot be written.
void WritePng(const Texture& picture, const std::string& path);

}  // namespace ringside
