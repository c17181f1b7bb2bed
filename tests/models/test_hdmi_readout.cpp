// The HDMI read-outs: EDID menu positions and codes both ways, received HDR values as texts,
// the EOTF and colorimetry names and the input's colour space, bits per pixel and audio.
#include "hdmi_readout.h"

#include <QtTest>

// Checks the conversions behind the HDMI read-outs, from raw received codes to the text or number
// displayed. The tests call plain functions with literal inputs, so no device state or call order
// matters. The HDR table stores its field as an HdrField, and QTest::addColumn accepts that type
// only once it is declared to Qt's meta-type system, which is why this line precedes the class.
Q_DECLARE_METATYPE(HdrField)

class TestHdmiReadout : public QObject {
    Q_OBJECT
private slots:
    // The menu offers codes with gaps between them, so position and code differ from the second
    // item on: position 2 is code 6.
    void edidFormat() {
        const int codes[] = {0, 4, 6, 7, 9, 10, 12, 13, 15, 16, 18};
        // A failed QCOMPARE returns from the slot, so a changed item count stops here before the
        // loop can index past the array.
        QCOMPARE(int(std::size(codes)), kEdidFormatItems);
        for (int i = 0; i < kEdidFormatItems; ++i) {
            QCOMPARE(EdidFormatCode(i), codes[i]);
            QCOMPARE(EdidFormatIndex(codes[i]), i);
        }
        // Codes no item offers: past the items, or no position at all.
        QCOMPARE(EdidFormatIndex(19), 11);
        // The items end at position 10, so 11 and 12 are distinct results beyond the menu, while
        // code 8, in a gap, gives -1.
        QCOMPARE(EdidFormatIndex(21), 12);
        QCOMPARE(EdidFormatIndex(8), -1);
        QCOMPARE(EdidFormatIndex(31), -1);
        // The reverse lookup falls back to code 0, which is also the first item's code, so a
        // caller can't detect a bad position from the result.
        QCOMPARE(EdidFormatCode(-1), 0);
        QCOMPARE(EdidFormatCode(13), 0);
    }

    // The field selects scale and decimals. Chromaticity counts steps of 0.00002, so 34000 reads
    // 0.68000; minimum luminance counts steps of 0.0001, so 50 reads 0.0050; the other luminances
    // are whole numbers.
    void hdrValues_data() {
        QTest::addColumn<HdrField>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("x0") << kHdrX0 << 34000 << "0.68000";
        QTest::newRow("white y") << kHdrWhiteY << 16450 << "0.32900";
        QTest::newRow("chromaticity zero") << kHdrY2 << 0 << "0.00000";
        // A received value is shown without a cap: 65535 x 0.00002 gives 1.31070, although a
        // chromaticity above 1 has no physical meaning.
        QTest::newRow("chromaticity past 1") << kHdrX1 << 65535 << "1.31070";
        QTest::newRow("min luminance") << kHdrMinLum << 50 << "0.0050";
        QTest::newRow("min luminance top") << kHdrMinLum << 65535 << "6.5535";
        QTest::newRow("max luminance") << kHdrMaxLum << 1000 << "1000";
        QTest::newRow("MaxCLL top") << kHdrMaxCll << 65535 << "65535";
        QTest::newRow("MaxFALL zero") << kHdrMaxFall << 0 << "0";
    }
    void hdrValues() {
        QFETCH(HdrField, field);
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(HdrReadoutText(field, value), text);
    }
    void plotAndNoHdr() {
        // QCOMPARE allows doubles a small relative error, so 0.68 need not match to the last bit,
        // but an expected 0.0 accepts only zero.
        QCOMPARE(ChromaticityOf(34000), 0.68);
        QCOMPARE(ChromaticityOf(0), 0.0);
        QCOMPARE(NoHdrReadout(), QString("---"));
    }

