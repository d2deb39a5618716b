#pragma once
// The users window `frmUsers` ("User's Information"): lists the company's
// users, adds, updates and deletes them (userstore.h). The Save button
// `cmdAdd` carries the edit state in its caption: "&New" (idle), "&Save" (a
// new user is being entered), "&Update" (a stored user is loaded). Which
// buttons show follows the "User" rights row of the logged-in position.

#include "shell/session.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

namespace corvane {

class Button;

class UsersWindow : public QWidget {
    Q_OBJECT
public:
    explicit UsersWindow(Session& session, QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadAllPosition();
    void lv1Load();
    void getUserPositionAdd();
    void getUserPositionModify();
    void save();
    void deleteUser();
    void loadSelected();
    void afterSave();

    Session& session_;
    QGroupBox* fraUserList_;
    QLineEdit* txtSearch_;
    QTreeWidget* lv1_;
    QLabel* lblCount_;
    QGroupBox* fraUser_;
    QLineEdit* txtUserID_;
    QLineEdit* txtUserName_;
    QComboBox* cboPosition_;
    QLineEdit* txtPassword_;
    QLabel* lblShow_;
    Button* cmdAdd_;
    Button* cmdDelete_;
    Button* cmdClose_;
};

}  // namespace corvane
