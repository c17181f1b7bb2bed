// Monitor-matrix screen view: cell division, selection by click, bezel values, painting.
#include "matrix_screen_proxy.h"

#include <QtTest>

// Checks the cell arithmetic of the monitor matrix first as free functions in the matrix
// namespace, then through a live MatrixScreenProxy driven by mouse clicks. Qt Test calls each slot
// ending in _data before its partner and runs the partner once per row, matching columns by name
// and type. The widget tests share no state: each builds its own parent and view, sets the grid,
// clicks, then reads the selection back. Painting comes last and samples single pixels at the
// positions the arithmetic tests pin down.
class TestMatrixScreenProxy : public QObject {
    Q_OBJECT
private slots:
    void cellAt_data() {
        QTest::addColumn<int>("pos");
        QTest::addColumn<int>("cell");
        // 301 pixels, 3 cells of 100, the first one pixel wider: 0..100, 101..200, 201..300.
        QTest::newRow("first pixel") << 0 << 0;
        QTest::newRow("last of the wider cell") << 100 << 0;
        QTest::newRow("first of the second") << 101 << 1;
        QTest::newRow("last of the second") << 200 << 1;
        QTest::newRow("first of the third") << 201 << 2;
        QTest::newRow("last pixel") << 300 << 2;
    }
    void cellAt() {
        QFETCH(int, pos);
        QFETCH(int, cell);
        QCOMPARE(matrix::CellSize(301, 3), 100);
        // The last argument is the remainder of the division, here 1, which goes to the leading
        // cell. Without it position 100 would fall into the second cell.
        QCOMPARE(matrix::CellAt(pos, 3, 100, 301 % 3), cell);
    }

    void dividers() {
        // The first divider lies on the last pixel of the wider cell (0..100), the second at 2 *
        // 100 + 1 = 201, the first pixel of the third cell.
        QCOMPARE(matrix::DividerPos(1, 100, 1), 100);
        QCOMPARE(matrix::DividerPos(2, 100, 1), 201);
    }

    void cellValues_data() {
        QTest::addColumn<QSize>("screen");
        // QSize and QPoint serve as plain pairs here: width is the row count and height the column
        // count, x is the row and y the column.
        QTest::addColumn<QSize>("rowsCols");
        QTest::addColumn<QPoint>("rowCol");
        QTest::addColumn<int>("bezel");
        QTest::addColumn<QRect>("expected");
        // 1920 / 3 = 640, so the third column starts at 1280. The bezel moves it to 1290 and comes
        // off both sides: 640 - 20 = 620 wide, 1200 - 20 = 1180 high.
        QTest::newRow("third column, bezel 10")
            << QSize(1920, 1200) << QSize(1, 3) << QPoint(0, 2) << 10 << QRect(1290, 10, 620, 1180);
        // 1200 / 7 is 171 with 3 left over. The expected top, 1028, is 6 * 171 = 1026 plus 2, and
        // the height stays 171.
        QTest::newRow("seventh of 7 rows")
            << QSize(1920, 1200) << QSize(7, 1) << QPoint(6, 0) << 0 << QRect(0, 1028, 1920, 171);
        QTest::newRow("bezel 0 is the plain cell")
            << QSize(1920, 1200) << QSize(2, 2) << QPoint(1, 1) << 0 << QRect(960, 600, 960, 600);
        // Only the origin falls back to 0. The size is not clamped: 100 - 2 * 100 = -100.
        QTest::newRow("bezel past the screen starts at 0")
            << QSize(100, 100) << QSize(1, 1) << QPoint(0, 0) << 100 << QRect(0, 0, -100, -100);
    }
    void cellValues() {
        QFETCH(QSize, screen);
        QFETCH(QSize, rowsCols);
        QFETCH(QPoint, rowCol);
        QFETCH(int, bezel);
        QFETCH(QRect, expected);
        QCOMPARE(matrix::CellValues(screen.width(), screen.height(), rowsCols.width(),
                                    rowsCols.height(), rowCol.x(), rowCol.y(), bezel),
                 expected);
    }

    void selectedCellRect_data() {
        QTest::addColumn<QSize>("rowsCols");
        QTest::addColumn<QPoint>("rowCol");
        QTest::addColumn<QRect>("expected");
        // Width and height are one less than the cell, as QPainter draws a rectangle's outline one
        // pixel beyond its size: 301 x 100 gives 300 x 99.
        QTest::newRow("1 x 1 is the whole widget")
            << QSize(1, 1) << QPoint(0, 0) << QRect(0, 0, 300, 99);
        QTest::newRow("middle of 3 columns")
            << QSize(1, 3) << QPoint(0, 1) << QRect(101, 0, 99, 99);
        // 100 / 3 is 33 with 1 left over, so the first row takes 34 pixels and the second starts
        // at 34, with height 33 - 1 = 32.
        QTest::newRow("second of 3 rows") << QSize(3, 3) << QPoint(1, 2) << QRect(201, 34, 99, 32);
    }
    void selectedCellRect() {
        QFETCH(QSize, rowsCols);
        QFETCH(QPoint, rowCol);
        QFETCH(QRect, expected);
        const QSize widget(301, 100);
        const int rows = rowsCols.width();
        const int cols = rowsCols.height();
        QCOMPARE(matrix::SelectedCellRect(widget, rows, cols, matrix::CellSize(301, cols),
                                          matrix::CellSize(100, rows), rowCol.x(), rowCol.y()),
                 expected);
    }

