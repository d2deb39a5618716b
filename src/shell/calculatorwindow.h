#pragma once
// The calculator: Enter in the expression box evaluates it (arithmetic only,
// see arithmeticexpression.h) into the result box; Esc closes the window.

#include <QWidget>

class QLineEdit;

namespace corvane {

class CalculatorWindow : public QWidget {
    Q_OBJECT
public:
    explicit CalculatorWindow(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void calculate();

    QLineEdit* expression_ = nullptr;  ///< txttype
    QLineEdit* result_ = nullptr;      ///< txtresult
};

}  // namespace corvane
