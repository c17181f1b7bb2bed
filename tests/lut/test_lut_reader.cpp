// LUT files into device images: the image layout, the entry packing, and the reader's rows,
// errors and line numbers, each on a small file built in code.
#include "lut_fixtures.h"
#include "lut_if.h"
#include "lut_image.h"

#include <QFileInfo>
#include <QtTest>

Q_DECLARE_METATYPE(Rgb)

namespace {

unsigned char Byte(const QByteArray& image, int at) {
    return static_cast<unsigned char>(image[at]);
}

// The 12-bit value of entry j of a packed 3D table.
int Packed(const QByteArray& image, int start, int entry) {
    return LutWordValue(Lut3DPackedWord(image, start, entry));
}

// The 16-bit entry j of a 1D table.
int Word(const QByteArray& image, int start, int entry) {
    return Byte(image, start + 2 * entry) | Byte(image, start + 2 * entry + 1) << 8;
}

bool AllFill(const QByteArray& image, int from, int to) {
    for (int i = from; i < to; ++i)
        if (Byte(image, i) != kLutFill)
            return false;
    return true;
}

const QByteArray kHeader17 = "LUT_3D_SIZE 17\n";
const QByteArray kMesh17 = "0 64 128 192 256 320 384 448 512 576 640 704 768 832 896 960 1023\n";

QByteArray Zero3dlWith(const QByteArray& head, int n = 17) {
    return Grid3D(
        n,
        [](int, int, int) {
            return Rgb{0, 0, 0};
        },
        head);
}

} // namespace

class TestLutReader : public QObject {
    Q_OBJECT

private slots:
    void flagsAndLayout_data();
    void flagsAndLayout();
    void pairPacking();
    void seventeenPointFillers();
    void nameInTheHeader();
    void longNamesAreCutAtACharacter();
    void values3D_data();
    void values3D();
    void values1D_data();
    void values1D();
    void errors_data();
    void errors();
    void lineEnds_data();
    void lineEnds();
    void errorsAtTheirLine_data();
    void errorsAtTheirLine();
    void keywordsChooseTheGrid_data();
    void keywordsChooseTheGrid();
};

// Which tables an image holds where, and its flags byte.
void TestLutReader::flagsAndLayout_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("is3D");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("fillFrom");

    QTest::newRow("17-point .cube")
        << Cube3D(17, Ramp, kHeader17) << int(kLutCube) << true << 0x01 << kLutImageSize;
    QTest::newRow("16-point .3dl")
        << Grid3D(16, Ramp, "0 64 128 192 256 320 384 448 512 576 640 704 768 832 896 960\n")
        << int(kLut3dl) << true << 0x02 << 24956;
    QTest::newRow("1024-row .txt up to 1023")
        << Table1D(1024, [](int row) { return Same(QByteArray::number(row)); }) << int(kLutTxt)
        << false << 0x07 << 31100;
    QTest::newRow("4096-row 1D .cube")
        << Table1D(4096, [](int row) { return Same(QByteArray::number(row / 4095.0, 'f', 6)); })
        << int(kLutCube) << false << 0x31 << 31100;
}

void TestLutReader::flagsAndLayout() {
    QFETCH(QByteArray, text);
    QFETCH(int, format);
    QFETCH(bool, is3D);
    QFETCH(int, flags);
    QFETCH(int, fillFrom);

    const LutResult result = ConvertLutText(text, "look", format, is3D);
    QCOMPARE(result.code, int(kLutOK));
    const QByteArray& image = result.bytes;
    QCOMPARE(image.size(), kLutImageSize);
    QCOMPARE(int(Byte(image, 0)), flags);
    QVERIFY(AllFill(image, fillFrom, kLutImageSize));

    if (is3D) {
        // Blue, green, red; the last grid point of each table holds its ramp value.
        const int n = flags & 1 ? 17 : 16;
        const int bytes = Lut3DTableBytes(n);
        const int last =
            (n - 1) * (Lut3DStoredPoints(n) * Lut3DStoredPoints(n) + Lut3DStoredPoints(n) + 1);
        QCOMPARE(Packed(image, kLutTableStart, last), Ramp(n - 1, n - 1, n - 1)[2]);
        QCOMPARE(Packed(image, kLutTableStart + bytes, last), Ramp(n - 1, n - 1, n - 1)[1]);
        QCOMPARE(Packed(image, kLutTableStart + 2 * bytes, last), Ramp(n - 1, n - 1, n - 1)[0]);
        QCOMPARE(kLutTableStart + 3 * bytes, fillFrom);
    } else {
        // Green at 6524, blue at 14716, red at 22908: every table's entries rise.
        for (int start : {6524, 14716, 22908})
            QVERIFY(Word(image, start, 4095) > Word(image, start, 0));
    }
}

