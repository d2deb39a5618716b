#pragma once
// The home panel `frmCalender`: the read-only screen behind every other child
// window while a company is open. It shows the dealer's picture and contact
// lines, today's date page, a support strip of five buttons, and a status bar
// with the default printer, the last backup, the last entry, an online
// indicator, the newest update and, when the options ask for it, a scrolling
// line of receivables (receivables.h). Everything is read once, when the
// panel is made; afterwards only the update notice and the receivable line
// move, 10 twips to the left per tick of `Timer2`.
//
// Keys: Alt+W the diary, Alt+L the log book, F1 closes the company (without
// recording a logout time).
//
// The clock, the default printer and the online test come from a
// `HomePanelEnvironment`, so that a test can fix them.

#include "shell/homepanelfacts.h"
#include "shell/session.h"

#include <QDateTime>
#include <QPixmap>
#include <QWidget>

#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace corvane {

class WindowRegistry;

struct HomePanelEnvironment {
    std::function<QDateTime()> now;         ///< the current date and time
    std::function<QString()> printerName;   ///< the default printer's name, "" for none
    std::function<bool()> online;           ///< whether the machine is online
};

/// The real clock, the system's default printer and a connection attempt to
/// the installation's online-check address.
[[nodiscard]] HomePanelEnvironment systemHomePanelEnvironment(const Session& session);

class HomePanelWindow : public QWidget {
    Q_OBJECT
public:
    HomePanelWindow(Session& session, WindowRegistry& registry, HomePanelEnvironment environment,
                    QWidget* parent = nullptr);

    /// True while the two lines scroll (the timer is on and not paused).
    [[nodiscard]] bool scrolling() const;
    /// Pause or resume both lines, as a click on either does.
    void toggleScrolling();
    /// One tick of the scrolling timer.
    void scrollTick();
    /// Left edges of the two lines, in twips.
    [[nodiscard]] int updateLinkLeft() const { return updateLeft_; }
    [[nodiscard]] int outstandingLeft() const { return outstandingLeft_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void load();
    void loadDetails();
    void loadUpdateNotice();
    void setOnline(bool online);
    void placeControls();
    void fitToFrame();
    void expandStrip();
    void collapseStrip();
    void openDevelopAddress(bool liveChat);
    void closeCompany();
    void applyTimer();
    void placeLine(QLabel* label, int leftTwips);

    Session& session_;
    WindowRegistry& registry_;
    HomePanelEnvironment environment_;
    QPixmap background_;

    QLabel* calendar_ = nullptr;      ///< ImgCalender
    QLabel* day_ = nullptr;           ///< lblDay
    QLabel* date_ = nullptr;          ///< lblDate
    QLabel* month_ = nullptr;         ///< lblMonth
    QList<QLabel*> supportLabels_;    ///< lblDevelopBy, lblCompanyName, lblEmail, lblWebsite, lblMobile, lblTechnical
    QFrame* strip_ = nullptr;         ///< fraNavigation
    QLabel* panelText_ = nullptr;     ///< lblPanelText
    QList<QPushButton*> support_;     ///< cmdSupport 0 to 4
    QFrame* bar_ = nullptr;           ///< PicBar
    QLabel* outstanding_ = nullptr;   ///< lblOutstanding
    QFrame* internet_ = nullptr;      ///< ShapeInternet
    QLabel* update_ = nullptr;        ///< lblUpdate
    QLabel* printer_ = nullptr;       ///< lblPrinter
    QFrame* updateBar_ = nullptr;     ///< PicBarUpdate
    QLabel* updateLink_ = nullptr;    ///< lblUpdateLink
    QTimer* timer_ = nullptr;         ///< Timer2

    bool timerEnabled_ = true;
    int timerInterval_ = 5;  ///< 0 is paused
    int updateLeft_ = 0;       ///< twips
    int outstandingLeft_ = 0;  ///< twips
    int stripWidth_ = 215;     ///< twips
    bool fitting_ = false;
};

}  // namespace corvane
