#pragma once
// The display-free rules behind the grid's editing, key and header input:
// the editor's character filter, the column steps, the type-ahead search
// buffer and the sorting click. GridControl (gridcontrol.h) applies them to
// real key and mouse events.

#include "controls/gridmodel.h"

#include <QString>

namespace corvane {

/// Shift state as the grid's events report it.
namespace GridShift {
constexpr int Shift = 1;
constexpr int Ctrl = 2;
constexpr int Alt = 4;
}  // namespace GridShift

/// The Shift state of Qt modifiers.
[[nodiscard]] int gridShiftState(Qt::KeyboardModifiers modifiers);

/// `EditTrigger` bits.
namespace GridEditTrigger {
constexpr int EatKeys = 2;   ///< Enter and Esc never reach the host's KeyPress
constexpr int F2 = 4;
constexpr int Click = 8;
constexpr int DblClick = 16;
constexpr int Typing = 32;   ///< a typed character opens the editor with it
}  // namespace GridEditTrigger

/// The editor's character filter: `ch` as typed, or 0 when the column's
/// filter refuses it. An empty filter and the case filters "<" and ">" let
/// everything through; backspace (8) and "." always pass.
[[nodiscard]] int gridFilterChar(const QString& filter, int ch);

/// The first visible, unlocked column position after the current one
/// (from position 0 when `fromStart` or at the last position), wrapping
/// around; the start is taken when no other column qualifies.
[[nodiscard]] int gridNextUnlockedCol(const GridModel& g, bool fromStart);
/// The same walking backward (from the last position when `fromEnd` or at
/// position 0 or none).
[[nodiscard]] int gridPrevUnlockedCol(const GridModel& g, bool fromEnd);

/// A size in pixels in the grid's `ScaleUnits` (the inverse of toPixels).
[[nodiscard]] double gridUnitsFromPixels(const GridModel& g, int pixels);

/// The type-ahead text: characters typed within a second of each other add
/// up; a pause of 1000 ms or more starts a new text.
class GridTypeAhead {
public:
    static constexpr qint64 WindowMs = 1000;
    /// Adds a character typed at `nowMs` (a monotonic clock) and returns the text.
    QString add(QChar ch, qint64 nowMs);
    [[nodiscard]] const QString& text() const { return text_; }

private:
    QString text_;
    qint64 tick_ = 0;
    bool started_ = false;
};

/// A click on the header of column index `k`: without Ctrl (or with no
/// sorted column) the first key cycles ascending, descending, stored order;
/// a new column starts ascending and drops the second key. With Ctrl and a
/// first key, `k` becomes the second key in the first key's direction. The
/// current column moves to `k`.
void gridSortClick(GridModel& g, int k, bool ctrl);

}  // namespace corvane
