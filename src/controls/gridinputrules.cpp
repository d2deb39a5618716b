// The display-free rules of the grid's input: filters, column steps,
// type-ahead and the sorting click.

#include "controls/gridinputrules.h"

namespace corvane {

// The bits add up, so Ctrl with Shift gives 3.
int gridShiftState(Qt::KeyboardModifiers m)
{
    return ((m & Qt::ShiftModifier) ? GridShift::Shift : 0) | ((m & Qt::ControlModifier) ? GridShift::Ctrl : 0)
        | ((m & Qt::AltModifier) ? GridShift::Alt : 0);
}

int gridFilterChar(const QString& filter, int ch)
{
    // The pass-through cases come before the range check, so backspace and "." pass a filter that
    // lacks them; matching is case-sensitive, so a filter of "abc" refuses "A".
    if (filter.isEmpty() || filter == u"<" || filter == u">" || ch == 8 || ch == '.')
        return ch;
    if (ch <= 0 || ch > 0xFFFF)
        return 0;
    return filter.contains(QChar(static_cast<char16_t>(ch)), Qt::CaseSensitive) ? ch : 0;
}

namespace {
// Takes a position, mapped through ColOrder to a column index.
bool columnOpen(const GridModel& g, int position)
{
    const GridColumn* c = g.column(g.ColOrder()[static_cast<size_t>(position)]);
    return c && c->ColVisible && !c->ColLocked;
}
}  // namespace

int gridNextUnlockedCol(const GridModel& g, bool fromStart)
{
    const int n = g.Cols();
    if (n == 0)
        return -1;
    const int current = g.CurrentColPosition();
    // With 4 columns and the current at position 3, the walk starts at 0; when no column is both
    // visible and unlocked, the start is returned anyway.
    const int start = fromStart || current >= n - 1 ? 0 : current + 1;
    int p = start;
    do {
        if (columnOpen(g, p))
            return p;
        p = p + 1 < n ? p + 1 : 0;
    } while (p != start);
    return start;
}

int gridPrevUnlockedCol(const GridModel& g, bool fromEnd)
{
    const int n = g.Cols();
    if (n == 0)
        return -1;
    const int current = g.CurrentColPosition();
    const int start = fromEnd || current < 1 ? n - 1 : current - 1;
    int p = start;
    do {
        if (columnOpen(g, p))
            return p;
        p = p > 0 ? p - 1 : n - 1;
    } while (p != start);
    return start;
}

double gridUnitsFromPixels(const GridModel& g, int pixels)
{
    // The inverse of toPixelsExact: 30 pixels at 15 twips per pixel are 450 twips, which is 22.5
    // points.
    const double twips = pixels * g.TwipsPerPixel();
    switch (g.ScaleUnits()) {
    case 2: return twips / 20;              // points
    case 3: return pixels;                  // pixels
    case 4: return twips / 120;             // characters
    case 5: return twips / 1440;            // inches
    case 6: return twips * 25.4 / 1440;     // millimetres
    case 7: return twips * 2.54 / 1440;     // centimetres
    default: return twips;                  // twips
    }
}

QString GridTypeAhead::add(QChar ch, qint64 nowMs)
{
    // "a" typed at 0 ms and "b" at 400 ms give "ab"; "c" at 1500 ms comes 1100 ms later and gives
    // "c".
    if (!started_ || nowMs - tick_ >= WindowMs)
        text_ = ch;
    else
        text_ += ch;
    started_ = true;
    tick_ = nowMs;
    return text_;
}

void gridSortClick(GridModel& g, int k, bool ctrl)
{
    if (!g.column(k))
        return;
    const int primary = g.PrimarySortColumn();
    // The clicked column becomes the second key; its sort state is reset unless it already was the
    // second key.
    if (ctrl && primary != -1) {
        if (k != g.SecondarySortColumn())
            g.setColSortState(k, 0);
        g.setSortColumns(primary, k);
        g.Sort(-1, g.ColSortState(primary), -1, -1);
    } else {
        int secondary = g.SecondarySortColumn();
        // A new first key has its state reset and drops the second key; clicking the first key
        // again keeps the second key and passes on its state.
        if (k != primary) {
            g.setColSortState(k, 0);
            secondary = -1;
        }
        g.setSortColumns(k, secondary);
        g.Sort(-1, -1, -1, secondary != -1 ? g.ColSortState(secondary) : -1);
    }
    g.RowColSet(-1, k);
}

}  // namespace corvane
