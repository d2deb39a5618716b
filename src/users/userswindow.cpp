/*
 * Builds and drives the users window: the constructor lays out the user list and the edit form,
 * wires the signals, then fills the positions, the list and the button rights in that order.
 * Position choices, rows and every write go through UserStore on the session's company database,
 * and each database error is shown as a message box. The caption of cmdAdd_ decides what save
 * does, while the hidden txtUserID_ carries the id of the loaded or just added user to save and
 * deleteUser. A double click loads a user through loadSelected, which needs the position combo
 * filled first.
 */
#include "users/userswindow.h"

#include "company/enterchain.h"
#include "controls/button.h"
#include "shell/infobox.h"
#include "shell/windowplacement.h"
#include "users/windowparts.h"
#include "users/rightsmatrix.h"
#include "users/userstore.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace corvane {
// The window keeps a reference to `session`, so the session must outlive it.
UsersWindow::UsersWindow(Session& session, QWidget* parent) : QWidget(parent), session_(session)
{
    setObjectName(QStringLiteral("frmUsers"));
    setWindowTitle(QStringLiteral("User's Information"));
    // Closing the window, including through the Close button, also deletes it.
    setAttribute(Qt::WA_DeleteOnClose);

    fraUserList_ = new QGroupBox(QStringLiteral("User's List"), this);
    fraUserList_->setObjectName(QStringLiteral("fraUserList"));
    txtSearch_ = new QLineEdit(fraUserList_);
    txtSearch_->setObjectName(QStringLiteral("txtSearch"));
    lv1_ = new QTreeWidget(fraUserList_);
    lv1_->setObjectName(QStringLiteral("Lv1"));
    lv1_->setRootIsDecorated(false);
    // Column 0 holds the UserID that loadSelected reads back; column 1 is only a running number.
    lv1_->setHeaderLabels({QStringLiteral("ID"), QStringLiteral("S.N"), QStringLiteral("User Name"), QStringLiteral("Position")});
    // "ID" holds the user's number unseen: the header's minimum section size
    // would keep a zero-width column visible, so it is hidden outright.
    lv1_->hideColumn(0);
    lv1_->setColumnWidth(1, 40);
    lv1_->setColumnWidth(2, 160);
    // The minimum is 320 pixels: the two set widths plus 120.
    lv1_->setMinimumWidth(40 + 160 + 120);
    // Bands of white and &HF3F3ED behind the rows.
    lv1_->setAlternatingRowColors(true);
    // The palette is copied, changed and set back, so the list's other colours stay as they were.
    QPalette stripes = lv1_->palette();
    stripes.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xFF));
    stripes.setColor(QPalette::AlternateBase, QColor(0xED, 0xF3, 0xF3));
    lv1_->setPalette(stripes);
    lblCount_ = new QLabel(fraUserList_);
    lblCount_->setObjectName(QStringLiteral("lblCount"));
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(QStringLiteral("User Name : "), fraUserList_));
    searchRow->addWidget(txtSearch_, 1);
    auto* listLayout = new QVBoxLayout(fraUserList_);
    listLayout->addLayout(searchRow);
    listLayout->addWidget(lv1_, 1);
    listLayout->addWidget(lblCount_);

    fraUser_ = new QGroupBox(this);
    fraUser_->setObjectName(QStringLiteral("fraUser"));
    auto* lblHeader = new QLabel(QStringLiteral("User's Information"), fraUser_);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    // The id box is parented to the window rather than the form, so enabling or disabling fraUser_
    // does not touch it; it stays hidden and is only read and written in code.
    txtUserID_ = new QLineEdit(this);
    txtUserID_->setObjectName(QStringLiteral("txtUserID"));
    txtUserID_->hide();
    txtUserName_ = new QLineEdit(fraUser_);
    txtUserName_->setObjectName(QStringLiteral("txtUserName"));
    cboPosition_ = new QComboBox(fraUser_);
    cboPosition_->setObjectName(QStringLiteral("cboPosition"));
    txtPassword_ = new QLineEdit(fraUser_);
    txtPassword_->setObjectName(QStringLiteral("txtPassword"));
    txtPassword_->setEchoMode(QLineEdit::Password);
    // The echo mode hides the text, and maskWithStars sets the mask character.
    maskWithStars(txtPassword_);
    lblShow_ = new QLabel(QStringLiteral("Show Password"), fraUser_);
    lblShow_->setObjectName(QStringLiteral("lblShow"));
    auto* form = new QFormLayout(fraUser_);
    form->addRow(lblHeader);
    form->addRow(QStringLiteral("User Name:"), txtUserName_);
    form->addRow(QStringLiteral("Position:"), cboPosition_);
    form->addRow(QStringLiteral("Password:"), txtPassword_);
    form->addRow(QString(), lblShow_);

    cmdAdd_ = commandButton(this, "cmdAdd", "&New");
    cmdDelete_ = commandButton(this, "cmdDelete", "De&lete");
    cmdClose_ = commandButton(this, "cmdClose", "&Close");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (Button* button : {cmdAdd_, cmdDelete_, cmdClose_})
        buttons->addWidget(button);

    auto* right = new QVBoxLayout;
    right->addWidget(fraUser_);
    right->addLayout(buttons);
    right->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(fraUserList_, 1);
    layout->addLayout(right);

    auto* keys = new EnterChain(this);
    keys->chain({txtUserName_, cboPosition_, txtPassword_, cmdAdd_});
    // The label's release and the password box's focus are handled in eventFilter to show or
    // re-mask the password.
    lblShow_->installEventFilter(this);
    txtPassword_->installEventFilter(this);
    // Each edit of the search text reloads the whole list with the new prefix.
    connect(txtSearch_, &QLineEdit::textChanged, this, &UsersWindow::lv1Load);
    connect(cmdAdd_, &Button::Click, this, &UsersWindow::save);
    connect(cmdDelete_, &Button::Click, this, &UsersWindow::deleteUser);
    connect(cmdClose_, &Button::Click, this, &QWidget::close);
    connect(lv1_, &QTreeWidget::itemDoubleClicked, this, &UsersWindow::loadSelected);

    // The form stays disabled until New is pressed, a user is loaded, or a delete has run.
    fraUser_->setEnabled(false);
    placeAtTopLeft(this);
    // Positions are loaded before anything else because loadSelected looks up a user's position in
    // this combo; the rights check runs last so it has the final say on the New button.
    loadAllPosition();
    lv1Load();
    getUserPositionAdd();
}

