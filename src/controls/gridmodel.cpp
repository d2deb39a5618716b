// Columns, rows, cells, formats, totals and the current cell of the grid.

#include "controls/gridmodel.h"

#include "controls/gridformat.h"
#include "controls/gridrval.h"
#include "platform/numbers.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

// Halves to the even neighbour, as every computed size of the grid rounds.
int roundEven(double v)
{
    // Uses nearbyint under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(v));
}

bool hasFontMetrics()
{
    // Without an application, measuring falls back to fixed sizes of 13 pixels a line and 7 pixels
    // a character.
    return QGuiApplication::instance() != nullptr;
}

}  // namespace

// ---- text measuring -----------------------------------------------------------

int GridTextMeasurer::lineHeight(const QFont& font, const QString& text) const
{
    if (!hasFontMetrics())
        return 13;
    return QFontMetrics(font).boundingRect(text).height();
}

int GridTextMeasurer::blockHeight(const QFont& font, const QString& text, int width, bool wordBreak) const
{
    // Empty text has no height, and the fallback counts lines, so "a\nb" is 26 pixels. The height
    // bound of 1 << 20 gives the text room, and the width is kept at least 1.
    if (text.isEmpty())
        return 0;
    if (!hasFontMetrics())
        return 13 * static_cast<int>(text.count(u'\n') + 1);
    const int flags = wordBreak ? Qt::TextWordWrap : 0;
    return QFontMetrics(font).boundingRect(QRect(0, 0, std::max(width, 1), 1 << 20), flags, text).height();
}

int GridTextMeasurer::textWidth(const QFont& font, const QString& text) const
{
    if (!hasFontMetrics())
        return 7 * static_cast<int>(text.size());
    return QFontMetrics(font).horizontalAdvance(text);
}

// ---- construction ---------------------------------------------------------------

GridModel::GridModel(QObject* parent)
    : QObject(parent)
    , measurer_(std::make_shared<GridTextMeasurer>())
{
    fontHeader_ = font_;
    formats_.clear();
    colOrder_.clear();
    ComputeMetrics();
}

GridModel::~GridModel() = default;

void GridModel::setTextMeasurer(std::shared_ptr<GridTextMeasurer> measurer)
{
    // measurer_ is never null, because a null argument gets the default measurer; metrics are
    // recomputed after each change.
    measurer_ = measurer ? std::move(measurer) : std::make_shared<GridTextMeasurer>();
    ComputeMetrics();
}

void GridModel::setImageList(const GridImageList* list)
{
    imageList_ = list;
    ComputeMetrics();
}

int GridModel::toPixels(double units) const
{
    const double pixels = toPixelsExact(units);
    // The negated test also catches NaN. For example, 1440 twips at 15 twips per pixel round to
    // 96.
    if (!(std::abs(pixels) < 1e9))
        return 0;  // no sane size: nothing rather than an overflowed whole number
    return roundEven(pixels);
}

double GridModel::toPixelsExact(double units) const
{
    double twips = units;
    // 2 points are 40 twips, which is 2.67 pixels at 15 twips per pixel; pixel units come back
    // unchanged whatever twipsPerPixel_ is.
    switch (scaleUnits_) {
    case 2: twips = units * 20; break;         // points
    case 3: return units;                      // pixels
    case 4: twips = units * 120; break;        // characters (horizontal)
    case 5: twips = units * 1440; break;       // inches
    case 6: twips = units * 1440 / 25.4; break;   // millimetres
    case 7: twips = units * 1440 / 2.54; break;   // centimetres
    default: break;                            // twips
    }
    return twips / twipsPerPixel_;
}

// ---- lookup ---------------------------------------------------------------------------

const GridColumn* GridModel::column(int vCol) const
{
    // Takes a column index, not a position.
    if (vCol < 0 || vCol >= Cols())
        return nullptr;
    return &columns_[static_cast<size_t>(vCol)];
}

GridRow* GridModel::rowRecord(int vRow)
{
    if (vRow < 0 || vRow > lastRow_)
        return nullptr;
    // Rows are looked up by view position through rowOrder_, which gives the storage slot in
    // rows_.
    return &rows_[static_cast<size_t>(rowOrder_[static_cast<size_t>(vRow)])];
}

const GridRow* GridModel::rowRecord(int vRow) const
{
    return const_cast<GridModel*>(this)->rowRecord(vRow);
}

const GridRow* GridModel::rowAt(int vRow) const
{
    return rowRecord(vRow);
}

