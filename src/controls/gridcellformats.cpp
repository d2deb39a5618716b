/*
 * Stores each distinct cell look once, counted by the cells using it: share finds, refills or
 * appends an entry and moves a cell's count from its old index, and release drops one count.
 */
#include "controls/gridcellformats.h"

namespace corvane {

void GridCellFormatTable::clear()
{
    entries_.assign(1, GridCellFormat{});
}

int GridCellFormatTable::share(int oldIndex, const GridCellFormat& look)
{
    int chosen = -1;
    int freeEntry = -1;
    for (int i = 0; i < size(); ++i) {
        const GridCellFormat& e = entries_[static_cast<size_t>(i)];
        if (e.sameLook(look)) {
            chosen = i;
            break;
        }
        if (e.RefCount == 0) {
            freeEntry = i;
            break;
        }
    }
    if (chosen < 0) {
        if (freeEntry < 0) {
            if (size() >= MaxEntries)
                return oldIndex;
            freeEntry = size();
            // With twelve full entries the table grows to 22 and the look goes into entry 12.
            entries_.resize(std::min<size_t>(entries_.size() + 10, MaxEntries));
        }
        GridCellFormat& e = entries_[static_cast<size_t>(freeEntry)];
        // Assigning the look copies its RefCount too, so the entry's own count is saved and put
        // back.
        const int count = e.RefCount;
        e = look;
        e.RefCount = count;
        chosen = freeEntry;
    }
    // The new entry is counted before the old one is released; an unchanged index keeps its count.
    if (chosen != oldIndex) {
        ++entries_[static_cast<size_t>(chosen)].RefCount;
        release(oldIndex);
    }
    return chosen;
}

void GridCellFormatTable::release(int index)
{
    if (valid(index) && entries_[static_cast<size_t>(index)].RefCount > 0)
        --entries_[static_cast<size_t>(index)].RefCount;
}

}  // namespace corvane