void TestLutReader::pairPacking() {
    Lut3DTablePacker packer;
    packer.AddValue(0xABC);
    packer.AddValue(0x123);
    QCOMPARE(packer.Table(), QByteArray::fromHex("C3AB12"));
    packer.AddValue(0x456);
    packer.AddFiller();
    QCOMPARE(packer.Table().mid(3), QByteArray::fromHex("624521"));
    packer.AddFiller();
    packer.AddFiller();
    QCOMPARE(packer.Table().mid(6), QByteArray::fromHex("232121"));
    QCOMPARE(Packed(packer.Table(), 0, 1), 0x123);
}

// A 17-point grid is stored as 18 points: every entry with an index of 17 is a filler.
void TestLutReader::seventeenPointFillers() {
    const LutResult result = ConvertLutText(Grid3D(17, Ramp, kMesh17), "x", kLut3dl, true);
    QCOMPARE(result.code, int(kLutOK));
    const QByteArray& image = result.bytes;
    const int filler = (0x21 << 8 | 0x20) >> 4; // a filler in the second half of a pair
    // Entry 17 ends the first blue run (second half of pair 8).
    QCOMPARE(Byte(image, kLutTableStart + 8 * 3 + 2), 0x21);
    QCOMPARE(Packed(image, kLutTableStart, 17), filler);
    // Entry 18 starts the next run with the point (0, 1, 0).
    QCOMPARE(Packed(image, kLutTableStart, 18), Ramp(0, 1, 0)[2]);
    // The green row 17 of red plane 0 and the red plane 17 are fillers.
    QCOMPARE(Byte(image, kLutTableStart + (17 * 18) / 2 * 3 + 1), 0x21);
    QCOMPARE(Byte(image, kLutTableStart + (17 * 324) / 2 * 3 + 1), 0x21);
    QCOMPARE(Byte(image, kLutTableStart + Lut3DTableBytes(17) - 1), 0x21);
}

void TestLutReader::nameInTheHeader() {
    const QByteArray image = LutImageHeader(0x01, QFileInfo("Sunset Grade.final.cube").baseName());
    QCOMPARE(image.size(), kLutTableStart);
    QCOMPARE(int(Byte(image, 1)), 12);
    QCOMPARE(image.mid(2, 12), QByteArray("Sunset Grade"));
    QVERIFY(AllFill(image, 14, kLutTableStart));
    QCOMPARE(kLutTableStart - 14, 6510);
    QCOMPARE(LutImageName(image), QString("Sunset Grade"));
}

// The length byte counts UTF-8 bytes; a name over 255 of them is cut before a character it
// would split, so the tables stay where they belong.
void TestLutReader::longNamesAreCutAtACharacter() {
    const QString name = QString(200, QChar(0xE9)); // 400 bytes of "é"
    const QByteArray header = LutImageHeader(0x01, name);
    QCOMPARE(header.size(), kLutTableStart);
    QCOMPARE(int(Byte(header, 1)), 254);
    QCOMPARE(LutImageName(header), QString(127, QChar(0xE9)));

    const LutResult result =
        ConvertLutText(Cube3D(17, Ramp, kHeader17), name + "x", kLutCube, true);
    QCOMPARE(result.bytes.size(), kLutImageSize);
}