    void clickSelectsEvenWhenNotEditable() {
        QWidget parent;
        // Declared after its parent, the view is destroyed first and leaves the parent's child
        // list, so it is not deleted twice.
        MatrixScreenProxy view(&parent, QRect(0, 0, 301, 100));
        view.SetEditable(false);
        view.SetCols(3);
        QSignalSpy down(&view, &ScreenProxy::MouseDown);
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(101, 50));
        QCOMPARE(view.SelectedCol(), 1);
        QCOMPARE(down.count(), 1);
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(0, 50));
        QCOMPARE(view.SelectedCol(), 0);
        // Outside the widget nothing is selected, but the press is still announced.
        view.CalculateSelectedCell(QPoint(301, 50));
        QCOMPARE(view.SelectedCol(), 0);
        // Both signals come from the two clicks; the direct CalculateSelectedCell call adds none.
        QCOMPARE(down.count(), 2);
    }

    void cellValuesThroughTheView() {
        QWidget parent;
        MatrixScreenProxy view(&parent, QRect(0, 0, 320, 200));
        view.SetScreenSize(1920, 1200);
        view.SetCols(3);
        view.resetSelection();
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(300, 10));
        // Set after the click, the bezel still counts, because the values are worked out when they
        // are read.
        view.SetBezel(10);
        int x = 0, y = 0, w = 0, h = 0;
        view.CalculateSelectedCellValues(x, y, w, h);
        QCOMPARE(QRect(x, y, w, h), QRect(1290, 10, 620, 1180));
        // False divides by the columns, 1920 / 3 = 640; true divides by the rows, here 1.
        QCOMPARE(view.recalcSelection(1920, false), 640);
        QCOMPARE(view.recalcSelection(1200, true), 1200);
    }

    void fewerRowsPullTheSelectionBack() {
        QWidget parent;
        MatrixScreenProxy view(&parent, QRect(0, 0, 320, 200));
        view.SetScreenSize(1920, 1200);
        view.SetRows(4);
        // Four rows in 200 pixels are 50 each, so y = 190 lies in row 3.
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(10, 190));
        QCOMPARE(view.SelectedRow(), 3);
        view.SetRows(2);
        QCOMPARE(view.SelectedRow(), 3); // kept until read
        int x = 0, y = 0, w = 0, h = 0;
        // This call writes the clamped row back into the view, so the check for the kept row 3 has
        // to come before it.
        view.CalculateSelectedCellValues(x, y, w, h);
        QCOMPARE(view.SelectedRow(), 1);
        QCOMPARE(QRect(x, y, w, h), QRect(0, 600, 1920, 600));
        view.resetSelection();
        QCOMPARE(QPoint(view.SelectedCol(), view.SelectedRow()), QPoint(0, 0));
    }

    void rowsBelowOneAreOne() {
        QWidget parent;
        MatrixScreenProxy view(&parent, QRect(0, 0, 301, 100));
        view.SetRows(0);
        view.SetCols(-2);
        // Zero and negative counts are both stored as 1, so dividing by them stays defined.
        QCOMPARE(view.Rows(), 1);
        QCOMPARE(view.Cols(), 1);
        QCOMPARE(view.recalcSelection(1920, false), 1920);
    }

    void painting() {
        QWidget parent;
        MatrixScreenProxy view(&parent, QRect(0, 0, 301, 100));
        view.SetScreenFillColor(QColor(0, 0, 0));
        view.SetBorderColor(QColor(108, 108, 108));
        view.SetMatrixCellFillColor(QColor(205, 203, 254));
        view.SetSelectedCellFillColor(QColor(193, 235, 192));

        // 1 x 1: the whole widget is the selected cell, outlined red once a bezel is set.
        QImage image = view.grab().toImage();
        QCOMPARE(image.pixelColor(150, 50), QColor(193, 235, 192));
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
        view.SetBezel(5);
        image = view.grab().toImage();
        QCOMPARE(image.pixelColor(0, 50), QColor(Qt::red));

        view.SetBezel(0);
        view.SetCols(3);
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(250, 50));
        image = view.grab().toImage();
        QCOMPARE(image.pixelColor(50, 50), QColor(205, 203, 254));  // plain cell
        QCOMPARE(image.pixelColor(250, 50), QColor(193, 235, 192)); // selected cell
        QCOMPARE(image.pixelColor(100, 1), QColor(Qt::black));      // dividers
        QCOMPARE(image.pixelColor(201, 1), QColor(Qt::black));
        // The pixel right after the first divider already has the cell's colour, so the divider is
        // one pixel wide.
        QCOMPARE(image.pixelColor(101, 1), QColor(205, 203, 254));
        const QString dir = qEnvironmentVariable("DALVOR_SCREENSHOT_DIR");
        // Unset, the variable reads as empty and no picture is written. The result of save is
        // ignored, so a failed write does not fail the test.
        if (!dir.isEmpty()) {
            view.SetRows(2);
            view.SetBezel(4);
            view.grab().save(dir + "/matrix_screen_proxy.png");
        }
    }
};

QTEST_MAIN(TestMatrixScreenProxy)

#include "test_matrix_screen_proxy.moc"
