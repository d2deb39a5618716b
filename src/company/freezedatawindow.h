#pragma once
// The window `frmFreezeData` ("Freeze Data Upto Date"): the open company's
// freeze date and its three switches, kept in the `FinancialYear` row.

#include "shell/session.h"

#include <QWidget>

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;

namespace corvane {

class FreezeDataWindow : public QWidget {
    Q_OBJECT
public:
    FreezeDataWindow(Session& session, QWidget* parent = nullptr);

    /// Fills the window from the row.
    void load();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();

    Session& session_;
    QDateEdit* dtpFreezeDate_;
    QCheckBox* chkFreezeEntries_;
    QCheckBox* chkFreezeAccounts_;
    QCheckBox* chkFreezeItems_;
    QLabel* lblLastApplied_;
    QLabel* lblClose_;
    QPushButton* cmdApply_;
};

}  // namespace corvane
