// GridControl, editing: the borderless text box `txtEdit` over one cell. An
// edit opens after the host's `RequestEdit`, filters what is typed by the
// column's input filter and `EditKeyPress`, and commits through `AfterEdit`
// (which may cancel and keep the editor open); the column total follows the
// new text. Esc drops the edit without any event.
//
// A host may bind its own widget to a column (BindControl): it is then the
// editor, placed over the cell in the dimensions its move flags allow; the
// grid never reads it, so the host gives the value in `AfterEdit`.

#include "controls/gridcontrol.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace corvane {

namespace {

/// Holds the grid's painting off for a block of changes and puts back the
/// state it found, then paints what the block left pending.
class PaintHold {
public:
    explicit PaintHold(GridModel& g) : g_(g), was_(g.PaintingEnabled()) { g_.SetPaintingEnabled(false); }
    ~PaintHold()
    {
        g_.SetPaintingEnabled(was_);
        if (g_.PendingRefresh())
            g_.DrawGrid(g_.PaintingEnabled());
    }
    PaintHold(const PaintHold&) = delete;
    PaintHold& operator=(const PaintHold&) = delete;

private:
    GridModel& g_;
    bool was_;
};

}  // namespace

GridControl::GridControl(QWidget* parent) : GridView(parent)
{
    txtEdit_ = new QLineEdit(viewport());
    txtEdit_->setObjectName(QStringLiteral("txtEdit"));
    txtEdit_->setFrame(false);
    txtEdit_->hide();
    txtEdit_->installEventFilter(this);
    clock_.start();
    GridModel* g = model();
    g->setEditCommitter([this] { return UpdateCell(false); });
    connect(g, &GridModel::cleared, this, [this] {
        txtEdit_->hide();
        editPending_ = false;
    });
}

GridControl::~GridControl()
{
    model()->setEditCommitter({});
}

bool GridControl::CanEdit() const
{
    return (model()->AllowEdit() || forcing_) && model()->LastRow() >= 0;
}

void GridControl::EditCell(int row, int colPos)
{
    GridModel& g = *model();
    if (editPending_ && !UpdateCell(false))
        return;
    if (!CanEdit() || colPos < 0 || colPos >= g.Cols() || !g.rowAt(row))
        return;
    const int k = g.ColOrder()[static_cast<size_t>(colPos)];
    const int type = g.ColType(k);
    if (type == GridColType::CheckBox)
        return;
    bool cancel = false;
    emit RequestEdit(row, k, cancel);
    if (cancel)
        return;
    editColPos_ = colPos;
    editRow_ = row;
    bound_ = qobject_cast<QWidget*>(g.column(k)->ColBindControl.data());
    if (bound_) {
        openBoundEditor(row, k);
        return;
    }
    MoveEditor();

    const GridCell* cell = g.cellAt(row, k);
    const int code = cell ? cell->CellAlignment : 0;
    Qt::Alignment align = Qt::AlignRight;
    if (code == 1 || code == 5 || code == 9)
        align = Qt::AlignHCenter;
    else if (code == 0 || code == 4 || code == 8)
        align = Qt::AlignLeft;
    txtEdit_->setAlignment(align | Qt::AlignVCenter);

    QPalette pal = txtEdit_->palette();
    pal.setColor(QPalette::Text, toQColor(ForeColorEdit()));
    pal.setColor(QPalette::Base, toQColor(g.BackColorEdit()));
    txtEdit_->setPalette(pal);

    txtEdit_->setFont(editorFont(row, k));
    txtEdit_->setText(cell ? cell->CellText : QString());
    txtEdit_->selectAll();
    txtEdit_->show();
    txtEdit_->setFocus(Qt::OtherFocusReason);
    editPending_ = true;
}

void GridControl::openBoundEditor(int row, int k)
{
    GridModel& g = *model();
    QWidget* editor = bound_;
    // The editor lives on the grid's own window while it edits.
    editorOldParent_ = nullptr;
    QWidget* container = parentWidget();
    if (container && editor->parentWidget() != container) {
        editorOldParent_ = editor->parentWidget();
        editor->setParent(container);
    }
    MoveEditor();
    QPalette pal = editor->palette();
    pal.setColor(QPalette::Text, toQColor(ForeColorEdit()));
    pal.setColor(QPalette::Base, toQColor(g.BackColorEdit()));
    editor->setPalette(pal);
    editor->setFont(editorFont(row, k));
    editor->setEnabled(true);
    editor->show();
    editor->raise();
    editor->installEventFilter(this);
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        combo->showPopup();
    editor->setFocus(Qt::OtherFocusReason);
    editPending_ = true;
}

QFont GridControl::editorFont(int row, int k) const
{
    const GridModel& g = *model();
    QFont font = g.Font();
    const GridCellFormat look = g.cellLook(row, k);
    if (!look.CellFontName.isEmpty())
        font.setFamily(look.CellFontName);
    const GridCell* cell = g.cellAt(row, k);
    if (g.ColType(k) != GridColType::ProgressBar && cell) {
        font.setBold(cell->CellFlags & GridCellFlag::Bold);
        font.setItalic(cell->CellFlags & GridCellFlag::Italic);
        font.setUnderline(cell->CellFlags & GridCellFlag::Underline);
    }
    return font;
}

bool GridControl::BeginOrCommitEdit(bool bAllowMove)
{
    if (!CanEdit())
        return false;
    if (editPending_) {
        UpdateCell(bAllowMove);
    } else {
        const GridModel& g = *model();
        if (g.row() != -1 && g.CurrentColPosition() != -1)
            EditCell(g.row(), g.CurrentColPosition());
    }
    return true;
}