// Rebuilds the position combo; when the query throws, the combo keeps whatever was added before
// the error.
void UsersWindow::loadAllPosition()
{
    cboPosition_->clear();
    try {
        for (const QString& name : UserStore(*session_.CompanyDb).positionChoices(session_.LoginUserPosition))
            cboPosition_->addItem(name);
    } catch (const DbError& e) {
        showInformation(this, errorMessageText(e));
    }
    // An empty combo gets index -1 (no selection), so a save then passes an empty position.
    cboPosition_->setCurrentIndex(cboPosition_->count() > 0 ? 0 : -1);
}

// Rebuilds the list from scratch. For example, three users matching the prefix get S.N 1, 2 and 3,
// whatever their ids.
void UsersWindow::lv1Load()
{
    lv1_->clear();
    try {
        int serial = 0;
        for (const UserRow& user : UserStore(*session_.CompanyDb).list(txtSearch_->text())) {
            auto* item = new QTreeWidgetItem(lv1_);
            item->setText(0, QString::number(user.id));
            item->setText(1, QString::number(++serial));
            item->setText(2, user.name);
            item->setText(3, user.position);
        }
    } catch (const DbError& e) {
        showInformation(this, errorMessageText(e));
    }
    // The count is taken from the rows actually added, so after a failed query it shows only those
    // added before the error.
    lblCount_->setText(QStringLiteral("#Count : ") + QString::number(lv1_->topLevelItemCount()));
}

void UsersWindow::getUserPositionAdd()
{
    try {
        // With no "User" rights row for the login position, New keeps its current visibility; with
        // one, it shows only when the row's add flag is exactly "Y".
        if (const auto row = findRightsRow(*session_.CompanyDb, QStringLiteral("User"), session_.LoginUserPosition))
            cmdAdd_->setVisible(row->add == QLatin1String("Y"));
    } catch (const DbError& e) {
        showInformation(this, errorMessageText(e));
    }
    lblShow_->setVisible(session_.LoginUserPosition == kSuperUser);
}

// With a rights row, a modify flag of "Y" turns cmdAdd_ into Update and any other value hides it,
// and Delete shows only for a delete flag of "Y"; without a row nothing changes.
void UsersWindow::getUserPositionModify()
{
    try {
        if (const auto row = findRightsRow(*session_.CompanyDb, QStringLiteral("User"), session_.LoginUserPosition)) {
            if (row->modify == QLatin1String("Y"))
                cmdAdd_->setCaption(QStringLiteral("&Update"));
            else
                cmdAdd_->hide();
            cmdDelete_->setVisible(row->deleteFlag == QLatin1String("Y"));
        }
    } catch (const DbError& e) {
        showInformation(this, errorMessageText(e));
    }
}

