#pragma once
// The grid's looks that belong to its display rather than to its data: the
// header face style and colour scheme, the selection, focus-rectangle, grid
// line and row-number settings, the scroll-bar settings and the stored
// behaviour switches that only the widget reads. GridModel keeps the rest
// (colours of rows and cells, fonts, caption, metrics).
//
// The colour schemes. `ThemeColor` 0..4 are built-in schemes that set the
// header colours, the selection and the grid lines together; 5 keeps the
// colours the host set; 6 follows the desktop's visual style, which this
// platform does not have, so it behaves like 5 (the stored colours stay).

#include "controls/gridmodel.h"
#include "controls/propertybag.h"

namespace corvane {

struct GridAppearance {
    int ThemeStyle = 2;                       ///< header faces 0..7 (see gridfaces.h)
    int ThemeColor = 6;                       ///< colour scheme 0..6
    OleColor ThemeCustomColorFrom = 0x404080;
    OleColor ThemeCustomColorTo = 0xC0E0FF;
    OleColor ForeColorEdit = 0x80000017;
    OleColor ForeColorHdr = 0x80000008;
    OleColor ForeColorSel = 0x8000000E;
    OleColor GridColor = 0xC0C0C0;
    int GridLines = 1;                        ///< 0 none, 1 both, 2 column lines, 3 row lines
    int GridLineWidth = 1;
    OleColor FocusRectColor = 0xFFFF;
    int FocusRectStyle = 1;                   ///< 0 dotted, 1 3-pixel frame, 2 1-pixel frame
    bool FocusRectHide = false;
    bool FocusRowHighlight = true;
    int FocusRowHighlightStyle = 0;           ///< 0 solid, 1 vertical gradient, 2 horizontal
    bool FocusRowHighlightKeepTextForecolor = false;
    bool ShowRowNumbersVary = false;          ///< a stored grid without the key reads true
    int FreezeAtCol = -1;
    int ScrollBars = 2;                       ///< 0 horizontal, 1 vertical, 2 both
    int ScrollBarStyle = 0;
    bool ScrollTrack = true;
    int EditTrigger = 52;
    int EditMove = 0;
    int ExpandRowImage = 0;
    bool Enabled = true;
    bool KeysEnabled = true;
};

/// Whether the desktop draws applications with visual styles: never here.
[[nodiscard]] constexpr bool AppThemed() { return false; }

/// Sets the colours of built-in scheme 0..4; any other value changes nothing.
void SetDefaultThemeColor(GridModel& grid, GridAppearance& looks, int scheme);

/// Applies `ThemeColor`: the built-in schemes, or nothing for 5 and, without
/// visual styles, for 6.
void ApplyThemeColor(GridModel& grid, GridAppearance& looks);

/// The starting values of a grid newly placed on a window.
void InitGridProperties(GridModel& grid, GridAppearance& looks, const QFont& containerFont);

/// Reads every stored key with its default for an absent key, applies the
/// colour scheme, clears the rows and recomputes the metrics. `Redraw`
/// stays off.
void ReadGridProperties(GridModel& grid, GridAppearance& looks, const PropertyBag& bag, const QFont& containerFont);

/// Writes every key; a value equal to its default is left out unless the key
/// is always stored.
void WriteGridProperties(const GridModel& grid, const GridAppearance& looks, PropertyBag& bag);

}  // namespace corvane
