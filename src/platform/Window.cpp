#include "platform/Window.h"

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/input/TapSteadier.h"
#include "platform/GlWindow.h"
#include "platform/SurfaceView.h"
#include "platform/gl/GlRenderer.h"

#include <SDL.h>
#include <sched.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace ringside {
namespace {

using Action = PointerInput::Action;

constexpr float kShareOfDesktop = 0.9f;
constexpr Vector2 kSmallestSize{180, 320};
constexpr Vector2 kUsualSize{540, 960};
constexpr int kMouseFinger = -1;
/// How far a press may wander and still be a tap, in the design's units.
constexpr float kMouseSlop = 10;
constexpr float kFingerSlop = 22;
/// Of each picture after the first, while the logo and the loading show, the renderer spends about this long having
/// the driver prepare the states of drawing that play will ask for.
constexpr double kWarmUpMilliseconds = 6;

/// The software driver draws on a thread for each core unless told otherwise, and each more costs processor time for
/// the same pictures. `scripts/idle-cores` measures what each setting costs a tower left open in a window.
constexpr int kDriverThreads = 8;

/// Says how many threads the software driver draws on, where the player has not: before it starts, which is when the
/// window's context is made. Other drivers do not read it.
void SetDriverThreads() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    const int available = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
    // On one core the driver draws on the game's own thread.
    if (available < 2) return;
    setenv("LP_NUM_THREADS", std::to_string(std::min(available, kDriverThreads)).c_str(), 0);
}

Vector2 SizeForDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kUsualSize;
    const Vector2 room = Vector2{desktop.w, desktop.h} * kShareOfDesktop / Vector2{9, 16};
    return glm::max(std::floor(std::min(room.x, room.y)) * Vector2{9, 16}, kSmallestSize);
}

KeyCode ToKeyCode(SDL_Keycode key, bool letters) {
    if (key >= SDLK_a && key <= SDLK_z) {
        return letters ? static_cast<KeyCode>(static_cast<int>(KeyCode::A) + key - SDLK_a) : KeyCode::None;
    }
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_SPACE: return letters ? KeyCode::Space : KeyCode::None;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        default: return KeyCode::None;
    }
}

}  // namespace

struct Window::Device {
    GlWindow window{GlWindow::Display::Desktop};
    // The window alone draws its game, so the meshes need not keep their vertices beside the driver's copy.
    GlRenderer renderer{Uploads::MeshData::LetGo};
    TapSteadier steadier;

    void PushPointer(const PointerInput& input) {
        const float slop = input.fingerId == kMouseFinger ? kMouseSlop : kFingerSlop;
        Input::Push(steadier.Steady(input, slop * Screen::Scale()));
    }
};

Window::Window(const WindowOptions& options)
    : m_device((SetDriverThreads(), std::make_unique<Device>())), m_letterKeys(options.letterKeys) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_Window* window = m_device->window.Get();
    const Vector2 size = options.size.value_or(SizeForDesktop());
    SDL_SetWindowSize(window, static_cast<int>(size.x), static_cast<int>(size.y));
    SDL_SetWindowMinimumSize(window, static_cast<int>(kSmallestSize.x), static_cast<int>(kSmallestSize.y));
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowWindow(window);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

Window::~Window() = default;

void Window::SetIcon(const Texture& icon) {
    const SurfaceView surface = ViewAsSurface(icon);
    if (surface) SDL_SetWindowIcon(m_device->window.Get(), surface.get());
}

void Window::PollEvents() {
    if (Input::IsTextEntry() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        Input::IsTextEntry() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    const Vector2 size = PixelSize();
    Screen::FitWindow(static_cast<int>(size.x), static_cast<int>(size.y));
}

void Window::WaitForEvents(double seconds) {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
}

DrawStats Window::Draw(const Frame& frame) {
    const Vector2 size = PixelSize();
    const DrawStats stats = m_device->renderer.DrawOnWindow(frame, static_cast<int>(size.x), static_cast<int>(size.y));
    SDL_GL_SwapWindow(m_device->window.Get());
    // Nothing comes before the first picture.
    m_device->renderer.WarmUpWithin(kWarmUpMilliseconds);
    return stats;
}

void Window::Handle(const SDL_Event& event) {
    const auto pushFinger = [&](Action action) {
        const Vector2 position = ToScreen({event.tfinger.x, event.tfinger.y});
        m_device->PushPointer({action, position, static_cast<int>(event.tfinger.fingerId)});
    };

    switch (event.type) {
        case SDL_QUIT: m_closing = true; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const Action action = event.type == SDL_MOUSEBUTTONDOWN ? Action::Press : Action::Release;
                m_device->PushPointer({action, MouseToScreen(event.button.x, event.button.y), kMouseFinger});
            }
            break;
        case SDL_MOUSEMOTION:
            m_device->PushPointer({Action::Move, MouseToScreen(event.motion.x, event.motion.y), kMouseFinger});
            break;
        case SDL_MOUSEWHEEL: Input::Push(WheelInput{event.wheel.preciseY}); break;
        case SDL_FINGERDOWN: pushFinger(Action::Press); break;
        case SDL_FINGERMOTION: pushFinger(Action::Move); break;
        case SDL_FINGERUP: pushFinger(Action::Release); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const KeyCode key = ToKeyCode(event.key.keysym.sym, m_letterKeys); key != KeyCode::None) {
                Input::Push(KeyInput{key, event.type == SDL_KEYDOWN});
            }
            break;
        case SDL_TEXTINPUT: Input::Push(TextInput{event.text.text}); break;
        default: break;
    }
}

void Window::HandleWindowEvent(int kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: m_visible = false; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: m_visible = true; break;
        default: break;
    }
}

Vector2 Window::ToScreen(Vector2 share) const {
    const Vector2 size = PixelSize();
    const float bar = std::floor((size.x - Screen::Size().x) / 2);
    return {share.x * size.x - bar, (1 - share.y) * size.y};
}

Vector2 Window::MouseToScreen(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(m_device->window.Get(), &width, &height);
    return ToScreen((Vector2{x, y} + 0.5f) / Vector2{width, height});
}

Vector2 Window::PixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(m_device->window.Get(), &width, &height);
    return {width, height};
}

std::string UserDataFolder() {
    const std::unique_ptr<char, void (*)(void*)> path{SDL_GetPrefPath(nullptr, "ringside"), SDL_free};
    if (!path) throw std::runtime_error("there is no folder for this user's saves; name one with --data-dir");
    return path.get();
}

}  // namespace ringside
