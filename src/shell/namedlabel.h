#pragma once
// A label with the name the system gives it, as the shell's windows make them.

#include <QLabel>

namespace corvane {

inline QLabel* namedLabel(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

}  // namespace corvane
