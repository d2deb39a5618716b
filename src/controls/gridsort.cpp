// Sorting, searching and filtering the grid's rows. Sorting rearranges only
// the display order (RowOrder); the row records never move.

#include "controls/gridmodel.h"

#include "controls/gridrval.h"

#include <QCollator>
#include <QDate>
#include <QLocale>

#include <algorithm>

namespace corvane {

namespace {

// A stable merge sort of a permutation, bottom-up: no recursion, so no run
// of equal keys or size of grid can exhaust the stack, and O(n log n) even
// when the comparison (a host's custom one) is not a consistent order.
template <typename Less>
void stableSortPermutation(std::vector<int>& perm, Less less)
{
    // First pass: insertion sort over runs of 16. E.g. n = 40 gives runs [0,16), [16,32) and
    // [32,40). Moving only while strictly less keeps equal keys in their old order.
    const size_t n = perm.size();
    constexpr size_t run = 16;
    for (size_t lo = 0; lo < n; lo += run) {
        const size_t hi = std::min(lo + run, n);
        for (size_t i = lo + 1; i < hi; ++i) {
            const int v = perm[i];
            size_t j = i;
            while (j > lo && less(v, perm[j - 1])) {
                perm[j] = perm[j - 1];
                --j;
            }
            perm[j] = v;
        }
    }
    std::vector<int> buffer(n);
    // Merge passes double the width, 16, 32 and so on. Each pass writes all n slots into buffer
    // before the swap, so the stale contents swapped in are always overwritten. With n = 40 there
    // are two passes; with n ≤ 16 there are none.
    for (size_t width = run; width < n; width *= 2) {
        for (size_t lo = 0; lo < n; lo += 2 * width) {
            const size_t mid = std::min(lo + width, n);
            const size_t hi = std::min(lo + 2 * width, n);
            size_t a = lo;
            size_t b = mid;
            size_t out = lo;
            while (a < mid && b < hi)
                buffer[out++] = less(perm[b], perm[a]) ? perm[b++] : perm[a++];
            while (a < mid)
                buffer[out++] = perm[a++];
            while (b < hi)
                buffer[out++] = perm[b++];
        }
        perm.swap(buffer);
    }
}

// A date as the user types or sees it; invalid when the text is no date.
QDate parseGridDate(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    static const char* const formats[] = {"dd-MM-yyyy", "d-M-yyyy", "dd/MM/yyyy", "d/M/yyyy", "dd.MM.yyyy",
                                          "yyyy-MM-dd", "dd-MMM-yyyy", "d-MMM-yyyy", "dd-MMM-yy", "dd-MM-yy",
                                          "dd/MM/yy"};
    // The C locale makes MMM match English month abbreviations whatever the user's locale is.
    const QLocale c = QLocale::c();
    // The first format that yields a valid date wins, so day-first readings come before ISO ones.
    // E.g. 03/04/2020 is 3 April 2020.
    for (const char* f : formats) {
        QDate d = c.toDate(t, QString::fromLatin1(f));
        if (d.isValid()) {
            // Two-digit years: 00-29 are this century, 30-99 the last.
            if (QString::fromLatin1(f).endsWith(QLatin1String("yy")) && !QString::fromLatin1(f).endsWith(QLatin1String("yyyy"))
                && d.year() < 1930)
                d = d.addYears(100);
            return d;
        }
    }
    return {};
}

}  // namespace

int GridModel::ColSortState(int vCol) const
{
    const GridColumn* c = column(vCol);
    return c ? c->ColSortState : 0;
}

void GridModel::setColSortState(int vCol, int state)
{
    // An unknown column is ignored.
    if (column(vCol))
        columns_[static_cast<size_t>(vCol)].ColSortState = state;
}

void GridModel::setSortColumns(int primary, int secondary)
{
    // A column that does not exist is stored as -1, meaning no sort column.
    primarySort_ = column(primary) ? primary : -1;
    secondarySort_ = column(secondary) ? secondary : -1;
}

void GridModel::sortRange(int first, int last, int c, int state)
{
    // first and last are inclusive display positions. A range of fewer than two rows needs no
    // work.
    if (first >= last || !column(c))
        return;
    const GridColumn& colRec = columns_[static_cast<size_t>(c)];
    // For the built-in column types state 2 is ascending and any other state descending.
    // CustomSort instead hands the host state == 1 as its ascending flag.
    const bool ascending = state == 2;
    const int n = last - first + 1;
    // perm holds offsets into the range. Each key is derived once per row, so comparisons neither
    // reparse text nor re-query the collator.
    std::vector<int> perm(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k)
        perm[static_cast<size_t>(k)] = k;
    auto cellOf = [&](int k) -> const GridCell& {
        return rows_[static_cast<size_t>(rowOrder_[static_cast<size_t>(first + k)])].RowCells[static_cast<size_t>(c)];
    };

    switch (colRec.ColType) {
    case GridColType::Numeric: {
        std::vector<double> key(static_cast<size_t>(n));
        // Text that is not a number reads as 0 and so sorts among the zeros.
        for (int k = 0; k < n; ++k)
            key[static_cast<size_t>(k)] = rVal(cellOf(k).CellText);
        if (ascending)
            stableSortPermutation(perm, [&](int a, int b) { return key[size_t(a)] < key[size_t(b)]; });
        else
            stableSortPermutation(perm, [&](int a, int b) { return key[size_t(a)] > key[size_t(b)]; });
        break;
    }
    case GridColType::Date: {
        std::vector<qint64> key(static_cast<size_t>(n));  // INT64_MIN: no date
        for (int k = 0; k < n; ++k) {
            const QDate d = parseGridDate(cellOf(k).CellText);
            key[static_cast<size_t>(k)] = d.isValid() ? d.toJulianDay() : std::numeric_limits<qint64>::min();
        }
        // Texts that are no dates come first ascending, last descending.
        if (ascending)
            stableSortPermutation(perm, [&](int a, int b) { return key[size_t(a)] < key[size_t(b)]; });
        else
            stableSortPermutation(perm, [&](int a, int b) { return key[size_t(a)] > key[size_t(b)]; });
        break;
    }
    case GridColType::CheckBox: {
        std::vector<char> key(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k)
            key[static_cast<size_t>(k)] = (cellOf(k).CellFlags & GridCellFlag::Checked) ? 1 : 0;
        // Checked rows first ascending.
        if (ascending)
            stableSortPermutation(perm, [&](int a, int b) { return key[size_t(a)] > key[size_t(b)]; });
        else
            stableSortPermutation(perm, [&](int a, int b) { return key[size_t(a)] < key[size_t(b)]; });
        break;
    }
    case GridColType::CustomSort: {
        bool hostAscending = state == 1;
        // The host sees copies of the two texts and sets swap to true when the first should come
        // before the second. Any changes it makes to asc, column or the texts are discarded. There
        // is one CustomSort emission per comparison.
        stableSortPermutation(perm, [&](int a, int b) {
            bool asc = hostAscending;
            int column = c;
            QString v1 = cellOf(a).CellText;
            QString v2 = cellOf(b).CellText;
            bool swap = false;
            emit CustomSort(asc, column, v1, v2, swap);
            return swap;
        });
        break;
    }
    default: {
        // Text: case-insensitive, by the user's locale where it has collation
        // rules, else by folded character codes.
        const QLocale locale;
        // Without locale rules the keys are case-folded texts compared by code units, so apple
        // precedes Banana. Descending swaps the arguments rather than negating, which keeps ties
        // stable.
        if (locale.language() == QLocale::C) {
            std::vector<QString> key(static_cast<size_t>(n));
            for (int k = 0; k < n; ++k)
                key[static_cast<size_t>(k)] = cellOf(k).CellText.toCaseFolded();
            if (ascending)
                stableSortPermutation(perm, [&](int a, int b) { return key[size_t(a)] < key[size_t(b)]; });
            else
                stableSortPermutation(perm, [&](int a, int b) { return key[size_t(b)] < key[size_t(a)]; });
        } else {
            QCollator collator(locale);
            collator.setCaseSensitivity(Qt::CaseInsensitive);
            std::vector<QCollatorSortKey> key;
            key.reserve(static_cast<size_t>(n));
            for (int k = 0; k < n; ++k)
                key.push_back(collator.sortKey(cellOf(k).CellText));
            if (ascending)
                stableSortPermutation(perm, [&](int a, int b) { return key[size_t(a)].compare(key[size_t(b)]) < 0; });
            else
                stableSortPermutation(perm, [&](int a, int b) { return key[size_t(b)].compare(key[size_t(a)]) < 0; });
        }
        break;
    }
    }

    // Maps the sorted offsets back to record indexes. E.g. first 2 with rowOrder_[2] = 7,
    // rowOrder_[3] = 4 and perm {1,0} leaves 4, 7 in those slots.
    std::vector<int> sorted(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k)
        sorted[static_cast<size_t>(k)] = rowOrder_[static_cast<size_t>(first + perm[static_cast<size_t>(k)])];
    std::copy(sorted.begin(), sorted.end(), rowOrder_.begin() + first);
}

void GridModel::Sort(int vCol1, int vCol1SortType, int vCol2, int vCol2SortType)
{
    if (lastRow_ < 0)
        return;
    // When an edit committer is set and refuses, the sort is abandoned before any sort state
    // changes.
    if (editCommitter_ && !editCommitter_())
        return;
    // A -1 argument keeps the column from the previous sort, which makes repeated header sorts
    // possible.
    if (vCol1 != -1)
        primarySort_ = column(vCol1) ? vCol1 : -1;
    if (vCol2 != -1)
        secondarySort_ = column(vCol2) ? vCol2 : -1;
    // A lone secondary column is promoted to primary; a secondary equal to the primary is dropped.
    if (primarySort_ == -1 && secondarySort_ != -1) {
        primarySort_ = secondarySort_;
        secondarySort_ = -1;
    } else if (primarySort_ == secondarySort_) {
        secondarySort_ = -1;
    }
    if (primarySort_ == -1)
        return;

    GridColumn& first = columns_[static_cast<size_t>(primarySort_)];
    // With no explicit type, each call cycles the state 0 → 2 → 1 → 0, that is ascending,
    // descending, then unsorted. Other values are left as they are.
    if (vCol1SortType != -1) {
        first.ColSortState = vCol1SortType;
    } else {
        switch (first.ColSortState) {
        case 0: first.ColSortState = 2; break;
        case 2: first.ColSortState = 1; break;
        case 1: first.ColSortState = 0; break;
        default: break;
        }
    }
    const int state = first.ColSortState;
    int secondState = state;
    if (secondarySort_ != -1) {
        // The secondary column sorts in the primary's direction unless a type is given for it.
        secondState = vCol2SortType != -1 ? vCol2SortType : state;
        columns_[static_cast<size_t>(secondarySort_)].ColSortState = secondState;
    }

    // Keeps the current row's record index, not its position, so the current row can be found
    // again after reordering; with no current row, record 0 is used.
    const int remembered = currentRow_ >= 0 ? rowOrder_[static_cast<size_t>(currentRow_)] : 0;
    if (state != 0) {
        const int primary = primarySort_;
        sortRange(0, lastRow_, primary, state);
        if (secondarySort_ != -1) {
            // Runs of rows whose first-key texts are exactly equal are ordered
            // by the second key; rows of different first keys never mix.
            int runStart = 0;
            // Runs are adjacent rows whose primary text is exactly equal, so 1 and 1.0 form
            // separate runs even in a numeric column. Going to lastRow_ + 1 closes the last run.
            for (int r = 1; r <= lastRow_ + 1; ++r) {
                const bool runEnds = r > lastRow_
                    || cellAt(r, primary)->CellText != cellAt(runStart, primary)->CellText;
                if (!runEnds)
                    continue;
                if (r - 1 > runStart)
                    sortRange(runStart, r - 1, secondarySort_, secondState);
                runStart = r;
            }
        }
    } else {
        // The unsorted state restores record order, position r showing record r, and forgets both
        // sort columns.
        for (int r = 0; r <= lastRow_; ++r)
            rowOrder_[static_cast<size_t>(r)] = r;
        primarySort_ = -1;
        secondarySort_ = -1;
    }

    // The remembered record's new position becomes the current row.
    const auto at = std::find(rowOrder_.begin(), rowOrder_.begin() + lastRow_ + 1, remembered);
    RowColSet(static_cast<int>(at - rowOrder_.begin()), -1);
    repaint();
    emit SortComplete();
}

int GridModel::FindItem(const QString& SearchText, int SearchColumn, int SearchMode, bool MatchCase,
                        int StartingRow) const
{
    // An empty grid or empty search text finds nothing.
    if (lastRow_ < 0 || SearchText.isEmpty())
        return -1;
    // An out-of-range start searches from the top. The scan never wraps and returns the first
    // matching display position.
    if (StartingRow < 0 || StartingRow > lastRow_)
        StartingRow = 0;
    if (SearchColumn == -1)
        SearchColumn = searchColumn_;
    if (!column(SearchColumn))
        return -1;
    // Case-insensitive matching upper-cases both the search text and each cell text.
    const QString wanted = MatchCase ? SearchText : SearchText.toUpper();
    for (int r = StartingRow; r <= lastRow_; ++r) {
        const QString& t = cellAt(r, SearchColumn)->CellText;
        if (gridTextMatches(MatchCase ? t : t.toUpper(), wanted, SearchMode))
            return r;
    }
    return -1;
}

void GridModel::FilterOn(const QString& FilterText, int SearchColumn, int SearchMode, bool MatchCase, int StartingRow)
{
    // An out-of-range start aborts here, whereas FilterOff clamps it.
    if (lastRow_ < 0 || StartingRow < 0 || StartingRow > lastRow_ || !column(SearchColumn))
        return;
    SetPaintingEnabled(false);
    const QString wanted = MatchCase ? FilterText : FilterText.toUpper();
    for (int r = StartingRow; r <= lastRow_; ++r) {
        const QString& t = cellAt(r, SearchColumn)->CellText;
        // Filtering only hides rows and never shows any, so successive filters narrow the visible
        // set; FilterOff undoes them.
        if (!gridTextMatches(MatchCase ? t : t.toUpper(), wanted, SearchMode))
            setRowVisible(r, false);
    }
    // Painting returns to the host's Redraw value, and DrawGrid either paints once or marks the
    // refresh pending.
    SetPaintingEnabled(true);
    DrawGrid(paintingEnabled_);
}

void GridModel::FilterOff(int StartingRow)
{
    if (lastRow_ < 0)
        return;
    StartingRow = std::clamp(StartingRow, 0, lastRow_);
    SetPaintingEnabled(false);
    for (int r = StartingRow; r <= lastRow_; ++r) {
        if (!rowRecord(r)->RowVisible)
            setRowVisible(r, true);
    }
    SetPaintingEnabled(true);
    // Once rows reappear, the host is asked to scroll so the current cell stays in view.
    if (currentRow_ >= 0)
        emit bringIntoViewRequested(currentRow_, currentColPos_);
    DrawGrid(paintingEnabled_);
}

}  // namespace corvane
