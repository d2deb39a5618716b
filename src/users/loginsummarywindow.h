#pragma once
// The login summary window `frmUserDetails` ("LOGIN SUMMARY"): the logins of
// a range of days (loginsummary.h) in a grid, and their export to
// "User Detail.csv" on the desktop.

#include "shell/session.h"

#include <QWidget>

class QDateEdit;
class QLineEdit;

namespace corvane {

class Button;
class GridControl;
class GridModel;

class LoginSummaryWindow : public QWidget {
    Q_OBJECT
public:
    explicit LoginSummaryWindow(Session& session, QWidget* parent = nullptr);

    /// The grid's data, as a window of the program reads it.
    [[nodiscard]] GridModel* grid() const { return grid_; }
    /// Where Print writes its file; empty (the default) is the desktop.
    void setExportFolder(const QString& folder) { exportFolder_ = folder; }

    /// The OK button: fills the grid.
    void fill();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void exportGrid();

    Session& session_;
    QLineEdit* txtSearch_;
    QDateEdit* dtpFromDate_;
    QDateEdit* dtpToDate_;
    Button* cmdOK_;
    Button* cmdPrint_;
    Button* cmdClose_;
    GridModel* grid_;
    GridControl* view_;
    QString exportFolder_;
};

}  // namespace corvane
