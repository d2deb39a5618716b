#pragma once
// Paints the items of an owner-drawn popup from the data its preparation
// stored: background and highlight, caption and hot-key column, the grey
// look of disabled items with a light shadow, check boxes and check marks,
// 16 x 16 pictures with a raised frame while hovered, plain and titled
// separators, and the popup's side band (an upward caption on a band that may
// darken toward the bottom, or a picture).
//
// Coordinates are those of the popup's client area: items start at x 0.

#include "controls/menudata.h"

#include <QRect>

class QPainter;

namespace corvane {

struct MenuItemState {
    bool selected = false;
    bool disabled = false;
    bool checked = false;
};

class MenuItemPainter {
public:
    /// A popup is about to open: its first painted item lays it out again.
    void beginPopup()
    {
        layoutPending_ = true;
        layoutMenu_ = 0;
    }

    /// Paints item `id` of popup `menu` in `item`. False when the item is not
    /// one the data know (it is then left to the ordinary drawing).
    bool paintItem(QPainter& p, MenuData& data, quintptr id, quintptr menu, const QRect& item, const MenuItemState& state);

    /// Paints the side band of popup `menu` (nothing when it has none).
    static void paintSideBar(QPainter& p, MenuData& data, quintptr menu);

    /// Where item content starts: the band's width + 3, or 0 without a band.
    [[nodiscard]] int contentLeft() const { return contentLeft_; }
    /// Where captions start: contentLeft() + the icon area + 5.
    [[nodiscard]] int textLeft() const { return textLeft_; }

    /// The width a popup is shown with: its PanelWidth and the allowance the
    /// system adds to every owner-drawn item for its check-mark column.
    static constexpr int kCheckAllowance = 12;

private:
    void layout(const PanelInformation& info);

    bool layoutPending_ = true;
    quintptr layoutMenu_ = 0;
    int contentLeft_ = 0;
    int iconColumnWidth_ = 0;
    int textLeft_ = 0;
};

}  // namespace corvane
