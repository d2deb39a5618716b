/*
 * Registers one factory per company window name, so the registry builds each window when it is
 * asked for. Every factory captures the session and the registry by reference, so both must
 * outlive every later call through the registry.
 */
#include "company/companywindows.h"

#include "company/companyinformationwindow.h"
#include "company/companylistwindow.h"
#include "company/createcompanywindow.h"
#include "company/freezedatawindow.h"
#include "company/resetfinancialyearwindow.h"
#include "shell/windowregistry.h"

namespace corvane {

void registerCompanyWindows(WindowRegistry& registry, Session& session)
{
    registry.registerWindow(QStringLiteral("frmCompanyList"),
                            [&session, &registry] { return new CompanyListWindow(session, registry); });
    // The queued connection runs the list opening from the event loop after the closing window's
    // closeEvent has returned, not from inside it.
    registry.registerWindow(QStringLiteral("frmCreateCompany"), [&session, &registry] {
        auto* window = new CreateCompanyWindow(session);
        // However creation ends, the company list comes back.
        QObject::connect(window, &CreateCompanyWindow::companyListRequested, &registry,
                         [&registry] { registry.open(QStringLiteral("frmCompanyList")); }, Qt::QueuedConnection);
        return window;
    });
    registry.registerWindow(QStringLiteral("frmCompanyInformation"),
                            [&session] { return new CompanyInformationWindow(session); });
    registry.registerWindow(QStringLiteral("frmResetFinancialYear"),
                            [&session] { return new ResetFinancialYearWindow(session); });
    registry.registerWindow(QStringLiteral("frmFreezeData"), [&session] { return new FreezeDataWindow(session); });
}

}  // namespace corvane
