#pragma once
// Small helpers shared by the grid tests.

#include "controls/gridmodel.h"

#include <QStringList>

#include <memory>

namespace corvane::gridtest {

/// Fixed measurements: every line is `line` pixels high and every character
/// 10 pixels wide, so row heights and metrics can be checked exactly.
class FixedMeasurer : public GridTextMeasurer {
public:
    explicit FixedMeasurer(int line) : line_(line) {}
    int lineHeight(const QFont&, const QString&) const override { return line_; }
    int blockHeight(const QFont&, const QString& text, int width, bool wordBreak) const override
    {
        if (text.isEmpty())
            return 0;
        int lines = 0;
        for (const QString& part : text.split(u'\n')) {
            const int w = static_cast<int>(part.size()) * 10;
            lines += wordBreak && width > 0 ? std::max(1, (w + width - 1) / width) : 1;
        }
        return lines * line_;
    }
    int textWidth(const QFont&, const QString& text) const override { return static_cast<int>(text.size()) * 10; }

private:
    int line_;
};

/// The texts of one column, top to bottom.
inline QStringList columnTexts(const GridModel& g, int col)
{
    QStringList out;
    for (int r = 0; r < g.ItemCount(); ++r)
        out << g.CellText(r, col);
    return out;
}

}  // namespace corvane::gridtest
