#pragma once
// The company windows the program opens by name: the company list
// `frmCompanyList`, company creation `frmCreateCompany`, company information
// `frmCompanyInformation`, the financial year reset `frmResetFinancialYear`
// and the data freeze `frmFreezeData`.

#include "shell/session.h"

namespace corvane {

class WindowRegistry;

void registerCompanyWindows(WindowRegistry& registry, Session& session);

}  // namespace corvane
