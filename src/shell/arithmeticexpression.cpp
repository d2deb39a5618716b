/*
 * Evaluates a calculator expression in two stages: a character check refuses any text holding
 * something other than digits, + - * / ^, brackets, a point or a blank, and muparser, with its
 * functions, constants and operators cleared, evaluates what passes. Each failure comes back as a
 * result with ok false and a message for the user, never as an exception.
 */
#include "shell/arithmeticexpression.h"

#include <muParser.h>

#include <cmath>

namespace corvane {
namespace {

bool isArithmeticCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QStringLiteral("+-*/^(). ").contains(c);
}

ArithmeticResult refused(const QString& why)
{
    ArithmeticResult r;
    r.error = why;
    return r;
}

}  // namespace

ArithmeticResult evaluateArithmetic(const QString& expression)
{
    const QString text = expression.trimmed();
    if (text.isEmpty())
        return refused(QStringLiteral("Type an expression to calculate."));
    for (const QChar c : text) {
        if (!isArithmeticCharacter(c))
            return refused(QStringLiteral("Only numbers, + - * / ^ and brackets can be calculated."));
    }
    try {
        mu::Parser parser;
        // Nothing but the arithmetic operators may be reachable, even if the
        // character check above is ever loosened.
        parser.ClearFun();
        parser.ClearConst();
        parser.ClearPostfixOprt();
        parser.ClearOprt();
        parser.SetExpr(text.toStdString());
        const double value = parser.Eval();
        // For example, "1/0" gives infinity and is refused here.
        if (!std::isfinite(value))
            return refused(QStringLiteral("The expression has no value (division by zero?)."));
        ArithmeticResult r;
        r.ok = true;
        r.value = value == 0.0 ? 0.0 : value;  // no "-0"
        // Fifteen significant digits: 1/3 shows as "0.333333333333333" and 14 shows as "14".
        r.text = QString::number(r.value, 'g', 15);
        return r;
    } catch (const mu::Parser::exception_type& e) {
        return refused(QStringLiteral("The expression cannot be calculated: %1").arg(QString::fromStdString(e.GetMsg())));
    }
}

}  // namespace corvane
