#pragma once
// GridModel: the data core of the system's grid control (`ZezoReda`). It holds
// everything a grid shows, with no display: typed columns, rows with their
// cells, the shared cell formats, the running column totals, the current cell
// and selection, sorting, filtering, the stored column layout and the CSV
// export. The painting, editing, key and mouse layers sit on top of it; Qt
// item views reach it through GridTableModel (gridtablemodel.h).
//
// Addressing. Four kinds of index exist and are never mixed:
//
//   column index   0..Cols()-1    creation order of the columns. Every Col and
//                                 Cell member takes it; every event reports it.
//   column position 0..Cols()-1   place on screen, left to right. ColOrder()[p]
//                                 is the column index shown at position p. The
//                                 current column (CurrentColPosition) is one.
//   row number     0..LastRow()   place on screen, top to bottom. Every public
//                                 member that takes a row takes a row number.
//   storage index  0..LastRow()   slot of the row's record. RowOrder()[r] is the
//                                 storage index shown at row number r. A new row
//                                 takes the next free slot; sorting rearranges
//                                 only RowOrder; removing a row closes its slot,
//                                 so storage indexes are not stable.
//
// Cell and row members resolve their arguments with FixRef: -1 means the
// current row (row 0 when there is none) or the column at the current
// position; a row beyond the last means the last. A column beyond the last, a
// grid without rows, or any other index that names no cell is refused: setters
// change nothing and getters return an empty value; nothing here crashes on a
// bad index.
//
// Painting is held off while `Redraw` is false: changes only record that a
// refresh is due (RefreshOrDefer), and turning `Redraw` on runs it once. The
// display layer listens to `paintRequested` and `refreshed`.
//
// Events are Qt signals named as the control names them. `CustomSort` carries
// its arguments by reference: connect it directly (the default for a handler
// on the same thread); the handler sets Swap.

#include "controls/gridcellformats.h"
#include "controls/gridtypes.h"

#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace corvane {

/// Measures texts for the row heights and the layout metrics. The default
/// uses the platform's font metrics; tests give fixed measurements.
class GridTextMeasurer {
public:
    virtual ~GridTextMeasurer() = default;
    /// Height in pixels of one line of `text` in `font`.
    [[nodiscard]] virtual int lineHeight(const QFont& font, const QString& text) const;
    /// Height in pixels of `text` laid out within `width` pixels, broken at
    /// words when `wordBreak`, else only at its own line breaks.
    [[nodiscard]] virtual int blockHeight(const QFont& font, const QString& text, int width, bool wordBreak) const;
    /// Width in pixels of `text` on one line.
    [[nodiscard]] virtual int textWidth(const QFont& font, const QString& text) const;
};

/// What `ExportGrid` did, for the window to tell the user.
struct GridExportResult {
    enum class Status {
        Saved,        ///< written; `message` asks whether to open it
        NoRows,       ///< nothing written: "No grid rows to export."
        NotReplaced,  ///< a file of that name exists and the user kept it
        NoFolder,     ///< the desktop folder could not be found; nothing written
        Failed,       ///< writing failed; `message` holds the error
    };
    Status status = Status::Failed;
    QString path;     ///< the file written or refused
    QString message;  ///< the text the window shows
    QString title;    ///< title of an error box ("ZezoReda.Export")
};

/// Options of `ExportGrid`, with its defaults.
struct GridExportOptions {
    bool visibleColsOnly = true;   ///< hidden columns are left out
    bool visibleRowsOnly = false;  ///< a hidden row is written as an empty line
    bool booleanAsText = true;     ///< false: check-box cells as -1 / 0
    /// The folder to write into; empty = the user's desktop.
    QString folder;
    /// Asked before an existing file is replaced; without it nothing is replaced.
    std::function<bool(const QString& path)> confirmOverwrite;
};

