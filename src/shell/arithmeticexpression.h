#pragma once
// The calculator's arithmetic: numbers, + - * / ^ and brackets, nothing else.
// A text with any other character (a letter, a comma, a quote) is refused
// before the expression engine sees it, so no function, constant, variable or
// comparison can ever run.

#include <QString>

namespace corvane {

struct ArithmeticResult {
    bool ok = false;
    double value = 0.0;
    QString text;   ///< the value as the result box shows it ("14", "0.333333333333333")
    QString error;  ///< why the text was not evaluated, for the user
};

[[nodiscard]] ArithmeticResult evaluateArithmetic(const QString& expression);

}  // namespace corvane
