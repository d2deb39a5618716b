/*
 * Builds the side shortcut panel as a fixed-width vertical column: a bold title, one clickable
 * label per table entry, and the clock at the foot. A private label subclass turns an enabled left
 * click into the panel's labelClicked signal, carrying the entry's index. Labels are stored by
 * that index, not by their position, so shortcutLabel finds them the same way the table numbers
 * them.
 */
#include "shell/sidepanel.h"

#include "shell/sidepaneltable.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace corvane {
namespace {

/// A label that reports a left click made and released on it.
class ClickableLabel : public QLabel {
public:
    ClickableLabel(int index, SidePanel* panel) : QLabel(panel), index_(index), panel_(panel) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The release must land inside the label, so a press that is dragged off before release is
        // dropped. Disabled labels never report.
        if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint()))
            emit panel_->labelClicked(index_);
    }

private:
    int index_;
    SidePanel* panel_;
};

}  // namespace

SidePanel::SidePanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("PicSideBar"));
    // 2370 / 15 is 158 pixels wide. In the same way, 360 / 15 gives label rows 24 pixels high and
    // 120 / 15 gives an 8-pixel indent.
    setFixedWidth(2370 / 15);
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(243, 240, 240));
    setPalette(back);
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(8.25);
    setFont(font);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 6, 0, 6);
    layout->setSpacing(0);

    auto* title = new QLabel(QStringLiteral("Shortcut Keys"), this);
    title->setObjectName(QStringLiteral("lbl1"));
    title->setAlignment(Qt::AlignCenter);
    QFont bold = font;
    bold.setBold(true);
    title->setFont(bold);
    title->setStyleSheet(QStringLiteral("color: rgb(0, 64, 128);"));
    layout->addWidget(title);
    layout->addSpacing(6);

    // One slot for each index from 0 to 23. The table holds each of those indices exactly once, so
    // every slot gets its label. An index of 24 or more would write past the vector.
    labels_.assign(24, nullptr);
    for (const SidePanelLabel& entry : sidePanelLabels()) {
        auto* label = new ClickableLabel(entry.index, this);
        label->setObjectName(QStringLiteral("lblShortcut"));
        label->setProperty("index", entry.index);
        // The caption is copied first because the entry is const and QString::replace changes its
        // string in place. Shown as plain text, "Feedback && Rating" reads "Feedback & Rating".
        QString shown = entry.caption;
        label->setText(shown.replace(QStringLiteral("&&"), QStringLiteral("&")));
        label->setTextFormat(Qt::PlainText);
        label->setToolTip(entry.toolTip);
        label->setCursor(Qt::PointingHandCursor);
        label->setFixedHeight(360 / 15);
        // Only heading labels get the style sheet that greys them out when disabled; the other
        // rows keep the default look.
        if (entry.heading) {
            label->setAlignment(Qt::AlignCenter);
            label->setStyleSheet(QStringLiteral("QLabel { color: rgb(0, 64, 128); } QLabel:disabled { color: gray; }"));
        } else {
            label->setIndent(120 / 15);
        }
        layout->addWidget(label);
        labels_[static_cast<std::size_t>(entry.index)] = label;
    }

    // The stretch pushes the clock to the bottom. The clock takes the panel's own palette so it
    // shares the same background.
    layout->addStretch(1);
    clock_ = new QLabel(this);
    clock_->setObjectName(QStringLiteral("lblTime"));
    clock_->setAlignment(Qt::AlignCenter);
    clock_->setAutoFillBackground(true);
    clock_->setPalette(back);
    layout->addWidget(clock_);
}

QLabel* SidePanel::shortcutLabel(int index) const
{
    // Any index outside the vector gives null rather than reading out of range.
    return index >= 0 && index < static_cast<int>(labels_.size()) ? labels_[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace corvane