void GridControl::MoveEditor()
{
    const GridModel& g = *model();
    int left = 0, right = 0;
    GetColumnExtent(editColPos_, left, right);
    const int lineWidth = GridLineWidth();
    const bool indented = editColPos_ == 0 && left > g.RowNumberWidth();
    if (!indented)
        left += lineWidth;
    const int top = std::max(RowTop(editRow_), 0);
    const int height = g.RowHeight(editRow_);
    if (!bound_) {
        txtEdit_->setGeometry(left, top + lineWidth, std::max(right - left, 1), std::max(height - lineWidth, 1));
        return;
    }
    // A bound editor follows the cell only in the dimensions its flags allow.
    const int flags = g.column(colIndexAt(editColPos_))->ColMoveControl;
    const int b = g.BorderStyle() == 1 ? 2 : 0;
    const bool combo = qobject_cast<QComboBox*>(bound_.data()) != nullptr;
    const QWidget* parent = bound_->parentWidget();
    const QPoint at = parent ? parent->mapFromGlobal(viewport()->mapToGlobal(QPoint(left, top)))
                             : viewport()->mapToGlobal(QPoint(left, top));
    QRect r = bound_->geometry();
    if (flags & 4)
        r.moveLeft(at.x() + b);
    if (flags & 8)
        r.moveTop(at.y() + b + (combo ? 0 : lineWidth));
    if (flags & 2)
        r.setWidth(std::max(right - left, 1));
    if (flags & 1)
        r.setHeight(std::max(combo ? height - 2 * lineWidth : height - lineWidth, 1));
    bound_->setGeometry(r);
}

void GridControl::DrawGridPass(QPainter& p, bool hideFocus)
{
    GridView::DrawGridPass(p, hideFocus);
    // The paint lays the columns and rows out: an edit opened before the
    // first paint, or open while the row numbers widen, follows its cell.
    if (editPending_ && editColPos_ < model()->Cols() && model()->rowAt(editRow_))
        MoveEditor();
}

void GridControl::hideEditor()
{
    const bool hadFocus = txtEdit_->hasFocus();
    txtEdit_->hide();
    editPending_ = false;
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
}

void GridControl::CancelEdit()
{
    hideEditor();
}

bool GridControl::UpdateCell(bool bAllowMove)
{
    // A host's AfterEdit handler that sorts (or opens another edit) asks for
    // this commit again: the commit under way finishes once the handler returns.
    if (!editPending_ || committing_)
        return true;
    GridModel& g = *model();
    const int k = g.ColOrder()[static_cast<size_t>(editColPos_)];
    QString newValue;
    bool changed = true;  // a bound editor's value comes from the host
    if (!bound_) {
        if (txtEdit_->text().trimmed().isEmpty())
            txtEdit_->setText(QString());
        newValue = txtEdit_->text();
        changed = newValue != g.CellText(editRow_, k);
    }
    if (changed) {
        bool cancel = false;
        // The handler may sort, insert or remove rows: the value goes to the
        // row that was edited, wherever it now stands, and nowhere once it is gone.
        g.trackRow(editRow_);
        committing_ = true;
        emit AfterEdit(editRow_, k, newValue, cancel);
        committing_ = false;
        if (!editPending_)
            return true;  // the handler cleared the grid
        const int movedTo = g.trackedRow();
        if (movedTo < 0) {
            CancelEdit();
            return true;
        }
        editRow_ = movedTo;
        if (cancel) {
            MoveEditor();
            return false;
        }
    }
    {
        PaintHold hold(g);
        hideEditor();
        if (QWidget* editor = bound_) {
            editor->removeEventFilter(this);
            const bool hadFocus = editor->hasFocus();
            if (editorOldParent_)
                editor->setParent(editorOldParent_);
            editor->hide();
            if (hadFocus)
                setFocus(Qt::OtherFocusReason);
            bound_ = nullptr;
            editorOldParent_ = nullptr;
        }
        if (changed) {
            if (newValue.trimmed().isEmpty())
                newValue.clear();
            g.setCellText(editRow_, k, newValue);
        }
        if (bAllowMove) {
            if (EditMove() == 1)
                g.setCol(gridNextUnlockedCol(g, false));
            else if (EditMove() == 2)
                g.SetCurrentCell(g.NextVisibleRow(1, 0), g.CurrentColPosition(), true);
            g.SetRowsSelected(false);
            g.RowColSet(g.row(), g.col());
        }
    }
    g.DrawGrid(g.PaintingEnabled());
    return true;
}

void GridControl::ForceCellEdit(int lNewRow, int lNewCol, bool bBlankCell)
{
    GridModel& g = *model();
    g.RowColSet(lNewRow, lNewCol);
    if (g.LastRow() < 0)
        return;
    editKey_ = 113;
    // Editing is allowed for this call only, without touching `AllowEdit`.
    forcing_ = true;
    EditCell(g.row(), g.CurrentColPosition());
    forcing_ = false;
    if (bBlankCell)
        txtEdit_->clear();
}

int GridControl::editorFilter(int ch)
{
    const GridModel& g = *model();
    const int k = g.ColOrder()[static_cast<size_t>(editColPos_)];
    const QString filter = g.ColInputFilter(k);
    ch = gridFilterChar(filter, ch);
    emit EditKeyPress(k, ch);
    if (ch > 0 && ch <= 0xFFFF) {
        // The case filters show what is typed in one case.
        const QChar c(static_cast<char16_t>(ch));
        if (filter == u"<")
            ch = c.toLower().unicode();
        else if (filter == u">")
            ch = c.toUpper().unicode();
    }
    return ch;
}

}  // namespace corvane