class GridModel : public QObject {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);
    ~GridModel() override;

    // ---- columns, rows, cells ---------------------------------------------

    /// Appends a column and returns its display position. Width is in
    /// `ScaleUnits`; 0 < Index < Cols() places it at that position.
    int AddColumn(const QString& Caption = QString(), float Width = 500, int Alignment = 4, int DataType = 0,
                  const QString& Format = QString(), const QString& InputFilter = QString(), int ImageAlignment = 4,
                  bool WordWrap = false, int Index = 0, bool bVisible = true, bool bLocked = false);
    /// Adds a row from TAB-separated texts at row number vRow (-1 or beyond
    /// the end: last) and returns its row number.
    int AddRow(const QString& vstrItem = QString(), int vRow = -1, bool vbRowChecked = false,
               bool vbMarkAsNew = false, bool vbRowLocked = false, bool vbRowVisible = true, int vRowData = 0);
    int AddItem(const QString& vstrItem = QString(), int vRow = -1, bool vbRowChecked = false,
                bool vbMarkAsNew = false, bool vbRowLocked = false, bool vbRowVisible = true, int vRowData = 0)
    {
        return AddRow(vstrItem, vRow, vbRowChecked, vbMarkAsNew, vbRowLocked, vbRowVisible, vRowData);
    }
    /// Removes every row and format, keeps the columns, turns `Redraw` off.
    void Clear();
    /// Removes the columns too.
    void ClearAll();
    /// Removes the selected rows (`MultiSelect`), or the current row.
    void DeleteSelected();
    /// Removes the row at row number vRow (-1 the current row).
    void RemoveItem(int vRow = -1);
    void RemoveRow(int vRow = -1) { RemoveItem(vRow); }
    /// Follows one row (row number vRow) through sorting, insertions and
    /// removals; trackedRow() gives its row number now, -1 once it is gone.
    void trackRow(int vRow);
    [[nodiscard]] int trackedRow() const;
    [[nodiscard]] int CheckedCount() const;

    [[nodiscard]] int Cols() const { return static_cast<int>(columns_.size()); }
    [[nodiscard]] int ItemCount() const { return lastRow_ + 1; }
    [[nodiscard]] int Rows() const { return lastRow_ + 1; }
    [[nodiscard]] int LastRow() const { return lastRow_; }
    [[nodiscard]] const std::vector<int>& ColOrder() const { return colOrder_; }
    [[nodiscard]] const std::vector<int>& RowOrder() const { return rowOrder_; }
    /// Row slots reserved, spare ones included: grows in `CacheIncrement` steps.
    [[nodiscard]] int RowStoreCapacity() const { return storeCapacity_; }
    [[nodiscard]] const GridCellFormatTable& CellFormatTable() const { return formats_; }
    /// The record of a column (nullptr for an index that names none).
    [[nodiscard]] const GridColumn* column(int vCol) const;
    /// The record of the row at a row number (nullptr for none).
    [[nodiscard]] const GridRow* rowAt(int vRow) const;
    /// The cell at (row number, column index), nullptr for none.
    [[nodiscard]] const GridCell* cellAt(int vRow, int vCol) const;
    /// The cell's format entry (the grid's defaults for a cell without one).
    [[nodiscard]] GridCellFormat cellLook(int vRow, int vCol) const;

    /// Resolves a cell address (see the header comment); false when refused.
    bool FixRef(int& vRow, int& vCol) const;
    /// The display position of a column index (0 when none).
    [[nodiscard]] int ColPosFromIndex(int vCol) const;

    // Cell members (row number, column index; -1 the current cell).
    [[nodiscard]] QString CellText(int vRow = -1, int vCol = -1) const;
    void setCellText(int vRow, int vCol, const QString& text);
    void setCellText(const QString& text) { setCellText(-1, -1, text); }
    /// A check-box cell's truth (invalid QVariant when its text is no truth
    /// value); any other cell's number.
    [[nodiscard]] QVariant CellValue(int vRow = -1, int vCol = -1) const;
    void setCellValue(int vRow, int vCol, const QVariant& value);
    [[nodiscard]] bool CellChecked(int vRow = -1, int vCol = -1) const;
    void setCellChecked(int vRow, int vCol, bool value);
    [[nodiscard]] QString CellTag(int vRow = -1, int vCol = -1) const;
    void setCellTag(int vRow, int vCol, const QString& tag);
    [[nodiscard]] QVariant CellPictureGet(int vRow = -1, int vCol = -1) const;
    void CellPicture(const QVariant& picture, int vRow = -1, int vCol = -1);
    [[nodiscard]] bool CellChanged(int vRow, int vCol) const;
    [[nodiscard]] int CellAlignment(int vRow, int vCol) const;
    void setCellAlignment(int vRow, int vCol, int value);
    [[nodiscard]] OleColor CellBackColor(int vRow, int vCol) const;
    void setCellBackColor(int vRow, int vCol, OleColor value);
    [[nodiscard]] OleColor CellForeColor(int vRow, int vCol) const;
    void setCellForeColor(int vRow, int vCol, OleColor value);
    [[nodiscard]] QString CellFontName(int vRow, int vCol) const;
    void setCellFontName(int vRow, int vCol, const QString& value);
    [[nodiscard]] bool CellHandPointer(int vRow, int vCol) const;
    void setCellHandPointer(int vRow, int vCol, bool value);
    [[nodiscard]] int CellImage(int vRow, int vCol) const;
    /// An image-list index, or a key of the grid's image list (0 when unknown).
    void setCellImage(int vRow, int vCol, const QVariant& value);
    [[nodiscard]] bool CellFontBold(int vRow, int vCol) const;
    void setCellFontBold(int vRow, int vCol, bool value);
    [[nodiscard]] bool CellFontItalic(int vRow, int vCol) const;
    void setCellFontItalic(int vRow, int vCol, bool value);
    [[nodiscard]] bool CellFontUnderline(int vRow, int vCol) const;
    void setCellFontUnderline(int vRow, int vCol, bool value);
    [[nodiscard]] bool CellWordWrap(int vRow, int vCol) const;
    void setCellWordWrap(int vRow, int vCol, bool value);
    [[nodiscard]] int CellProgressValue(int vRow, int vCol) const;
    void setCellProgressValue(int vRow, int vCol, int value);
    [[nodiscard]] bool CellsChanged() const { return cellsChanged_; }
    [[nodiscard]] OleColor CellProgressBarColor() const { return progressBarColor_; }
    void setCellProgressBarColor(OleColor value);
    [[nodiscard]] bool CenterRowImage() const { return centerRowImage_; }
    void setCenterRowImage(bool value);

    /// Sets one attribute over a block of cells (rows RowFrom..RowTo, -1 the
    /// last; columns ColFrom..ColTo, -1 the last). Mode: 1 back colour, 4 fore
    /// colour, 8 image, 16 font name, 32 bold, 64 italic, 128 underline,
    /// 256 hand pointer, 512 alignment (vNewAlign).
    void FormatCells(int RowFrom = 0, int RowTo = -1, int ColFrom = 0, int ColTo = -1, int Mode = 8,
                     const QString& vNewValue = QString(), int vNewAlign = 4);
    void FormatCellsAlignment(int RowFrom, int RowTo, int ColFrom, int ColTo, int vAlignment);
    /// Marks a cell (row number, column index) changed or not; marks its row
    /// and the grid changed.
    void MarkCellChanged(int vRow, int vCol, bool bChanged);

    // ---- totals -----------------------------------------------------------
    [[nodiscard]] double TotalsCol(int vCol) const;
    [[nodiscard]] QString TotalsLineCaption(int vCol) const;
    void setTotalsLineCaption(int vCol, const QString& caption);
    [[nodiscard]] bool TotalsLineColAvg(int vCol) const;
    void setTotalsLineColAvg(int vCol, bool value);
    [[nodiscard]] bool TotalsLineShow() const { return totalsLineShow_; }
    void setTotalsLineShow(bool value);
    /// The totals-line text of a column: caption, a blank and the total (or
    /// average), formatted with `format` when given; empty for a non-numeric one.
    [[nodiscard]] QString TotalsLineText(int vCol) const;

    // ---- rows ---------------------------------------------------------------
    [[nodiscard]] int row() const { return currentRow_; }
    void setRow(int vRow) { RowColSet(vRow, -1); }
    /// The column index at the current position; -1 none; 0 without columns.
    [[nodiscard]] int col() const;
    /// Makes the column at display position `position` current on the current row.
    void setCol(int position);
    [[nodiscard]] int CurrentColPosition() const { return currentColPos_; }
    /// Makes (row number, column index; -1 no current column) the current
    /// cell, selecting that row alone.
    void RowColSet(int vRow, int vCol);
    /// Makes (row number, column position) current unless the row is locked;
    /// true when the current cell moved.
    bool SetCurrentCell(int vRow, int colPos, bool bringIntoView, bool makeCurrent = true);

    [[nodiscard]] bool RowChecked(int vRow = -1) const;
    void setRowChecked(int vRow, bool value);
    [[nodiscard]] bool RowSelected(int vRow = -1) const;
    void setRowSelected(int vRow, bool value);
    [[nodiscard]] bool RowLocked(int vRow = -1) const;
    void setRowLocked(int vRow, bool value);
    [[nodiscard]] bool RowAdded(int vRow) const;
    [[nodiscard]] bool RowChanged(int vRow) const;
    [[nodiscard]] bool RowVisible(int vRow = -1) const;
    void setRowVisible(int vRow, bool value);
    [[nodiscard]] int RowHeight(int vRow = -1) const;
    /// -1 refits the row to its text.
    void setRowHeight(int vRow, float value);
    /// The row's image: its index, or its key when it was given by key.
    [[nodiscard]] QVariant RowImage(int vRow = -1) const;
    void setRowImage(int vRow, const QVariant& value);
    [[nodiscard]] int RowData(int vRow = -1) const;
    void setRowData(int vRow, int value);
    [[nodiscard]] QString RowTag(int vRow = -1) const;
    void setRowTag(int vRow, const QString& value);
    [[nodiscard]] int RowGroupHeader(int vRow = -1) const;
    void setRowGroupHeader(int vRow, int value);
    void setRowBackColor(int vRow, OleColor value);
    void setRowForeColor(int vRow, OleColor value);
    void setRowFontBold(int vRow, bool value);
    [[nodiscard]] int RowFirstVisible() const { return rowFirstVisible_; }
    [[nodiscard]] int RowLastVisible() const { return rowLastVisible_; }
    /// Set by the painting: the rows on screen.
    void setVisibleRowRange(int first, int last);

    void RowUnSelect();
    void SelectedClearAll();
    [[nodiscard]] int SelectedCount() const;
    /// Sets or clears the selected bit from..to (-1: first / end of the
    /// store), in either direction; true when any bit changed.
    bool SetRowsSelected(bool on, int from = -1, int to = -1);
    [[nodiscard]] int NextVisibleRow(int step = 1, int flags = 0) const;
    [[nodiscard]] int PreviousVisibleRow(int step = 1, int flags = 0) const;
    /// The row the keyboard moves to up or down, skipping locked rows.
    [[nodiscard]] int NextUnlockedRow(bool bUp) const;
    /// The last attempt to move onto a row or column was refused.
    [[nodiscard]] bool RowRefused() const { return rowRefused_; }
    [[nodiscard]] bool ColMoveRefused() const { return colRefused_; }
    void clearRefusals() { rowRefused_ = colRefused_ = false; }

    /// Fits a row's height to its wrapped texts (only with `AllowWordWrap`).
    void FitRowHeight(int vRow);

    // ---- searching, sorting, filtering ---------------------------------------
    /// The first row number at or after StartingRow whose text in the column
    /// matches (modes of gridTextMatches); -1 none.
    [[nodiscard]] int FindItem(const QString& SearchText, int SearchColumn = -1, int SearchMode = 0,
                               bool MatchCase = false, int StartingRow = 0) const;
    /// Orders the rows by up to two columns (state 2 ascending, 1 descending,
    /// 0 back to insertion order; -1 advances the first key 0 -> 2 -> 1 -> 0).
    void Sort(int vCol1 = -1, int vCol1SortType = -1, int vCol2 = -1, int vCol2SortType = -1);
    [[nodiscard]] int PrimarySortColumn() const { return primarySort_; }
    [[nodiscard]] int SecondarySortColumn() const { return secondarySort_; }
    void setSortColumns(int primary, int secondary);
    [[nodiscard]] int ColSortState(int vCol) const;
    void setColSortState(int vCol, int state);
    void FilterOn(const QString& FilterText, int SearchColumn, int SearchMode = 0, bool MatchCase = false,
                  int StartingRow = 0);
    void FilterOff(int StartingRow = 0);
    /// Installed by the editing layer: commits an open edit, false when refused.
    void setEditCommitter(std::function<bool()> commit) { editCommitter_ = std::move(commit); }

    // ---- export -------------------------------------------------------------
    /// The export text: caption line, headings, rows and the totals line.
    [[nodiscard]] QByteArray ExportText(const GridExportOptions& options = {}) const;
    /// Writes `strGridName`.csv into the desktop (or options.folder).
    GridExportResult ExportGrid(const QString& strGridName, const GridExportOptions& options = {}) const;

    // ---- column members (column index) -------------------------------------
    [[nodiscard]] int ColAlignment(int vCol) const;
    void setColAlignment(int vCol, int value);
    [[nodiscard]] QString ColFormat(int vCol) const;
    void setColFormat(int vCol, const QString& value);
    [[nodiscard]] QString ColHeading(int vCol) const;
    void setColHeading(int vCol, const QString& value);
    [[nodiscard]] int ColImageAlignment(int vCol) const;
    void setColImageAlignment(int vCol, int value);
    [[nodiscard]] QString ColInputFilter(int vCol) const;
    void setColInputFilter(int vCol, const QString& value);
    /// True for -1 and while the last move of the current cell was refused.
    [[nodiscard]] bool ColLocked(int vCol) const;
    void setColLocked(int vCol, bool value);
    [[nodiscard]] QString ColTag(int vCol) const;
    void setColTag(int vCol, const QString& value);
    [[nodiscard]] int ColType(int vCol) const;
    void setColType(int vCol, int value);
    [[nodiscard]] bool ColVisible(int vCol) const;
    void setColVisible(int vCol, bool value);
    [[nodiscard]] float ColWidth(int vCol) const;
    void setColWidth(int vCol, float value);
    [[nodiscard]] int ColWidthPixels(int vCol) const;
    [[nodiscard]] bool ColWordWrap(int vCol) const;
    void setColWordWrap(int vCol, bool value);
    void setColLeft(int vCol, int left);
    void BindControl(int vCol, QObject* Ctrl, int MoveControl);

    /// Scales every column so the visible ones fill `VisibleWidth`.
    void ColForceFit();
    /// Sizes a column (-1 every column) to its widest formatted text.
    void ColWidthAutoSize(int vCol);
    /// Stores the display order under the grid's name in the user's settings.
    void ColOrderSave(const QString& UniqueGridName);
    /// Restores a stored display order; an entry that is not an order of the
    /// grid's columns is refused and the order stays.
    void ColOrderLoad(const QString& UniqueGridName);
    /// Back to the order of creation.
    void ColOrderRestore(const QString& UniqueGridName = QString());
    void ColWidthsSave(const QString& UniqueGridName);
    void ColWidthsLoad(const QString& UniqueGridName);
    /// Sets the whole display order; false (nothing changes) unless it holds
    /// every column index exactly once.
    bool setColOrder(const std::vector<int>& order);
    /// The column position the column navigation last reached.
    void setLastNavigatedPosition(int position) { lastNavigatedPos_ = position; }

    // ---- layout metrics and painting switch ---------------------------------
    [[nodiscard]] bool Redraw() const { return redraw_; }
    void setRedraw(bool value);
    [[nodiscard]] bool PaintingEnabled() const { return paintingEnabled_; }
    void SetPaintingEnabled(bool flag);
    [[nodiscard]] bool PendingRefresh() const { return pendingRefresh_; }
    [[nodiscard]] bool PendingScrollBars() const { return pendingScrollBars_; }
    void Refresh();
    void RefreshOrDefer();
    /// Paints when `painting` is true, else records that a paint is due.
    void DrawGrid(bool painting, bool hideFocus = false);
    void ComputeMetrics();
    [[nodiscard]] int DefaultRowHeight() const { return defaultRowHeight_; }
    [[nodiscard]] int CheckBoxSize() const { return checkBoxSize_; }
    [[nodiscard]] int RowImageLeft() const { return rowImageLeft_; }
    [[nodiscard]] int RowTextLeft() const { return rowTextLeft_; }
    [[nodiscard]] int HeaderBottom() const { return headerBottom_; }
    [[nodiscard]] int HeaderTextHeight() const { return headerTextHeight_; }
    [[nodiscard]] int CaptionHeight() const { return captionHeight_; }
    [[nodiscard]] int EllipsisFlag() const { return displayEllipsis_ ? 0x40000 : 0; }
    [[nodiscard]] bool HasImageList() const { return imageList_ != nullptr; }
    /// The room for the columns in twips, given by the display layer.
    [[nodiscard]] int VisibleWidth() const { return visibleWidth_; }
    void setVisibleWidth(int twips) { visibleWidth_ = twips; }
    [[nodiscard]] int RowNumberWidth() const { return rowNumberWidth_; }
    void setRowNumberWidth(int pixels) { rowNumberWidth_ = pixels; }
    /// Twips per pixel of the screen (15 at 96 dots per inch).
    [[nodiscard]] double TwipsPerPixel() const { return twipsPerPixel_; }
    void setTwipsPerPixel(double value) { twipsPerPixel_ = value > 0 ? value : 15; }
    /// A size in `ScaleUnits` as pixels, rounded half to even.
    [[nodiscard]] int toPixels(double units) const;
    [[nodiscard]] double toPixelsExact(double units) const;
    void setTextMeasurer(std::shared_ptr<GridTextMeasurer> measurer);
    void setImageList(const GridImageList* list);
    [[nodiscard]] const GridImageList* ImageList() const { return imageList_; }

    // ---- grid properties ----------------------------------------------------
    [[nodiscard]] bool AllowColumnDrag() const { return allowColumnDrag_; }
    void setAllowColumnDrag(bool v);
    [[nodiscard]] bool AllowColumnHover() const { return allowColumnHover_; }
    void setAllowColumnHover(bool v);
    [[nodiscard]] bool AllowColumnResizing() const { return allowColumnResizing_; }
    void setAllowColumnResizing(bool v);
    [[nodiscard]] bool AllowColumnSort() const { return allowColumnSort_; }
    void setAllowColumnSort(bool v);
    [[nodiscard]] bool AllowColumnSwap() const { return allowColumnSwap_; }
    void setAllowColumnSwap(bool v);
    [[nodiscard]] bool AllowDelete() const { return allowDelete_; }
    void setAllowDelete(bool v);
    [[nodiscard]] bool AllowEdit() const { return allowEdit_; }
    void setAllowEdit(bool v);
    [[nodiscard]] bool AllowInsert() const { return allowInsert_; }
    void setAllowInsert(bool v);
    [[nodiscard]] bool AllowRowResizing() const { return allowRowResizing_; }
    void setAllowRowResizing(bool v);
    [[nodiscard]] bool AllowWordWrap() const { return allowWordWrap_; }
    void setAllowWordWrap(bool v);
    [[nodiscard]] bool AlphaBlendSelection() const { return alphaBlendSelection_; }
    void setAlphaBlendSelection(bool v);
    [[nodiscard]] int Appearance() const { return appearance_; }
    void setAppearance(int v);
    [[nodiscard]] bool ApplySelectionToImages() const { return applySelectionToImages_; }
    void setApplySelectionToImages(bool v);
    [[nodiscard]] bool AutoToolTips() const { return autoToolTips_; }
    void setAutoToolTips(bool v);
    [[nodiscard]] OleColor BackColor() const { return backColor_; }
    void setBackColor(OleColor v);
    [[nodiscard]] OleColor BackColorBkg() const { return backColorBkg_; }
    void setBackColorBkg(OleColor v);
    [[nodiscard]] OleColor BackColorEdit() const { return backColorEdit_; }
    void setBackColorEdit(OleColor v);
    [[nodiscard]] OleColor BackColorEvenRows() const { return backColorEvenRows_; }
    void setBackColorEvenRows(OleColor v);
    [[nodiscard]] bool BackColorEvenRowsEnabled() const { return backColorEvenRowsEnabled_; }
    void setBackColorEvenRowsEnabled(bool v);
    [[nodiscard]] OleColor BackColorSel() const { return backColorSel_; }
    void setBackColorSel(OleColor v);
    [[nodiscard]] int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int v);
    [[nodiscard]] int CacheIncrement() const { return cacheIncrement_; }
    void setCacheIncrement(int v);
    [[nodiscard]] QString Caption() const { return caption_; }
    void setCaption(const QString& v);
    [[nodiscard]] int CaptionAlignment() const { return captionAlignment_; }
    void setCaptionAlignment(int v);
    [[nodiscard]] int ColumnHeaderLines() const { return columnHeaderLines_; }
    void setColumnHeaderLines(int v);
    [[nodiscard]] bool ColumnHeaders() const { return columnHeaders_; }
    void setColumnHeaders(bool v);
    [[nodiscard]] bool ColumnHeaderSmall() const { return columnHeaderSmall_; }
    void setColumnHeaderSmall(bool v) { columnHeaderSmall_ = v; }
    [[nodiscard]] bool DisplayEllipsis() const { return displayEllipsis_; }
    void setDisplayEllipsis(bool v);
    [[nodiscard]] OleColor ForeColor() const { return foreColor_; }
    void setForeColor(OleColor v);
    [[nodiscard]] QFont Font() const { return font_; }
    void setFont(const QFont& v);
    [[nodiscard]] QFont FontHeader() const { return fontHeader_; }
    void setFontHeader(const QFont& v);
    [[nodiscard]] int FocusRectMode() const { return focusRectMode_; }
    void setFocusRectMode(int v);
    [[nodiscard]] int MinRowHeight() const { return minRowHeight_; }
    void setMinRowHeight(int v);
    [[nodiscard]] int MinVerticalOffset() const { return minVerticalOffset_; }
    void setMinVerticalOffset(int v);
    [[nodiscard]] int MaxLineCount() const { return maxLineCount_; }
    void setMaxLineCount(int v);
    [[nodiscard]] bool RowCheckBoxes() const { return rowCheckBoxes_; }
    void setRowCheckBoxes(bool v);
    [[nodiscard]] bool ShowRowNumbers() const { return showRowNumbers_; }
    void setShowRowNumbers(bool v);
    [[nodiscard]] int MultiSelect() const { return multiSelect_; }
    void setMultiSelect(int v);
    [[nodiscard]] int ScaleUnits() const { return scaleUnits_; }
    void setScaleUnits(int v);
    [[nodiscard]] int SearchColumn() const { return searchColumn_; }
    void setSearchColumn(int v);

