/*
 * The Auto Backup window. Its buttons run CompanyBackup either for a saved backup into the typed
 * path or for an archive handed to the mail window, and they show any BackupError in a message box
 * instead of letting it escape. The path box starts at the program folder's Backup folder, and the
 * folder button replaces it only when a folder is chosen. Escape and the Close button run the
 * return to the company list, while the X label only closes the window.
 */
#include "company/backupwindow.h"

#include "company/backup.h"
#include "company/mailbackupwindow.h"
#include "company/windowparts.h"
#include "shell/windowplacement.h"
#include "shell/mainframe.h"
#include "shell/shelldialogs.h"
#include "shell/windowregistry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

namespace corvane {

namespace {
void showError(QWidget* parent, const BackupError& e)
{
    QMessageBox::information(parent, QString(), errorMessageText(e.number(), e.description()));
}
}  // namespace

BackupWindow::BackupWindow(Session& session, WindowRegistry& registry, QWidget* parent)
    : QWidget(parent), session_(session), registry_(registry)
{
    setObjectName(QStringLiteral("frmAutoBackup"));
    setWindowTitle(QStringLiteral("AUTO BACKUP"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* heading = headingLabel(this, QStringLiteral("Auto Backup"));
    lblClose_ = namedControl<QLabel>(this, "lblClose");
    lblClose_->setText(QStringLiteral("X"));
    auto* pathLabel = new QLabel(QStringLiteral("Backup Path : "), this);
    txtPath_ = namedControl<QLineEdit>(this, "txtPath");
    cmdPath_ = namedControl<QPushButton>(this, "cmdPath");
    cmdPath_->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    cmdBackup_ = namedControl<QPushButton>(this, "cmdBackup");
    cmdBackup_->setText(QStringLiteral("&Backup"));
    cmdEmailBackup_ = namedControl<QPushButton>(this, "cmdEmailBackup");
    cmdEmailBackup_->setText(QStringLiteral("@ &Email Backup"));
    cmdClose_ = namedControl<QPushButton>(this, "cmdClose");
    cmdClose_->setText(QStringLiteral("&Close"));

    auto* top = new QHBoxLayout;
    top->addWidget(heading);
    top->addStretch();
    top->addWidget(lblClose_);
    auto* path = new QHBoxLayout;
    path->addWidget(pathLabel);
    path->addWidget(txtPath_, 1);
    path->addWidget(cmdPath_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdBackup_);
    buttons->addWidget(cmdEmailBackup_);
    buttons->addWidget(cmdClose_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(path);
    layout->addLayout(buttons);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The shortcut fires only while focus is in this window or its children, so Escape pressed in
    // another window is left alone.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &BackupWindow::returnToCompanyList);
    // The label has no click signal, so eventFilter turns a mouse release on it into a close.
    lblClose_->installEventFilter(this);
    connect(cmdPath_, &QPushButton::clicked, this, &BackupWindow::pickFolder);
    connect(cmdBackup_, &QPushButton::clicked, this, &BackupWindow::backup);
    connect(cmdEmailBackup_, &QPushButton::clicked, this, &BackupWindow::emailBackup);
    connect(cmdClose_, &QPushButton::clicked, this, &BackupWindow::returnToCompanyList);

    txtPath_->setText(defaultBackupPath(session_.ProgramFolder));
}

void BackupWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window is centred only on its first show, so a window the user moved keeps its place
    // when shown again.
    if (!placed_) {
        placed_ = true;
        centreInWindowArea(this);
    }
}

void BackupWindow::backup()
{
    try {
        // Each click uses a new CompanyBackup with the time of the click, and on error the success
        // box is not shown.
        CompanyBackup(session_).save(txtPath_->text(), QDateTime::currentDateTime());
    } catch (const BackupError& e) {
        showError(this, e);
        return;
    }
    QMessageBox::information(this, QStringLiteral("Backup Saved"), QStringLiteral("Backup Saved Sucessfully. . ."));
}

void BackupWindow::emailBackup()
{
    MadeBackup made;
    try {
        made = CompanyBackup(session_).createArchive(QDateTime::currentDateTime());
    } catch (const BackupError& e) {
        showError(this, e);
        return;
    }
    // If the registry gives no window, or one that is not a MailBackupWindow, the archive is still
    // made but attached nowhere.
    if (auto* mail = qobject_cast<MailBackupWindow*>(registry_.open(QStringLiteral("frmBackupEmail"))))
        mail->addAttachment(made.archivePath);
}

void BackupWindow::pickFolder()
{
    const QString folder = BrowseForFolder(this, txtPath_->text(), QStringLiteral("Want to browse for Folder?"));
    // An empty result keeps the current path.
    if (!folder.isEmpty())
        txtPath_->setText(folder);
}

void BackupWindow::returnToCompanyList()
{
    // The steps run in order and the first one that throws ends them. The window therefore closes
    // only when every earlier step succeeded, and a missing frame or company list leaves it open.
    try {
        auto* frame = qobject_cast<MainFrame*>(window());
        if (frame == nullptr)
            throw std::runtime_error("no main frame");
        // The frame's title goes back to the base name of the running executable.
        frame->setWindowTitle(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
        if (registry_.open(QStringLiteral("frmCompanyList")) == nullptr)
            throw std::runtime_error("no company list");
        frame->setSidePanelVisible(false);
        frame->Disale();
        if (QMenu* company = frame->menu(QStringLiteral("File")))
            company->menuAction()->setVisible(true);
        if (QWidget* home = registry_.window(QStringLiteral("frmCalender")))
            home->close();
        close();
    } catch (const std::exception&) {
        // The first failing step ends the sequence, without a message.
    }
}

bool BackupWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only a mouse release on the X label is taken. It closes the window without the return to the
    // company list that Escape and Close perform.
    if (watched == lblClose_ && event->type() == QEvent::MouseButtonRelease) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace corvane
