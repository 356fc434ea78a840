#pragma once

namespace platform {

enum class MouseButton { Left, Right, Middle };

/// The keys the game and its editor listen to. Escape is the back key.
enum class Key { Other, Escape, Enter, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Shift, Control, Alt };

/// Something the player or the system did to the window.
struct Event {
    enum class Type {
        PointerDown,
        PointerMove,
        PointerUp,
        PointerLeave,
        Wheel,
        KeyDown,
        KeyUp,
        Text,
        Resize,
        Background,
        Foreground,
        Quit,
    };

    Type type;
    float x = 0;  ///< Pointer events and the wheel: pixels from the left. Resize: the new width.
    float y = 0;  ///< Pointer events and the wheel: pixels from the top. Resize: the new height.
    MouseButton button = MouseButton::Left;
    float wheel = 0;  ///< Notches; positive away from the user.
    Key key = Key::Other;
    char character = 0;  ///< Text: the printable ASCII character typed.
};

}  // namespace platform