signals:
    void RowCountChanged();
    void SelectionChanged();
    void RowColChanged();
    void ColumnOrderChanged(int position1, int position2);
    void SortComplete();
    /// Asked for every comparison in a custom-sort column: set Swap when
    /// Value1 (the row being placed) goes before Value2.
    void CustomSort(bool& Ascending, int& col, QString& Value1, QString& Value2, bool& Swap);
    // The editing, key and mouse events are GridControl's (gridcontrol.h).
    void RequestRowData(int Row);

    /// A persisted property changed, under its stored key.
    void propertyChanged(const QString& key);
    /// Every row is gone (`Clear`): an open edit and tool tip are dropped.
    void cleared();
    /// The display layer paints the grid now.
    void paintRequested(bool hideFocus);
    /// Layout changed (rows, columns, metrics): the display layer re-lays out.
    void refreshed();
    /// Scroll bars need recomputing.
    void scrollBarsChanged();
    /// The current cell should be scrolled into view.
    void bringIntoViewRequested(int row, int colPos);

private:
    GridRow* rowRecord(int vRow);
    [[nodiscard]] const GridRow* rowRecord(int vRow) const;
    GridCell* resolvedCell(int& vRow, int& vCol);
    [[nodiscard]] const GridCell* resolvedCell(int vRow, int vCol) const;
    GridCell* directCell(int vRow, int vCol);
    void applyCellFormat(int storage, int vCol, int kind, const QVariant& value);
    void setCellFlag(int vRow, int vCol, quint16 mask, bool on);
    void setRowFlag(int vRow, quint16 mask, bool on);
    void setCellLook(int vRow, int vCol, int kind, const QVariant& value);
    void forEachCellOfRow(int vRow, const std::function<void(int vCol)>& set);
    void storeCellText(int vRow, int vCol, GridCell& cell, const QString& text, double newNumber);
    GridCellExtras& extras(int storage, int vCol);
    [[nodiscard]] const GridCellExtras* extrasOf(int vRow, int vCol) const;
    [[nodiscard]] GridCellFormat defaultLook() const;
    void mark(const char* key) { emit propertyChanged(QString::fromLatin1(key)); }
    void repaint() { DrawGrid(paintingEnabled_); }
    void reserveRows(int needed);
    void sortRange(int first, int last, int column, int state);
    [[nodiscard]] int imageIndexOf(const QVariant& value) const;

    std::vector<GridColumn> columns_;
    std::vector<int> colOrder_{0};
    std::vector<double> columnTotals_;
    std::vector<GridRow> rows_;  // by storage index
    std::vector<int> rowOrder_;  // by row number
    int lastRow_ = -1;
    int storeCapacity_ = 1;
    GridCellFormatTable formats_;
    bool cellsChanged_ = false;

    int currentRow_ = -1;
    int currentColPos_ = -1;
    int primarySort_ = -1;
    int secondarySort_ = -1;
    int rowFirstVisible_ = 0;
    int rowLastVisible_ = -1;
    bool rowRefused_ = false;
    bool colRefused_ = false;
    int lastNavigatedPos_ = -1;
    int trackedStorage_ = -1;  ///< storage index of the row trackRow follows
    std::function<bool()> editCommitter_;

    bool redraw_ = false;
    bool paintingEnabled_ = false;
    bool pendingRefresh_ = false;
    bool pendingScrollBars_ = false;
    int defaultRowHeight_ = 19;
    int checkBoxSize_ = 16;
    int rowImageLeft_ = 3;
    int rowTextLeft_ = 3;
    int headerBottom_ = 0;
    int headerTextHeight_ = 13;
    int captionHeight_ = 0;
    int visibleWidth_ = 0;
    int rowNumberWidth_ = 0;
    double twipsPerPixel_ = 15;
    std::shared_ptr<GridTextMeasurer> measurer_;
    const GridImageList* imageList_ = nullptr;

    bool allowColumnDrag_ = false;
    bool allowColumnHover_ = true;
    bool allowColumnResizing_ = true;
    bool allowColumnSort_ = false;
    bool allowColumnSwap_ = false;
    bool allowDelete_ = false;
    bool allowEdit_ = false;
    bool allowInsert_ = false;
    bool allowRowResizing_ = false;
    bool allowWordWrap_ = false;
    bool alphaBlendSelection_ = false;
    int appearance_ = 1;
    bool applySelectionToImages_ = false;
    bool autoToolTips_ = true;
    OleColor backColor_ = 0x80000005;
    OleColor backColorBkg_ = 0x8000000C;
    OleColor backColorEdit_ = 0x80000018;
    OleColor backColorEvenRows_ = 0xEDEBE0;
    bool backColorEvenRowsEnabled_ = true;
    OleColor backColorSel_ = 0x8000000D;
    int borderStyle_ = 1;
    int cacheIncrement_ = 10;
    QString caption_;
    int captionAlignment_ = 5;
    int columnHeaderLines_ = 1;
    bool columnHeaders_ = true;
    bool columnHeaderSmall_ = false;
    bool displayEllipsis_ = true;
    OleColor foreColor_ = 0x80000008;
    QFont font_;
    QFont fontHeader_;
    int focusRectMode_ = 0;
    int minRowHeight_ = 0;
    int minVerticalOffset_ = 2;
    int maxLineCount_ = 0;
    bool rowCheckBoxes_ = false;
    bool showRowNumbers_ = false;
    int multiSelect_ = 0;
    int scaleUnits_ = 1;
    int searchColumn_ = 0;
    bool totalsLineShow_ = false;
    OleColor progressBarColor_ = 0x8080FF;
    bool centerRowImage_ = true;
};

}  // namespace corvane
