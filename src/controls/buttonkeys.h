#pragma once
// Key codes and shift bits as the button control reports them in its KeyDown
// and KeyUp events: the virtual-key numbers of the desktop the system was
// written for (Space 32, Enter 13, Left 37, Up 38, Right 39, Down 40, letters
// as their capital's code), and the shift bits 1 Shift, 2 Ctrl, 4 Alt.
// Mouse buttons are 1 left, 2 right, 4 middle.

#include <Qt>

namespace corvane {

inline constexpr int kKeySpace = 32;
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyShift = 16;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;

/// The virtual-key number of a Qt key; 0 for keys without one.
[[nodiscard]] int virtualKeyCode(int qtKey);
/// The shift bits of Qt keyboard modifiers.
[[nodiscard]] int shiftBits(Qt::KeyboardModifiers modifiers);
/// The mouse button number of a Qt mouse button.
[[nodiscard]] int mouseButtonNumber(Qt::MouseButton button);

}  // namespace corvane