const GridCell* GridModel::cellAt(int vRow, int vCol) const
{
    const GridRow* r = rowRecord(vRow);
    if (!r || vCol < 0 || vCol >= Cols())
        return nullptr;
    return &r->RowCells[static_cast<size_t>(vCol)];
}

GridCell* GridModel::directCell(int vRow, int vCol)
{
    return const_cast<GridCell*>(cellAt(vRow, vCol));
}

bool GridModel::FixRef(int& vRow, int& vCol) const
{
    // Fills in missing coordinates: a negative row becomes the current row or 0, a row past the
    // end becomes the last row (15 becomes 9 with 10 rows), and a negative column becomes the
    // current column's index. Returns false on an empty grid or for a column index past the end.
    if (lastRow_ < 0 || Cols() == 0)
        return false;
    if (vRow < 0)
        vRow = currentRow_ >= 0 ? currentRow_ : 0;
    if (vRow > lastRow_)
        vRow = lastRow_;
    if (vCol < 0) {
        vCol = (currentColPos_ >= 0 && currentColPos_ < Cols()) ? colOrder_[static_cast<size_t>(currentColPos_)] : 0;
        return true;
    }
    return vCol < Cols();
}

GridCell* GridModel::resolvedCell(int& vRow, int& vCol)
{
    if (!FixRef(vRow, vCol))
        return nullptr;
    return directCell(vRow, vCol);
}

const GridCell* GridModel::resolvedCell(int vRow, int vCol) const
{
    return const_cast<GridModel*>(this)->resolvedCell(vRow, vCol);
}

int GridModel::ColPosFromIndex(int vCol) const
{
    for (size_t p = 0; p < colOrder_.size(); ++p) {
        if (colOrder_[p] == vCol)
            return static_cast<int>(p);
    }
    // A column index that is not in the order gives position 0, not -1.
    return 0;
}

GridCellFormat GridModel::defaultLook() const
{
    GridCellFormat f;
    f.CellBackColor = backColor_;
    f.CellForeColor = foreColor_;
    f.CellFontName = font_.family();
    return f;
}

GridCellFormat GridModel::cellLook(int vRow, int vCol) const
{
    const GridCell* c = cellAt(vRow, vCol);
    // A cell without a valid format index shows the grid's own colours and font.
    if (!c || !formats_.valid(c->CellFormatIndex))
        return defaultLook();
    return formats_.at(c->CellFormatIndex);
}

// ---- columns and rows -----------------------------------------------------------

int GridModel::AddColumn(const QString& Caption, float Width, int Alignment, int DataType, const QString& Format,
                         const QString& InputFilter, int ImageAlignment, bool WordWrap, int Index, bool bVisible,
                         bool bLocked)
{
    const int n = Cols();
    int result = n;
    // The new column is always stored at index n. Index only places it in the order, and only when
    // it is from 1 to n-1, so 0 appends; the stored width is one unit more than asked.
    if (Index > 0 && Index < n) {
        colOrder_.insert(colOrder_.begin() + Index, n);
        result = Index;
    } else {
        colOrder_.push_back(n);
    }
    GridColumn c;
    c.ColHeading = Caption;
    c.ColWidth = Width + 1;
    c.ColWidthPixels = toPixels(c.ColWidth);
    c.ColAlignment = Alignment;
    c.ColImageAlignment = ImageAlignment;
    c.ColType = static_cast<qint16>(DataType);
    c.ColFormat = Format;
    // Numeric and date columns get a default filter when none is given.
    if (!InputFilter.isEmpty())
        c.ColInputFilter = InputFilter;
    else if (DataType == GridColType::Numeric)
        c.ColInputFilter = QStringLiteral("1234567890.-,");
    else if (DataType == GridColType::Date)
        c.ColInputFilter = QStringLiteral("1234567890./-");
    if (WordWrap)
        c.ColFlags = GridCellFlag::WordWrap;
    c.ColVisible = bVisible;
    c.ColLocked = bLocked;
    columns_.push_back(std::move(c));
    columnTotals_.push_back(0);

    // Existing rows each get a cell for the new column, and FormatCells modes 1, 4 and 16 give it
    // the grid's back colour, fore colour and font.
    if (lastRow_ >= 0) {
        SetPaintingEnabled(false);
        const GridColumn& col = columns_.back();
        for (int s = 0; s <= lastRow_; ++s) {
            GridCell cell;
            cell.CellAlignment = static_cast<qint16>(col.ColAlignment);
            cell.CellFlags = col.ColFlags;
            rows_[static_cast<size_t>(s)].RowCells.push_back(cell);
        }
        FormatCells(0, -1, n, n, 1, QString::number(backColor_));
        FormatCells(0, -1, n, n, 4, QString::number(foreColor_));
        FormatCells(0, -1, n, n, 16, font_.family());
        SetPaintingEnabled(true);
    }
    RefreshOrDefer();
    return result;
}

