// Monitor-matrix screen view: cell division, selection, bezel and painting.
#include "matrix_screen_proxy.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace matrix {

// Divides the view into rows and columns of cells, marks the one clicked and reports it in screen
// pixels. The setters and resetSelection derive the cell size from the widget's size, so one of
// them has to run after a resize; a press turns a view point into a row and column, which painting
// and CalculateSelectedCellValues then read. View cells are whole pixels with the leftover ones
// given to the first cells, while screen cells are worked out separately as fractions of the
// screen.
int CellSize(int widgetSide, int count) {
    return static_cast<int>(static_cast<float>(widgetSide) / static_cast<float>(count));
}

int CellStart(int n, int cellSize, int remainder) {
    // 100 pixels in 3 cells give size 33 and remainder 1, so the cells start at 0, 34 and 67.
    return n * cellSize + std::min(n, remainder);
}

int CellAt(int pos, int count, int cellSize, int remainder) {
    int cell = 0;
    for (int n = 1; n < count; ++n) {
        // Starts grow with n, so the last match wins: with starts 0, 34 and 67, pixel 33 is in
        // cell 0 and pixel 34 in cell 1.
        if (CellStart(n, cellSize, remainder) <= pos)
            cell = n;
    }
    return cell;
}

// The dividers sit one pixel left of (or above) the cell starts after the first
// remainder cells, so the last pixel of a wider cell carries the line.
int DividerPos(int i, int cellSize, int remainder) {
    // For 100 pixels in 3 cells the dividers are at 33 and 67, where the cells start at 34 and 67.
    return i * cellSize + std::min(i - 1, remainder);
}

QRect SelectedCellRect(const QSize& widget, int rows, int cols, int cellW, int cellH, int row,
                       int col) {
    const int wr = widget.width() % cols;
    const int hr = widget.height() % rows;
    // One less than the cell, as a one-pixel outline reaches a pixel beyond the rectangle's width.
    const int w = cols == 1 ? widget.width() - 1 : cellW - 1;
    return QRect(CellStart(col, cellW, wr), CellStart(row, cellH, hr), w, cellH - 1);
}

QRect CellValues(int sw, int sh, int rows, int cols, int row, int col, int bezel) {
    // Screen cells are equal fractions of the screen in single precision, truncated.
    const float cw = static_cast<float>(sw) / static_cast<float>(cols);
    const float ch = static_cast<float>(sh) / static_cast<float>(rows);
    // The fraction is kept until after the multiplication: a 1366 wide screen in 4 columns has
    // cells of 341.5, so column 3 starts at 1024, not at 3 * 341 = 1023.
    int x = static_cast<int>(cw * static_cast<float>(col) + static_cast<float>(bezel));
    // A bezel that pushes the start past the screen's last pixel sends it back to 0.
    if (x >= sw)
        x = 0;
    int y = static_cast<int>(ch * static_cast<float>(row) + static_cast<float>(bezel));
    if (y >= sh)
        y = 0;
    return QRect(x, y, static_cast<int>(cw) - 2 * bezel, static_cast<int>(ch) - 2 * bezel);
}

} // namespace matrix

MatrixScreenProxy::MatrixScreenProxy(QWidget* parent, const QRect& rect)
    : ScreenProxy(parent, rect)
    , mGridPen(QBrush(), 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin) {
    mCellW = matrix::CellSize(width(), mCols);
    mCellH = matrix::CellSize(height(), mRows);
}

MatrixScreenProxy::~MatrixScreenProxy() = default;

void MatrixScreenProxy::SetRows(int rows) {
    // The count divides here and in the remainders taken later, so it must not be 0.
    mRows = std::max(rows, 1);
    mCellH = matrix::CellSize(height(), mRows);
    update();
}

void MatrixScreenProxy::SetCols(int cols) {
    mCols = std::max(cols, 1);
    mCellW = matrix::CellSize(width(), mCols);
    update();
}

void MatrixScreenProxy::SetBezel(int bezel) {
    mBezel = bezel;
    update();
}

void MatrixScreenProxy::resetSelection() {
    mCellW = matrix::CellSize(width(), mCols);
    mCellH = matrix::CellSize(height(), mRows);
    mSelectedRow = 0;
    mSelectedCol = 0;
    update();
}

int MatrixScreenProxy::recalcSelection(int value, bool byRows) const {
    return value / (byRows ? mRows : mCols);
}

void MatrixScreenProxy::CalculateSelectedCell(QPoint point) {
    if (point.x() < 0 || point.x() >= width() || point.y() < 0 || point.y() >= height())
        return;
    mSelectedRow = matrix::CellAt(point.y(), mRows, mCellH, height() % mRows);
    mSelectedCol = matrix::CellAt(point.x(), mCols, mCellW, width() % mCols);
    update();
}

void MatrixScreenProxy::CalculateSelectedCellValues(int& x, int& y, int& width, int& height) {
    const int sw = UiToScreen(this->width(), mHScale);
    const int sh = UiToScreen(this->height(), mVScale);
    // SetRows and SetCols leave the selection alone: column 3 of 4 becomes column 1 here once
    // there are only 2.
    mSelectedCol = std::min(mSelectedCol, mCols - 1);
    mSelectedRow = std::min(mSelectedRow, mRows - 1);
    const QRect cell = matrix::CellValues(sw, sh, mRows, mCols, mSelectedRow, mSelectedCol, mBezel);
    x = cell.x();
    y = cell.y();
    width = cell.width();
    height = cell.height();
}

void MatrixScreenProxy::mousePressEvent(QMouseEvent* event) {
    // Selection works whether or not the view is editable or online.
    CalculateSelectedCell(event->pos());
    // Emitted after the selection is set, so a directly connected slot reads the new cell.
    emit MouseDown();
}

void MatrixScreenProxy::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const QRect outline(0, 0, w - 1, h - 1);

    mPen.setColor(mBorderColor);
    painter.setPen(mPen);
    // The fills are painted over each other, so a translucent one shows those beneath it, down to
    // the black.
    for (const QColor& fill : {QColor(Qt::black), mScreenFillColor, mCellFillColor}) {
        mBrush.setColor(fill);
        painter.setBrush(mBrush);
        painter.drawRect(outline);
    }

    // A red outline on the selected cell tells that a bezel is cut from it.
    mGridPen.setColor(mBezel != 0 ? QColor(Qt::red) : QColor(Qt::black));
    mGridPen.setWidth(1);
    painter.setPen(mGridPen);
    mBrush.setColor(mSelectedCellFillColor);
    painter.setBrush(mBrush);
    painter.drawRect(
        matrix::SelectedCellRect(size(), mRows, mCols, mCellW, mCellH, mSelectedRow, mSelectedCol));

    // Drawn after the highlight, so the dividers stay visible where they cross its edge.
    if (mRows > 1 || mCols > 1) {
        painter.setPen(QPen(QBrush(Qt::black), 1.0, Qt::DashDotLine, Qt::RoundCap, Qt::BevelJoin));
        for (int i = 1; i < mRows; ++i) {
            const int y = matrix::DividerPos(i, mCellH, h % mRows);
            painter.drawLine(0, y, w, y);
        }
        for (int j = 1; j < mCols; ++j) {
            const int x = matrix::DividerPos(j, mCellW, w % mCols);
            painter.drawLine(x, 0, x, h);
        }
    }
}
