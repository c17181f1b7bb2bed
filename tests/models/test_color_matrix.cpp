// 8-bit Y, Cb, Cr <-> R, G, B conversions with the Rec. 601 and Rec. 709 matrices.
#include "color_matrix.h"

#include <QtTest>

using Triple = QVector<int>;

// Table-driven: Qt Test runs each slot once per row that its _data slot adds. The rows keep to
// black, white and strongly coloured values, where limiting and rounding show, and the last pair
// runs the same numbers through the second set of function names.
class TestColorMatrix : public QObject {
    Q_OBJECT
private slots:
    void decode_data() {
        QTest::addColumn<bool>("rec709");
        QTest::addColumn<Triple>("ycbcr");
        QTest::addColumn<Triple>("rgb");
        QTest::newRow("601 black") << false << Triple{16, 128, 128} << Triple{0, 0, 0};
        // 1.16438355 x 219 + 0.5 = 255.49999745, limited to 255.
        QTest::newRow("601 white") << false << Triple{235, 128, 128} << Triple{255, 255, 255};
        // With Cb and Cr at their centre of 128 the colour terms drop out, so white decodes alike
        // under both matrices.
        QTest::newRow("709 white") << true << Triple{235, 128, 128} << Triple{255, 255, 255};
        // R limited from 276.97, B from -4.09.
        QTest::newRow("709 limited both ways") << true << Triple{81, 90, 240} << Triple{255, 24, 0};
    }
    void decode() {
        QFETCH(bool, rec709);
        QFETCH(Triple, ycbcr);
        QFETCH(Triple, rgb);
        // Starts at 1, a value no row expects, so an output the conversion leaves unwritten fails
        // the comparison.
        unsigned char r = 1, g = 1, b = 1;
        YCbCrToRgb8(ycbcr[0], ycbcr[1], ycbcr[2], r, g, b, rec709);
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        QCOMPARE((Triple{r, g, b}), rgb);
    }

    void encode_data() {
        QTest::addColumn<bool>("rec709");
        QTest::addColumn<Triple>("rgb");
        QTest::addColumn<Triple>("ycbcr");
        QTest::newRow("601 white") << false << Triple{255, 255, 255} << Triple{235, 128, 128};
        QTest::newRow("601 black") << false << Triple{0, 0, 0} << Triple{16, 128, 128};
        QTest::newRow("709 white") << true << Triple{255, 255, 255} << Triple{235, 128, 128};
        // Y is 16 + 219 x 0.2126 = 62.56 and Cb is 128 - 25.66 = 102.34, so 63 and 102 need
        // rounding to nearest; Cr reaches its top, 128 + 112 = 240.
        QTest::newRow("709 red") << true << Triple{255, 0, 0} << Triple{63, 102, 240};
    }
    void encode() {
        QFETCH(bool, rec709);
        QFETCH(Triple, rgb);
        QFETCH(Triple, ycbcr);
        unsigned char y = 1, cb = 1, cr = 1;
        RgbToYCbCr8(rgb[0], rgb[1], rgb[2], y, cb, cr, rec709);
        QCOMPARE((Triple{y, cb, cr}), ycbcr);
    }

    void clamp_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("below") << -3.2 << 0.0;
        QTest::newRow("above") << 300.0 << 255.0;
        // A value between the limits comes back with its fraction, not rounded to a whole number.
        QTest::newRow("inside") << 12.7 << 12.7;
    }
    void clamp() {
        QFETCH(double, value);
        QFETCH(double, expected);
        // The value goes between the two limits: lower, value, upper.
        QCOMPARE(Clamp(0, value, 255), expected);
    }

    // --- The conversions under the panels' names ---

    void colourConversion_data() {
        // Also fixes how the triples are read: true takes in as Y, Cb, Cr and out as R, G, B,
        // false the other way round.
        QTest::addColumn<bool>("toRgb");
        QTest::addColumn<bool>("rec709");
        QTest::addColumn<QVector<int>>("in");
        QTest::addColumn<QVector<int>>("out");
        QTest::newRow("601 decode black")
            << true << false << QVector<int>{16, 128, 128} << QVector<int>{0, 0, 0};
        QTest::newRow("601 decode white")
            << true << false << QVector<int>{235, 128, 128} << QVector<int>{255, 255, 255};
        QTest::newRow("709 decode limited")
            << true << true << QVector<int>{81, 90, 240} << QVector<int>{255, 24, 0};
        QTest::newRow("601 encode white")
            << false << false << QVector<int>{255, 255, 255} << QVector<int>{235, 128, 128};
        QTest::newRow("601 encode black")
            << false << false << QVector<int>{0, 0, 0} << QVector<int>{16, 128, 128};
        QTest::newRow("709 encode red")
            << false << true << QVector<int>{255, 0, 0} << QVector<int>{63, 102, 240};
    }
    void colourConversion() {
        QFETCH(bool, toRgb);
        QFETCH(bool, rec709);
        QFETCH(QVector<int>, in);
        QFETCH(QVector<int>, out);
        unsigned char a = 0, b = 0, c = 0;
        if (toRgb) {
            ConvertYCbCrToRGB(in[0], in[1], in[2], a, b, c, rec709);
        } else {
            ConvertRGBToYCbCr(in[0], in[1], in[2], a, b, c, rec709);
        }
        QCOMPARE((QVector<int>{a, b, c}), out);
    }
};

QTEST_APPLESS_MAIN(TestColorMatrix)

#include "test_color_matrix.moc"
