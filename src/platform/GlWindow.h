#pragma once

#include <memory>

struct SDL_Window;

namespace ringside {

/// A hidden window whose OpenGL ES 3.0 context is the current one.
class GlWindow {
public:
    enum class Display { Desktop, None };

    /// Throws, with a message for the player, where there is no display or no OpenGL ES.
    explicit GlWindow(Display display);
    ~GlWindow();

    SDL_Window* Get() const { return m_window.get(); }

private:
    /// Keeps the video system running.
    struct Video {
        explicit Video(Display display);
        ~Video();
    };

    Video m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
};

}  // namespace ringside
