/*
 * Builds and runs the home panel that sits behind the shell's other windows. The constructor
 * creates every child widget, then fills each one once from the session's databases and the
 * injected environment. Positions are written in twips and converted to pixels by px.
 * placeControls lays everything out again on each show, on each resize and whenever the strip
 * changes width. A single timer moves the update link and the receivables line leftwards in twips,
 * wrapping each back to the right edge, and a click on either line pauses or resumes both. Mouse
 * moves over the navigation strip widen it and show its five buttons, and a move elsewhere on the
 * panel narrows it again.
 */
#include "shell/homepanelwindow.h"

#include "platform/installationsettings.h"
#include "shell/branding.h"
#include "shell/brandingpicture.h"
#include "shell/infobox.h"
#include "shell/namedlabel.h"
#include "shell/mainframe.h"
#include "shell/onlineprobe.h"
#include "shell/outsideprograms.h"
#include "shell/processes.h"
#include "shell/receivables.h"
#include "shell/shelldialogs.h"
#include "shell/sidepanel.h"
#include "shell/windowplacement.h"
#include "shell/windowregistry.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace corvane {

namespace {

// Positions and sizes of the panel's design are in twips, 15 to a pixel.
constexpr int kTwipsPerPixel = 15;
// Integer division truncates toward zero, so px(215) is 14, px(1570) is 104 and px(-30) is -2.
constexpr int px(int twips) { return twips / kTwipsPerPixel; }

// Strip widths in twips: collapsed (14 px) leaves room only for the vertical caption, while
// expanded (121 px) fits the 1400-twip buttons plus the caption beside them.
constexpr int kCollapsedStrip = 215;
constexpr int kExpandedStrip = 1815;
constexpr int kStep = 10;  // twips per tick
const QColor kPanelBack(0xC0, 0xC0, 0xC0);
const QColor kOutstandingBack(0, 64, 128);

// A child widget paints no background of its own unless autoFillBackground is set, so setting the
// palette colour alone would not show.
void fill(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace

// The program folder is copied into the online lambda, so the returned environment keeps no
// reference to the session; the settings file is read again on each call to online.
HomePanelEnvironment systemHomePanelEnvironment(const Session& session)
{
    const QString folder = session.ProgramFolder;
    return {
        [] { return QDateTime::currentDateTime(); },
        [] {
            // With no default printer the name is empty.
            const auto printer = GetDefaultPrinter();
            return printer ? printer->printerName() : QString();
        },
        [folder] { return probeOnline(InstallationSettings(folder).onlineCheckAddress()); },
    };
}

// buildControls must run before load, because load writes into the labels that buildControls
// creates.
HomePanelWindow::HomePanelWindow(Session& session, WindowRegistry& registry, HomePanelEnvironment environment,
                                 QWidget* parent)
    : QWidget(parent), session_(session), registry_(registry), environment_(std::move(environment))
{
    setObjectName(QStringLiteral("frmCalender"));
    placeAtTopLeft(this);
    // The title is the executable's file name without its last suffix.
    setWindowTitle(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    buildControls();
    load();
}

void HomePanelWindow::buildControls()
{
    calendar_ = namedLabel(QStringLiteral("ImgCalender"), QString(), this);
    calendar_->setFrameShape(QFrame::Box);
    fill(calendar_, Qt::white);
    day_ = namedLabel(QStringLiteral("lblDay"), QString(), this);
    date_ = namedLabel(QStringLiteral("lblDate"), QString(), this);
    month_ = namedLabel(QStringLiteral("lblMonth"), QString(), this);
    QFont big = date_->font();
    // The day number is drawn bold, at three times the label font's point size.
    big.setPointSize(big.pointSize() * 3);
    big.setBold(true);
    date_->setFont(big);
    for (QLabel* label : {day_, date_, month_})
        label->setAlignment(Qt::AlignCenter);

    // The order matters: loadDetails fills indexes 1 to 4 by position, while indexes 0 and 5 keep
    // their fixed captions.
    const std::pair<const char*, const char*> support[] = {
        {"lblDevelopBy", "Developed By :"}, {"lblCompanyName", ""}, {"lblEmail", ""},
        {"lblWebsite", ""},                 {"lblMobile", ""},      {"lblTechnical", "For Technical Support :"},
    };
    for (const auto& [name, text] : support)
        supportLabels_ << namedLabel(QString::fromLatin1(name), QString::fromLatin1(text), this);

    strip_ = new QFrame(this);
    strip_->setObjectName(QStringLiteral("fraNavigation"));
    strip_->setMouseTracking(true);
    // The strip and its caption are both filtered, so a move over either one reaches eventFilter,
    // which can expand the strip.
    strip_->installEventFilter(this);
    fill(strip_, QColor(0, 64, 128));
    // One letter per line gives a vertical caption narrow enough for the collapsed strip.
    panelText_ = namedLabel(QStringLiteral("lblPanelText"), QStringLiteral("S\nU\nP\nP\nO\nR\nT"), strip_);
    panelText_->setStyleSheet(QStringLiteral("color: white;"));
    panelText_->setMouseTracking(true);
    panelText_->installEventFilter(this);
    const char* const captions[] = {"Website", "Contact Us", "Live Chat", "Feedback", "Social Media"};
    for (int i = 0; i < 5; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(captions[i]), strip_);
        button->setObjectName(QStringLiteral("cmdSupport"));
        // The buttons are hidden until expandStrip shows them; the index property carries each
        // button's position in support_.
        button->setProperty("index", i);
        button->hide();
        support_ << button;
        // Button 0 opens the developer record's website address and button 2 its live-chat
        // address. Button 3 opens the feedback rating window.
        connect(button, &QPushButton::clicked, this, [this, i] {
            if (i == 0 || i == 2)
                openDevelopAddress(i == 2);
            else if (i == 3)
                registry_.open(QStringLiteral("frmFeedbackRating"));
        });
    }

    updateBar_ = new QFrame(this);
    updateBar_->setObjectName(QStringLiteral("PicBarUpdate"));
    fill(updateBar_, QColor(255, 255, 192));
    // The link starts with a built-in version text, which loadUpdateNotice replaces when a notice
    // is found.
    updateLink_ = namedLabel(QStringLiteral("lblUpdateLink"),
                            updateLinkText(QStringLiteral("181001")), updateBar_);
    // Filtered so that a press on the link pauses or resumes scrolling.
    updateLink_->installEventFilter(this);

    bar_ = new QFrame(this);
    bar_->setObjectName(QStringLiteral("PicBar"));
    fill(bar_, QColor(0xE0, 0xE0, 0xE0));
    printer_ = namedLabel(QStringLiteral("lblPrinter"), QStringLiteral("Default Printer : "), bar_);
    internet_ = new QFrame(bar_);
    internet_->setObjectName(QStringLiteral("ShapeInternet"));
    internet_->setFrameShape(QFrame::Box);
    update_ = namedLabel(QStringLiteral("lblUpdate"), QStringLiteral("Update Dt : 25-08-2018 (#181001)"), bar_);
    outstanding_ = namedLabel(QStringLiteral("lblOutstanding"), QString(), bar_);
    fill(outstanding_, kOutstandingBack);
    outstanding_->setStyleSheet(QStringLiteral("color: white;"));
    outstanding_->installEventFilter(this);

    // The timer is not started here; applyTimer at the end of load decides whether it runs.
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer2"));
    connect(timer_, &QTimer::timeout, this, &HomePanelWindow::scrollTick);
}

void HomePanelWindow::load()
{
    bool receivablesOn = false;
    // With no company database, or on a database error, the receivables line stays off.
    try {
        if (session_.CompanyDb)
            receivablesOn = readReceivablesSwitch(*session_.CompanyDb);
    } catch (const DbError&) {
    }

    const BrandingPictureResult picture = TestLoadPicture(session_.PackageDb.get(), QStringLiteral("MainPicture"));
    // A failing picture table is reported in a box but does not stop loading. A picture that
    // simply did not load leaves the plain grey background.
    if (picture.tableFailed) {
        QMessageBox box(QMessageBox::NoIcon, QString(), QStringLiteral("Error ") + picture.errorDescription,
                        QMessageBox::Ok, this);
        box.exec();
    } else if (picture.loaded) {
        background_ = picture.picture;
    }

    const QDateTime now = environment_.now();
    const QDate today = now.date();
    // The C locale keeps day and month names in English whatever the system locale is; "dd" always
    // gives two digits, such as 07.
    const QLocale c = QLocale::c();
    day_->setText(c.toString(today, QStringLiteral("dddd")));
    date_->setText(c.toString(today, QStringLiteral("dd")));
    month_->setText(c.toString(today, QStringLiteral("MMMM")) + u'-' + c.toString(today, QStringLiteral("yyyy")));

    // Both reads are optional: with no database, or on an error, the status line is built without
    // that fact.
    std::optional<LatestVoucher> entry;
    try {
        if (session_.CompanyDb)
            entry = readLatestVoucher(*session_.CompanyDb);
    } catch (const DbError&) {
    }
    std::optional<QDateTime> backup;
    try {
        if (session_.CompanyListDb)
            backup = readLastBackup(*session_.CompanyListDb);
    } catch (const DbError&) {
    }
    loadDetails();
    setOnline(environment_.online());
    printer_->setText(homeStatusLine(environment_.printerName(), backup, today, entry));
    loadUpdateNotice();

    // With receivables off, the line is hidden and timerEnabled_ is cleared, so applyTimer stops
    // the timer and neither line scrolls.
    if (!receivablesOn) {
        outstanding_->hide();
        timerEnabled_ = false;
    } else {
        outstanding_->show();
        if (session_.CompanyDb) {
            const ReceivableText built = LoadReceivable(*session_.CompanyDb);
            // An error text is shown, yet whatever text came back is still put on the line.
            if (built.error)
                showInformation(this, *built.error);
            outstanding_->setText(built.text);
        }
    }
    // The labels are sized to their text here because scrollTick uses their widths to tell when a
    // line has left the panel.
    outstanding_->adjustSize();
    updateLink_->adjustSize();
    // collapseStrip also runs placeControls, which gives a first layout even before the panel is
    // shown.
    collapseStrip();
    applyTimer();
}

void HomePanelWindow::loadDetails()
{
    std::optional<Develop> row;
    try {
        // On an error, or when no row exists, the labels stay as built: empty texts with every
        // part visible.
        row = readDevelop(session_.PackageDb.get());
    } catch (const DbError&) {
        return;
    }
    if (!row)
        return;
    supportLabels_[1]->setText(row->Company);
    supportLabels_[2]->setText(row->email);
    supportLabels_[3]->setText(row->Website);
    supportLabels_[4]->setText(row->mobile);
    // An empty flag or "N" shows the date page. Any other value hides the calendar box and its
    // three labels.
    const bool showDate = row->OT7.isEmpty() || row->OT7 == QLatin1String("N");
    for (QWidget* w : {static_cast<QWidget*>(calendar_), static_cast<QWidget*>(day_), static_cast<QWidget*>(date_),
                       static_cast<QWidget*>(month_)})
        w->setVisible(showDate);
    // The same rule applies to OT8, which shows or hides all six support lines together.
    const bool showSupport = row->OT8.isEmpty() || row->OT8 == QLatin1String("N");
    for (QLabel* label : supportLabels_)
        label->setVisible(showSupport);
}

void HomePanelWindow::loadUpdateNotice()
{
    std::optional<UpdateNotice> notice;
    try {
        if (session_.InfoDb)
            notice = readUpdateNotice(*session_.InfoDb);
    } catch (const DbError&) {
        return;
    }
    if (!notice)
        return;
    update_->setText(updateDateText(*notice));
    updateLink_->setText(updateLinkText(notice->version));
    // The yellow bar with the link shows only when the notice's version is newer than this build's
    // stamp.
    updateBar_->setVisible(updateIsNewer(notice->version, session_.BuildStamp));
}

void HomePanelWindow::setOnline(bool online)
{
    // Yellow means online and red means offline; the "online" property carries the same state as
    // the colour.
    fill(internet_, online ? QColor(255, 255, 0) : QColor(255, 0, 0));
    internet_->setProperty("online", online);
}

bool HomePanelWindow::scrolling() const
{
    // A paused interval (0) and disabled receivables both leave the timer stopped, so either one
    // makes this false.
    return timer_->isActive();
}

void HomePanelWindow::applyTimer()
{
    // Starts or restarts the timer with the current interval. The first run uses the starting 5 ms
    // until a toggle changes it.
    if (timerEnabled_ && timerInterval_ > 0) {
        timer_->start(timerInterval_);
    } else {
        timer_->stop();
    }
}

void HomePanelWindow::toggleScrolling()
{
    // As the original's Interval switch: 0 (paused) becomes 10 ms, anything else 0.
    timerInterval_ = timerInterval_ == 0 ? 10 : 0;
    // The first click therefore pauses the starting 5 ms interval, and the next click resumes at
    // 10 ms. A resumed interval runs only if load left timerEnabled_ set.
    applyTimer();
}

void HomePanelWindow::scrollTick()
{
    // Positions are kept in twips so that each tick moves exactly kStep; pixels are derived only
    // when a line is placed.
    const int panelWidth = width() * kTwipsPerPixel;
    for (auto [label, left] : {std::pair{updateLink_, &updateLeft_}, std::pair{outstanding_, &outstandingLeft_}}) {
        // A line wraps once its right edge reaches the panel's left edge. On an 800-px panel, a
        // 100-px label at -1500 twips jumps to 12000, then steps to 11990, which is pixel 799.
        if (*left + label->width() * kTwipsPerPixel <= 0)
            *left = panelWidth;
        *left -= kStep;
        placeLine(label, *left);
    }
}

void HomePanelWindow::placeLine(QLabel* label, int leftTwips)
{
    // Only x changes. The division truncates toward zero, so -10 twips still lands on pixel 0.
    label->move(leftTwips / kTwipsPerPixel, label->y());
}

void HomePanelWindow::expandStrip()
{
    stripWidth_ = kExpandedStrip;
    for (QPushButton* button : support_)
        button->show();
    // The layout must be redone because both the strip's width and the caption's position depend
    // on stripWidth_.
    placeControls();
}

void HomePanelWindow::collapseStrip()
{
    stripWidth_ = kCollapsedStrip;
    for (QPushButton* button : support_)
        button->hide();
    placeControls();
}

void HomePanelWindow::placeControls()
{
    const int w = width();
    const int h = height();
    // The calendar's right edge stays 80 px inside the panel's right edge: w - 240 + 160.
    calendar_->setGeometry(w - px(3600), px(600), px(2400), px(2400));
    day_->setGeometry(calendar_->x(), calendar_->y() + px(150), calendar_->width(), px(400));
    date_->setGeometry(calendar_->x(), calendar_->y() + px(700), calendar_->width(), px(1000));
    month_->setGeometry(calendar_->x(), calendar_->y() + px(1800), calendar_->width(), px(400));
    int y = px(600);
    // The six support lines stack from 40 px down in 22-px steps, each 20 px tall.
    for (QLabel* label : supportLabels_) {
        label->setGeometry(px(600), y, px(6000), px(300));
        y += px(330);
    }

    // The strip is 153 px tall, enough for five 420-twip button rows plus margins.
    strip_->setGeometry(0, px(3600), px(stripWidth_), px(5 * 420 + 200));
    // Collapsed, the caption sits at -2 px against the strip's left edge; expanded, it moves to
    // 104 px, right of the buttons.
    panelText_->setGeometry(px(stripWidth_ == kCollapsedStrip ? -30 : 1570), 0, px(240), strip_->height());
    for (int i = 0; i < support_.size(); ++i)
        support_[i]->setGeometry(px(100), px(100 + i * 420), px(1400), px(380));

    // The status bar's parts stand where the main frame's width puts them
    // (the panel is narrower by the side panel's room), so the status line
    // keeps the room up to the online indicator; the update date moves left
    // only as far as it needs to stay whole inside the panel.
    const auto* frame = qobject_cast<const MainFrame*>(window());
    const int frameWidth = frame != nullptr ? frame->width() : w;
    const int barHeight = px(660);
    bar_->setGeometry(0, h - barHeight, qMax(w, frameWidth - px(500)), barHeight);
    // Example: a 1000-px frame and a 960-px panel with a 300-px update hint give min(617, 656) =
    // 617 px. internetLeft is then 617 - 17 = 600 px, and the printer line is 594 px wide.
    const int updateLeft = qMax(0, qMin(frameWidth - px(5750), w - update_->sizeHint().width() - px(60)));
    const int internetLeft = qMax(0, updateLeft - (px(6000) - px(5750)));
    printer_->setGeometry(px(20), 0, qMax(0, internetLeft - px(100)), px(330));
    internet_->setGeometry(internetLeft, px(60), px(200), px(200));
    update_->setGeometry(updateLeft, 0, px(5700), px(330));
    // The scrolling lines keep their current twip offsets, so a new layout does not restart them.
    outstanding_->move(outstandingLeft_ / kTwipsPerPixel, px(330));
    // The update bar sits just above the status bar and is 2200 twips narrower than the panel.
    updateBar_->setGeometry(0, h - barHeight - px(320), qMax(0, w - px(2200)), px(320));
    updateLink_->move(updateLeft_ / kTwipsPerPixel, 0);
}

void HomePanelWindow::fitToFrame()
{
    // The panel fills the frame's window area but for the side panel.
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    auto* frame = qobject_cast<MainFrame*>(window());
    if (sub == nullptr || frame == nullptr || fitting_)
        return;
    // Resizing the sub-window resizes this panel, which can call back here through resizeEvent;
    // fitting_ stops that nested call.
    fitting_ = true;
    const bool sidePanel = frame->sidePanel() != nullptr && frame->sidePanel()->isVisible();
    // Example: with the side panel shown, a 1200-px frame gives a width of 1022 px, since 2670
    // twips is 178 px. Without the side panel the width is 1180 px, and the height is always 90 px
    // less than the frame's.
    const int width = frame->width() - px(sidePanel ? 2670 : 300);
    const int height = frame->height() - px(1350);
    // The sub-window is resized only when its size differs, which avoids needless resize events.
    if (sub->size() != QSize(width, height))
        sub->resize(width, height);
    fitting_ = false;
}

void HomePanelWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Each show or resize refits the sub-window to the frame, then lays the controls out for the
    // panel's current size.
    fitToFrame();
    placeControls();
}

void HomePanelWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitToFrame();
    placeControls();
}

void HomePanelWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kPanelBack);
    // The picture is drawn unscaled from the top-left corner, and any area it does not cover stays
    // grey.
    if (!background_.isNull())
        painter.drawPixmap(0, 0, background_);
}

void HomePanelWindow::keyPressEvent(QKeyEvent* event)
{
    // The modifiers must match exactly, so Alt+Shift+W or Ctrl+F1 fall through to the base
    // handler.
    if (event->modifiers() == Qt::AltModifier && event->key() == Qt::Key_W) {
        registry_.open(QStringLiteral("frmWriteDiary"));
        return;
    }
    if (event->modifiers() == Qt::AltModifier && event->key() == Qt::Key_L) {
        registry_.open(QStringLiteral("frmLogBook"));
        return;
    }
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_F1) {
        closeCompany();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HomePanelWindow::closeCompany()
{
    // Close Company without the logout time: the failing step ends it quietly.
    try {
        // The steps run in order: end the named process, open the auto-backup window, then call
        // Disale on the main frame. An exception from any step skips the steps after it.
        KillProcessByName(QStringLiteral("Quentrel.exe"));
        registry_.open(QStringLiteral("frmAutoBackup"));
        if (auto* frame = qobject_cast<MainFrame*>(window()))
            frame->Disale();
    } catch (const std::exception&) {
    }
}

// The strip collapses only when it is expanded and the point lies outside its rectangle. Both the
// point and strip_->geometry() are in panel coordinates.
void HomePanelWindow::mouseMoveEvent(QMouseEvent* event)
{
    // Moves over the strip reach the panel too, once the strip passed them on.
    if (stripWidth_ > kCollapsedStrip && !strip_->geometry().contains(event->position().toPoint()))
        collapseStrip();
    QWidget::mouseMoveEvent(event);
}

bool HomePanelWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        // The caption expands only a collapsed strip. A move over the strip itself always calls
        // expandStrip, which repeats the same layout when the strip is already wide.
        if (watched == strip_ || (watched == panelText_ && stripWidth_ == kCollapsedStrip))
            expandStrip();
    } else if (event->type() == QEvent::MouseButtonPress && (watched == outstanding_ || watched == updateLink_)) {
        // A press on either scrolling line toggles both lines, since they share one timer.
        toggleScrolling();
    }
    // Nothing is consumed here, so the watched widgets still receive every event.
    return QWidget::eventFilter(watched, event);
}

void HomePanelWindow::openDevelopAddress(bool liveChat)
{
    try {
        // The record is read again on each click, so a changed address takes effect without
        // reopening the panel.
        const std::optional<Develop> row = readDevelop(session_.PackageDb.get());
        const QString address = row ? (liveChat ? row->OM3 : row->OM2) : QString();
        // Nothing opens for an empty or non-web address, and a database error is shown in an
        // information box.
        if (address.isEmpty())
            return;
        if (isWebAddress(address))
            QDesktopServices::openUrl(QUrl(address.trimmed()));
    } catch (const DbError& e) {
        showInformation(this, errorMessageText(e));
    }
}

}  // namespace corvane