// Works on the caption of cmdAdd_: "&New" only opens the form and switches to "&Save" without
// writing anything; "&Update" writes the loaded user; any other caption adds a new user.
void UsersWindow::save()
{
    const QString caption = cmdAdd_->Caption();
    if (caption == QLatin1String("&New")) {
        fraUser_->setEnabled(true);
        txtUserName_->setFocus();
        cmdAdd_->setCaption(QStringLiteral("&Save"));
        return;
    }
    try {
        UserStore store(*session_.CompanyDb);
        // The hidden id is parsed with toLongLong, which yields 0 for an empty or non-numeric
        // text.
        if (caption == QLatin1String("&Update")) {
            // A user deleted since it was loaded is not written back unasked.
            if (!store.update(txtUserID_->text().toLongLong(), txtUserName_->text(), cboPosition_->currentText(),
                              txtPassword_->text())) {
                showInformation(this, errorMessageText(3021, QStringLiteral("No current record.")));
                return;
            }
        } else {
            // The new id is kept in the hidden box, and deleteUser reads it from there.
            txtUserID_->setText(QString::number(
                store.add(txtUserName_->text(), cboPosition_->currentText(), txtPassword_->text())));
        }
    } catch (const Refused& refused) {
        showInformation(this, refused.message());
        return;
    } catch (const DbError& e) {
        showInformation(this, errorMessageText(e));
        return;
    }
    afterSave();
}

// Clears only the name and password; the position, the hidden id and the enabled form stay, and
// the caption returns to "&New".
void UsersWindow::afterSave()
{
    showInformation(this, QStringLiteral("New User has been Added"));
    txtUserName_->clear();
    txtPassword_->clear();
    cmdAdd_->setCaption(QStringLiteral("&New"));
    cmdAdd_->setFocus();
}

void UsersWindow::deleteUser()
{
    // Nothing happens unless the user answers Yes.
    if (QMessageBox::question(this, QString(), QStringLiteral("Are You Sure To Delete User"),
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    bool deleted = false;
    try {
        bool numeric = false;
        // An empty or non-numeric hidden id (no user loaded or added yet) skips the store, so
        // `deleted` stays false; the form is still reset below.
        const qint64 id = txtUserID_->text().toLongLong(&numeric);
        if (numeric)
            deleted = UserStore(*session_.CompanyDb).remove(id, session_.LoginUserID);
    } catch (const Refused& refused) {
        showInformation(this, refused.message());
        return;
    } catch (const DbError& e) {
        showInformation(this, errorMessageText(e));
        return;
    }
    // After the store call returns without throwing, whether or not a row was deleted, the form is
    // left enabled with the caption "&New", and the list is reloaded.
    cmdAdd_->setCaption(QStringLiteral("&New"));
    fraUser_->setEnabled(true);
    if (deleted)
        showInformation(this, QStringLiteral("User Delete"));
    txtUserName_->clear();
    txtPassword_->clear();
    lv1Load();
}

// Reads the id from hidden column 0 of the current row and loads that user from the store instead
// of the row's texts.
void UsersWindow::loadSelected()
{
    QTreeWidgetItem* item = lv1_->currentItem();
    if (item == nullptr) {
        showInformation(this, errorMessageText(91, QStringLiteral("Object variable or With block variable not set")));
        return;
    }
    std::optional<UserRow> user;
    try {
        user = UserStore(*session_.CompanyDb).find(item->text(0).toLongLong());
    } catch (const DbError& e) {
        showInformation(this, errorMessageText(e));
        return;
    }
    if (!user) {
        showInformation(this, errorMessageText(3021, QStringLiteral("No current record.")));
        return;
    }
    txtUserID_->setText(QString::number(user->id));
    txtUserName_->setText(user->name);
    // MatchFixedString compares the whole text without regard to case, so a stored position
    // differing only in case still matches; an unknown position stops here with the name already
    // filled in.
    const int position = cboPosition_->findText(user->position, Qt::MatchFixedString);
    if (position < 0) {
        showInformation(this, errorMessageText(383, QStringLiteral("'Text' property is read-only")));
        return;
    }
    cboPosition_->setCurrentIndex(position);
    // The password box is left empty, so an Update without typing a new one keeps the stored
    // hashes.
    txtPassword_->clear();
    fraUser_->setEnabled(true);
    txtUserName_->setFocus();
    // The SUPER USER login gets Update and the Show label; any other login has both buttons and
    // the label hidden first, and the rights row below then sets the caption and can show Delete
    // again.
    if (session_.LoginUserPosition == kSuperUser) {
        cmdAdd_->setCaption(QStringLiteral("&Update"));
        lblShow_->show();
    } else {
        lblShow_->hide();
        cmdAdd_->hide();
        cmdDelete_->hide();
    }
    getUserPositionModify();
}

bool UsersWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The release comes before the click, so a click leaves the text readable
    // until the password box is entered again.
    if (watched == lblShow_ && event->type() == QEvent::MouseButtonRelease) {
        txtPassword_->setEchoMode(QLineEdit::Normal);
        // Moving the focus away is what lets the next FocusIn on the password box mask the text
        // again.
        txtUserName_->setFocus();
        return true;
    }
    if (watched == txtPassword_ && event->type() == QEvent::FocusIn)
        txtPassword_->setEchoMode(QLineEdit::Password);
    // All other events, including the handled FocusIn, continue to the base class.
    return QWidget::eventFilter(watched, event);
}

}  // namespace corvane
