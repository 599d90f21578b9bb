#pragma once

#include <cstdint>

namespace Engine::Input {

// Screen position in pixels from the lower left corner of the window.
struct PointerPosition {
    float x = 0.f;
    float y = 0.f;
    bool operator==(const PointerPosition&) const = default;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    PointerPosition position;
    PointerPosition deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class Key : std::uint16_t {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    LeftCommand,
    RightCommand,
    Escape,
    Space,
    Return,
    Backspace,
    Delete,
    Tab,
    Home,
    End,
    PageUp,
    PageDown,
    Count
};

// One raw input happening, as the window layer or a script reports it.
struct InputEvent {
    enum class Kind {
        KeyDown,
        KeyUp,
        MouseDown,
        MouseUp,
        MouseMove,
        Wheel,
        TouchDown,
        TouchMove,
        TouchUp,
        Text
    };
    Kind kind = Kind::MouseMove;
    Key key = Key::None;
    int button = 0;    // mouse button: 0 left, 1 right, 2 middle
    int fingerId = 0;  // touches
    PointerPosition position;
    float wheelX = 0.f;
    float wheelY = 0.f;
    char32_t character = 0;  // Text

    static InputEvent KeyPress(Key key) { return Make(Kind::KeyDown, key); }
    static InputEvent KeyRelease(Key key) { return Make(Kind::KeyUp, key); }
    static InputEvent MousePress(float x, float y, int button = 0) {
        InputEvent e = Make(Kind::MouseDown);
        e.button = button;
        e.position = {x, y};
        return e;
    }
    static InputEvent MouseRelease(float x, float y, int button = 0) {
        InputEvent e = Make(Kind::MouseUp);
        e.button = button;
        e.position = {x, y};
        return e;
    }
    static InputEvent MouseMoveTo(float x, float y) {
        InputEvent e = Make(Kind::MouseMove);
        e.position = {x, y};
        return e;
    }
    static InputEvent Scroll(float dy, float dx = 0.f) {
        InputEvent e = Make(Kind::Wheel);
        e.wheelX = dx;
        e.wheelY = dy;
        return e;
    }
    static InputEvent Make(Kind kind, Key key = Key::None) {
        InputEvent e;
        e.kind = kind;
        e.key = key;
        return e;
    }
};

}  // namespace Engine::Input
