#pragma once
// The backup window `frmAutoBackup` ("AUTO BACKUP"), where work on a company
// ends: Backup saves an archive of the open company into the backup path,
// Email Backup makes one and hands it to the e-mail window, and Close or Esc
// go back to the company list with the main frame logged out.

#include "shell/session.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace corvane {

class WindowRegistry;

class BackupWindow : public QWidget {
    Q_OBJECT
public:
    BackupWindow(Session& session, WindowRegistry& registry, QWidget* parent = nullptr);

    /// The steps of Close and Esc: the frame's caption back to the program's
    /// name, the company list shown, the side panel hidden, the menus logged
    /// out with the Company menu shown, the home panel and this window closed.
    /// The first failing step ends them.
    void returnToCompanyList();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void backup();
    void emailBackup();
    void pickFolder();

    Session& session_;
    WindowRegistry& registry_;
    QLineEdit* txtPath_;
    QPushButton* cmdPath_;
    QPushButton* cmdBackup_;
    QPushButton* cmdEmailBackup_;
    QPushButton* cmdClose_;
    QLabel* lblClose_;
    bool placed_ = false;
};

}  // namespace corvane
