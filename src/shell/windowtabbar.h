#pragma once
// The strip along the top of the main frame with one button per open child
// window, captioned with the window's caption. A click activates the window;
// the active window's button is highlighted. The bar follows the window area
// (windows opened, closed, re-captioned, activated) through its signals and
// events, rebuilding once after each burst of changes.
//
// Sizes are kept in twips (15 to a pixel) as the layout is given: the bar is
// 22000 twips wide and a button at most 2340, narrower when more windows are
// open (2200 for 10 windows, 1100 for 20).

#include <QPointer>
#include <QWidget>

#include <vector>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;

namespace corvane {

class WindowTabBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTwipsPerPixel = 15;
    static constexpr int kBarWidthTwips = 22000;
    static constexpr int kMaxTabWidthTwips = 2340;

    explicit WindowTabBar(QMdiArea* area, QWidget* parent = nullptr);

    /// The button width for `windowCount` open windows, in twips.
    [[nodiscard]] static int tabWidthTwips(int windowCount);

    /// The visible buttons, left to right.
    [[nodiscard]] std::vector<QPushButton*> visibleButtons() const;
    /// The button showing the highlight, or null.
    [[nodiscard]] QPushButton* highlightedButton() const;

    /// Rebuilds at once (normally done on the next turn of the event loop).
    void rebuild();

signals:
    /// One of the notification pictures was clicked (0 to 3).
    void notificationClicked(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scheduleRebuild();
    void highlight(QMdiSubWindow* active);
    void activate(int index);

    QMdiArea* area_;
    QWidget* strip_ = nullptr;  ///< bgTab
    std::vector<QPushButton*> buttons_;
    std::vector<QPointer<QMdiSubWindow>> windows_;  ///< the window behind each button
    bool rebuildPending_ = false;
};

}  // namespace corvane
