#pragma once
// GridTableModel: a GridModel as a Qt table model, for Qt item views. Rows
// come in display order (row r shows the record at RowOrder()[r]) and columns
// in display position order; the model itself holds nothing.
//
// Row and column changes reach the view when the grid refreshes (`Redraw`
// on, or any change while painting is on), cell changes when it repaints.

#include "controls/gridmodel.h"

#include <QAbstractTableModel>

namespace corvane {

class GridTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridTableModel(GridModel* grid, QObject* parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    /// The column index shown at a view column.
    [[nodiscard]] int columnIndexAt(int viewColumn) const;

private:
    void resync();
    void repainted();

    GridModel* grid_;
    int rows_ = 0;
    int cols_ = 0;
};

}  // namespace corvane
