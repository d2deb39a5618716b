/*
 * Prepares a popup for owner drawing. For each item it measures the caption and records height,
 * caption and hot-key widths, icon and status in MenuData, and it adds them up into a
 * PanelInformation for the whole popup. Items whose text is unchanged since the last preparation
 * keep their stored sizes instead of being parsed again. A side-band caption tag is remembered,
 * and BuildSideBar turns it into a font or picture, colours and a packed placement that
 * MenuItemPainter::paintSideBar reads back. The result is stored with UpdatePanelID, and an
 * optional set skips popups already prepared.
 */
#include "controls/menupreparation.h"

#include "controls/menudrawing.h"
#include "platform/numbers.h"

#include <QFontMetrics>

#include <algorithm>

namespace corvane {
namespace {

/// The width a tab in an item text takes off the popup. Only one old system
/// narrowed popups this way; everywhere else it is 0.
constexpr int kTabAllowance = 0;

/// The side-band font for a tag at `points`, unrotated.
QFont sideBarFont(const SideBarTag& tag, int points)
{
    // The face name is lowercased and its first letter raised: "ARIAL" becomes "Arial".
    QString family = tag.fontFace.toLower();
    if (!family.isEmpty())
        family[0] = family[0].toUpper();
    QFont font(family);
    font.setPixelSize(sideBarPixelSize(points));
    font.setBold(tag.bold);
    font.setItalic(tag.italic);
    font.setUnderline(tag.underline);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

}  // namespace

int sideBarPixelSize(int points)
{
    // Points times 20 over 15, with halves rounding to even: 9 points give 12 pixels, and 10 give
    // 13.33 and so 13.
    return static_cast<int>(roundHalfEven(points * 20 / 15.0, 0));
}

void BuildSideBar(const QString& tagText, QString& caption, PanelInformation& info,
                  const SideBarPictureLookup& lookup)
{
    const SideBarTag tag = ParseSideBarTag(tagText);
    info.Item = SideBarItem{};  // a rebuilt band drops its previous font
    info.SideBarWidth = tag.width;
    const bool text = tag.kind == SideBarTag::Kind::Text;
    int length = 0;
    int thickness = 0;
    if (text) {
        info.SideBarFlags = 0;
        // Tries sizes from the tag's size downward and keeps the first whose length fits the panel
        // height and whose height fits the band width. Below 4 points it gives up and leaves no
        // item.
        for (int size = tag.pointSize; size >= 4; --size) {
            const QFont font = sideBarFont(tag, size);
            const QSize measured = MeasureMenuText(font, tag.caption, false);
            if (measured.width() <= info.PanelHeight && measured.height() <= info.SideBarWidth) {
                info.Item.font = font;
                info.Item.present = true;
                length = measured.width();
                thickness = measured.height();
                break;
            }
        }
    } else if (lookup) {
        const QImage picture = lookup(tag.item);
        if (!picture.isNull()) {
            info.Item.picture = picture;
            info.Item.present = true;
            info.SideBarFlags = kSideBarBitmap;
        }
    }
    // When no font fits or no picture is found, the band is dropped: its width becomes 0 and the
    // panel is not widened.
    if (!info.Item) {
        info.SideBarWidth = 0;
        return;
    }
    info.SideBarBackColor = tag.back == SideBarTag::Back::Value ? tag.backColor : SysColor(kColorMenu);
    if (text) {
        if (tag.gradient)
            info.SideBarFlags |= kSideBarGradient;
        info.SideBarForeColor = static_cast<std::int32_t>(tag.foreColor);
        // Thickness goes in the low word and length in the high word; paintSideBar reads them back
        // as lo and hi to centre the rotated caption.
        info.SideBarPlacement = MakeLong(thickness, length);
        info.SideBarFlags |= kSideBarText;
        caption = tag.caption;
    } else {
        const QImage& picture = info.Item.picture;
        if (tag.back == SideBarTag::Back::PictureCorner)
            info.SideBarBackColor = fromQColor(picture.pixelColor(0, 0));
        int w = picture.width();
        int h = picture.height();
        if (w > info.SideBarWidth || h > info.PanelHeight) {
            // Scales by the tighter of the two limits. With a band 20 wide, a panel 200 high and a
            // 40 x 100 picture, the ratios are 0.5 against 2, so f is 20 / 40 = 0.5 and the
            // picture becomes 20 x 50.
            const float f = static_cast<float>(h) / info.PanelHeight >= static_cast<float>(w) / info.SideBarWidth
                                ? static_cast<float>(info.PanelHeight) / h
                                : static_cast<float>(info.SideBarWidth) / w;
            w = static_cast<int>(roundHalfEven(f * w, 0));
            h = static_cast<int>(roundHalfEven(f * h, 0));
        }
        // For pictures, the fore-colour word holds the drawn size, and the placement centres it:
        // (20 - 20) / 2 = 0 across and (200 - 50) / 2 = 75 down.
        info.SideBarForeColor = MakeLong(w, h);
        info.SideBarPlacement = MakeLong((info.SideBarWidth - w) / 2, (info.PanelHeight - h) / 2);
        info.SideBarFlags |= kSideBarPicture;
        caption.clear();
    }
    // The band adds to whatever width the items gave.
    info.PanelWidth += info.SideBarWidth;
}

void PreparePopupMenu(MenuData& data, quintptr popup, const std::vector<PopupItemText>& items, QSet<quintptr>* prepared,
                      const SideBarPictureLookup& lookup)
{
    if (prepared && prepared->contains(popup))
        return;
    PanelInformation info;
    QString sideBarCaption;
    quintptr sideBarItem = 0;
    bool sideBarChosen = false;
    bool anyIcon = false;
    bool anyTab = false;
    int widestCaption = 0;
    int widestHotKey = 0;

    for (const PopupItemText& input : items) {
        // SetMenuID is called with true here, and its result marks the item as new; data.item() is
        // then updated in place.
        const bool isNew = data.SetMenuID(input.id, popup, true);
        MenuItemRecord& item = data.item();
        QString text = input.text;
        // Empty text, or text made only of NUL characters, falls back to the stored original
        // caption.
        if (QString(text).remove(QChar(0)).isEmpty())
            text = item.OriginalCaption;
        // Recorded before the unchanged-item shortcut, so a tag that did not change can still be
        // rebuilt below when the popup's height changes.
        if (isSideBarTag(text))
            sideBarCaption = text;
        // For an unchanged item, its stored height and the caption and hot-key halves of ItemWidth
        // join the totals without parsing again.
        if (!isNew && text == item.OriginalCaption) {
            info.PanelHeight += item.ItemHeight;
            widestCaption = std::max<int>(widestCaption, LoWord(item.ItemWidth));
            widestHotKey = std::max<int>(widestHotKey, HiWord(item.ItemWidth));
            info.SideBarWidth = data.SideBarWidth();
            anyIcon = anyIcon || item.Icon != 0;
            anyTab = anyTab || text.contains(QLatin1Char('\t'));
            continue;
        }
        // The first new or changed item once a tag has been seen names the item the band is built
        // for.
        if (!sideBarCaption.isEmpty() && !sideBarChosen) {
            sideBarItem = input.id;
            sideBarChosen = true;
        }
        item.OriginalCaption = text;
        item.Status = 0;
        anyTab = anyTab || text.contains(QLatin1Char('\t'));
        if (isSideBarTag(text)) {
            item.Status = kItemSideBar;
            item.ItemHeight = 0;
            item.ItemWidth = 0;
            item.Icon = 0;
            continue;
        }
        CaptionTags tags = ParseCaptionTags(text, data.TotalIcons());
        // Empty text, a leading '-' or the caller's flag makes a separator. A separator with text
        // left over is titled, and no separator keeps a picture.
        const bool separator = tags.text.isEmpty() || tags.text.startsWith(QLatin1Char('-')) || input.separator;
        const bool titled = separator && !tags.text.isEmpty();
        if (separator)
            tags.icon = 0;
        if (titled) {
            // The '-' is cut and the hot key is folded into the title after two spaces, so a
            // titled separator has no hot-key column.
            tags.text = tags.text.mid(1) + QStringLiteral("  ") + tags.hotKey;
            tags.hotKey.clear();
        }
        item.Caption = (tags.text + QLatin1Char(' ') + tags.hotKey).trimmed();
        item.Icon = tags.icon;
        // The mode is shifted up by two bits and combined with the separator flag.
        item.Status = static_cast<std::uint8_t>(item.Status | (tags.mode * 4) | (separator ? kItemSeparator : 0));
        anyIcon = anyIcon || tags.icon != 0;

        const QSize size = MeasureMenuText(MenuFont(titled ? 1 : 0), tags.text);
        widestCaption = std::max(widestCaption, size.width());
        int h = size.height();
        // Ordinary items are at least 10 high plus 6 of padding. Titled separators take the small
        // font's height plus 6, and plain separators are 5.
        if (!separator || titled) {
            if (h < 10 && !titled)
                h = 10;
            h += 6;
        } else {
            h = 5;
        }
        item.ItemHeight = static_cast<std::int16_t>(h);
        info.PanelHeight += h;
        if (!tags.hotKey.isEmpty()) {
            // One past the text, where the space before the hot key sits in Caption;
            // MenuItemPainter splits the caption there.
            item.HotKeyPos = static_cast<std::int16_t>(tags.text.size() + 1);
            const int k = MeasureMenuText(DeviceDefaultFont(), tags.hotKey.trimmed()).width();
            widestHotKey = std::max(widestHotKey, k);
            // Caption width goes in the low word and hot-key width in the high word, as the
            // unchanged-item path reads them.
            item.ItemWidth = MakeLong(size.width(), k);
        } else {
            item.HotKeyPos = 0;
            item.ItemWidth = MakeLong(size.width(), 0);
        }
    }
    if (!items.empty()) {
        // A popup whose height changed (items shown or hidden) rebuilds its band.
        if (!sideBarChosen && data.hasCurrentPanel() && data.panel().info.Item &&
            data.panel().info.PanelHeight != info.PanelHeight) {
            // The last item then stands in as the band's item.
            sideBarItem = items.back().id;
            sideBarChosen = true;
        }
        // The widest caption 100, the widest hot key 40 and icons present give HotKeyEdge 112 and
        // PanelWidth 112 + 40 + 23 = 175, before the band.
        info.IconAreaWidth = anyIcon ? 23 : 5;
        info.HotKeyEdge = widestCaption + 12;
        info.PanelWidth = info.HotKeyEdge + widestHotKey + info.IconAreaWidth - (anyTab ? kTabAllowance : 0);
        bool built = false;
        if (sideBarChosen && !sideBarCaption.isEmpty()) {
            // The band's item is made current before the panel is stored.
            data.SetMenuID(sideBarItem, popup, false);
            QString shown;
            BuildSideBar(sideBarCaption, shown, info, lookup);
            sideBarCaption = shown;
            built = true;
        } else {
            // Without a rebuild, the band width taken from the stored data is added as it is.
            info.PanelWidth += info.SideBarWidth;
        }
        data.UpdatePanelID(info, sideBarCaption, !built);
    }
    if (prepared)
        prepared->insert(popup);
}

}  // namespace corvane
