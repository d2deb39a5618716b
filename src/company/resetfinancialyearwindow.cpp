/*
 * Builds the Reset Financial Year window. Its two date pickers start on today, and the constructor
 * then replaces them with the open company's stored year wherever that year can be read. Change
 * checks the range, asks for confirmation and writes the new first and last day to the company
 * database, showing each outcome in a message box. Enter moves from the pickers to Change and
 * presses either button.
 */
#include "company/resetfinancialyearwindow.h"

#include "company/enterchain.h"
#include "company/financialyear.h"
#include "company/windowparts.h"
#include "shell/windowplacement.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace corvane {

ResetFinancialYearWindow::ResetFinancialYearWindow(Session& session, QWidget* parent)
    : QWidget(parent), session_(session)
{
    setObjectName(QStringLiteral("frmResetFinancialYear"));
    setWindowTitle(QStringLiteral("Reset Financial Year"));
    // The window deletes itself once closed, so the Close button's close() also frees it.
    setAttribute(Qt::WA_DeleteOnClose);

    dtpStartDate_ = boxDatePicker(this, "dtpStartDate");
    dtpEndDate_ = boxDatePicker(this, "dtpEndDate");
    for (QDateEdit* picker : {dtpStartDate_, dtpEndDate_})
        picker->setDate(QDate::currentDate());
    cmdCreateCompany_ = new QPushButton(QStringLiteral("C&hange"), this);
    cmdCreateCompany_->setObjectName(QStringLiteral("cmdCreateCompany"));
    cmdClose_ = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));

    auto* frame = new QGroupBox(QStringLiteral("Reset Financial Year of Current Company"), this);
    auto* form = new QFormLayout(frame);
    form->addRow(QStringLiteral("From"), dtpStartDate_);
    form->addRow(QStringLiteral("To"), dtpEndDate_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdCreateCompany_);
    buttons->addWidget(cmdClose_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);

    auto* keys = new EnterChain(this);
    keys->chain({dtpStartDate_, dtpEndDate_, cmdCreateCompany_});
    keys->pressOnEnter(cmdCreateCompany_);
    keys->pressOnEnter(cmdClose_);
    connect(cmdCreateCompany_, &QPushButton::clicked, this, &ResetFinancialYearWindow::change);
    connect(cmdClose_, &QPushButton::clicked, this, &QWidget::close);

    placeAtTopLeft(this);
    // A year that cannot be read leaves the pickers on today.
    try {
        // With no open company nothing is read here; if Change is pressed later,
        // openCompanyDatabase reports the missing company as a DbError.
        if (session_.CompanyDb) {
            if (const auto year = readFinancialYear(*session_.CompanyDb)) {
                // Each end is checked on its own, so a stored year with only a valid start still
                // moves the start picker.
                if (year->start.isValid())
                    dtpStartDate_->setDate(year->start);
                if (year->end.isValid())
                    dtpEndDate_->setDate(year->end);
            }
        }
    } catch (const DbError&) {
    }
}

void ResetFinancialYearWindow::change()
{
    const QDate start = dtpStartDate_->date();
    const QDate end = dtpEndDate_->date();
    // A non-empty text from financialYearRangeProblem is the reason the range is refused; focus
    // goes back to the first picker so it can be corrected.
    if (const QString problem = financialYearRangeProblem(start, end); !problem.isEmpty()) {
        QMessageBox::information(this, QString(), problem);
        dtpStartDate_->setFocus();
        return;
    }
    if (QMessageBox::question(this, QString(), QStringLiteral("Do you sure to reset financial year of current company?"),
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    try {
        // A missing company and a failed write both arrive as DbError, are shown as text, and skip
        // the success message.
        resetFinancialYear(openCompanyDatabase(session_, QStringLiteral("updating FinancialYear")), start, end);
    } catch (const DbError& e) {
        QMessageBox::information(this, QString(), errorMessageText(e));
        return;
    }
    QMessageBox::information(this, QString(), QStringLiteral("Financial Year has been reset successfully"));
}

}  // namespace corvane
