#pragma once

#include "engine/core/Math.h"
#include "engine/render/Frame.h"

#include <memory>
#include <optional>
#include <string>

union SDL_Event;

namespace ringside {

struct WindowOptions {
    /// None fits the window to the desktop.
    std::optional<Vector2> size;
    /// A phone has no letter keys, so the game hears them only on request.
    bool letterKeys = false;
};

/// The game's window on the desktop. It feeds `Input` and `Screen`, and shows frames.
class Window final : public Renderer {
public:
    /// Throws, with a message for the player, where there is no display or no OpenGL ES.
    explicit Window(const WindowOptions& options);
    ~Window() override;

    void SetIcon(const Texture& icon);

    /// Handles what has happened since the last call.
    void PollEvents();
    /// Sleeps until something happens or the time is up.
    void WaitForEvents(double seconds);

    bool IsVisible() const { return m_visible; }
    /// The player closed the window, or the process was told to end.
    bool IsClosing() const { return m_closing; }

    DrawStats Draw(const Frame& frame) override;

private:
    struct Device;

    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int kind);
    /// From a share of the window, counted from its top left corner, to screen pixels.
    Vector2 ToScreen(Vector2 share) const;
    Vector2 MouseToScreen(int x, int y) const;
    Vector2 PixelSize() const;

    std::unique_ptr<Device> m_device;
    bool m_letterKeys = false;
    bool m_visible = true;
    bool m_closing = false;
};

/// The folder in which this user's games keep their files; made when missing.
std::string UserDataFolder();

}  // namespace ringside