// storeCapacity_ is bookkeeping only: with cacheIncrement_ 50 and lastRow_ 0 it becomes 51.
void GridModel::reserveRows(int needed)
{
    // The reserved slots grow in steps of CacheIncrement, as the property
    // promises; the vectors themselves grow geometrically underneath.
    if (needed > storeCapacity_)
        storeCapacity_ = lastRow_ + cacheIncrement_ + 1;
}

int GridModel::AddRow(const QString& vstrItem, int vRow, bool vbRowChecked, bool vbMarkAsNew, bool vbRowLocked,
                      bool vbRowVisible, int vRowData)
{
    // Adding a row to a grid without columns first makes one column as wide as the visible area.
    if (Cols() == 0)
        AddColumn(QString(), static_cast<float>(VisibleWidth()), 4, 0, QString(), QString(), 4, false, 0, true, false);

    ++lastRow_;
    reserveRows(lastRow_ + 1);
    const int storage = lastRow_;
    int result = lastRow_;
    // The row's storage slot is always at the end of rows_; only its view position is inserted.
    // With 3 rows, a vRow of 2 inserts at position 2, while 3 or -1 appends.
    if (vRow < 0 || vRow >= lastRow_) {
        rowOrder_.push_back(storage);
    } else {
        rowOrder_.insert(rowOrder_.begin() + vRow, storage);
        result = vRow;
    }

    rows_.emplace_back();
    GridRow& row = rows_.back();
    row.RowHeight = defaultRowHeight_;
    row.RowCells.resize(static_cast<size_t>(Cols()));

    const GridCellFormat look = defaultLook();
    const QStringView item(vstrItem);
    qsizetype start = 0;
    bool moreTexts = !item.isEmpty();
    // vstrItem holds tab-separated texts, one per column: "a\tb" fills the first two cells, extra
    // texts are ignored and missing ones leave cells empty. Each text adds its value to its
    // column's total.
    for (int j = 0; j < Cols(); ++j) {
        const GridColumn& col = columns_[static_cast<size_t>(j)];
        GridCell& cell = row.RowCells[static_cast<size_t>(j)];
        cell.CellAlignment = static_cast<qint16>(col.ColAlignment);
        cell.CellFlags = col.ColFlags;
        // The grid's colours and font, from the shared table.
        cell.CellFormatIndex = formats_.share(-1, look);
        if (!moreTexts)
            continue;
        const qsizetype tab = item.indexOf(u'\t', start);
        const QStringView text = tab < 0 ? item.mid(start) : item.mid(start, tab - start);
        if (tab < 0)
            moreTexts = false;
        else
            start = tab + 1;
        cell.CellText = text.toString();
        const double v = rVal(text);
        if (col.ColType == GridColType::CheckBox && v != 0)
            cell.CellFlags |= GridCellFlag::Checked;
        columnTotals_[static_cast<size_t>(j)] += v;
    }

    row.RowData = vRowData;
    if (vbRowChecked)
        row.RowFlags |= GridRowFlag::Checked;
    if (vbRowLocked)
        row.RowFlags |= GridRowFlag::Locked;
    if (vbMarkAsNew)
        row.RowFlags |= GridRowFlag::Added;
    row.RowVisible = vbRowVisible;

    // The row height is fitted to the texts only when word wrap is allowed.
    if (allowWordWrap_)
        FitRowHeight(result);
    RefreshOrDefer();
    emit RowCountChanged();
    return result;
}

void GridModel::Clear()
{
    // Columns stay; rows, formats, sort keys and the current cell are dropped, and each column's
    // total returns to 0.
    rows_.clear();
    rows_.shrink_to_fit();
    rowOrder_.clear();
    rowOrder_.shrink_to_fit();
    storeCapacity_ = 1;
    formats_.clear();
    columnTotals_.assign(columns_.size(), 0);
    lastRow_ = -1;
    trackedStorage_ = -1;
    currentRow_ = -1;
    currentColPos_ = -1;
    primarySort_ = -1;
    secondarySort_ = -1;
    rowRefused_ = false;
    colRefused_ = false;
    redraw_ = false;
    paintingEnabled_ = false;
    cellsChanged_ = false;
    emit cleared();
    emit refreshed();
    DrawGrid(true);
}

