/*
 * A window for writing a backup e-mail, attaching files and sending it. `send` checks that To and
 * Subject are filled in. `sendMailmod` then checks the address, collects the fields and attachment
 * rows into `BackupMailFields`, and calls `sendBackupMail` synchronously, stepping the progress
 * bar before and after the call. The event filter closes the window from the X label, moves the
 * focus with Enter from To to Cc, Subject and the body, removes the selected attachment on Delete,
 * and applies the font boxes to the body on key release.
 */
#include "company/mailbackupwindow.h"

#include "company/mailbackup.h"
#include "company/windowparts.h"
#include "shell/windowplacement.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace corvane {

namespace {
const QString kInvalidAddress = QStringLiteral(
    "Receiver's email address is not a valid email address. Please enter correct address like yourname@gmail.com.");
const QString kSendFailed = QStringLiteral(
    "An error occoured when sending email. Please try again.\r\nAnd please also check for right gmail address & password.");

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = namedControl<QPushButton>(parent, name);
    b->setText(caption);
    return b;
}
}  // namespace

MailBackupWindow::MailBackupWindow(Session& session, QWidget* parent) : QWidget(parent), session_(session)
{
    setObjectName(QStringLiteral("frmBackupEmail"));
    setWindowTitle(QStringLiteral("E-Mail Details"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* title = new QLabel(QStringLiteral("E-mail Details"), this);
    lblClose_ = namedControl<QLabel>(this, "lblClose");
    lblClose_->setText(QStringLiteral("X"));
    txtToEmail_ = namedControl<QLineEdit>(this, "txtToEmail");
    txtCcEmail_ = namedControl<QLineEdit>(this, "txtCcEmail");
    txtSubject_ = namedControl<QLineEdit>(this, "txtSubject");
    txtBody_ = namedControl<QPlainTextEdit>(this, "txtBody");
    // Tab leaves the body instead of inserting a tab, so Tab keeps moving through the window's
    // controls.
    txtBody_->setTabChangesFocus(true);
    lvAttach_ = namedControl<QTreeWidget>(this, "lvAttach");
    lvAttach_->setHeaderLabels({QStringLiteral("Path")});
    lvAttach_->setRootIsDecorated(false);
    cboFont_ = namedControl<QComboBox>(this, "cboFont");
    cboFont_->setEditable(true);
    cboFont_->setInsertPolicy(QComboBox::NoInsert);
    cboFont_->addItems(QFontDatabase::families());
    cboFont_->setCurrentIndex(0);
    // With `NoInsert`, typed text never adds items. The edit text is set after the first family is
    // selected, so the box shows "Verdana" whatever fonts are installed. The body's font changes
    // only on a key release in the box.
    cboFont_->setEditText(QStringLiteral("Verdana"));
    cboSize_ = namedControl<QComboBox>(this, "cboSize");
    cboSize_->setEditable(true);
    cboSize_->setInsertPolicy(QComboBox::NoInsert);
    // Thirty-three sizes, from 8 to 40; index 0 is 8.
    for (int size = 8; size <= 40; ++size)
        cboSize_->addItem(QString::number(size));
    cboSize_->setCurrentIndex(0);
    auto* cmdFontBold = button(this, "cmdFontBold", QStringLiteral("B"));
    auto* cmdFontItalic = button(this, "cmdFontItalic", QStringLiteral("I"));
    auto* cmdFontColour = button(this, "cmdFontColour", QStringLiteral("A"));
    cmdAdd_ = button(this, "cmdAdd", QStringLiteral("&Add"));
    cmdRemove_ = button(this, "cmdRemove", QStringLiteral("&Remove"));
    cmdSend_ = button(this, "cmdSend", QStringLiteral("&Send"));
    progressBar2_ = namedControl<QProgressBar>(this, "ProgressBar2");
    progressBar2_->setRange(0, 100);
    progressBar2_->setValue(0);
    // The bar stays hidden until a send starts.
    progressBar2_->hide();

    auto* top = new QHBoxLayout;
    top->addWidget(title);
    top->addStretch();
    top->addWidget(lblClose_);
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("To "), this), 0, 0);
    fields->addWidget(txtToEmail_, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Cc"), this), 1, 0);
    fields->addWidget(txtCcEmail_, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Subject"), this), 2, 0);
    fields->addWidget(txtSubject_, 2, 1);
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(new QLabel(QStringLiteral("Email Body"), this));
    fontRow->addStretch();
    for (QWidget* w : {static_cast<QWidget*>(cboFont_), static_cast<QWidget*>(cboSize_), static_cast<QWidget*>(cmdFontBold),
                       static_cast<QWidget*>(cmdFontItalic), static_cast<QWidget*>(cmdFontColour)})
        fontRow->addWidget(w);
    auto* attachRow = new QHBoxLayout;
    attachRow->addWidget(new QLabel(QStringLiteral("Attachment"), this));
    attachRow->addStretch();
    attachRow->addWidget(cmdAdd_);
    attachRow->addWidget(cmdRemove_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(fields);
    layout->addLayout(fontRow);
    layout->addWidget(txtBody_, 2);
    layout->addLayout(attachRow);
    layout->addWidget(lvAttach_, 1);
    layout->addWidget(progressBar2_);
    layout->addWidget(cmdSend_);

    for (QObject* watched : {static_cast<QObject*>(lblClose_), static_cast<QObject*>(txtToEmail_), static_cast<QObject*>(txtCcEmail_),
                             static_cast<QObject*>(txtSubject_), static_cast<QObject*>(lvAttach_), static_cast<QObject*>(cboFont_),
                             static_cast<QObject*>(cboSize_)})
        watched->installEventFilter(this);
    // The editable boxes get their key events in their line edits, so the filter is installed on
    // those as well.
    cboFont_->lineEdit()->installEventFilter(this);
    cboSize_->lineEdit()->installEventFilter(this);
    connect(cmdAdd_, &QPushButton::clicked, this, &MailBackupWindow::addFile);
    connect(cmdRemove_, &QPushButton::clicked, this, &MailBackupWindow::removeSelectedRow);
    connect(cmdSend_, &QPushButton::clicked, this, &MailBackupWindow::send);
}

void MailBackupWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window is centred only at its first show, so a window the user has moved keeps its place
    // when shown again.
    if (!placed_) {
        placed_ = true;
        centreInWindowArea(this);
    }
}

void MailBackupWindow::addAttachment(const QString& path)
{
    // Each path becomes one row with a single column, and rows keep the order in which they were
    // added.
    auto* row = new QTreeWidgetItem(lvAttach_, {path});
    lvAttach_->addTopLevelItem(row);
}

void MailBackupWindow::addFile()
{
    // Cancelling the dialog gives an empty path, which adds nothing.
    const QString path = QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("All files (*.*)"));
    if (!path.isEmpty())
        addAttachment(path);
}

void MailBackupWindow::removeSelectedRow()
{
    const QList<QTreeWidgetItem*> selected = lvAttach_->selectedItems();
    // Only the first selected row is deleted; deleting the item also removes it from the tree.
    if (!selected.isEmpty())
        delete selected.first();
}

void MailBackupWindow::setProgress(int value)
{
    progressBar2_->setValue(value);
    // Events are processed so the bar can repaint between the synchronous steps, while user input
    // is held back.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void MailBackupWindow::send()
{
    // This checks only that the box is not empty; the address itself is checked in `sendMailmod`.
    if (txtToEmail_->text().isEmpty()) {
        QMessageBox::information(this, QString(), QStringLiteral("Enter Email ID"));
        txtToEmail_->setFocus();
        return;
    }
    if (txtSubject_->text().isEmpty()) {
        QMessageBox::information(this, QString(), QStringLiteral("Enter Subject"));
        txtSubject_->setFocus();
        return;
    }
    sendMailmod();
}

void MailBackupWindow::sendMailmod()
{
    progressBar2_->show();
    // A bar left at 100 by an earlier send starts again from 0. The bar stays visible after an
    // invalid address or a failed send.
    if (progressBar2_->value() == 100)
        progressBar2_->setValue(0);
    // One address and nothing more: a line break or a second address would
    // add headers or recipients to the message.
    if (!isSingleMailAddress(txtToEmail_->text())) {
        QMessageBox::critical(this, QApplication::applicationName(), kInvalidAddress);
        return;
    }

    BackupMailFields fields;
    fields.to = txtToEmail_->text();
    fields.subject = txtSubject_->text();
    fields.body = txtBody_->toPlainText();
    for (int i = 0; i < lvAttach_->topLevelItemCount(); ++i)
        fields.attachments << lvAttach_->topLevelItem(i)->text(0);
    setProgress(20);
    setProgress(30);
    setProgress(50);
    setProgress(60);
    // For example, the bar stands at 80 with no attachment and at 75 with one, just before the
    // blocking send.
    setProgress(fields.attachments.isEmpty() ? 80 : 75);
    try {
        // The call blocks until `sendMail` returns or throws, with the bar frozen at its last
        // value.
        sendBackupMail(session_, fields);
    } catch (const MailError& e) {
        // The fixed text comes first, then the MailError's own description after a blank line.
        QMessageBox::critical(this, QStringLiteral("Error"), kSendFailed + QStringLiteral("\r\n\r\n") + e.description());
        return;
    }
    setProgress(90);
    setProgress(100);
    QMessageBox::information(this, QStringLiteral("Sucess"), QStringLiteral("Email(s) sent sucessfully."));
    // The bar is hidden only after a successful send.
    progressBar2_->hide();
}

bool MailBackupWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblClose_ && event->type() == QEvent::MouseButtonRelease) {
        close();
        return true;
    }
    // On key release the combo box has already applied the keystroke, so `currentText` holds what
    // was typed. Returning false lets the event go on as usual.
    if (event->type() == QEvent::KeyRelease) {
        if (watched == cboFont_ || watched == cboFont_->lineEdit()) {
            QFont font = txtBody_->font();
            font.setFamily(cboFont_->currentText());
            txtBody_->setFont(font);
        } else if (watched == cboSize_ || watched == cboSize_->lineEdit()) {
            // `toInt` gives 0 for text that is not a number, so such text leaves the size
            // unchanged.
            const int size = cboSize_->currentText().toInt();
            if (size > 0) {
                QFont font = txtBody_->font();
                font.setPointSize(size);
                txtBody_->setFont(font);
            }
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Enter moves the focus from To to Cc, then to Subject, then to the body. Returning true stops
    // the line edit from also handling the key.
    if (enter && watched == txtToEmail_) {
        txtCcEmail_->setFocus();
        return true;
    }
    if (enter && watched == txtCcEmail_) {
        txtSubject_->setFocus();
        return true;
    }
    if (enter && watched == txtSubject_) {
        txtBody_->setFocus();
        return true;
    }
    // Delete on the attachment list removes only the first selected row, as the Remove button
    // does.
    if (key == Qt::Key_Delete && watched == lvAttach_) {
        removeSelectedRow();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace corvane
