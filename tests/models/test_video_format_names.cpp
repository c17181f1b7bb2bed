// Video-format texts of the status codes: the embedder namers and the VOG-4K family's
// register reads.
#include "video_format_names.h"

#include <QList>
#include <QPair>
#include <QtTest>

namespace {

// The 3G namer and the VOG-4K input namer end a good text with these blanks even when no level
// follows, so rows without 3G expect them too. The 12G namer adds them only with a level.
const QString k2 = "  "; // the two blanks before a 3G level suffix

// A register image from a list of (register, value) pairs; every other byte 0.
RegisterImage Image(const QList<QPair<int, int>>& registers) {
    RegisterImage image{};
    for (const auto& r : registers) {
        // Pairs are stored in list order, so a register named twice keeps its last value. The
        // register number is used as given: a caller whose base can pass 255 has to wrap it first,
        // as namerVog4kIn does.
        image[r.first] = static_cast<unsigned char>(r.second);
    }
    return image;
}

} // namespace

// Checks five namers that turn format and rate codes into text, two taking plain codes and three
// reading them from a register image. Each test slot runs once per row of the slot with the same
// name plus _data, and fetches the columns by name. Texts are compared whole, so blanks, capitals
// and placeholders all count. The namers differ in how they treat an unknown rate: some replace
// the whole text, others write 00.
class TestVideoFormatNames : public QObject {
    Q_OBJECT
private slots:
    void namer3g_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("rate");
        QTest::addColumn<bool>("is3G");
        QTest::addColumn<bool>("levelB");
        QTest::addColumn<bool>("psf");
        QTest::addColumn<QString>("text");
        QTest::newRow("1080i59.94") << 0 << 2 << false << false << false << "1080i59.94" + k2;
        // Format 7 gives 2K1080, rate 6 gives 24, and the flag puts psf between them. With 3G on,
        // level B picks the suffix.
        QTest::newRow("2K psf 3G-B")
            << 7 << 6 << true << true << true << "2K1080psf24" + k2 + "3G-B";
        QTest::newRow("unknown format as 0") << 9 << 8 << false << false << false << "1080i50" + k2;
        // The psf flag is set, yet format 1 keeps its p; format 2 two rows below does change to
        // psf.
        QTest::newRow("720p never psf")
            << 1 << 1 << true << false << true << "720p60" + k2 + "3G-A";
        QTest::newRow("525psf") << 2 << 4 << false << false << true << "525psf29.97" + k2;
        QTest::newRow("level B without 3G") << 4 << 5 << false << true << false << "1080p25" + k2;
        // Valid rate codes are 1 to 8. Outside them the whole text is replaced, and neither the
        // blanks nor the 3G suffix follow, although 3G is on here.
        QTest::newRow("rate 0") << 4 << 0 << true << false << false << "?? video";
        QTest::newRow("rate 9") << 1 << 9 << false << false << false << "?? video";
        QTest::newRow("rate 255") << 1 << 255 << false << false << false << "?? video";
    }
    void namer3g() {
        QFETCH(int, format);
        QFETCH(int, rate);
        QFETCH(bool, is3G);
        QFETCH(bool, levelB);
        QFETCH(bool, psf);
        QFETCH(QString, text);
        QCOMPARE(GetSdiVideoFormat_3GQX_QXA(format, rate, is3G, levelB, psf), text);
    }

    void namer12g_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("rate");
        QTest::addColumn<bool>("is3G");
        QTest::addColumn<int>("dataRate");
        QTest::addColumn<bool>("levelB");
        QTest::addColumn<bool>("psf");
        QTest::addColumn<QString>("text");
        // Format 4 is named by the data rate: 5 gives the 3840x2160 raster here, 3 gives 1920x1080
        // in the next row.
        QTest::newRow("quad at 5") << 4 << 2 << false << 5 << false << false << "3840x2160p59.94";
        QTest::newRow("single at 3") << 4 << 2 << false << 3 << false << false << "1920x1080p59.94";
        // Data rate 4 already selects the large raster, and the psf flag does not change its p.
        QTest::newRow("4096 at 4") << 6 << 8 << false << 4 << false << true << "4096x2160p50";
        QTest::newRow("3G-B") << 0 << 4 << true << 2 << true << false
                              << "1920x1080i29.97" + k2 + "3G-B";
        QTest::newRow("3G-A") << 0 << 2 << true << 2 << false << false
                              << "1920x1080i59.94" + k2 + "3G-A";
        QTest::newRow("PsF") << 7 << 7 << false << 1 << false << true << "2048x1080PsF23.98";
        // An unknown format loses only the raster, so rate 1 still adds 60. An unknown rate, in
        // the next row, replaces everything.
        QTest::newRow("unknown format") << 12 << 1 << false << 0 << false << false << "??60";
        QTest::newRow("rate 0") << 4 << 0 << false << 5 << false << false << "?? video";
    }
    void namer12g() {
        QFETCH(int, format);
        QFETCH(int, rate);
        QFETCH(bool, is3G);
        QFETCH(int, dataRate);
        QFETCH(bool, levelB);
        QFETCH(bool, psf);
        QFETCH(QString, text);
        // The 2K and progressive flags change nothing.
        for (bool extra : {false, true}) {
            // One value feeds both flags, so each row runs with both off and then with both on.
            QCOMPARE(GetSdiVideoFormat_12GQX_QXA(format, rate, is3G, dataRate, extra, levelB, extra,
                                                 psf),
                     text);
        }
    }

    void namerVog4kIn_data() {
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("b0");
        QTest::addColumn<int>("b2");
        QTest::addColumn<int>("b3");
        QTest::addColumn<bool>("is3G");
        QTest::addColumn<QString>("text");
        // The high nibble of the first byte is the format and the low nibble the rate: 0x06 is
        // format 0 at rate 6. At 24 this path writes psf without a mark.
        QTest::newRow("b: 1080 at 24 is psf")
            << 48 << 0x06 << 0 << 0 << false << "1920x1080psf24" + k2;
        QTest::newRow("b: 720 at 24") << 16 << 0x16 << 0 << 0 << false << "1280x720p24" + k2;
        QTest::newRow("b: 1080 at 59.94")
            << 52 << 0x02 << 0 << 0x20 << true << "1920x1080i59.94" + k2 + "3G-A";
        // Bit 7 of the byte at base + 2 makes that byte the source: 0x92 is format 1 at rate 2.
        // The 0x20 at base + 3 is the psf mark, which 720p ignores.
        QTest::newRow("b+2: 720, psf mark ignored")
            << 60 << 0 << 0x92 << 0x20 << false << "1280x720p59.94" + k2;
        QTest::newRow("b+2: 1080 psf mark")
            << 20 << 0x06 << 0x82 << 0x20 << false << "1920x1080psf59.94" + k2;
        // The same 1080 at 24 as in the first row, but read from base + 2, where psf needs the
        // mark; without it the scan is i.
        QTest::newRow("b+2: no psf mark at 24")
            << 24 << 0 << 0x86 << 0 << false << "1920x1080i24" + k2;
        QTest::newRow("rate 0") << 28 << 0x40 << 0 << 0 << false << "?? video";
        QTest::newRow("b+2 rate 12") << 28 << 0x41 << 0x8C << 0 << false << "?? video";
        // Base 254 puts the second byte in register 0 and the third in register 1. 0xD5 is bit 7,
        // format 5 and rate 5, and this raster has no scan letter before the rate.
        QTest::newRow("wraps at 255")
            << 254 << 0x00 << 0xD5 << 0 << false << "2048x1556" + QString("25") + k2;
    }
    void namerVog4kIn() {
        QFETCH(int, base);
        QFETCH(int, b0);
        QFETCH(int, b2);
        QFETCH(int, b3);
        QFETCH(bool, is3G);
        QFETCH(QString, text);
        const RegisterImage image =
            Image({{base, b0}, {(base + 2) % 256, b2}, {(base + 3) % 256, b3}});
        QCOMPARE(GetVideoInFormatVog4kDerivatives(image, base, is3G, false), text);
    }

    void namerVog4kOut_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("text");
        QTest::newRow("2160p59.94") << 0x08 << 0x02 << "3840x2160p59.94";
        QTest::newRow("unknown format and rate") << 0x0B << 0x00 << "1920x1080i00";
        // Only the low nibbles count: 0xF8 gives format 8 and 0x32 gives rate 2.
        QTest::newRow("high bits ignored") << 0xF8 << 0x32 << "3840x2160p59.94";
        QTest::newRow("576i50") << 0x03 << 0x08 << "576i50";
        QTest::newRow("4096 rate 9") << 0x09 << 0x09 << "4096x2160p00";
    }
    void namerVog4kOut() {
        QFETCH(int, format);
        QFETCH(int, rate);
        QFETCH(QString, text);
        QCOMPARE(GetVideoOutFormatVog4kDerivatives(Image({{67, format}, {66, rate}}), 67, 66),
                 text);
    }

    // The mask-and-shift form: the rate code in the high nibble of a shared register; a
    // format code above 9 and a rate code outside 1 to 8 read as 1080i and 00.
    void namerVog4kOutShift_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("text");
        // 0x8F masked with 0xF0 and shifted right by 4 is 8, the code for 50; 0x04 masked with
        // 0x0F is format 4.
        QTest::newRow("1080p50, low nibble ignored") << 0x04 << 0x8F << "1920x1080p50";
        QTest::newRow("format 12, rate 0") << 0x0C << 0x00 << "1920x1080i00";
        QTest::newRow("720p59.94") << 0xF1 << 0x21 << "1280x720p59.94";
    }
    void namerVog4kOutShift() {
        QFETCH(int, format);
        QFETCH(int, rate);
        QFETCH(QString, text);
        // Register, mask and shift are passed for the format first, then for the rate.
        QCOMPARE(GetVideoOutFormatVog4kDerivativesShift(Image({{38, format}, {36, rate}}), 38, 0x0F,
                                                        0, 36, 0xF0, 4),
                 text);
    }
};

QTEST_APPLESS_MAIN(TestVideoFormatNames)

#include "test_video_format_names.moc"