// Values as they reach a 3D table: position in the grid, scale, rounding.
void TestLutReader::values3D_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("entry"); // in the stored grid
    QTest::addColumn<Rgb>("rgb");

    // The second .cube row has red index 1: point 289 of the grid, 324 of the stored one.
    QByteArray cube = kHeader17 + "0 0 0\n0.5 0.25 1.0\n";
    for (int i = 2; i < 4913; ++i)
        cube += "0 0 0\n";
    QTest::newRow(".cube reals, red fastest")
        << cube << int(kLutCube) << 324 << Rgb{2048, 1024, 4095};
    QByteArray white = kHeader17 + "1 1 1\n";
    for (int i = 1; i < 4913; ++i)
        white += "0 0 0\n";
    QTest::newRow(".cube integers are reals: 1 is white")
        << white << int(kLutCube) << 0 << Rgb{4095, 4095, 4095};

    QByteArray rows3dl = kMesh17 + "1023 2047 4095\n0 0 0\n";
    for (int i = 2; i < 4913; ++i)
        rows3dl += "0 0 0\n";
    QTest::newRow(".3dl integers at full scale")
        << rows3dl << int(kLut3dl) << 0 << Rgb{1023, 2047, 4095};

    // A 10-bit table is brought to 12 bits.
    QByteArray tenBit = "Mesh 4 10\n1023 341 0\n";
    for (int i = 1; i < 4913; ++i)
        tenBit += "0 0 0\n";
    QTest::newRow(".3dl Mesh 4 10 rescaled") << tenBit << int(kLut3dl) << 0 << Rgb{4095, 1365, 0};
    QByteArray maxValue = "max value 1023\nvertices 17\n512 1023 0\n";
    for (int i = 1; i < 4913; ++i)
        maxValue += "0 0 0\n";
    QTest::newRow(".txt max value 1023 rescaled")
        << maxValue << int(kLutTxt) << 0 << Rgb{2050, 4095, 0};
    QByteArray tag = "<LUT3D name='look' N='17' BitDepth='12'>\n0.5 0.25 1.0\n";
    for (int i = 1; i < 4913; ++i)
        tag += "0 0 0\n";
    QTest::newRow(".txt tag, reals at 12 bits")
        << tag << int(kLutTxt) << 0 << Rgb{2048, 1024, 4095};
}

void TestLutReader::values3D() {
    QFETCH(QByteArray, text);
    QFETCH(int, format);
    QFETCH(int, entry);
    QFETCH(Rgb, rgb);

    const LutResult result = ConvertLutText(text, "look", format, true);
    QCOMPARE(result.code, int(kLutOK));
    const int bytes = Lut3DTableBytes(17);
    QCOMPARE(Packed(result.bytes, kLutTableStart + 2 * bytes, entry), rgb[0]);
    QCOMPARE(Packed(result.bytes, kLutTableStart + bytes, entry), rgb[1]);
    QCOMPARE(Packed(result.bytes, kLutTableStart, entry), rgb[2]);
    if (text.startsWith(kMesh17))
        QCOMPARE(result.bytes.mid(kLutTableStart + 2 * bytes, 3), QByteArray::fromHex("F03F00"));
}

// 1D tables: rows, full scale, range mode and the stored entries.
void TestLutReader::values1D_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("word");

    QTest::newRow(".cube 1024 rows of 0.5")
        << Table1D(1024, [](int) { return Same("0.5"); }) << int(kLutCube) << 0 << 3 << 0x8000;
    QTest::newRow(".txt 1024 rows up to 1023")
        << Table1D(1024, [](int row) { return Same(QByteArray::number(row)); }) << int(kLutTxt) << 0
        << 4095 << 0xFFC0;
    QTest::newRow(".txt 4096 rows up to 4095")
        << Table1D(4096, [](int row) { return Same(QByteArray::number(row)); }) << int(kLutTxt) << 3
        << 4095 << 0xFFF0;
    QTest::newRow(".txt 1024 rows with a 1024 is 12-bit")
        << Table1D(1024, [](int row) { return Same(QByteArray::number(row == 1023 ? 1024 : row)); })
        << int(kLutTxt) << 1 << 4095 << 1024 * 16;
    QTest::newRow(".txt 4096 rows of reals is 10-bit")
        << Table1D(4096, [](int) { return Same("1.0"); }) << int(kLutTxt) << 2 << 4095 << 0xFFC0;
    QTest::newRow(".lut after a header line")
        << Table1D(
               1024, [](int row) { return Same(QByteArray::number(row)); }, "LUT: 3 1024\n")
        << int(kLutLut) << 0 << 1 << 0;
}

