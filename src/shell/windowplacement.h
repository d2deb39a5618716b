#pragma once
// Placing a child window inside the main frame's window area.

class QWidget;

namespace corvane {

/// Centres the child window that holds `window` in the window area it lies
/// in: left = (area width - window width) / 2, top likewise, in whole pixels.
/// Does nothing for a window that is not inside a window area.
void centreInWindowArea(QWidget* window);

}  // namespace corvane
