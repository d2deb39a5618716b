#pragma once
// The grid's shared cell formats: each distinct look (back colour, fore
// colour, font name, hand pointer, image) is stored once and counted by the
// cells that point at it, so a grid of uniformly formatted cells holds a
// handful of entries however many cells it has.

#include "controls/gridtypes.h"

#include <vector>

namespace corvane {

class GridCellFormatTable {
public:
    /// The largest number of entries: indexes stay within 0..32,767.
    static constexpr int MaxEntries = 32768;

    GridCellFormatTable() { clear(); }

    /// Back to a single free all-zero entry.
    void clear();

    /// The index for a cell that now wants `look`, given its old index (-1
    /// none): the first entry that already looks so, unless a free entry comes
    /// before it, which is then filled; else a new entry at the end (the table
    /// grows by ten). The counts follow. When the table is full the old index
    /// is returned unchanged.
    [[nodiscard]] int share(int oldIndex, const GridCellFormat& look);

    /// A cell stops pointing at `index`.
    void release(int index);

    [[nodiscard]] const GridCellFormat& at(int index) const { return entries_[static_cast<size_t>(index)]; }
    [[nodiscard]] bool valid(int index) const { return index >= 0 && index < size(); }
    /// Entries including the free ones (the upper bound + 1).
    [[nodiscard]] int size() const { return static_cast<int>(entries_.size()); }

private:
    std::vector<GridCellFormat> entries_;
};

}  // namespace corvane