void GridModel::ClearAll()
{
    columns_.clear();
    colOrder_.clear();
    Clear();
}

int GridModel::CheckedCount() const
{
    int n = 0;
    for (int s = 0; s <= lastRow_; ++s) {
        if (rows_[static_cast<size_t>(s)].RowFlags & GridRowFlag::Checked)
            ++n;
    }
    return n;
}

void GridModel::RemoveItem(int vRow)
{
    // A vRow of -1 means the current row. The row's format references are released and its values
    // taken out of the totals before it is erased.
    if (lastRow_ < 0)
        return;
    if (vRow < 0)
        vRow = currentRow_;
    if (vRow < 0 || vRow > lastRow_)
        return;  // no such row: refused
    const int storage = rowOrder_[static_cast<size_t>(vRow)];
    GridRow& row = rows_[static_cast<size_t>(storage)];
    const bool wasSelected = row.RowFlags & GridRowFlag::Selected;
    for (int i = 0; i < Cols(); ++i) {
        const GridCell& cell = row.RowCells[static_cast<size_t>(i)];
        formats_.release(cell.CellFormatIndex);
        columnTotals_[static_cast<size_t>(i)] -= rVal(cell.CellText);
    }
    rows_.erase(rows_.begin() + storage);
    rowOrder_.erase(rowOrder_.begin() + vRow);
    // Erasing a storage slot shifts every later slot down by one, so rowOrder_ and the tracked row
    // are renumbered: [2,0,1] losing view row 1 (storage 0) becomes [2,1], then [1,0].
    if (trackedStorage_ == storage)
        trackedStorage_ = -1;
    else if (trackedStorage_ > storage)
        --trackedStorage_;
    for (int& s : rowOrder_) {
        if (s > storage)
            --s;
    }
    --lastRow_;
    // Removing the only row clears the grid.
    if (lastRow_ < 0) {
        Clear();
    } else {
        // Capacity shrinks to the row count once it exceeds that count by more than
        // cacheIncrement_.
        if (storeCapacity_ - (lastRow_ + 1) > cacheIncrement_)
            storeCapacity_ = lastRow_ + 1;
        // In single-select, the selection passes to the row now at the removed position, or to the
        // new last row.
        if (wasSelected) {
            if (multiSelect_ != 0)
                emit SelectionChanged();
            else
                rows_[static_cast<size_t>(rowOrder_[static_cast<size_t>(std::min(vRow, lastRow_))])].RowFlags
                    |= GridRowFlag::Selected;
        }
        if (currentRow_ > lastRow_) {
            currentRow_ = lastRow_;
            emit RowColChanged();
        }
    }
    // Painting is turned on at the end of every removal, whatever it was before.
    SetPaintingEnabled(true);
    RefreshOrDefer();
    emit RowCountChanged();
}

void GridModel::trackRow(int vRow)
{
    // The storage slot is kept rather than the position, so the tracked row survives reordering;
    // trackedRow finds its view position again.
    trackedStorage_ = vRow >= 0 && vRow <= lastRow_ ? rowOrder_[static_cast<size_t>(vRow)] : -1;
}

int GridModel::trackedRow() const
{
    if (trackedStorage_ < 0)
        return -1;
    const auto end = rowOrder_.begin() + lastRow_ + 1;
    const auto at = std::find(rowOrder_.begin(), end, trackedStorage_);
    return at == end ? -1 : static_cast<int>(at - rowOrder_.begin());
}

void GridModel::DeleteSelected()
{
    if (lastRow_ < 0)
        return;
    if (multiSelect_ == 0) {
        RemoveItem(-1);
        return;
    }
    SetPaintingEnabled(false);
    int i = 0;
    // i stays put after a removal because the next row moves into it; painting is turned off again
    // because RemoveItem turns it on.
    while (i <= lastRow_) {
        if (RowSelected(i))
            RemoveItem(i);
        else
            ++i;
        SetPaintingEnabled(false);
    }
    // Afterwards the current row goes to 0.
    RowColSet(0, -1);
    SetPaintingEnabled(true);
    DrawGrid(paintingEnabled_);
}

// ---- cells ----------------------------------------------------------------------

