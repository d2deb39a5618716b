#pragma once
// A drawn tab strip without a window of its own: it keeps an ordered list of
// tabs, lays them out in a row, paints them on a painter its host lends it for
// each painting, scrolls the row when it is wider than the strip, shows a
// close button on the active tab, and turns the pointer positions its host
// forwards into tab activation and events.
//
//   TabStrip strip;
//   connect(&strip, &TabStrip::RequestPaint, host, [&](QPainter** dc) { *dc = &hostPainter; });
//   strip.Create(0, 0, width, 30);
//   strip.AddItem("frmSale", "Sale");        // appended and activated
//   strip.HandleMouseDown(1, x, y);          // the host's pointer handlers
//
// Coordinates: a tab at tab x is drawn at host x = left + ScrollOffset + x;
// the pointer entries take host points and bring them to tab coordinates the
// same way (x - left - ScrollOffset); y stays the host's y.

#include "controls/syscolor.h"

#include <QFont>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;

namespace corvane {

class TabItem {
public:
    QString Key;
    QString Text;
    [[nodiscard]] bool Active() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    /// The tab's rectangle from the last layout (right and bottom exclusive).
    [[nodiscard]] QRect GetBounds() const { return bounds_; }
    void SetBounds(const QRect& r) { bounds_ = r; }
    /// Whether the point lies in the bounds, right and bottom edges excluded.
    [[nodiscard]] bool HitTest(int x, int y) const { return bounds_.contains(x, y); }

private:
    bool active_ = false;
    QRect bounds_;
};

class TabStrip : public QObject {
    Q_OBJECT
public:
    TabStrip();
    ~TabStrip() override;

    // Colours, as RGB values.
    OleColor ActiveTabColor = 0;
    OleColor BorderLineColor = 0;
    OleColor StripBackColor = 0;
    OleColor TabTextColor = 0;
    OleColor ActiveTextColor = 0;
    void InitColors();
    /// second + weight x (first - second) / 255 per channel, truncated; the
    /// weight is clamped to 0..255.
    [[nodiscard]] static OleColor BlendTabColors(OleColor first, OleColor second, int weight);

    void SetShowCloseButton(bool show);
    [[nodiscard]] bool ShowCloseButton() const { return showClose_; }
    [[nodiscard]] int left() const { return left_; }
    void setLeft(int value);
    [[nodiscard]] int top() const { return top_; }
    void setTop(int value);

    [[nodiscard]] int TabCount() const { return static_cast<int>(tabs_.size()); }
    /// The tab at a position (from 1); throws std::out_of_range when missing.
    [[nodiscard]] TabItem& Item(int position);
    /// The tab with a key (any letter case); throws std::out_of_range when missing.
    [[nodiscard]] TabItem& Item(const QString& key);
    [[nodiscard]] const std::vector<TabItem>& tabs() const { return tabs_; }

    void Create(int left, int top, int width, int height);
    void Move(int left, int top, int width, int height);
    void ItemText(const QString& key, const QString& text);
    void Redraw();
    /// Appends a tab and activates it; a key already present throws
    /// std::invalid_argument and adds nothing.
    void AddItem(const QString& key, const QString& text);
    void LockUpdate(bool lock);
    void ResetLockCount() { lockCount_ = 0; }
    void DeleteItem(const QString& key);
    void ActivateItem(const QString& key);
    [[nodiscard]] bool IsExists(const QString& key) const { return indexOf(key) >= 0; }
    /// Scrolls so that the tab is visible, on the last layout; no repaint.
    void EnsureVisible(const QString& key);

    // Pointer entries (buttons: 1 left, 2 right, 4 middle).
    void HandleMouseDown(int button, int x, int y);
    void HandleMouseMove(int button, int x, int y);
    void HandleMouseUp(int button, int x, int y);
    void HandleMouseLeave();

    // State, for the host and for checks.
    [[nodiscard]] QString ActiveKey() const { return activeKey_; }
    [[nodiscard]] int ScrollOffset() const { return scrollOffset_; }
    [[nodiscard]] int TotalTabWidth() const { return totalTabWidth_; }
    [[nodiscard]] int LockCount() const { return lockCount_; }
    [[nodiscard]] QRect ArrowRect() const { return arrowRect_; }
    [[nodiscard]] QRect CloseRect() const { return closeRect_; }
    [[nodiscard]] bool MoreLeft() const { return moreLeft_; }
    [[nodiscard]] bool MoreRight() const { return moreRight_; }
    [[nodiscard]] int StripWidth() const { return width_; }

    /// The close button's pictures: 0 normal, 1 hot, 2 pressed.
    [[nodiscard]] static QImage CloseIcon(int state);

signals:
    void ItemClick(int button, const QString& prevKey, const QString& key);
    void CloseButtonClick(const QString& key);
    /// The host puts a painter in *dc, or leaves null to skip the painting.
    void RequestPaint(QPainter** dc);
    void CompletePaint(QPainter* dc);

private:
    [[nodiscard]] int indexOf(const QString& key) const;
    void calcLayout();
    void paintBackground(QPainter& p);
    void paintTabs(QPainter& p);
    void paintCloseButton(int button, bool hot);
    [[nodiscard]] int textWidth(const QFont& font, const QString& text) const;

    std::vector<TabItem> tabs_;
    bool created_ = false;
    int width_ = 0;
    int height_ = 0;
    QString activeKey_;
    int left_ = 0;
    int top_ = 0;
    QFont tabFont_;
    QFont activeTabFont_;
    QFont arrowFont_;
    int scrollOffset_ = 0;
    int totalTabWidth_ = 0;
    bool moreRight_ = false;
    bool moreLeft_ = false;
    QImage closeIcons_[3];
    int lockCount_ = 0;
    QRect arrowRect_;
    QRect stripRect_;
    QRect closeRect_;
    bool closePressed_ = false;
    bool showClose_ = false;
    bool lastCloseState_ = false;
};

}  // namespace corvane
