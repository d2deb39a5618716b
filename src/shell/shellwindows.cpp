#include "shell/shellwindows.h"

#include "shell/calculatorwindow.h"
#include "shell/windowregistry.h"

namespace corvane {

void registerShellWindows(WindowRegistry& registry)
{
    registry.registerWindow(QStringLiteral("frmCalculator"), [] { return new CalculatorWindow; });
}

}  // namespace corvane