void TestLutReader::values1D() {
    QFETCH(QByteArray, text);
    QFETCH(int, format);
    QFETCH(int, mode);
    QFETCH(int, entry);
    QFETCH(int, word);

    const LutResult result = ConvertLutText(text, "curve", format, false);
    QCOMPARE(result.code, int(kLutOK));
    QCOMPARE(Lut1DRangeModeOfFlags(Byte(result.bytes, 0)), mode);
    for (int start : {6524, 14716, 22908})
        QCOMPARE(Word(result.bytes, start, entry), word);
}

// Each row of an error table as a file of LF line ends and as the same file of CR LF line
// ends: a text editor numbers its lines alike, and so do the messages.
template <typename... Values>
void RowWithBothLineEnds(const QString& name, const QByteArray& text, Values... values) {
    ((QTest::newRow(qPrintable(name + " (LF)")) << text) << ... << values);
    const QByteArray crLf = QByteArray(text).replace("\n", "\r\n");
    ((QTest::newRow(qPrintable(name + " (CR LF)")) << crLf) << ... << values);
}

// Each refusal with the line it names, as a text editor numbers it (from 1).
void TestLutReader::errors_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("is3D");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("line");

    const auto row = [](const char* name, const QByteArray& text, int format, bool is3D, int code,
                        int line) { RowWithBothLineEnds(name, text, format, is3D, code, line); };
    row("line over 512 bytes", "# a\n" + QByteArray(513, 'x') + "\n", kLutCube, true,
        kLutLineSizeError, 2);
    row("repeated title, lower case accepted", "title \"a\"\nTITLE \"b\"\n", kLutCube, true,
        kLutKeywordRepeated, 2);
    row("repeated title after a comment", "title \"a\"\n# b\nTITLE \"c\"\n", kLutCube, true,
        kLutKeywordRepeated, 3);
    row("size out of range", "LUT_3D_SIZE 33\n", kLutCube, true, kLutNotCubeSize, 1);
    row("4900 rows without a size", Table1D(4900, [](int) { return Same("0"); }), kLutCube, true,
        kLutNotCubeSize, 1);
    // The size line is line 1, the rows lines 2 to 4097.
    row("17-point size, 4096 rows", Cube3D(16, Ramp, kHeader17), kLutCube, true, kLutMissingEntries,
        4097);
    row("more rows than the grid", Zero3dlWith(kMesh17) + "0 0 0\n", kLut3dl, true, kLutNotCubeSize,
        4915);
    row("domain reversed at the first row",
        Cube3D(17, Ramp, "DOMAIN_MIN 1 1 1\nDOMAIN_MAX 0 0 0\n"), kLutCube, true,
        kLutDomainReversed, 3);
    row("Mesh 4 10 with 12-bit values",
        Grid3D(
            17,
            [](int, int, int) {
                return Rgb{1023, 2047, 4095};
            },
            "Mesh 4 10\n"),
        kLut3dl, true, kLutOutOfRange, 2);
    row("depth 13", "Mesh 4 13\n", kLut3dl, true, kLutDepthTooLarge, 1);
    row("max value 4096", "max value 4096\n", kLutTxt, true, kLutDepthTooLarge, 1);
    row("negative value", Table1D(1024, [](int) { return Same("-1"); }), kLutTxt, false,
        kLutOutOfRange, 1);
    // Found at the end of the file: its last line, which a final line break does not add to.
    row("1D without rows", "# nothing\n", kLutTxt, false, kLutNot1DSize, 1);
    row("1D without rows, no final line break", "# nothing\n# at all", kLutTxt, false,
        kLutNot1DSize, 2);
    row("1D of 1000 rows", Table1D(1000, [](int) { return Same("1"); }), kLutTxt, false,
        kLutNot1DSize, 1);
    row("3D without a size or rows", "TITLE \"empty\"\n\n", kLutCube, true, kLutNotCubeSize, 2);
}

void TestLutReader::errors() {
    QFETCH(QByteArray, text);
    QFETCH(int, format);
    QFETCH(bool, is3D);
    QFETCH(int, code);
    QFETCH(int, line);

    const LutResult result = ConvertLutText(text, "bad", format, is3D);
    QCOMPARE(result.code, code);
    QCOMPARE(result.line, line);
    QVERIFY(result.bytes.isEmpty());
}

