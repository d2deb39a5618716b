#pragma once
// The side shortcut panel docked at the right of the main frame: the title
// "Shortcut Keys", the 24 `lblShortcut` labels (what each does is in
// sidepaneltable.h) and the clock `lblTime` at its foot. The panel only reports
// clicks; the main frame runs the commands.

#include <QFrame>

#include <vector>

class QLabel;

namespace corvane {

class SidePanel : public QFrame {
    Q_OBJECT
public:
    explicit SidePanel(QWidget* parent = nullptr);

    /// The `lblShortcut` label with element index `index` (0 to 23), or null.
    [[nodiscard]] QLabel* shortcutLabel(int index) const;
    [[nodiscard]] QLabel* clockLabel() const { return clock_; }

signals:
    /// The label with element `index` was clicked while enabled.
    void labelClicked(int index);

private:
    std::vector<QLabel*> labels_;  ///< by element index
    QLabel* clock_ = nullptr;
};

}  // namespace corvane
