/*
 * Starts SDL's video system, then opens a small hidden window and makes an OpenGL ES 3.0 context
 * on it. Each step needs the one before, and the members are declared in that order, so teardown
 * runs context, window, video. Without a display, a window or a context the constructor throws,
 * and what was already built is released.
 */
#include "platform/GlWindow.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

namespace ringside {
namespace {

constexpr int kFirstSize = 64;

bool ShowsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

}  // namespace

GlWindow::Video::Video(Display display) {
    if (display == Display::None) {
        // Override priority beats a driver named in the environment. The hint also lets the check
        // below accept a driver that shows nothing.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Unasked, SDL falls back on a driver without a screen, and the game would run where nobody can see it.
    if (started && (SDL_GetHint(SDL_HINT_VIDEODRIVER) || !ShowsNothing(SDL_GetCurrentVideoDriver()))) return;

    // The destructor does not run when the constructor throws, so the video system is given back
    // here.
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("there is no display to open a window on; start the game from a desktop session");
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(Display display)
    : m_video(display), m_window(nullptr, SDL_DestroyWindow), m_context(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes while creating the window and context, so they are set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    constexpr Uint32 kFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    m_window.reset(
        SDL_CreateWindow("Ringside", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kFirstSize, kFirstSize, kFlags));
    if (m_window) m_context.reset(SDL_GL_CreateContext(m_window.get()));
    // Without a window the context stays null too, so one test covers both.
    if (!m_context) {
        throw std::runtime_error(fmt::format("OpenGL ES 3.0 is needed, but is not available ({})", SDL_GetError()));
    }
}

GlWindow::~GlWindow() = default;

}  // namespace ringside
