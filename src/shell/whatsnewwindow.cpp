/*
 * Builds the what's-new window: a period box and a day picker above a three-column grid, filled
 * from the feed's cache in DBInfo.mdb. The constructor lays out the controls, sets the period to
 * its first entry and the day to today, prepares the grid and lists once. Refresh fetches the feed
 * through refreshWhatsNew and lists again only when releases were stored. loadList reads the
 * period from the combo box's current text and the day from the date edit, so both must be set
 * before it runs. The window is centred in the window area on its first show and closes on Esc.
 */
#include "shell/whatsnewwindow.h"

#include "controls/gridview.h"
#include "platform/installationsettings.h"
#include "shell/infobox.h"
#include "shell/namedlabel.h"
#include "shell/whatsnewfeed.h"
#include "shell/windowplacement.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace corvane {

namespace {
// Back colour given to each notes row.
constexpr OleColor kWhite = 0xFFFFFF;
}  // namespace

WhatsNewWindow::WhatsNewWindow(Session& session, QWidget* parent) : QWidget(parent), session_(session)
{
    setObjectName(QStringLiteral("frmVideos"));
    setWindowTitle(QStringLiteral("   See Whats New Updates"));

    period_ = new QComboBox(this);
    period_->setObjectName(QStringLiteral("cboDays"));
    // loadList maps the current text back with updatePeriodFromText, so the items must be exactly
    // these texts; any other text would list as "All Updates".
    period_->addItems(updatePeriodTexts());
    day_ = new QDateEdit(this);
    day_->setObjectName(QStringLiteral("dtpDate"));
    day_->setCalendarPopup(true);
    day_->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));

    view_ = new GridView(this);
    view_->setObjectName(QStringLiteral("Grid"));
    view_->InitProperties();
    // Every row and column goes through this model, which grid() also hands out.
    grid_ = view_->model();

    auto* refresh = new QPushButton(QStringLiteral("&Refresh"), this);
    refresh->setObjectName(QStringLiteral("cmdRefresh"));
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("cmdclose"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(namedLabel(QStringLiteral("Label11"), QStringLiteral("All Updates Release List"), this), 0, 0);
    auto* search = new QHBoxLayout;
    search->addStretch();
    search->addWidget(namedLabel(QStringLiteral("Label5"), QStringLiteral("Search : "), this));
    search->addWidget(period_);
    search->addWidget(day_);
    search->addWidget(refresh);
    layout->addLayout(search, 0, 1);
    layout->addWidget(view_, 1, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons, 2, 0, 1, 2);
    resize(640, 480);

    connect(refresh, &QPushButton::clicked, this, &WhatsNewWindow::refresh);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    // Period and day are set before loadList because it reads both: the first list is "All
    // Updates" ending today.
    period_->setCurrentIndex(0);
    day_->setDate(QDate::currentDate());
    prepareGrid();
    loadList();
}

void WhatsNewWindow::prepareGrid()
{
    // Column 0 has width 0, so it carries the release id without showing it; column 1 is the
    // version and column 2 the title or notes.
    grid_->AddColumn(QStringLiteral("ID"), 0, 4, 0, QString(), QString(), 4);
    grid_->AddColumn(QStringLiteral("Version"), 1200, 4, 0, QString(), QString(), 4);
    grid_->AddColumn(QString(), 6500, 4, 0, QString(), QString(), 4, true);
    grid_->setRedraw(true);
    view_->setThemeStyle(5);
    view_->setGridLines(0);
    grid_->setAllowWordWrap(true);
    grid_->setCacheIncrement(50);
    grid_->setMinRowHeight(30);
    grid_->setMinVerticalOffset(4);
    grid_->setColumnHeaders(false);
    grid_->ColForceFit();
}

void WhatsNewWindow::loadList()
{
    // Without an open DBInfo.mdb the list is left as it is and nothing is shown; refresh reports
    // the same case instead.
    if (!session_.InfoDb)
        return;
    std::vector<Release> releases;
    try {
        releases = WhatsNewCache(*session_.InfoDb)
                       .releases(updatePeriodFromText(period_->currentText()), day_->date());
    } catch (const DbError& e) {
        // Returning before Clear keeps the rows already listed when the cache cannot be read.
        showInformation(this, errorMessageText(e));
        return;
    }
    grid_->Clear();
    // Redraw stays off while rows are added and comes back on, with Refresh, only after the last
    // one.
    grid_->setRedraw(false);
    for (const Release& release : releases) {
        // Release "41" with notes gives two rows, both keyed "41": a bold one with version and
        // title, then a white one with the notes in column 2.
        const int row = grid_->AddRow(release.releaseid);
        grid_->setRowFontBold(row, true);
        grid_->setCellText(row, 1, release.version);
        grid_->setCellText(row, 2, release.title);
        // A release with empty notes gets its bold row only.
        if (!release.whatsnew.isEmpty()) {
            const int notes = grid_->AddRow(release.releaseid);
            grid_->setRowBackColor(notes, kWhite);
            grid_->setCellText(notes, 2, release.whatsnew);
        }
    }
    grid_->setRedraw(true);
    grid_->Refresh();
    grid_->ColForceFit();
}

void WhatsNewWindow::refresh()
{
    if (!session_.InfoDb) {
        showInformation(this, errorMessageText(0, QStringLiteral("DBInfo.mdb is not open")));
        return;
    }
    // The address comes from the installation's settings in the program folder; an address that is
    // not http or https gives an empty URL, which is passed on as it is.
    const QUrl url = whatsNewFeedUrl(InstallationSettings(session_.ProgramFolder).whatsNewServiceAddress());
    // Blocks for up to the default 30000 ms while events go on being handled.
    const FeedRefresh result = refreshWhatsNew(*session_.InfoDb, url);
    switch (result.outcome) {
    case FeedRefresh::Outcome::Stored:
        loadList();
        break;
    case FeedRefresh::Outcome::NothingNew:
        // A "null" reply changes neither cache nor list and shows nothing.
        break;
    case FeedRefresh::Outcome::Failed:
        // The list keeps what it shows; the message carries the HTTP status or network error
        // number with its text.
        showInformation(this, errorMessageText(result.errorNumber, result.error));
        break;
    }
}

void WhatsNewWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // placed_ limits the centring to the first show, so a window the user has moved keeps its
    // place when shown again.
    if (!placed_) {
        placed_ = true;
        centreInWindowArea(this);
    }
}

void WhatsNewWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc closes the window; every other key goes on to QWidget.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace corvane
