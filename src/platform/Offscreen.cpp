/*
 * Draws frames on a hidden window's context and reads them back as a texture, which can be written
 * out as a PNG.
 */
#include "platform/Offscreen.h"

#include "platform/GlWindow.h"
#include "platform/SurfaceView.h"
#include "platform/gl/GlRenderer.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>

namespace ringside {

struct Offscreen::Device {
    // Declared first, so that its context is current before the renderer is built and outlives it.
    GlWindow window{GlWindow::Display::None};
    GlRenderer renderer;
};

Offscreen::Offscreen() : m_device(std::make_unique<Device>()) {}

// Device is complete here, as the unique_ptr needs in order to delete it.
Offscreen::~Offscreen() = default;

DrawStats Offscreen::Draw(const Frame& frame) {
    const DrawStats stats = m_device->renderer.Draw(frame);
    glFinish();
    return stats;
}

void Offscreen::WarmUp(int width, int height) {
    m_device->renderer.WarmUp(width, height);
    glFinish();
}

Texture Offscreen::Picture() const {
    return m_device->renderer.ReadPicture();
}

DrawStats Offscreen::Capture(const Frame& frame, const std::string& path) {
    const DrawStats stats = Draw(frame);
    WritePng(Picture(), path);
    return stats;
}

void WritePng(const Texture& picture, const std::string& path) {
    const SurfaceView surface = ViewAsSurface(picture);
    // A null view skips the save, and both failures report through SDL's error text.
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", path, SDL_GetError()));
    }
}

}  // namespace ringside
