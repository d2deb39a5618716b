#pragma once
// The window `frmResetFinancialYear` ("Reset Financial Year"): replaces the
// first and last day of the open company's financial year.

#include "shell/session.h"

#include <QWidget>

class QDateEdit;
class QPushButton;

namespace corvane {

class ResetFinancialYearWindow : public QWidget {
    Q_OBJECT
public:
    ResetFinancialYearWindow(Session& session, QWidget* parent = nullptr);

private:
    void change();

    Session& session_;
    QDateEdit* dtpStartDate_;
    QDateEdit* dtpEndDate_;
    QPushButton* cmdCreateCompany_;
    QPushButton* cmdClose_;
};

}  // namespace corvane
