#pragma once
// Placing a child window inside the main frame's window area.

class QWidget;

namespace corvane {

/// Centres the child window that holds `window` in the window area it lies
/// in: left = (area width - window width) / 2, top likewise, in whole pixels.
/// Does nothing for a window that is not inside a window area.
void centreInWindowArea(QWidget* window);

/// Places the child window that holds `window` at left 0, top 0 of the window
/// area each time it is shown (the area places a new child window by its own
/// rule after the window is built, so a move in the constructor does not hold).
void placeAtTopLeft(QWidget* window);

}  // namespace corvane