// Lines end at a lone CR too, and CR and CR LF after each other end two lines.
void TestLutReader::lineEnds_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");

    QTest::newRow("CR") << QByteArray("title \"a\"\r# b\rTITLE \"c\"\r") << 3;
    QTest::newRow("CR, then CR LF") << QByteArray("title \"a\"\r\r\nTITLE \"c\"\r\n") << 3;
    QTest::newRow("LF, then CR") << QByteArray("title \"a\"\n\rTITLE \"c\"\n") << 3;
    QTest::newRow("mixed") << QByteArray("# a\r\n# b\n# c\rtitle \"a\"\r\nTITLE \"c\"") << 5;
}

void TestLutReader::lineEnds() {
    QFETCH(QByteArray, text);
    QFETCH(int, line);

    const LutResult result = ConvertLutText(text, "bad", kLutCube, true);
    QCOMPARE(result.code, int(kLutKeywordRepeated));
    QCOMPARE(result.line, line);
}

// Each problem is reported at the line that holds it, with what was wrong there; the first in
// the file stops it. A row among the table's rows that is not three numbers is an error, not
// skipped; lines after the table's last row are not rows.
void TestLutReader::errorsAtTheirLine_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("is3D");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("detail");

    // WithLine counts from 0: the line it replaces is the editor's line index + 1. In cube17
    // line 1 is the size line and lines 2 to 4914 the rows.
    const QByteArray cube17 = Cube3D(17, Ramp, kHeader17);
    const QByteArray grid17 = Grid3D(17, Ramp);
    const QByteArray ramp1D = Table1D(1024, [](int row) { return Same(QByteArray::number(row)); });
    const auto row = [](const char* name, const QByteArray& text, int format, bool is3D, int code,
                        int line, const QString& detail) {
        RowWithBothLineEnds(name, text, format, is3D, code, line, detail);
    };

    row(".cube value above the domain", WithLine(cube17, 6, "1.7 0 0"), kLutCube, true,
        kLutOutOfRange, 7, "1.7 in the red column");
    row(".cube value below a set domain",
        WithLine("DOMAIN_MIN 0 0 -1\nDOMAIN_MAX 1 1 2\n" + cube17, 3000, "0 0 -1.5"), kLutCube,
        true, kLutOutOfRange, 3001, "-1.5 in the blue column");
    row(".cube row of two numbers", WithLine(cube17, 9, "0.5 0.5"), kLutCube, true,
        kLutMissingEntries, 10, "expected three numbers, found 2");
    row(".cube row with a word", WithLine(cube17, 11, "0.5 red 0.5"), kLutCube, true,
        kLutMissingEntries, 12, "expected three numbers, found \"red\"");
    row(".cube number without a digit before its point", WithLine(cube17, 4913, ".5 .5 .5\n0 0 0"),
        kLutCube, true, kLutMissingEntries, 4914,
        "expected three numbers; \".5\" needs a digit on both sides of its point");
    row(".3dl without a size, a bad row counted by the scan", WithLine(grid17, 100, "0 0"), kLut3dl,
        true, kLutMissingEntries, 101, "expected three numbers, found 2");
    row(".3dl four numbers in a row", WithLine(kMesh17 + grid17, 2, "1 2 3 4"), kLut3dl, true,
        kLutMissingEntries, 3, "expected three numbers, found 4");
    row("1D .txt word row", WithLine(ramp1D, 3, "gain"), kLutTxt, false, kLutMissingEntries, 4,
        "expected three numbers, found \"gain\"");
    row("1D value out of range before a bad row", WithLine(WithLine(ramp1D, 5, "0 0"), 2, "-1 0 0"),
        kLutTxt, false, kLutOutOfRange, 3, "-1 in the red column");
    row("1D .cube value out of range at its row",
        WithLine(Table1D(1024, [](int) { return Same("0.5"); }), 700, "0.5 0.5 2"), kLutCube, false,
        kLutOutOfRange, 701, "2 in the blue column");
    // Mesh line 1, rows on lines 2 to 4901, then two empty lines.
    row("rows missing: at the table's last row",
        "Mesh 4 12\n" + Table1D(4900, [](int) { return Same("0"); }) + "\n\n", kLut3dl, true,
        kLutMissingEntries, 4901, "the table ends after 4900 of 4913 rows");
    row("more rows than the grid", kMesh17 + grid17 + "0 0 0\n", kLut3dl, true, kLutNotCubeSize,
        4915, "more than 4913 table rows");
    row("row count of no grid", Table1D(4900, [](int) { return Same("0"); }), kLutCube, true,
        kLutNotCubeSize, 1, "4900 table rows; 4096 or 4913 expected");
    row("size keyword of no grid", "LUT_3D_SIZE 33\n", kLutCube, true, kLutNotCubeSize, 1,
        "size 33; 16 or 17 expected");
    row("mesh of no grid", "Mesh 5 12\n" + grid17, kLut3dl, true, kLutNotCubeSize, 1,
        "size 33; 16 or 17 expected");
    row("mesh of a size past counting", "Mesh 99 99\n" + grid17, kLut3dl, true, kLutNotCubeSize, 1,
        "size 2^99 + 1; 16 or 17 expected");
    row("tag of no grid", "<LUT3D name='x' N='99999999999999999999' BitDepth='12'>\n", kLutTxt,
        true, kLutNotCubeSize, 1, "size 99999999999999999999; 16 or 17 expected");
    row("1D row count", Table1D(1000, [](int) { return Same("1"); }), kLutTxt, false, kLutNot1DSize,
        1, "1000 table rows; 1024 or 4096 expected");
}

