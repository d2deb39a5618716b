/*
 * Enter in the expression box reaches calculate through returnPressed. On success the result box
 * gets the evaluated text; on failure the result box is cleared and the reason is shown in a modal
 * message box. Esc closes the window through keyPressEvent.
 */
#include "shell/calculatorwindow.h"

#include "shell/arithmeticexpression.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

namespace corvane {

CalculatorWindow::CalculatorWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCalculator"));
    setWindowTitle(QStringLiteral("Calculator"));
    expression_ = new QLineEdit(this);
    expression_->setObjectName(QStringLiteral("txttype"));
    result_ = new QLineEdit(this);
    result_->setObjectName(QStringLiteral("txtresult"));
    auto* layout = new QFormLayout(this);
    layout->addRow(new QLabel(QStringLiteral("Expression    :   @"), this), expression_);
    layout->addRow(new QLabel(QStringLiteral("Show Result    = "), this), result_);
    connect(expression_, &QLineEdit::returnPressed, this, &CalculatorWindow::calculate);
}

void CalculatorWindow::calculate()
{
    const ArithmeticResult r = evaluateArithmetic(expression_->text());
    if (r.ok) {
        result_->setText(r.text);
        return;
    }
    // The box is cleared so that a value from an earlier expression is not left beside the error.
    result_->clear();
    QMessageBox box(QMessageBox::Information, QStringLiteral("Calculator"), r.error, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("msgCalculator"));
    box.exec();
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // All keys except Esc get the widget's usual handling.
    QWidget::keyPressEvent(event);
}

}  // namespace corvane
