// HDR mastering metadata: typed texts to stored values and back, the setter limits, the
// gamut presets and the points the plot draws.
#include "hdr_metadata.h"

#include <QtTest>

// Checks the conversions between the HDR metadata a user types, the integers stored for it and the
// texts saved or shown. Typed text and direct setter values follow different rules for negative
// input, so each has its own table. The presets are held as texts and pass through the same parser
// as typed chromaticities, which ties their expected integers to that parser's scale and rounding.
// The plot takes a separate path from text straight to floating point.
class TestHdrMetadata : public QObject {
    Q_OBJECT

private slots:
    // Chromaticity is scaled by 50000, so 0.31270 becomes 15635, and is capped at 1.0. Empty,
    // non-numeric and negative texts become 0 rather than an error. The field travels as an int
    // and is cast back in the test, so no meta-type declaration is needed.
    void valueFromText_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("chromaticity 0.31270") << int(kHdrWhiteX) << "0.31270" << 15635;
        QTest::newRow("chromaticity 1.5: at most 1.0") << int(kHdrX0) << "1.5" << 50000;
        QTest::newRow("chromaticity 1.0") << int(kHdrY2) << "1.0" << 50000;
        QTest::newRow("chromaticity empty") << int(kHdrX0) << "" << 0;
        QTest::newRow("chromaticity no number") << int(kHdrX0) << "abc" << 0;
        QTest::newRow("chromaticity negative") << int(kHdrY1) << "-0.2" << 0;
        // Half a step rounds up: 0.00001 x 50000 is 0.5 and gives 1, while 0.000009 gives 0.45 and
        // so 0.
        QTest::newRow("chromaticity 0.00001: rounded up") << int(kHdrX1) << "0.00001" << 1;
        QTest::newRow("chromaticity 0.000009: rounded down") << int(kHdrX1) << "0.000009" << 0;
        QTest::newRow("max luminance 1000") << int(kHdrMaxLum) << "1000" << 1000;
        QTest::newRow("max luminance 70000: at most 65535") << int(kHdrMaxLum) << "70000" << 65535;
        // Whole luminances drop the fraction instead of rounding, so 12.9 gives 12, not 13.
        QTest::newRow("MaxCLL 12.9: whole cd/m2") << int(kHdrMaxCll) << "12.9" << 12;
        QTest::newRow("MaxFALL empty") << int(kHdrMaxFall) << "" << 0;
        // Scaled by 10000. Such fractions have no exact binary form, so a product may land just
        // below the whole number, and plain truncation could then lose a step.
        QTest::newRow("min luminance 0.0005") << int(kHdrMinLum) << "0.0005" << 5;
        QTest::newRow("min luminance 0.0003") << int(kHdrMinLum) << "0.0003" << 3;
        QTest::newRow("min luminance 6.5535") << int(kHdrMinLum) << "6.5535" << 65535;
        QTest::newRow("min luminance 7: at most 65535") << int(kHdrMinLum) << "7" << 65535;
        QTest::newRow("min luminance empty") << int(kHdrMinLum) << "" << 0;
    }
    void valueFromText() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(HdrValueFromText(HdrField(field), text), value);
    }

    // The setter limit takes the magnitude first and caps it afterwards: -100 becomes 100, and
    // -60000 becomes 60000 and then 50000. Typed negatives give 0 instead. The cap is 50000 for
    // chromaticity and 65535 for luminance.
    void limit_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("stored");
        QTest::newRow("chromaticity 50001") << int(kHdrX0) << 50001 << 50000;
        QTest::newRow("chromaticity -100") << int(kHdrX0) << -100 << 100;
        QTest::newRow("chromaticity -60000: the limit") << int(kHdrWhiteY) << -60000 << 50000;
        QTest::newRow("chromaticity 50000") << int(kHdrY0) << 50000 << 50000;
        QTest::newRow("luminance 65536") << int(kHdrMaxCll) << 65536 << 65535;
        QTest::newRow("luminance -65535") << int(kHdrMinLum) << -65535 << 65535;
        QTest::newRow("luminance -70000: the limit") << int(kHdrMaxLum) << -70000 << 65535;
        QTest::newRow("luminance 60000") << int(kHdrMaxFall) << 60000 << 60000;
    }
    void limit() {
        QFETCH(int, field);
        QFETCH(int, value);
        QFETCH(int, stored);
        QCOMPARE(LimitHdrValue(HdrField(field), value), stored);
    }

    void texts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Saved texts carry six decimals and shown ones five. One stored step is 0.00002, so five
        // are enough to keep it.
        QTest::newRow("saved 13250") << SavedChromaticityText(13250) << "0.265000";
        QTest::newRow("saved 1") << SavedChromaticityText(1) << "0.000020";
        QTest::newRow("shown 0.265000") << ShownChromaticityText("0.265000") << "0.26500";
        QTest::newRow("shown 0.3") << ShownChromaticityText("0.3") << "0.30000";
        QTest::newRow("shown no number") << ShownChromaticityText("x") << "0.00000";
        QTest::newRow("min luminance 5") << MinLuminanceText(5) << "0.0005";
        QTest::newRow("min luminance 65535") << MinLuminanceText(65535) << "6.5535";
        // Trailing zeros are dropped here, so 50 gives "0.005" and not "0.0050".
        QTest::newRow("min luminance 50") << MinLuminanceText(50) << "0.005";
        QTest::newRow("max luminance 1000") << LuminanceText(kHdrMaxLum, 1000) << "1000";
    }
    void texts() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    // Steps of 0.00002 survive saving as text and reading back.
    void savedTextsRoundTrip() {
        // Each value goes through the saved and then the shown text. The stride of 7 samples odd
        // and even values across the range without testing each one.
        for (int value = 0; value <= kChromaticityMax; value += 7)
            QCOMPARE(ChromaticityFromText(ShownChromaticityText(SavedChromaticityText(value))),
                     value);
    }

    void presets_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVector<int>>("values");
        // Values are x, y pairs for three primaries, then white: the first, 13250, is 0.265 x
        // 50000. Both presets end in the same white point, 15635 and 16450.
        QTest::newRow("DCI-P3 D65")
            << QString(kGamutDciP3D65.name)
            << QVector<int>{13250, 34500, 7500, 3000, 34000, 16000, 15635, 16450};
        QTest::newRow("BT.2020") << QString(kGamutBt2020.name)
                                 << QVector<int>{8500,  39850, 6550,  2300,
                                                 35400, 14600, 15635, 16450};
    }
    void presets() {
        QFETCH(QString, name);
        QFETCH(QVector<int>, values);
        // Any name other than BT.2020 selects DCI-P3, so a row for a further preset needs its own
        // case here.
        const GamutPreset& preset = name == kGamutBt2020.name ? kGamutBt2020 : kGamutDciP3D65;
        QVector<int> converted;
        for (const char* text : preset.texts)
            converted << ChromaticityFromText(QString::fromLatin1(text));
        QCOMPARE(converted, values);
    }

    void names() {
        QStringList names;
        // The cast relies on the chromaticity fields being numbered from 0 without gaps, in the
        // order of the expected names.
        for (int f = 0; f < kChromaticityCount; ++f)
            names << ChromaticityName(HdrField(f));
        QCOMPARE(names, QStringList({"x0", "y0", "x1", "y1", "x2", "y2", "wx", "wy"}));
        // A luminance field has no coordinate name and gives an empty string.
        QCOMPARE(ChromaticityName(kHdrMaxLum), QString());
    }

    // The plot reads the texts unlimited, in the primaries' order.
    void gamutPoints() {
        // The eight texts are paired as x, y. The 1.5 stays 1.5 here, where conversion to a stored
        // value would cap it at 1.0, and the empty text becomes 0.0.
        const GamutPoints p =
            GamutPointsOf({"0.265", "0.69", "0.15", "0.06", "1.5", "", "0.3127", "0.329"});
        QCOMPARE(p.primaries[0][0], 0.265);
        QCOMPARE(p.primaries[0][1], 0.69);
        QCOMPARE(p.primaries[1][0], 0.15);
        QCOMPARE(p.primaries[2][0], 1.5);
        QCOMPARE(p.primaries[2][1], 0.0);
        QCOMPARE(p.white[0], 0.3127);
        QCOMPARE(p.white[1], 0.329);
    }
};

QTEST_APPLESS_MAIN(TestHdrMetadata)

#include "test_hdr_metadata.moc"