    // Each row calls the function under test while the table is being built, so functions with
    // different parameters can share one table and names() only compares two strings.
    void names_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("eotf 0") << EotfText(0) << "Trad. Gamma SDR";
        QTest::newRow("eotf 1") << EotfText(1) << "Trad. Gamma HDR";
        QTest::newRow("eotf 2") << EotfText(2) << "ST 2084 - PQ";
        QTest::newRow("eotf 3") << EotfText(3) << "Hybrid Log-Gamma";
        QTest::newRow("eotf 4") << EotfText(4) << "Reserved [4]";
        QTest::newRow("eotf 7") << EotfText(7) << "Reserved [7]";
        // Bits 3 and 4 choose the standard, so 8 and 13 read alike. From 24 up the low three bits
        // choose the extended one: 27 is 24 + 3, Adobe YCC601.
        QTest::newRow("colorimetry 0") << ColorimetryText(0) << "No Data";
        QTest::newRow("colorimetry 7") << ColorimetryText(7) << "No Data";
        QTest::newRow("colorimetry 8") << ColorimetryText(8) << "Rec. 601";
        QTest::newRow("colorimetry 13") << ColorimetryText(13) << "Rec. 601";
        QTest::newRow("colorimetry 16") << ColorimetryText(16) << "Rec. 709";
        QTest::newRow("colorimetry 23") << ColorimetryText(23) << "Rec. 709";
        QTest::newRow("colorimetry 24") << ColorimetryText(24) << "xvYCC601";
        QTest::newRow("colorimetry 25") << ColorimetryText(25) << "xvYCC709";
        QTest::newRow("colorimetry 26") << ColorimetryText(26) << "YCC601";
        QTest::newRow("colorimetry 27") << ColorimetryText(27) << "Adobe YCC601";
        QTest::newRow("colorimetry 28") << ColorimetryText(28) << "Reserved (EC 100)";
        QTest::newRow("colorimetry 29") << ColorimetryText(29) << "BT.2020 CL";
        QTest::newRow("colorimetry 30") << ColorimetryText(30) << "BT.2020 Non-CL";
        QTest::newRow("colorimetry 31") << ColorimetryText(31) << "Reserved (EC 111)";
        // Bits above the low five are ignored: 0x20 | 30 is 62 and reads as 30.
        QTest::newRow("colorimetry high bits") << ColorimetryText(0x20 | 30) << "BT.2020 Non-CL";
        QTest::newRow("space 0") << HdmiColorSpaceText(0) << "YCbCr 4:2:2";
        QTest::newRow("space 1") << HdmiColorSpaceText(1) << "RGB 4:4:4";
        QTest::newRow("space 4") << HdmiColorSpaceText(4) << "YCbCr 4:2:0";
        QTest::newRow("space 6") << HdmiColorSpaceText(6) << "Color Space: Unknown";
        // For 4:2:2 the depth code has no effect here: depth 2 still gives 24, where 4:4:4 gives
        // 36.
        QTest::newRow("bpp 422 deep") << HdmiBitsPerPixelText(0, 2) << "Bits Per Pixel: 24";
        QTest::newRow("bpp 444 depth 0") << HdmiBitsPerPixelText(1, 0) << "Bits Per Pixel: 24";
        QTest::newRow("bpp 444 depth 2") << HdmiBitsPerPixelText(1, 2) << "Bits Per Pixel: 36";
        QTest::newRow("bpp 420 depth 3") << HdmiBitsPerPixelText(4, 3) << "Bits Per Pixel: 48";
        QTest::newRow("bpp depth 5") << HdmiBitsPerPixelText(2, 5) << "Bits Per Pixel: Unknown";
        // An unknown colour space yields an empty text, whereas an unknown depth in a known space
        // yields "Unknown".
        QTest::newRow("bpp space 6") << HdmiBitsPerPixelText(6, 0) << "";
        // A compressed format is named only when audio is detected, the type is known and the
        // subtype is 0. The last three rows each break one of these and fall back to PCM.
        QTest::newRow("audio AC-3") << HdmiAudioText(true, 1, 0) << "Audio: AC-3";
        QTest::newRow("audio E-AC-3") << HdmiAudioText(true, 21, 0) << "Audio: Enhanced AC-3";
        QTest::newRow("audio subtype 1") << HdmiAudioText(true, 1, 1) << "Audio: PCM";
        QTest::newRow("audio other type") << HdmiAudioText(true, 11, 0) << "Audio: PCM";
        QTest::newRow("audio not detected") << HdmiAudioText(false, 1, 0) << "Audio: PCM";
    }
    void names() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }
};

QTEST_APPLESS_MAIN(TestHdmiReadout)

#include "test_hdmi_readout.moc"