void GridModel::applyCellFormat(int storage, int vCol, int kind, const QVariant& value)
{
    // Takes a storage slot, not a view row. The look is copied, changed in one respect, and handed
    // to formats_.share together with the old index, with the copy's RefCount zeroed.
    if (lastRow_ < 0 || storage < 0 || storage > lastRow_ || vCol < 0 || vCol >= Cols())
        return;
    GridCell& cell = rows_[static_cast<size_t>(storage)].RowCells[static_cast<size_t>(vCol)];
    const int old = cell.CellFormatIndex;
    GridCellFormat look = formats_.valid(old) ? formats_.at(old) : defaultLook();
    look.RefCount = 0;
    switch (kind) {
    case GridFormatKind::BackColor: look.CellBackColor = value.value<OleColor>(); break;
    case GridFormatKind::ForeColor: look.CellForeColor = value.value<OleColor>(); break;
    case GridFormatKind::Image: look.CellImage = static_cast<qint16>(value.toInt()); break;
    case GridFormatKind::FontName: look.CellFontName = value.toString(); break;
    case GridFormatKind::HandPointer: look.CellHandPointer = value.toBool(); break;
    default: break;
    }
    cell.CellFormatIndex = formats_.share(old, look);
}

void GridModel::MarkCellChanged(int vRow, int vCol, bool bChanged)
{
    GridCell* cell = directCell(vRow, vCol);
    if (!cell)
        return;
    if (bChanged)
        cell->CellFlags |= GridCellFlag::Changed;
    else
        cell->CellFlags &= ~GridCellFlag::Changed;
    // The row is marked changed even when the cell's own mark is cleared.
    cellsChanged_ = true;
    rowRecord(vRow)->RowFlags |= GridRowFlag::Changed;
}

void GridModel::storeCellText(int vRow, int vCol, GridCell& cell, const QString& text, double newNumber)
{
    // The total moves by the difference, so text "5" replaced by "8" adds 3.
    columnTotals_[static_cast<size_t>(vCol)] += newNumber - rVal(cell.CellText);
    cell.CellText = text;
    FitRowHeight(vRow);
    MarkCellChanged(vRow, vCol, true);
    repaint();
}

QString GridModel::CellText(int vRow, int vCol) const
{
    // Goes through FixRef, so -1 for the row or column reads the current cell.
    const GridCell* c = resolvedCell(vRow, vCol);
    return c ? c->CellText : QString();
}

void GridModel::setCellText(int vRow, int vCol, const QString& text)
{
    GridCell* c = resolvedCell(vRow, vCol);
    if (!c)
        return;
    const double v = rVal(text);
    // resolvedCell has filled in vCol, so the column type check uses the resolved index.
    if (columns_[static_cast<size_t>(vCol)].ColType == GridColType::CheckBox) {
        if (v != 0)
            c->CellFlags |= GridCellFlag::Checked;
        else
            c->CellFlags &= ~GridCellFlag::Checked;
    }
    storeCellText(vRow, vCol, *c, text, v);
}

