/*
 * A window placed at the top left that shows and edits the open company's freeze settings. The
 * constructor builds the controls and then calls `load`, which reads the settings with
 * `readFreezeSettings` and fills the date box, the three check boxes and the last-applied label.
 * `apply` asks for confirmation, collects the controls into a `FreezeSettings`, writes them with
 * `applyFreezeSettings` and reloads, so the label shows the new stamp. A database failure on
 * either path is shown in a message box and leaves the window open. The X label closes the window
 * through the event filter, and the window deletes itself on close.
 */
#include "company/freezedatawindow.h"

#include "company/enterchain.h"
#include "company/financialyear.h"
#include "company/windowparts.h"
#include "shell/windowplacement.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {
// The title is empty; all the text comes from `errorMessageText`.
void showError(QWidget* parent, const DbError& e)
{
    QMessageBox::information(parent, QString(), errorMessageText(e));
}
}  // namespace

FreezeDataWindow::FreezeDataWindow(Session& session, QWidget* parent) : QWidget(parent), session_(session)
{
    setObjectName(QStringLiteral("frmFreezeData"));
    setWindowTitle(QStringLiteral("Freeze Data Upto Date"));
    // Closing destroys the window, so no caller may keep a plain pointer to it after it closes.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* heading = headingLabel(this, QStringLiteral("FREEZE DATA"));
    lblClose_ = new QLabel(QStringLiteral("X"), this);
    lblClose_->setObjectName(QStringLiteral("lblClose"));
    dtpFreezeDate_ = boxDatePicker(this, "dtpFreezeDate");
    chkFreezeEntries_ = new QCheckBox(QStringLiteral("Freeze All Entries Upto Date"), this);
    chkFreezeEntries_->setObjectName(QStringLiteral("chkFreezeEntries"));
    chkFreezeAccounts_ = new QCheckBox(QStringLiteral("Freeze All Accounts Opening Balances"), this);
    chkFreezeAccounts_->setObjectName(QStringLiteral("chkFreezeAccounts"));
    chkFreezeItems_ = new QCheckBox(QStringLiteral("Freeze Item Opening Balances"), this);
    chkFreezeItems_->setObjectName(QStringLiteral("chkFreezeItems"));
    auto* warning = new QLabel(QStringLiteral("After Freezing the data You will not able to modify any transaction "
                                              "upto freeze date. So be sure before procedding"),
                               this);
    warning->setWordWrap(true);
    cmdApply_ = new QPushButton(QStringLiteral("&Apply"), this);
    cmdApply_->setObjectName(QStringLiteral("cmdApply"));
    lblLastApplied_ = new QLabel(this);
    lblLastApplied_->setObjectName(QStringLiteral("lblLastApplied"));

    auto* top = new QHBoxLayout;
    top->addWidget(heading);
    top->addStretch();
    top->addWidget(lblClose_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(dtpFreezeDate_);
    layout->addWidget(chkFreezeEntries_);
    layout->addWidget(chkFreezeAccounts_);
    layout->addWidget(chkFreezeItems_);
    layout->addWidget(warning);
    layout->addWidget(cmdApply_);
    layout->addWidget(lblLastApplied_);

    // The chain is parented to the window and dies with it. Only Apply is registered with it, so
    // Enter on Apply presses it.
    auto* keys = new EnterChain(this);
    keys->pressOnEnter(cmdApply_);
    // The X is a plain label, so a click on it reaches `close` only through this window's
    // `eventFilter`.
    lblClose_->installEventFilter(this);
    connect(cmdApply_, &QPushButton::clicked, this, &FreezeDataWindow::apply);

    // Placement happens before `load`, so the window is positioned even when `load` fails and
    // shows an error.
    placeAtTopLeft(this);
    load();
}

void FreezeDataWindow::load()
{
    try {
        // A missing row does not throw here, because `readFreezeSettings` returns defaults; only a
        // failed open or query ends in the catch.
        const FreezeSettings settings = readFreezeSettings(openCompanyDatabase(session_, QStringLiteral("reading FinancialYear")));
        // A freeze date that was never set shows as today instead of the date box's default.
        dtpFreezeDate_->setDate(settings.freezeDate.isValid() ? settings.freezeDate : QDate::currentDate());
        chkFreezeEntries_->setChecked(settings.entries);
        chkFreezeAccounts_->setChecked(settings.accountOpening);
        chkFreezeItems_->setChecked(settings.itemOpening);
        // `lastApplied` is empty when no stamp has been stored, and the label then ends with "On
        // ".
        lblLastApplied_->setText(QStringLiteral("Last Time Data Freezed By 1 On ") + settings.lastApplied);
    } catch (const DbError& e) {
        showError(this, e);
    }
}

void FreezeDataWindow::apply()
{
    // Any answer but Yes, including closing the question box, leaves the row untouched.
    if (QMessageBox::question(this, QString(), QStringLiteral("Are you sure to apply freeze data setting to this company"),
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    FreezeSettings settings;
    settings.entries = chkFreezeEntries_->isChecked();
    settings.accountOpening = chkFreezeAccounts_->isChecked();
    settings.itemOpening = chkFreezeItems_->isChecked();
    // `lastApplied` stays empty here; `applyFreezeSettings` writes its own stamp from the time it
    // is given.
    settings.freezeDate = dtpFreezeDate_->date();
    try {
        applyFreezeSettings(openCompanyDatabase(session_, QStringLiteral("updating FinancialYear")), settings,
                            QDateTime::currentDateTime());
    } catch (const DbError& e) {
        showError(this, e);
        // On failure there is no reload, so the controls keep the choices the user has not saved.
        return;
    }
    QMessageBox::information(this, QString(), QStringLiteral("Data Freeze Settings applied"));
    // The reload reads back what was stored, including the new stamp for `lblLastApplied_`.
    load();
}

bool FreezeDataWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only a mouse release on the X label closes the window. Returning true stops the label from
    // handling the event as well.
    if (watched == lblClose_ && event->type() == QEvent::MouseButtonRelease) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace corvane
