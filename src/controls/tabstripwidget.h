#pragma once
// A widget hosting a drawn tab strip across its whole area: it lends the strip
// a painter on its own back buffer whenever the strip paints, shows that
// buffer, and forwards its mouse presses, moves, releases and the pointer
// leaving to the strip.
//
//   auto* tabs = new TabStripWidget(parent);
//   tabs->strip().AddItem("frmSale", "Sale");
//   connect(&tabs->strip(), &TabStrip::ItemClick, ...);

#include "controls/tabstrip.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <memory>

namespace corvane {

class TabStripWidget : public QWidget {
public:
    explicit TabStripWidget(QWidget* parent = nullptr);
    ~TabStripWidget() override;

    [[nodiscard]] TabStrip& strip() { return strip_; }
    /// What the strip has painted so far.
    [[nodiscard]] const QImage& buffer() const { return buffer_; }
    [[nodiscard]] QSize sizeHint() const override { return {400, 30}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TabStrip strip_;
    QImage buffer_;
    std::unique_ptr<QPainter> painter_;
};

}  // namespace corvane
