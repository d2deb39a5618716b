/*
 * Draws a row of text tabs into a painter borrowed through RequestPaint and handed back through
 * CompletePaint; nothing is drawn before Create, while LockUpdate holds, or when no painter is
 * supplied. Tabs are laid out from x = 0 and scrolled by scrollOffset_: painting translates by
 * left_ + scrollOffset_, and the mouse handlers subtract both. The active tab takes a larger font
 * and an optional close button with normal, hot and pressed images. Clicks scroll through the
 * arrow area, activate tabs and are reported through ItemClick and CloseButtonClick.
 */
#include "controls/tabstrip.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <stdexcept>

namespace corvane {
namespace {

// Takes exclusive right and bottom edges; rightOf and bottomOf also return exclusive edges, one
// more than QRect::right() and bottom().
QRect ltrb(int left, int top, int right, int bottom)
{
    return QRect(left, top, right - left, bottom - top);
}
int rightOf(const QRect& r) { return r.x() + r.width(); }
int bottomOf(const QRect& r) { return r.y() + r.height(); }

QFont stripFont(const char* family, int pixels, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace

TabStrip::TabStrip()
{
    InitColors();
}

TabStrip::~TabStrip() = default;

// Integer mix truncating toward zero, with weight as the share of first out of 255. Button face
// 240 and window 255 at weight 127 give 255 + 127 x (-15) / 255 = 255 - 7 = 248 per channel.
OleColor TabStrip::BlendTabColors(OleColor first, OleColor second, int weight)
{
    const OleColor a = TranslateColor(first);
    const OleColor b = TranslateColor(second);
    const int w = std::clamp(weight, 0, 255);
    const auto mix = [w](int x, int y) { return y + w * (x - y) / 255; };
    return rgbColor(mix(redOf(a), redOf(b)), mix(greenOf(a), greenOf(b)), mix(blueOf(a), blueOf(b)));
}

void TabStrip::InitColors()
{
    ActiveTabColor = BorderLineColor = TabTextColor = rgbColor(158, 207, 239);
    StripBackColor = BlendTabColors(systemColor(kColorButtonFace), systemColor(kColorWindow), 127);
    ActiveTextColor = TranslateColor(systemColor(kColorButtonText));
}

QImage TabStrip::CloseIcon(int state)
{
    // State 0 is normal, 1 hot (brighter) and 2 pressed (darker, with the cross one pixel down and
    // right), matching the indexes paintCloseButton uses.
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill = state == 1 ? QColor(240, 72, 64) : state == 2 ? QColor(150, 20, 16) : QColor(200, 40, 32);
    p.setPen(fill.darker(140));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    const int shift = state == 2 ? 1 : 0;
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(QPointF(4.5 + shift, 4.5 + shift), QPointF(11.5 + shift, 11.5 + shift));
    p.drawLine(QPointF(11.5 + shift, 4.5 + shift), QPointF(4.5 + shift, 11.5 + shift));
    return image;
}

void TabStrip::SetShowCloseButton(bool show)
{
    if (show == showClose_)
        return;
    showClose_ = show;
    Redraw();
}

void TabStrip::setLeft(int value)
{
    if (value == left_)
        return;
    left_ = value;
    Redraw();
}

void TabStrip::setTop(int value)
{
    if (value == top_)
        return;
    top_ = value;
    Redraw();
}

int TabStrip::indexOf(const QString& key) const
{
    for (int i = 0; i < TabCount(); ++i) {
        if (tabs_[i].Key.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

TabItem& TabStrip::Item(int position)
{
    // Positions count from 1; anything outside 1..TabCount() throws.
    if (position < 1 || position > TabCount())
        throw std::out_of_range("no tab at that position");
    return tabs_[position - 1];
}

TabItem& TabStrip::Item(const QString& key)
{
    const int i = indexOf(key);
    if (i < 0)
        throw std::out_of_range("no tab with that key");
    return tabs_[i];
}

void TabStrip::Create(int left, int top, int width, int height)
{
    tabs_.clear();
    created_ = true;
    tabFont_ = stripFont("Calibri", 13, true);        // 10 points
    activeTabFont_ = stripFont("Calibri", 16, true);  // 12 points
    arrowFont_ = stripFont("Tahoma", 13, false);
    for (int state = 0; state < 3; ++state)
        closeIcons_[state] = CloseIcon(state);
    Move(left, top, width, height);
}

void TabStrip::Move(int left, int top, int width, int height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    // Uses the total width from the last layout. Width 300 with tabs totalling 400 gives 300 - 400
    // - 28 = -128; tabs totalling 200 give +100, which is clamped to 3.
    scrollOffset_ = width_ - totalTabWidth_;
    if (totalTabWidth_ > width_)
        scrollOffset_ -= 28;  // the last tab ends clear of the arrows
    if (scrollOffset_ > 0)
        scrollOffset_ = 3;
    Redraw();
}

void TabStrip::ItemText(const QString& key, const QString& text)
{
    const int i = indexOf(key);
    if (i < 0)
        return;
    tabs_[i].Text = text;
    Redraw();
}

void TabStrip::AddItem(const QString& key, const QString& text)
{
    if (indexOf(key) >= 0)
        throw std::invalid_argument("a tab with that key exists");
    TabItem item;
    item.Key = key;
    item.Text = text;
    tabs_.push_back(item);
    ActivateItem(key);
}

void TabStrip::LockUpdate(bool lock)
{
    // Locks nest; unlocking never goes below zero and does not redraw by itself.
    lockCount_ = lock ? lockCount_ + 1 : std::max(0, lockCount_ - 1);
}

void TabStrip::DeleteItem(const QString& key)
{
    const int i = indexOf(key);
    if (i < 0)
        return;
    tabs_.erase(tabs_.begin() + i);
    Redraw();
}

void TabStrip::ActivateItem(const QString& key)
{
    if (key == activeKey_)
        return;
    if (!activeKey_.isEmpty()) {
        if (const int i = indexOf(activeKey_); i >= 0)
            tabs_[i].SetActive(false);
    }
    if (const int i = indexOf(key); i >= 0) {
        tabs_[i].SetActive(true);
        activeKey_ = key;
        EnsureVisible(key);
    }
    Redraw();
}

void TabStrip::EnsureVisible(const QString& key)
{
    // A tab starting left of the visible edge is brought to 3 pixels in (x 100 gives an offset of
    // -97); a tab reaching past the right edge moves left by its overflow plus 28 pixels for the
    // arrows.
    const QRect r = Item(key).GetBounds();
    if (r.x() < stripRect_.x())
        scrollOffset_ = 3 - r.x();
    else if (rightOf(r) >= rightOf(stripRect_))
        scrollOffset_ = scrollOffset_ - (rightOf(r) - rightOf(stripRect_)) - 28;
    if (scrollOffset_ > 0)
        scrollOffset_ = 3;
}

int TabStrip::textWidth(const QFont& font, const QString& text) const
{
    return QFontMetrics(font).horizontalAdvance(text);
}

void TabStrip::calcLayout()
{
    totalTabWidth_ = 0;
    closeRect_ = QRect();
    int x = 0;
    for (TabItem& tab : tabs_) {
        // Width is the text plus 10, or plus 30 for the active tab with a close button, whose
        // 16-pixel box sits 4 pixels inside its right edge. Text 60 wide starting at x 0 gives
        // right 90 and a box spanning x 70..86.
        const int w = textWidth(tab.Active() ? activeTabFont_ : tabFont_, tab.Text);
        int right = x + w + 10;
        if (tab.Active() && showClose_) {
            right = x + w + 30;
            closeRect_ = ltrb(right - 20, top_ + 4, right - 4, top_ + 20);
        }
        tab.SetBounds(ltrb(x, top_, right, top_ + height_ - 2));
        totalTabWidth_ += right - x;
        x = right;
    }
    // After the painter's translation by left_ + scrollOffset_, this starts at x = left_ and spans
    // width_: the visible window onto the tabs.
    stripRect_ = ltrb(-scrollOffset_, top_, width_ - scrollOffset_, top_ + height_ + 1);
}

void TabStrip::Redraw()
{
    if (lockCount_ != 0 || !created_)
        return;
    QPainter* dc = nullptr;
    // A connected slot supplies the painter through the pointer; without one, nothing is laid out
    // or drawn.
    emit RequestPaint(&dc);
    if (!dc)
        return;
    calcLayout();
    dc->save();
    dc->translate(scrollOffset_ + left_, 0);
    paintBackground(*dc);
    paintTabs(*dc);
    dc->restore();
    emit CompletePaint(dc);
}

void TabStrip::paintBackground(QPainter& p)
{
    p.fillRect(stripRect_, toQColor(StripBackColor));
    // The bottom two rows take the active tab colour and the row above them the border colour; the
    // tabs sit on this line.
    const int bottom = bottomOf(stripRect_);
    p.fillRect(ltrb(stripRect_.x(), bottom - 2, rightOf(stripRect_), bottom), toQColor(ActiveTabColor));
    p.fillRect(ltrb(stripRect_.x(), bottom - 3, rightOf(stripRect_), bottom - 2), toQColor(BorderLineColor));
}

void TabStrip::paintTabs(QPainter& p)
{
    moreLeft_ = moreRight_ = false;
    const QColor line = toQColor(TabTextColor);
    for (int i = 0; i < TabCount(); ++i) {
        const TabItem& tab = tabs_[i];
        QRect r = tab.GetBounds();
        if (r.intersects(stripRect_)) {
            p.fillRect(r, toQColor(StripBackColor));
            r = ltrb(r.x(), r.y() + 3, rightOf(r), bottomOf(r));
            if (tab.Active()) {
                p.setFont(activeTabFont_);
                // Reaching one row below the tab covers the border line, joining the active tab to
                // the bottom band.
                p.fillRect(ltrb(r.x(), r.y(), rightOf(r), bottomOf(r) + 1), toQColor(ActiveTabColor));
                p.fillRect(ltrb(rightOf(r) - 1, r.y(), rightOf(r), bottomOf(r)), line);
                if (showClose_) {
                    p.drawImage(closeRect_.topLeft(), closeIcons_[0]);
                    r = ltrb(r.x(), r.y(), rightOf(r) - 20, bottomOf(r));
                }
                p.setPen(toQColor(ActiveTextColor));
            } else {
                p.setFont(tabFont_);
                if (i > 0)
                    p.fillRect(ltrb(r.x() - 1, r.y() + 3, r.x(), bottomOf(r) - 2), line);
                if (i > 0 && i == TabCount() - 1)
                    p.fillRect(ltrb(rightOf(r) - 1, r.y() + 3, rightOf(r), bottomOf(r) - 2), line);
                p.setPen(line);
            }
            p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, tab.Text);
        }
        // moreRight_ marks a tab reaching into the last 30 pixels; moreLeft_ marks one starting
        // left of the visible edge.
        if (rightOf(r) > rightOf(stripRect_) - 30 || r.x() > rightOf(stripRect_) - 30)
            moreRight_ = true;
        if (r.x() < stripRect_.x() || rightOf(r) <= stripRect_.x())
            moreLeft_ = true;
    }
    // Arrows appear only when the tabs are wider than the widget, in the 25 pixels at the right;
    // each glyph takes the text colour when more tabs lie that way. An empty arrowRect_ tells
    // HandleMouseDown that there are no arrows.
    if (!tabs_.empty() && totalTabWidth_ > width_) {
        arrowRect_ = ltrb(rightOf(stripRect_) - 25, stripRect_.y() + 2, rightOf(stripRect_), bottomOf(stripRect_) - 2);
        p.fillRect(arrowRect_, toQColor(StripBackColor));
        p.setFont(arrowFont_);
        p.setPen(toQColor(moreLeft_ ? TabTextColor : ActiveTabColor));
        p.drawText(arrowRect_, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QStringLiteral("3"));
        p.setPen(toQColor(moreRight_ ? TabTextColor : ActiveTabColor));
        p.drawText(arrowRect_, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, QStringLiteral("4"));
    } else {
        arrowRect_ = QRect();
    }
}

void TabStrip::HandleMouseDown(int button, int x, int y)
{
    // Only x needs converting: tabs are laid out at top_, and the painter moves only horizontally.
    const int tx = x - left_ - scrollOffset_;
    closePressed_ = false;
    if (rightOf(arrowRect_) > 0 && arrowRect_.contains(tx, y)) {
        // Clicks left of the last 15 pixels scroll toward the first tab by that tab's width,
        // clamped to 3; the rest scroll the other way by the last tab's width.
        if (tx < rightOf(arrowRect_) - 15) {
            if (moreLeft_ && !tabs_.empty()) {
                scrollOffset_ += tabs_.front().GetBounds().width();
                if (scrollOffset_ > 0)
                    scrollOffset_ = 3;
                Redraw();
            }
        } else if (moreRight_ && !tabs_.empty()) {
            scrollOffset_ -= tabs_.back().GetBounds().width();
            Redraw();
        }
        return;
    }
    for (const TabItem& tab : tabs_) {
        if (!tab.HitTest(tx, y))
            continue;
        const QString key = tab.Key;
        // On the active tab only the close box reacts: the first call clears any hot state, so the
        // second always draws the pressed image.
        if (button == 1 && tab.Active()) {
            if (showClose_ && closeRect_.contains(tx, y)) {
                closePressed_ = true;
                paintCloseButton(button, false);
                paintCloseButton(button, true);
            }
        } else if (button == 1) {
            const QString previous = activeKey_;
            ActivateItem(key);
            emit ItemClick(button, previous, key);
        } else {
            emit ItemClick(2, QString(), key);
        }
        return;
    }
    if (button == 2)
        emit ItemClick(2, QString(), QString());
}

void TabStrip::HandleMouseMove(int button, int x, int y)
{
    if (showClose_)
        paintCloseButton(button, closeRect_.contains(x - left_ - scrollOffset_, y));
}

void TabStrip::HandleMouseUp(int button, int x, int y)
{
    if (!showClose_)
        return;
    // The close click fires only for a press that began on the box and is released inside it.
    if (closePressed_) {
        closePressed_ = false;
        paintCloseButton(0, false);
        if (closeRect_.contains(x - left_ - scrollOffset_, y))
            emit CloseButtonClick(activeKey_);
    } else {
        paintCloseButton(0, false);
    }
}

void TabStrip::HandleMouseLeave()
{
    if (showClose_)
        paintCloseButton(0, false);
}

void TabStrip::paintCloseButton(int button, bool hot)
{
    // Repaints just the close icon, and only when its hot state changes; the new state is recorded
    // even when no painter is supplied.
    if (hot == lastCloseState_)
        return;
    QPainter* dc = nullptr;
    emit RequestPaint(&dc);
    if (dc) {
        dc->save();
        dc->translate(scrollOffset_ + left_, 0);
        const int state = !hot ? 0 : (button == 1 && closePressed_) ? 2 : 1;
        dc->drawImage(closeRect_.topLeft(), closeIcons_[state]);
        dc->restore();
        emit CompletePaint(dc);
    }
    lastCloseState_ = hot;
}

}  // namespace corvane