void TestLutReader::errorsAtTheirLine() {
    QFETCH(QByteArray, text);
    QFETCH(int, format);
    QFETCH(bool, is3D);
    QFETCH(int, code);
    QFETCH(int, line);
    QFETCH(QString, detail);

    const LutResult result = ConvertLutText(text, "bad", format, is3D);
    QCOMPARE(result.code, code);
    QCOMPARE(result.line, line);
    QCOMPARE(result.detail, detail);
    QVERIFY(result.bytes.isEmpty());
}

// The header keywords each form reads, and lines that are not keywords.
void TestLutReader::keywordsChooseTheGrid_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("flags");

    const auto zeros = [](int n) { return Grid3D(n, [](int, int, int) { return Rgb{0, 0, 0}; }); };
    QTest::newRow("size line with a trailing blank is ignored")
        << "LUT_3D_SIZE 16 \n" + zeros(17) << int(kLutCube) << 0x01;
    QTest::newRow("row count decides: 4913") << zeros(17) << int(kLutCube) << 0x01;
    QTest::newRow("row count decides: 4096") << zeros(16) << int(kLutCube) << 0x00;
    QTest::newRow("Lut3D: 16") << "Lut3D: 16\n" + zeros(16) << int(kLutTxt) << 0x06;
    QTest::newRow("3DMESH and Mesh 4 12")
        << "3DMESH\nMesh 4 12\n" + zeros(17) << int(kLutLut) << 0x05;
    QTest::newRow("indented # is no comment")
        << "  # LUT_3D_SIZE 16\n" + zeros(17) << int(kLutCube) << 0x01;
    QTest::newRow("keyword after the table is ignored") << zeros(17) + "LUT_3D_SIZE 16\n"
                                                        << int(kLutCube) << 0x01;
    QTest::newRow("blank and indented comment lines among the rows")
        << WithLine(WithLine(zeros(17), 40, "0 0 0\n \t "), 42, "0 0 0\n  # a note")
        << int(kLutCube) << 0x01;
    QTest::newRow("trailer lines after the table's last row")
        << "3DMESH\nMesh 4 12\n" + zeros(17) + "\n#Tokens required\nLUT8\ngamma 1.0\n"
        << int(kLutLut) << 0x05;
}

void TestLutReader::keywordsChooseTheGrid() {
    QFETCH(QByteArray, text);
    QFETCH(int, format);
    QFETCH(int, flags);

    const LutResult result = ConvertLutText(text, "grid", format, true);
    QCOMPARE(result.code, int(kLutOK));
    QCOMPARE(int(Byte(result.bytes, 0)), flags);
}

QTEST_APPLESS_MAIN(TestLutReader)

#include "test_lut_reader.moc"
