// Screen view divided into rows x columns of monitor cells; a click selects one cell, which
// the owner reads back in screen pixels less a bezel.
#pragma once

#include "screen_proxy.h"

// Plain geometry of the monitor matrix. View cells are cellSize pixels, the first
// `remainder` of them one pixel more.
namespace matrix {

// Widget side divided by the count in single precision, truncated.
int CellSize(int widgetSide, int count);
// First view pixel of cell n.
int CellStart(int n, int cellSize, int remainder);
// The cell (0..count - 1) holding view pixel pos: the last whose start is at most pos.
int CellAt(int pos, int count, int cellSize, int remainder);
// View position of divider i (1..count - 1).
int DividerPos(int i, int cellSize, int remainder);
// The highlight of the selected cell in a widget of the given size.
QRect SelectedCellRect(const QSize& widget, int rows, int cols, int cellW, int cellH, int row,
                       int col);
// The cell (row, col) of a screen sw x sh in screen pixels, less the bezel on every side.
QRect CellValues(int sw, int sh, int rows, int cols, int row, int col, int bezel);

} // namespace matrix

class MatrixScreenProxy : public ScreenProxy {
    Q_OBJECT
public:
    MatrixScreenProxy(QWidget* parent, const QRect& rect);
    ~MatrixScreenProxy() override;

    // Row and column counts below 1 are taken as 1. The selection stays.
    void SetRows(int rows);
    void SetCols(int cols);
    void SetBezel(int bezel);
    int Rows() const { return mRows; }
    int Cols() const { return mCols; }
    int SelectedRow() const { return mSelectedRow; }
    int SelectedCol() const { return mSelectedCol; }

    // Recomputes the cells from the widget's size and selects cell (0, 0).
    void resetSelection();
    // value / rows (byRows) or value / columns, truncated.
    int recalcSelection(int value, bool byRows) const;
    // Selects the cell under a view point inside the widget.
    void CalculateSelectedCell(QPoint point);
    // The selected cell in screen pixels less the bezel; pulls the selection back inside
    // the matrix first.
    void CalculateSelectedCellValues(int& x, int& y, int& width, int& height);

    void SetMatrixCellFillColor(const QColor& c) { mCellFillColor = c; }
    void SetSelectedCellFillColor(const QColor& c) { mSelectedCellFillColor = c; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int mRows = 1;
    int mCols = 1;
    int mBezel = 0;
    int mSelectedRow = 0;
    int mSelectedCol = 0;
    int mCellW = 0;
    int mCellH = 0;
    QColor mCellFillColor;
    QColor mSelectedCellFillColor;
    QPen mGridPen;
};
