/*
 * A frame over the company list that edits the GST status of one other company. `openFor` sets
 * every list to index -1 ("not set"), opens that company's database into
 * `session_.OtherCompanyDb`, fills the advocate list, shows the stored values and clears the
 * connection before showing the panel. `apply` reopens the same database from the folder kept in
 * the hidden `lblDbPath_`, writes `choices()` with `applyGstStatus`, and clears the connection on
 * success and on failure alike. `offer` maps stored text to a list item, and `chosen` maps index
 * -1 back to an unset value. A press on the title hides the panel without writing anything.
 */
#include "company/gststatuspanel.h"

#include "company/companylist.h"
#include "company/enterchain.h"
#include "company/windowparts.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

QComboBox* statusList(QWidget* parent, const char* name, const QStringList& items)
{
    auto* list = namedControl<QComboBox>(parent, name);
    list->addItems(items);
    // The placeholder shows only while the current index is -1; that is how a list displays "not
    // set".
    list->setPlaceholderText(GstStatusPanel::kNotSet);
    return list;
}

// Selects the item equal to `value`; a value none of the items has leaves the
// choice as it is.
void offer(QComboBox* list, const std::optional<QString>& value)
{
    if (!value)
        return;
    // The match is exact and case-sensitive, so "monthly" would not select "Monthly", and the list
    // would stay as `clearChoices` left it.
    const int index = list->findText(*value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        list->setCurrentIndex(index);
}

std::optional<QString> chosen(const QComboBox* list)
{
    // Index -1 means the list shows the placeholder and the value is unset; any other index gives
    // the item's text.
    if (list->currentIndex() < 0)
        return std::nullopt;
    return list->currentText();
}

}  // namespace

