/*
 * Paints one owner-drawn popup item, or a popup's side band, from the records MenuData holds for
 * them. paintItem makes the item current with SetMenuID and reads it. It lays out the column edges
 * again when a popup opens or another popup is painted; those edges (contentLeft_, textLeft_) are
 * state kept between calls for the same popup. The painting is built from the menudrawing steps.
 * The side band reads back the packed placement and colour words that preparation stored.
 */
#include "controls/menuitempainter.h"

#include "controls/menudrawing.h"
#include "controls/menutags.h"

#include <QPainter>

namespace corvane {

void MenuItemPainter::layout(const PanelInformation& info)
{
    // A band of 20 and an icon area of 23 give contentLeft_ 23, iconColumnWidth_ 28 and textLeft_
    // 51.
    contentLeft_ = info.SideBarWidth == 0 ? 0 : info.SideBarWidth + 3;
    iconColumnWidth_ = info.IconAreaWidth == 0 ? 0 : info.IconAreaWidth + 5;
    textLeft_ = contentLeft_ + iconColumnWidth_;
}

void MenuItemPainter::paintSideBar(QPainter& p, MenuData& data, quintptr menu)
{
    data.SetMenuID(0, menu, false);  // makes the popup's panel current; no item has id 0
    // Paints only when the current panel belongs to this popup.
    if (!data.hasCurrentPanel() || data.panel().hSubMenu != menu)
        return;
    const MenuPanelRecord* panel = &data.panel();
    if (!panel->info.Item || panel->info.SideBarWidth == 0)
        return;
    const PanelInformation& info = panel->info;
    const QRect band(0, 0, info.SideBarWidth, info.PanelHeight);
    p.save();
    p.fillRect(band, toQColor(info.SideBarBackColor));
    // For a picture, lo and hi are its offset in the band and SideBarForeColor holds its width and
    // height. For text, lo is the caption's thickness and hi its length.
    const int lo = LoWord(info.SideBarPlacement);
    const int hi = HiWord(info.SideBarPlacement);
    if (info.SideBarFlags & kSideBarPicture) {
        // Mode 2 draws the picture as it is, without keying.
        DrawMenuImage(&p, info.Item.picture, MenuImageList::PictureType::Bitmap, band, false, 2, lo, hi,
                      LoWord(info.SideBarForeColor), HiWord(info.SideBarForeColor), info.SideBarBackColor);
    } else {
        if (info.SideBarFlags & kSideBarGradient)
            PaintSideBarGradient(&p, info.SideBarBackColor, band);
        // The band's font runs the caption upward: its length (hi) centres it
        // along the band and its thickness (lo) across.
        const int left = (info.SideBarWidth - lo) / 2;
        // Rotated by -90 degrees, the text runs upward from this point, so top is its lower end. A
        // panel 200 high and a caption 80 long give top 140, so the caption spans 60 to 140.
        const int top = hi + (info.PanelHeight - hi) / 2;
        p.translate(left, top);
        p.rotate(-90);
        p.setFont(info.Item.font);
        p.setPen(toQColor(static_cast<OleColor>(info.SideBarForeColor)));
        p.drawText(QRect(0, 0, hi + 8, lo), Qt::TextSingleLine | Qt::TextDontClip | Qt::AlignLeft | Qt::AlignTop,
                   panel->SideBarCaption);
    }
    p.restore();
}

bool MenuItemPainter::paintItem(QPainter& p, MenuData& data, quintptr id, quintptr menu, const QRect& r,
                                const MenuItemState& state)
{
    if (!data.SetMenuID(id, menu, false))
        return false;
    const MenuItemRecord item = data.item();
    const bool sideBar = (item.Status & kItemSideBar) != 0;
    // A side-band item paints only as the first item after beginPopup, where it just triggers the
    // layout. Otherwise it is left to the ordinary drawing.
    if (sideBar && !layoutPending_)
        return false;
    const bool separator = !sideBar && (item.Status & kItemSeparator) != 0;
    // Layout is redone on the first item after beginPopup, or when an item of a different popup
    // arrives.
    if (layoutPending_ || layoutMenu_ != menu)
        layout(data.GetPanelInformation());
    layoutPending_ = false;
    layoutMenu_ = menu;
    if (sideBar)
        return true;

    const int left = r.left();
    const int top = r.top();
    // Right and bottom edges are exclusive, as the drawing steps take them.
    const int right = r.x() + r.width();
    const int bottom = r.y() + r.height();
    const bool highlighted = state.selected && !state.disabled && !separator;
    const OleColor back = SysColor(highlighted ? kColorHighlight : kColorMenu);
    const OleColor textColor =
        SysColor(highlighted ? kColorHighlightText : (state.disabled || separator) ? kColorHighlightText : kColorMenuText);
    const OleColor checkBox = SysColor(state.disabled ? kColorMenu : kColor3dLight);

    p.save();
    p.setBrush(toQColor(back));
    QPen pen(toQColor(back));
    pen.setCosmetic(true);
    p.setPen(pen);
    QString caption = item.Caption;
    QRect rect = r;
    if (!separator) {
        const bool hasIcon = item.Icon > 0 && data.HasImageViewer();
        // With an icon, the fill starts two pixels left of the captions, leaving the icon column
        // in the menu colour.
        DrawMenuRect(&p, left + (hasIcon ? textLeft_ - 2 : contentLeft_), top, right, bottom);
        QString hotKey;
        if (item.HotKeyPos != 0) {
            // Preparation stored the caption as text, a space and the hot key, with HotKeyPos one
            // past the text. "Save Ctrl+S" with HotKeyPos 5 gives the hot key " Ctrl+S" and the
            // caption "Save ".
            hotKey = caption.mid(item.HotKeyPos - 1);
            caption = caption.left(caption.indexOf(hotKey, 0, Qt::CaseInsensitive) + 1);
        }
        const QFont& font = MenuFont(0);
        DrawItemText(&p, font, left + textLeft_, top + 3, rect, caption, hotKey, data.HotKeyEdge(), textColor, false, 0);
        if (state.disabled) {
            // The second pass, one pixel up and left in the grey text colour, lies over the first
            // pass, which then shows as a light shadow.
            QRect moved = r.translated(-1, -1);
            DrawItemText(&p, font, left + textLeft_ - 1, top + 2, moved, caption, hotKey, data.HotKeyEdge(),
                         SysColor(kColorGrayText), false, 0);
        }
        if (state.checked) {
            p.setBrush(toQColor(checkBox));
            DrawMenuRect(&p, contentLeft_, top, textLeft_ - 5, bottom - 1);
            // A sunken frame around the check box; the mark itself appears only where no picture
            // takes the box.
            Draw3DFrame(&p, contentLeft_ - 2, top, textLeft_ - 3, bottom - 2, true, true);
            if (!hasIcon)
                DrawCheckMark(&p, r, SysColor(state.disabled ? kColorGrayText : kColorMenuText), contentLeft_);
        }
        if (hasIcon) {
            const MenuData::IconData icon = data.GetIconData(item.Icon);
            // Centred vertically: an item 22 high places the picture 3 pixels below its top.
            const QRect box(contentLeft_ + 4, top + (r.height() - 16) / 2, 16, 16);
            DrawMenuImage(&p, icon.picture, icon.type, box, state.disabled, icon.mode, 0, 0, 16, 16, kNoColor);
            p.setBrush(toQColor(back));
            // Raised while selected. When not selected, the frame is drawn in the menu colour,
            // which erases a frame left by an earlier hover.
            if (!state.disabled && !state.checked)
                Draw3DFrame(&p, contentLeft_, top, textLeft_ - 5, bottom - 1, state.selected, false);
        }
    } else if (!caption.isEmpty()) {
        // Titled separators centre their caption between contentLeft_ and the right edge, and
        // DrawItemText writes the text's edges back into rect.
        DrawItemText(&p, MenuFont(1), left, top + 3, rect, caption, QString(), 0, SysColor(kColorHighlight), true,
                     contentLeft_);
        if (!state.checked) {
            const int m = top + r.height() / 2;
            // The rules fill the space left and right of the title with four-pixel gaps; checked
            // separators get no rules.
            Draw3DFrame(&p, contentLeft_ + 4, m, rect.left() - 4, m + 1, true, false);
            Draw3DFrame(&p, rect.right() + 1 + 4, m, right - 4, m + 1, true, false);
        }
    } else if (!state.checked) {
        // Plain separators are 5 high, so top + 2 and bottom - 2 are one row apart and the frame
        // comes out as a two-row rule.
        Draw3DFrame(&p, left + contentLeft_, top + 2, right - 4, bottom - 2, true, false);
    }
    p.restore();
    return true;
}

}  // namespace corvane
