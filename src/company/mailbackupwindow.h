#pragma once
// The backup e-mail window `frmBackupEmail` ("E-Mail Details"): recipient,
// subject, body and a list of files, of which the last is attached when Send
// goes out through the company's mail account (see mailbackup.h). The window
// keeps its fields after a send; only the "X" of its title line closes it.

#include "shell/session.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace corvane {

class MailBackupWindow : public QWidget {
    Q_OBJECT
public:
    explicit MailBackupWindow(Session& session, QWidget* parent = nullptr);

    /// Adds a file as the last row of the attachment list.
    void addAttachment(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void send();
    void sendMailmod();
    void addFile();
    void removeSelectedRow();
    void setProgress(int value);

    Session& session_;
    QLineEdit* txtToEmail_;
    QLineEdit* txtCcEmail_;
    QLineEdit* txtSubject_;
    QPlainTextEdit* txtBody_;
    QTreeWidget* lvAttach_;
    QComboBox* cboFont_;
    QComboBox* cboSize_;
    QPushButton* cmdAdd_;
    QPushButton* cmdRemove_;
    QPushButton* cmdSend_;
    QProgressBar* progressBar2_;
    QLabel* lblClose_;
    bool placed_ = false;
};

}  // namespace corvane