GstStatusPanel::GstStatusPanel(Session& session, QWidget* parent) : QFrame(parent), session_(session)
{
    setObjectName(QStringLiteral("fraCompanyAnother"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);

    // The title is one label made of 27 blanks, the text, 34 blanks and an X, so a press anywhere
    // on it hides the panel, not only a press on the X.
    title_ = new QLabel(QString(27, u' ') + QStringLiteral("Company GST Status") + QString(34, u' ') + u'X', this);
    title_->setObjectName(QStringLiteral("Label6"));
    title_->installEventFilter(this);
    lblCompanyName_ = namedControl<QLabel>(this, "lblCompanyName");
    lblDbPath_ = namedControl<QLabel>(this, "lblDbPath");
    // The hidden label keeps the company folder so that `apply` can reopen the same database.
    lblDbPath_->setVisible(false);

    cboReturnTime_ = statusList(this, "cboReturnTime", returnPeriodItems());
    cboAudit_ = statusList(this, "cboAudit", auditItems());
    cboAuditStatus_ = statusList(this, "cboAuditStatus", auditStatusItems());
    // The list starts with only the no-advocate item; `loadAdvocates` replaces its items for each
    // company.
    cboAdvocateName_ = statusList(this, "cboAdvocateName", {kNoAdvocate});
    cmdApply_ = new QPushButton(QStringLiteral("&Apply"), this);
    cmdApply_->setObjectName(QStringLiteral("cmdApply"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("GST Return  : "), cboReturnTime_);
    form->addRow(QStringLiteral("Audit / Non Audit : "), cboAudit_);
    form->addRow(QStringLiteral("Audit Status : "), cboAuditStatus_);
    form->addRow(QStringLiteral("Advocate Name : "), cboAdvocateName_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title_);
    layout->addWidget(lblCompanyName_);
    layout->addLayout(form);
    layout->addWidget(cmdApply_, 0, Qt::AlignRight);
    layout->addWidget(lblDbPath_);

    // Enter walks the lists down to Apply, and presses it there. Esc belongs
    // to the company list, which hides the panel first.
    auto* keys = new EnterChain(this);
    keys->chain({cboReturnTime_, cboAudit_, cboAuditStatus_, cboAdvocateName_, cmdApply_});
    keys->pressOnEnter(cmdApply_);
    connect(cmdApply_, &QPushButton::clicked, this, &GstStatusPanel::apply);
    // The panel stays hidden until `openFor` shows it.
    hide();
}

bool GstStatusPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == title_ && event->type() == QEvent::MouseButtonPress) {
        hide();  // closing by the title writes nothing
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void GstStatusPanel::clearChoices()
{
    // Index -1 on each list is the state that `chosen` reads as unset.
    for (QComboBox* list : {cboReturnTime_, cboAudit_, cboAuditStatus_, cboAdvocateName_})
        list->setCurrentIndex(-1);
}

void GstStatusPanel::openFor(const QString& companyName, const QString& folder)
{
    lblCompanyName_->setText(companyName);
    lblDbPath_->setText(folder);
    clearChoices();
    try {
        // A failed open returns before `show`, after the labels and lists have already been reset
        // for this company.
        session_.OtherCompanyDb = Database::open(companyDatabasePath(folder));
    } catch (const DbError& e) {
        QMessageBox::information(this, QString(), errorMessageText(e));
        return;
    }
    // The advocates must be loaded before `showStored`, so that the stored advocate can be looked
    // up among the items.
    loadAdvocates(*session_.OtherCompanyDb);
    try {
        if (const std::optional<GstStatus> stored = readGstStatus(*session_.OtherCompanyDb))
            showStored(*stored);
    } catch (const DbError&) {
        // a company row that cannot be read leaves every list "not set"
    }
    // The connection is cleared before the panel is shown, so the database is not held while the
    // panel waits for the user.
    session_.OtherCompanyDb.reset();
    show();
    raise();
    cboReturnTime_->setFocus(Qt::OtherFocusReason);
}

void GstStatusPanel::loadAdvocates(const Database& company)
{
    QStringList items;
    try {
        items = readAdvocateItems(company);
    } catch (const DbError& e) {
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), errorMessageText(e), QMessageBox::Ok, this);
        box.exec();
        // After the error the list still offers the no-advocate item, so the user can still choose
        // it.
        items = QStringList{kNoAdvocate};
    }
    cboAdvocateName_->clear();
    cboAdvocateName_->addItems(items);
    // Adding items to an empty combo box selects item 0; setting -1 returns the list to "not set".
    cboAdvocateName_->setCurrentIndex(-1);
}

void GstStatusPanel::showStored(const GstStatus& stored)
{
    // A stored advocate who is no longer among the names shows as no advocate.
    if (stored.advocate && cboAdvocateName_->findText(*stored.advocate, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        cboAdvocateName_->setCurrentIndex(0);
    else
        offer(cboAdvocateName_, stored.advocate);
    offer(cboReturnTime_, stored.returnPeriod);
    offer(cboAudit_, stored.audit);
    offer(cboAuditStatus_, stored.auditStatus);
}

GstStatus GstStatusPanel::choices() const
{
    return GstStatus{chosen(cboReturnTime_), chosen(cboAudit_), chosen(cboAuditStatus_), chosen(cboAdvocateName_)};
}

void GstStatusPanel::apply()
{
    try {
        // The folder comes from the hidden label that `openFor` filled, so Apply writes to the
        // company that was opened last. If the open throws, nothing is written.
        session_.OtherCompanyDb = Database::open(companyDatabasePath(lblDbPath_->text()));
        applyGstStatus(*session_.OtherCompanyDb, choices());
    } catch (const DbError& e) {
        // The connection is cleared on the failure path too, so no open database is left in the
        // session.
        session_.OtherCompanyDb.reset();
        QMessageBox::information(this, QString(), errorMessageText(e));
        return;  // the panel stays, with the choices that were not stored
    }
    session_.OtherCompanyDb.reset();
    QMessageBox::information(this, QString(), QStringLiteral("Company Status Update Successully"));
    // The panel is hidden only after a successful write.
    hide();
}

}  // namespace corvane