QVariant GridModel::CellValue(int vRow, int vCol) const
{
    const GridCell* c = resolvedCell(vRow, vCol);
    if (!c)
        return {};
    // Columns that are not check boxes give the text's number. Check boxes give false for empty
    // text, read "True" and "False" in any case, treat a nonzero number as true, and give an empty
    // QVariant for anything else.
    if (columns_[static_cast<size_t>(vCol)].ColType != GridColType::CheckBox)
        return rVal(c->CellText);
    const QString t = c->CellText.trimmed();
    if (t.isEmpty())
        return false;
    if (t.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    if (const auto n = parseNumber(t))
        return *n != 0;
    return {};
}

void GridModel::setCellValue(int vRow, int vCol, const QVariant& value)
{
    GridCell* c = resolvedCell(vRow, vCol);
    if (!c)
        return;
    // The value is stored as plainNumberText of its number, so a check-box column's text here
    // becomes a number rather than True or False.
    const double v = rVal(value.toString());
    if (columns_[static_cast<size_t>(vCol)].ColType == GridColType::CheckBox) {
        if (v != 0)
            c->CellFlags |= GridCellFlag::Checked;
        else
            c->CellFlags &= ~GridCellFlag::Checked;
    }
    storeCellText(vRow, vCol, *c, plainNumberText(v), v);
}

bool GridModel::CellChecked(int vRow, int vCol) const
{
    const GridCell* c = resolvedCell(vRow, vCol);
    return c && (c->CellFlags & GridCellFlag::Checked);
}

void GridModel::setCellChecked(int vRow, int vCol, bool value)
{
    GridCell* c = resolvedCell(vRow, vCol);
    if (!c)
        return;
    if (value)
        c->CellFlags |= GridCellFlag::Checked;
    else
        c->CellFlags &= ~GridCellFlag::Checked;
    if (columns_[static_cast<size_t>(vCol)].ColType == GridColType::CheckBox) {
        // The text follows the check; the column total follows the text so
        // that removing the row later takes away what it added.
        const QString text = value ? QStringLiteral("True") : QStringLiteral("False");
        columnTotals_[static_cast<size_t>(vCol)] += rVal(text) - rVal(c->CellText);
        c->CellText = text;
        FitRowHeight(vRow);
    }
    MarkCellChanged(vRow, vCol, true);
    repaint();
}

GridCellExtras& GridModel::extras(int storage, int vCol)
{
    GridRow& row = rows_[static_cast<size_t>(storage)];
    // Extras are created for a row on the first write and are keyed by column index; reading never
    // creates them.
    if (!row.CellExtras)
        row.CellExtras = std::make_unique<QHash<int, GridCellExtras>>();
    return (*row.CellExtras)[vCol];
}

const GridCellExtras* GridModel::extrasOf(int vRow, int vCol) const
{
    const GridRow* row = rowRecord(vRow);
    if (!row || !row->CellExtras)
        return nullptr;
    const auto it = row->CellExtras->constFind(vCol);
    return it == row->CellExtras->constEnd() ? nullptr : &it.value();
}

QString GridModel::CellTag(int vRow, int vCol) const
{
    if (!FixRef(vRow, vCol))
        return {};
    const GridCellExtras* e = extrasOf(vRow, vCol);
    return e ? e->CellTag : QString();
}

void GridModel::setCellTag(int vRow, int vCol, const QString& tag)
{
    if (!FixRef(vRow, vCol))
        return;
    extras(rowOrder_[static_cast<size_t>(vRow)], vCol).CellTag = tag;
}

QVariant GridModel::CellPictureGet(int vRow, int vCol) const
{
    if (!FixRef(vRow, vCol))
        return {};
    const GridCellExtras* e = extrasOf(vRow, vCol);
    return e ? e->CellPicture : QVariant();
}

void GridModel::CellPicture(const QVariant& picture, int vRow, int vCol)
{
    if (!FixRef(vRow, vCol))
        return;
    extras(rowOrder_[static_cast<size_t>(vRow)], vCol).CellPicture = picture;
}

bool GridModel::CellChanged(int vRow, int vCol) const
{
    // These getters take exact coordinates without FixRef, so a negative row or column gives the
    // default.
    const GridCell* c = cellAt(vRow, vCol);
    return c && (c->CellFlags & GridCellFlag::Changed);
}

int GridModel::CellAlignment(int vRow, int vCol) const
{
    const GridCell* c = cellAt(vRow, vCol);
    return c ? c->CellAlignment : 0;
}

void GridModel::setCellAlignment(int vRow, int vCol, int value)
{
    GridCell* c = resolvedCell(vRow, vCol);
    // Values outside the qint16 range are ignored.
    if (!c || value < -32768 || value > 32767)
        return;
    c->CellAlignment = static_cast<qint16>(value);
    repaint();
}

OleColor GridModel::CellBackColor(int vRow, int vCol) const
{
    return cellAt(vRow, vCol) ? cellLook(vRow, vCol).CellBackColor : 0;
}

OleColor GridModel::CellForeColor(int vRow, int vCol) const
{
    return cellAt(vRow, vCol) ? cellLook(vRow, vCol).CellForeColor : 0;
}

QString GridModel::CellFontName(int vRow, int vCol) const
{
    return cellAt(vRow, vCol) ? cellLook(vRow, vCol).CellFontName : QString();
}

bool GridModel::CellHandPointer(int vRow, int vCol) const
{
    return cellAt(vRow, vCol) && cellLook(vRow, vCol).CellHandPointer;
}

int GridModel::CellImage(int vRow, int vCol) const
{
    return cellAt(vRow, vCol) ? cellLook(vRow, vCol).CellImage : 0;
}

void GridModel::setCellLook(int vRow, int vCol, int kind, const QVariant& value)
{
    if (!FixRef(vRow, vCol))
        return;
    applyCellFormat(rowOrder_[static_cast<size_t>(vRow)], vCol, kind, value);
    repaint();
}

void GridModel::setCellBackColor(int vRow, int vCol, OleColor value)
{
    setCellLook(vRow, vCol, GridFormatKind::BackColor, QVariant::fromValue(value));
}

void GridModel::setCellForeColor(int vRow, int vCol, OleColor value)
{
    setCellLook(vRow, vCol, GridFormatKind::ForeColor, QVariant::fromValue(value));
}

void GridModel::setCellFontName(int vRow, int vCol, const QString& value)
{
    setCellLook(vRow, vCol, GridFormatKind::FontName, value);
}

void GridModel::setCellHandPointer(int vRow, int vCol, bool value)
{
    setCellLook(vRow, vCol, GridFormatKind::HandPointer, value);
}

int GridModel::imageIndexOf(const QVariant& value) const
{
    // Numbers that are not strings are taken as they are, and numeric strings after trimming ("3"
    // gives 3); any other value is looked up as a key in the image list, giving 0 without a list.
    bool numeric = false;
    const int n = value.toInt(&numeric);
    if (numeric && value.typeId() != QMetaType::QString)
        return n;
    if (value.typeId() == QMetaType::QString) {
        const int asNumber = value.toString().trimmed().toInt(&numeric);
        if (numeric)
            return asNumber;
    }
    return imageList_ ? imageList_->indexOfKey(value.toString()) : 0;
}

void GridModel::setCellImage(int vRow, int vCol, const QVariant& value)
{
    // The index is narrowed to qint16 before it is stored.
    setCellLook(vRow, vCol, GridFormatKind::Image, static_cast<int>(static_cast<qint16>(imageIndexOf(value))));
}

void GridModel::setCellFlag(int vRow, int vCol, quint16 mask, bool on)
{
    GridCell* c = resolvedCell(vRow, vCol);
    if (!c)
        return;
    if (on)
        c->CellFlags |= mask;
    else
        c->CellFlags &= ~mask;
    repaint();
}

bool GridModel::CellFontBold(int vRow, int vCol) const
{
    const GridCell* c = cellAt(vRow, vCol);
    return c && (c->CellFlags & GridCellFlag::Bold);
}

bool GridModel::CellFontItalic(int vRow, int vCol) const
{
    const GridCell* c = cellAt(vRow, vCol);
    return c && (c->CellFlags & GridCellFlag::Italic);
}

bool GridModel::CellFontUnderline(int vRow, int vCol) const
{
    const GridCell* c = cellAt(vRow, vCol);
    return c && (c->CellFlags & GridCellFlag::Underline);
}

bool GridModel::CellWordWrap(int vRow, int vCol) const
{
    const GridCell* c = cellAt(vRow, vCol);
    return c && (c->CellFlags & GridCellFlag::WordWrap);
}

void GridModel::setCellFontBold(int vRow, int vCol, bool value) { setCellFlag(vRow, vCol, GridCellFlag::Bold, value); }
void GridModel::setCellFontItalic(int vRow, int vCol, bool value) { setCellFlag(vRow, vCol, GridCellFlag::Italic, value); }
void GridModel::setCellFontUnderline(int vRow, int vCol, bool value)
{
    setCellFlag(vRow, vCol, GridCellFlag::Underline, value);
}
void GridModel::setCellWordWrap(int vRow, int vCol, bool value) { setCellFlag(vRow, vCol, GridCellFlag::WordWrap, value); }

int GridModel::CellProgressValue(int vRow, int vCol) const
{
    const GridCell* c = cellAt(vRow, vCol);
    // A progress bar cell keeps its value in CellFlags itself.
    if (!c || columns_[static_cast<size_t>(vCol)].ColType != GridColType::ProgressBar)
        return 0;
    return c->CellFlags;
}

void GridModel::setCellProgressValue(int vRow, int vCol, int value)
{
    GridCell* c = resolvedCell(vRow, vCol);
    if (!c || columns_[static_cast<size_t>(vCol)].ColType != GridColType::ProgressBar)
        return;
    // The value is clamped to 0 to 100, so 150 stores 100.
    c->CellFlags = static_cast<quint16>(std::clamp(value, 0, 100));
    repaint();
}

void GridModel::setCellProgressBarColor(OleColor value)
{
    progressBarColor_ = value;
    mark("ProgressBarColor");
    repaint();
}

void GridModel::setCenterRowImage(bool value)
{
    centerRowImage_ = value;
    mark("CenterRowImage");
}

void GridModel::FormatCells(int RowFrom, int RowTo, int ColFrom, int ColTo, int Mode, const QString& vNewValue,
                            int vNewAlign)
{
    if (lastRow_ < 0)
        return;
    // RowTo or ColTo out of range means the last row or column, so FormatCells(0, -1, 2, 2, 32,
    // "1") bolds column 2 in every row. An unknown Mode returns at the first cell.
    if (RowTo < 0 || RowTo > lastRow_)
        RowTo = lastRow_;
    if (ColTo < 0 || ColTo >= Cols())
        ColTo = Cols() - 1;
    RowFrom = std::max(RowFrom, 0);
    ColFrom = std::max(ColFrom, 0);
    // The value's number serves as colour, image index or on/off switch; it is rounded for
    // colours.
    const double number = rVal(vNewValue);
    const auto color = static_cast<OleColor>(static_cast<qint64>(std::llround(number)));
    for (int r = RowFrom; r <= RowTo; ++r) {
        for (int c = ColFrom; c <= ColTo; ++c) {
            switch (Mode) {
            case 1: setCellBackColor(r, c, color); break;
            case 4: setCellForeColor(r, c, color); break;
            case 8: setCellImage(r, c, static_cast<int>(number)); break;
            case 16:
                if (!vNewValue.trimmed().isEmpty())
                    setCellFontName(r, c, vNewValue);
                break;
            case 32: setCellFontBold(r, c, number != 0); break;
            case 64: setCellFontItalic(r, c, number != 0); break;
            case 128: setCellFontUnderline(r, c, number != 0); break;
            case 256: setCellHandPointer(r, c, number != 0); break;
            case 512: setCellAlignment(r, c, vNewAlign); break;
            default: return;
            }
        }
    }
}

void GridModel::FormatCellsAlignment(int RowFrom, int RowTo, int ColFrom, int ColTo, int vAlignment)
{
    if (lastRow_ < 0 || vAlignment < -32768 || vAlignment > 32767)
        return;
    if (RowTo < 0 || RowTo > lastRow_)
        RowTo = lastRow_;
    if (ColTo < 0 || ColTo >= Cols())
        ColTo = Cols() - 1;
    // Alignment is written straight into each cell, and the grid is drawn once at the end.
    for (int r = std::max(RowFrom, 0); r <= RowTo; ++r) {
        for (int c = std::max(ColFrom, 0); c <= ColTo; ++c)
            directCell(r, c)->CellAlignment = static_cast<qint16>(vAlignment);
    }
    repaint();
}

// ---- totals ---------------------------------------------------------------------

double GridModel::TotalsCol(int vCol) const
{
    // Totals are kept per column index and updated as texts change rather than summed on demand;
    // an index out of range gives 0.
    if (vCol < 0 || vCol >= static_cast<int>(columnTotals_.size()))
        return 0;
    return columnTotals_[static_cast<size_t>(vCol)];
}

QString GridModel::TotalsLineCaption(int vCol) const
{
    const GridColumn* c = column(vCol);
    return c ? c->TotalsLineCaption : QString();
}

void GridModel::setTotalsLineCaption(int vCol, const QString& caption)
{
    if (!column(vCol))
        return;
    columns_[static_cast<size_t>(vCol)].TotalsLineCaption = caption;
    repaint();
}

bool GridModel::TotalsLineColAvg(int vCol) const
{
    const GridColumn* c = column(vCol);
    return c && c->TotalsLineColAvg;
}

void GridModel::setTotalsLineColAvg(int vCol, bool value)
{
    if (!column(vCol))
        return;
    columns_[static_cast<size_t>(vCol)].TotalsLineColAvg = value;
    repaint();
}

void GridModel::setTotalsLineShow(bool value)
{
    totalsLineShow_ = value;
    mark("TotalsLineShow");
    repaint();
}

QString GridModel::TotalsLineText(int vCol) const
{
    const GridColumn* c = column(vCol);
    if (!c || c->ColType != GridColType::Numeric)
        return {};
    double v = TotalsCol(vCol);
    // An average divides by every row, hidden ones included, so a total of 30 over 4 rows shows
    // 7.5; columns that are not numeric show nothing.
    if (c->TotalsLineColAvg && lastRow_ >= 0)
        v /= (lastRow_ + 1);
    // The column's display format applies when it is set, and a caption goes before the number
    // with a space.
    const QString number = c->ColFormat.isEmpty() ? plainNumberText(v) : gridFormatNumber(v, c->ColFormat);
    return c->TotalsLineCaption.isEmpty() ? number : c->TotalsLineCaption + u' ' + number;
}

}  // namespace corvane
