#pragma once
// Preparing a popup before it opens: each item's text is read for its tags,
// measured with the menu fonts and stored in the window's MenuData; then the
// popup's own metrics (its width, height, hot-key column, icon column and side
// band) are stored for the painter. An item whose text has not changed since
// it was last measured is reused as it is.
//
// Sizes, in pixels:
//   item height   text height + 6 (at least 10 + 6); titled separator: title
//                 font height + 6; plain separator 5; side-band item 0
//   HotKeyEdge    widest caption + 12 (from the caption's start)
//   IconAreaWidth 23 when any item has a picture, else 5
//   PanelWidth    HotKeyEdge + widest hot-key text + IconAreaWidth + band width

#include "controls/menudata.h"
#include "controls/menutags.h"

#include <QSet>
#include <QString>

#include <functional>
#include <vector>

namespace corvane {

/// One item of a popup as the menu holds it.
struct PopupItemText {
    quintptr id = 0;
    QString text;            ///< tags included; a shortcut arrives after a TAB
    bool separator = false;  ///< the item is a separator by its type
};

/// Finds the picture a side-band tag names (a control name, or a number).
using SideBarPictureLookup = std::function<QImage(const QString& item)>;

/// Prepares popup `popup` of a window. `prepared` holds the popups already
/// prepared in the current menu loop (null outside a loop); a popup found there
/// is left alone, and a prepared popup is added to it.
void PreparePopupMenu(MenuData& data, quintptr popup, const std::vector<PopupItemText>& items, QSet<quintptr>* prepared,
                      const SideBarPictureLookup& lookup = {});

/// Turns a side-band tag into the current panel's band: its width, its upward
/// font (shrunk a point at a time until the caption's length fits the popup's
/// height and its thickness the band) or its picture (scaled down to fit,
/// centred), colours and placement. `info` holds the popup's measured width and
/// height; the band's width is added to PanelWidth. A band that cannot be made
/// (nothing fits at 4 points, no picture) leaves SideBarWidth 0. `caption`
/// receives the text to show.
void BuildSideBar(const QString& tag, QString& caption, PanelInformation& info,
                  const SideBarPictureLookup& lookup = {});

/// The pixel size of a side-band font of `points` (at 15 twips a pixel, halves to even).
[[nodiscard]] int sideBarPixelSize(int points);

}  // namespace corvane
