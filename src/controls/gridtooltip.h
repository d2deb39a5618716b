#pragma once
// The grid's tool-tip window (`picToolTip`): a small frameless window laid
// over a cell whose text does not fit, showing the whole text on the
// tool-tip background with a thin black border.

#include <QWidget>

namespace corvane {

class GridToolTipWindow : public QWidget {
    Q_OBJECT
public:
    explicit GridToolTipWindow(QWidget* owner);

    /// The text, the rectangle it is drawn in (window coordinates) and the
    /// grid's text flags.
    void setContent(const QString& text, const QRect& textRect, int flags);
    [[nodiscard]] QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QRect textRect_;
    int flags_ = 0;
};

}  // namespace corvane
