// Slot images back into LUT files, the converter's files and messages in a work folder, round
// trips through every form, and mangled files that must fail cleanly.
#include "file_faults.h"
#include "lut_fixtures.h"
#include "lut_if.h"
#include "lut_image.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList Lines(const QByteArray& text) {
    QStringList lines = QString::fromUtf8(text).split('\n');
    return lines;
}

QStringList OneFile(int slot, const QString& path) {
    QStringList files = {QString(), QString(), QString(), QString()};
    files[slot] = path;
    return files;
}

QByteArray Image(const QByteArray& text, int format, bool is3D) {
    const LutResult result = ConvertLutText(text, "look", format, is3D);
    return result.code == kLutOK ? result.bytes : QByteArray();
}

const QByteArray kHeader17 = "LUT_3D_SIZE 17\n";

// A 17-point grid with the worked point (0.5, 0.25, 1.0) at red 1, green 0, blue 0.
QByteArray WorkedCube() {
    return Cube3D(
        17,
        [](int r, int g, int b) {
            return r == 1 && g == 0 && b == 0 ? Rgb{2048, 1024, 4095} : Ramp(r, g, b);
        },
        kHeader17);
}

} // namespace

class TestLutFiles : public QObject {
    Q_OBJECT

private slots:
    void fileText3D_data();
    void fileText3D();
    void fileText1D_data();
    void fileText1D();
    void erasedSlotReadsAsFullScale();
    void roundTrips_data();
    void roundTrips();
    void loadIntoTheImageFile();
    void saveRefusalsLeaveTheFileAlone_data();
    void saveRefusalsLeaveTheFileAlone();
    void filesThatCannotBeUsed_data();
    void filesThatCannotBeUsed();
    void messages_data();
    void messages();
    void sizeBound_data();
    void sizeBound();
    void suffixInAnyCase_data();
    void suffixInAnyCase();
    void mangledFilesFailCleanly();
};

// Header lines and data order of each 3D form.
void TestLutFiles::fileText3D_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QStringList>("head");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("tail");

    const QString comment = "#17pt 3DLUT created by QYR Kavelo";
    QTest::newRow(".cube: reals, red fastest")
        << int(kLutCube) << QStringList{comment,
                                        "*",
                                        "",
                                        "LUT_3D_SIZE 17",
                                        "DOMAIN_MIN 0.0 0.0 0.0",
                                        "DOMAIN_MAX 1.0 1.0 1.0"}
        << "0.000000 0.000244 0.000488"
        << "0.500122 0.250061 1.000000" << QStringList{""};
    QTest::newRow(".3dl: mesh, integers, blue fastest")
        << int(kLut3dl)
        << QStringList{comment, "*",
                       "0 64 128 192 256 320 384 448 512 576 640 704 768 832 896 960 1023"}
        << "0 1 2"
        << "0 1 257" << QStringList{""};
    QTest::newRow(".lut: 3DMESH block and trailer")
        << int(kLutLut) << QStringList{comment, "*", "", "3DMESH", "Mesh 4 12", ""} << "0 1 2"
        << "0 1 257"
        << QStringList{"", "#Tokens required by applications - do not edit", "LUT8", "gamma 1.0",
                       ""};
}

void TestLutFiles::fileText3D() {
    QFETCH(int, form);
    QFETCH(QStringList, head);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QStringList, tail);

    const LutResult result = LutFileText(Image(WorkedCube(), kLutCube, true), true, form);
    QCOMPARE(result.code, int(kLutOK));
    QVERIFY(!result.bytes.contains('\r'));
    const QStringList lines = Lines(result.bytes);
    for (int i = 0; i < head.size(); ++i)
        if (head[i] != "*")
            QCOMPARE(lines[i], head[i]);
    QVERIFY(lines[1].startsWith('#'));
    QCOMPARE(lines.size(), head.size() + 4913 + tail.size());
    QCOMPARE(lines.mid(head.size() + 4913), tail);
    QCOMPARE(lines[head.size()], first);
    // .cube lists red fastest, so its second point is the worked one; the others blue fastest.
    QCOMPARE(lines[head.size() + 1], second);
}

// 1D forms by range mode: rows, comment line and values.
void TestLutFiles::fileText1D_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("form");
    QTest::addColumn<QStringList>("head");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("last");

    const auto ramp = [](int rows) {
        return Table1D(rows, [](int row) { return Same(QByteArray::number(row)); });
    };
    QTest::newRow("mode 0 as .txt")
        << ramp(1024) << int(kLutTxt)
        << QStringList{"#10 bit 1DLUT with 1024 entries created by QYR Kavelo", "*"} << 1024
        << "1023 1023 1023";
    QTest::newRow("mode 3 as .cube")
        << ramp(4096) << int(kLutCube)
        << QStringList{"#12 bit 1DLUT with 4096 entries created by QYR Kavelo",
                       "*",
                       "",
                       "LUT_1D_SIZE 4096",
                       "DOMAIN_MIN 0.0 0.0 0.0",
                       "DOMAIN_MAX 1.0 1.0 1.0"}
        << 4096 << "1.000000 1.000000 1.000000";
    QTest::newRow("mode 1 as .lut")
        << Table1D(1024, [](int row) { return Same(QByteArray::number(row * 4)); }) << int(kLutLut)
        << QStringList{"#12 bit 1DLUT with 1024 entries created by QYR Kavelo", "*", "",
                       "LUT: 3 1024"}
        << 1024 << "4092 4092 4092";
}

void TestLutFiles::fileText1D() {
    QFETCH(QByteArray, text);
    QFETCH(int, form);
    QFETCH(QStringList, head);
    QFETCH(int, rows);
    QFETCH(QString, last);

    const LutResult result = LutFileText(Image(text, kLutTxt, false), false, form);
    QCOMPARE(result.code, int(kLutOK));
    const QStringList lines = Lines(result.bytes);
    for (int i = 0; i < head.size(); ++i)
        if (head[i] != "*")
            QCOMPARE(lines[i], head[i]);
    QCOMPARE(lines.size(), head.size() + rows + 1);
    QCOMPARE(lines[head.size() + rows - 1], last);
    QCOMPARE(lines.last(), QString());
}

// Flash reads 0xFF where nothing was written: a 17-point grid, or a 4096-row 12-bit table,
// of full scale everywhere.
void TestLutFiles::erasedSlotReadsAsFullScale() {
    const QByteArray erased(kLutImageSize, char(0xFF));
    const QStringList grid = Lines(LutFileText(erased, true, kLut3dl).bytes);
    QCOMPARE(grid.size(), 3 + 4913 + 1);
    QCOMPARE(grid.mid(3, 4913), QStringList(QVector<QString>(4913, "4095 4095 4095").toList()));
    const QStringList table = Lines(LutFileText(erased, false, kLutTxt).bytes);
    QCOMPARE(table.size(), 2 + 4096 + 1);
    QCOMPARE(table[2 + 4095], QString("4095 4095 4095"));
}

// A file read into an image and written back reads into the same tables again.
void TestLutFiles::roundTrips_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("is3D");

    QTest::newRow("3D .cube") << WorkedCube() << int(kLutCube) << true;
    QTest::newRow("3D .3dl") << Grid3D(17, Ramp) << int(kLut3dl) << true;
    QTest::newRow("3D 16-point .3dl") << Grid3D(16, Ramp) << int(kLut3dl) << true;
    QTest::newRow("3D .lut") << Grid3D(17, Ramp, "Mesh 4 12\n") << int(kLutLut) << true;
    QTest::newRow("1D .cube 1024")
        << Table1D(1024, [](int row) { return Same(QByteArray::number(row / 1023.0, 'f', 6)); })
        << int(kLutCube) << false;
    QTest::newRow("1D .lut 4096") << Table1D(4096, [](int row) {
        return Same(QByteArray::number(row));
    }) << int(kLutLut) << false;
    QTest::newRow("1D .txt 1024 of 12 bits")
        << Table1D(1024, [](int row) { return Same(QByteArray::number(row * 4)); }) << int(kLutTxt)
        << false;
}

void TestLutFiles::roundTrips() {
    QFETCH(QByteArray, text);
    QFETCH(int, format);
    QFETCH(bool, is3D);

    const QByteArray image = Image(text, format, is3D);
    QCOMPARE(image.size(), kLutImageSize);
    const LutResult written = LutFileText(image, is3D, format);
    QCOMPARE(written.code, int(kLutOK));
    const QByteArray again = Image(written.bytes, format, is3D);
    QCOMPARE(again.size(), kLutImageSize);
    QCOMPARE(again.mid(kLutTableStart), image.mid(kLutTableStart));
    QCOMPARE(again[0], image[0]);
}

// The image file in the work folder holds one image per converted file; a failed file leaves
// none of its own.
void TestLutFiles::loadIntoTheImageFile() {
    QTemporaryDir work;
    CLutIF lut(work.path());
    QCOMPARE(lut.ImagePath(), work.path() + "/qyrlut.mem");
    const QString grade = work.filePath("Sunset Grade.final.cube");
    QVERIFY(WriteFile(grade, WorkedCube()));

    QVERIFY(lut.LoadLutFile(OneFile(2, grade), 2));
    const QByteArray image = ReadFile(lut.ImagePath());
    QCOMPARE(image.size(), kLutImageSize);
    QCOMPARE(LutImageName(image), QString("Sunset Grade"));
    QString text;
    QCOMPARE(lut.GetError(text), 0);
    QCOMPARE(text, QString("Lut OK"));
    QVERIFY(!(QFile(lut.ImagePath()).permissions() & QFileDevice::ExeOwner));

    // No entries: nothing converted, the image file emptied.
    QVERIFY(lut.LoadLutFile(OneFile(0, QString()), 0));
    QCOMPARE(ReadFile(lut.ImagePath()).size(), 0);

    // A 1D slot refuses a 3D-only form, in any case.
    for (const char* name : {"mesh.3dl", "mesh.3DL"}) {
        const QString mesh = work.filePath(name);
        QVERIFY(WriteFile(mesh, Grid3D(17, Ramp)));
        QVERIFY(!lut.LoadLutFile(OneFile(1, mesh), 1));
        QCOMPARE(lut.GetError(text), int(kLutExtensionNotSupported));
        QCOMPARE(text, QString("Failed to write to 1D-LUT slot A\n\nFile extension not supported"));
    }

    // A failure at no line names none; the system's reason follows.
    QVERIFY(!lut.LoadLutFile(OneFile(0, work.filePath("missing.cube")), 0));
    QCOMPARE(lut.GetError(text), int(kLutFileOpenError));
    QCOMPARE(
        text,
        QString("Failed to write to 3D-LUT slot A\n\nFile Open Error: No such file or directory"));
    QCOMPARE(ReadFile(lut.ImagePath()).size(), 0);
}

// A refused save never empties the user's file.
void TestLutFiles::saveRefusalsLeaveTheFileAlone_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QByteArray>("sector");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");

    const QByteArray grid16 = Image(Grid3D(16, Ramp), kLut3dl, true);
    const QByteArray grid17 = Image(Grid3D(17, Ramp), kLut3dl, true);
    QTest::newRow("16-point grid as .lut")
        << 0 << grid16 << "grade.lut" << int(kLutFormNotSupported);
    QTest::newRow("3D slot as .txt")
        << 2 << grid17 << "grade.txt" << int(kLutExtensionNotSupported);
    QTest::newRow("1D slot as .3dl")
        << 3 << grid17 << "grade.3dl" << int(kLutExtensionNotSupported);
    QTest::newRow("short sector file")
        << 0 << grid17.left(30000) << "grade.cube" << int(kLutFileReadError);
    QTest::newRow("no sector file") << 0 << QByteArray() << "grade.cube" << int(kLutFileOpenError);
}

void TestLutFiles::saveRefusalsLeaveTheFileAlone() {
    QFETCH(int, slot);
    QFETCH(QByteArray, sector);
    QFETCH(QString, name);
    QFETCH(int, code);

    QTemporaryDir work;
    CLutIF lut(work.path());
    if (!sector.isEmpty())
        QVERIFY(WriteFile(lut.SectorPath(slot), sector));
    const QString target = work.filePath(name);
    QVERIFY(WriteFile(target, "the user's grade\n"));
    QVERIFY(!lut.SaveLutFile(slot, target));
    QString text;
    QCOMPARE(lut.GetError(text), code);
    QCOMPARE(ReadFile(target), QByteArray("the user's grade\n"));

    // The same slot read into a good target replaces it whole.
    if (code == kLutFormNotSupported) {
        QVERIFY(lut.SaveLutFile(slot, work.filePath("grade.cube")));
        QVERIFY(ReadFile(work.filePath("grade.cube")).startsWith("#16pt 3DLUT"));
    }
}

// A LUT file that is no regular file is neither read (a FIFO would hold the conversion for good)
// nor written over; on a full disk the image file is not left half written and the user's file
// is left as it was.
void TestLutFiles::filesThatCannotBeUsed_data() {
    QTest::addColumn<bool>("load");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("load from a FIFO")
        << true << "fifo" << int(kLutFileOpenError)
        << "Failed to write to 3D-LUT slot A\n\nFile Open Error: Not a regular file";
    QTest::newRow("image file on a full disk")
        << true << "full" << int(kLutFileWriteError)
        << "Failed to write to 3D-LUT slot A\n\nFile Write Error: File too large";
    QTest::newRow("save onto a FIFO")
        << false << "fifo" << int(kLutFileWriteError)
        << "Failed to read from 3D-LUT slot A\n\nFile Write Error: Not a regular file";
    QTest::newRow("save onto a full disk")
        << false << "full" << int(kLutFileWriteError)
        << "Failed to read from 3D-LUT slot A\n\nFile Write Error: File too large";
}

void TestLutFiles::filesThatCannotBeUsed() {
    QFETCH(bool, load);
    QFETCH(QString, fault);
    QFETCH(int, code);
    QFETCH(QString, text);

    QTemporaryDir work;
    CLutIF lut(work.path());
    const QString grade = work.filePath("grade.cube");
    const QByteArray old = load ? WorkedCube() : QByteArray("the user's grade\n");
    std::unique_ptr<FifoCatch> fifo;
    if (fault == "fifo") {
        fifo = std::make_unique<FifoCatch>(grade);
        QVERIFY(fifo->IsMade());
    } else {
        QVERIFY(WriteFile(grade, old));
    }
    // An image of an earlier conversion, or a slot read back.
    if (load) {
        QVERIFY(WriteFile(lut.ImagePath(), QByteArray(kLutImageSize, '\x11')));
    } else {
        QVERIFY(WriteFile(lut.SectorPath(0), Image(WorkedCube(), kLutCube, true)));
    }
    {
        // Room for the image file's first blocks and the .cube text's first lines.
        FileSizeLimit full(fault == "full" ? 1000 : RLIM_INFINITY);
        QVERIFY(full.IsSet());
        QVERIFY(load ? !lut.LoadLutFile(OneFile(0, grade), 0) : !lut.SaveLutFile(0, grade));
    }
    QString message;
    QCOMPARE(lut.GetError(message), code);
    QCOMPARE(message, text);
    if (load) {
        QVERIFY(!QFile::exists(lut.ImagePath()));
    }
    if (fifo) {
        QCOMPARE(fifo->Readers(), 0);
        QVERIFY(fifo->StillThere());
    } else {
        QCOMPARE(ReadFile(grade), old);
    }
    // Nothing half written beside them.
    QCOMPARE(QDir(work.path()).entryList(QDir::Files | QDir::System | QDir::Hidden),
             load ? QStringList{"grade.cube"} : QStringList({"grade.cube", "sector0.mem"}));
}

// Messages: heading, an empty line, the text with the line as a text editor numbers it (from 1,
// a CR LF pair ending one line) and the full scale.
void TestLutFiles::messages_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("message");

    QTest::newRow("out of range names the scale and the value")
        << Grid3D(
               17,
               [](int, int, int) {
                   return Rgb{1023, 2047, 4095};
               },
               "Mesh 4 10\n")
        << "a.3dl" << 0
        << "Failed to write to 3D-LUT slot A\n\nError at line number 2 - Out of Range value "
           "(0-1023): 2047 in the green column";
    // A .cube file's reals lie on their domain: its range is named, not the table's full scale.
    QTest::newRow(".cube out of range at its row")
        << WithLine(Cube3D(17, Ramp, kHeader17), 6, "1.7 0 0") << "a.cube" << 0
        << "Failed to write to 3D-LUT slot A\n\nError at line number 7 - Out of Range value "
           "(0-1): 1.7 in the red column";
    QTest::newRow(".cube below its domain")
        << WithLine(Cube3D(17, Ramp, kHeader17), 6, "-0.5 0 0") << "a.cube" << 2
        << "Failed to write to 3D-LUT slot B\n\nError at line number 7 - Out of Range value "
           "(0-1): -0.5 in the red column";
    QTest::newRow(".cube below a domain set below 0")
        << WithLine("DOMAIN_MIN 0 0 -1\nDOMAIN_MAX 1 1 2\n" + Cube3D(17, Ramp, kHeader17), 3000,
                    "0 0 -1.5")
        << "a.cube" << 0
        << "Failed to write to 3D-LUT slot A\n\nError at line number 3001 - Out of Range value "
           "(-1 to 2): -1.5 in the blue column";
    // A size keyword names the size the file gives, however large.
    QTest::newRow(".3dl mesh of no grid")
        << QByteArray("Mesh 99 99\n") + Grid3D(17, Ramp) << "a.3dl" << 0
        << "Failed to write to 3D-LUT slot A\n\nError at line number 1 - Not a 16pt/17pt "
           "3D-LUT file: size 2^99 + 1; 16 or 17 expected";
    QTest::newRow(".cube size past 64 bits")
        << QByteArray("LUT_3D_SIZE 99999999999999999999\n") << "a.cube" << 0
        << "Failed to write to 3D-LUT slot A\n\nError at line number 1 - Not a 16pt/17pt "
           "3D-LUT file: size 99999999999999999999; 16 or 17 expected";
    // The tenth line of the file, with LF or CR LF line ends.
    const QByteArray tenthLineBad = WithLine(Cube3D(17, Ramp, kHeader17), 9, "0.5 0.5");
    const QString tenthLineMessage = "Failed to write to 3D-LUT slot B\n\nError at line number 10 "
                                     "- Lut File missing entries: expected three numbers, found 2";
    QTest::newRow("malformed row at its line") << tenthLineBad << "a.cube" << 2 << tenthLineMessage;
    QTest::newRow("malformed row at its line, CR LF")
        << QByteArray(tenthLineBad).replace("\n", "\r\n") << "a.cube" << 2 << tenthLineMessage;
    QTest::newRow("line size")
        << QByteArray(600, '#') << "a.txt" << 3
        << "Failed to write to 1D-LUT slot B\n\nError at line number 1 - Line Size Error";
    QTest::newRow("missing entries")
        << Cube3D(16, Ramp, kHeader17) << "a.cube" << 2
        << "Failed to write to 3D-LUT slot B\n\nError at line number 4097 - Lut File missing "
           "entries: the table ends after 4096 of 4913 rows";
    QTest::newRow("domain")
        << Cube3D(17, Ramp, "DOMAIN_MIN 0 2 0\n") << "a.cube" << 0
        << "Failed to write to 3D-LUT slot A\n\nDomain boundary is reversed (DOMAIN_MIN >= "
           "DOMAIN_MAX) for one of the three channels";
    QTest::newRow("1D size")
        << QByteArray("0 0 0\n") << "a.lut" << 1
        << "Failed to write to 1D-LUT slot A\n\nError at line number 1 - Not a 10-bit/12-bit "
           "1D-LUT file: 1 table row; 1024 or 4096 expected";
    QTest::newRow("depth")
        << QByteArray("<LUT3D name='x' N='17' BitDepth='16'>\n") << "a.txt" << 0
        << "Failed to write to 3D-LUT slot A\n\nError at line number 1 - Output bit depth "
           "cannot exceed 12. (0-4095) is the maximum permissible range on the output";
}

void TestLutFiles::messages() {
    QFETCH(QByteArray, text);
    QFETCH(QString, name);
    QFETCH(int, slot);
    QFETCH(QString, message);

    QTemporaryDir work;
    CLutIF lut(work.path());
    QVERIFY(WriteFile(work.filePath(name), text));
    QVERIFY(!lut.LoadLutFile(OneFile(slot, work.filePath(name)), slot));
    QString got;
    lut.GetError(got);
    QCOMPARE(got, message);

    // An empty target path is refused before anything is made.
    QVERIFY(!lut.SaveLutFile(slot, QString()));
    lut.GetError(got);
    QVERIFY(got.endsWith("No file selected for reading LUT from flash"));
    QVERIFY(got.startsWith("Failed to read from"));
}

// A file larger than the largest of its form is refused before it is read, saying why: the
// largest holds the form's most table rows (4913 for 3D, 4096 for 1D) and each of its header
// keywords on a line of 512 bytes and a CR LF, and 1 MiB of comments. A valid file padded with
// comments to the bound converts; one byte more is refused.
void TestLutFiles::sizeBound_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("bound");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("headerLines");

    const QByteArray ramp1D = Table1D(1024, [](int row) { return Same(QByteArray::number(row)); });
    const qint64 room = 1 << 20;
    // TITLE, DOMAIN_MIN, DOMAIN_MAX, LUT_3D_SIZE
    QTest::newRow("3D .cube") << "a.cube" << 0 << WorkedCube() << (4913 + 4) * 514 + room << 4913
                              << 4;
    // grid line, Mesh
    QTest::newRow("3D .3dl") << "a.3dl" << 2 << Grid3D(17, Ramp) << (4913 + 2) * 514 + room << 4913
                             << 2;
    QTest::newRow("3D .lut") << "a.lut" << 0 << Grid3D(17, Ramp, "Mesh 4 12\n")
                             << (4913 + 2) * 514 + room << 4913 << 2;
    // max value, vertices, Lut3D:, the LUT3D tag
    QTest::newRow("3D .txt") << "a.txt" << 2 << Grid3D(17, Ramp, "max value 4095\nvertices 17\n")
                             << (4913 + 4) * 514 + room << 4913 << 4;
    // TITLE, DOMAIN_MIN, DOMAIN_MAX
    QTest::newRow("1D .cube") << "a.cube" << 1
                              << Table1D(1024,
                                         [](int row) {
                                             return Same(QByteArray::number(row / 1023.0, 'f', 6));
                                         })
                              << (4096 + 3) * 514 + room << 4096 << 3;
    QTest::newRow("1D .lut") << "a.lut" << 3 << ramp1D << 4096 * 514 + room << 4096 << 0;
    QTest::newRow("1D .txt") << "a.txt" << 1 << ramp1D << 4096 * 514 + room << 4096 << 0;
}

void TestLutFiles::sizeBound() {
    QFETCH(QString, name);
    QFETCH(int, slot);
    QFETCH(QByteArray, text);
    QFETCH(qint64, bound);
    QFETCH(int, rows);
    QFETCH(int, headerLines);

    // Comment lines of 511 characters and a line break in front of the table, up to the bound.
    QByteArray padded;
    while (padded.size() + text.size() < bound) {
        const int left = int(bound - padded.size() - text.size());
        padded += left == 1 ? QByteArray("\n") : '#' + QByteArray(qMin(left, 512) - 2, 'c') + '\n';
    }
    padded += text;
    QCOMPARE(qint64(padded.size()), bound);

    QTemporaryDir work;
    CLutIF lut(work.path());
    const QString path = work.filePath(name);
    QVERIFY(WriteFile(path, padded));
    const bool loaded = lut.LoadLutFile(OneFile(slot, path), slot);
    QString message;
    lut.GetError(message);
    QVERIFY2(loaded, qPrintable(message));
    QCOMPARE(ReadFile(lut.ImagePath()).size(), kLutImageSize);

    QVERIFY(WriteFile(path, padded + '\n'));
    QVERIFY(!lut.LoadLutFile(OneFile(slot, path), slot));
    QCOMPARE(lut.GetError(message), int(kLutFileTooLarge));
    const bool is3D = slot % 2 == 0;
    QCOMPARE(message,
             QString("Failed to write to %1-LUT slot %2\n\nFile too large: %3 bytes, where a "
                     "%1-LUT .%4 file holds at most %5 bytes (%6 table rows and %7 header lines "
                     "of up to 512 characters, and room for comments)")
                 .arg(is3D ? "3D" : "1D", slot < 2 ? "A" : "B")
                 .arg(bound + 1)
                 .arg(QFileInfo(name).suffix())
                 .arg(bound)
                 .arg(rows)
                 .arg(headerLines));
    QCOMPARE(ReadFile(lut.ImagePath()).size(), 0);
}

// A suffix names its form in any case: ".CUBE" is ".cube", for a file read into a slot and for
// a slot read back into a file.
void TestLutFiles::suffixInAnyCase_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("firstLine");

    QTest::newRow("3D .CUBE") << 0 << "grade.CUBE" << WorkedCube() << 0x01 << "back.CUBE"
                              << "#17pt 3DLUT created by QYR Kavelo";
    QTest::newRow("3D .3Dl") << 2 << "mesh.3Dl" << Grid3D(17, Ramp) << 0x03 << "back.3DL"
                             << "#17pt 3DLUT created by QYR Kavelo";
    QTest::newRow("1D .TXT") << 1 << "ramp.TXT"
                             << Table1D(1024, [](int row) { return Same(QByteArray::number(row)); })
                             << 0x07 << "back.Txt"
                             << "#10 bit 1DLUT with 1024 entries created by QYR Kavelo";
}

void TestLutFiles::suffixInAnyCase() {
    QFETCH(int, slot);
    QFETCH(QString, name);
    QFETCH(QByteArray, text);
    QFETCH(int, flags);
    QFETCH(QString, back);
    QFETCH(QString, firstLine);

    QTemporaryDir work;
    CLutIF lut(work.path());
    QVERIFY(WriteFile(work.filePath(name), text));
    QVERIFY(lut.LoadLutFile(OneFile(slot, work.filePath(name)), slot));
    const QByteArray image = ReadFile(lut.ImagePath());
    QCOMPARE(image.size(), kLutImageSize);
    QCOMPARE(int(static_cast<unsigned char>(image[0])), flags);

    QVERIFY(WriteFile(lut.SectorPath(slot), image));
    QVERIFY(lut.SaveLutFile(slot, work.filePath(back)));
    QCOMPARE(Lines(ReadFile(work.filePath(back))).value(0), firstLine);
}

// Mangled copies of good files (bytes changed, lines dropped, doubled or cut) either convert
// into a whole image or fail with one of the converter's codes; random images always write.
void TestLutFiles::mangledFilesFailCleanly() {
    const QList<int> codes = {kLutNotCubeSize,   kLutDomainReversed, kLutKeywordRepeated,
                              kLutLineSizeError, kLutMissingEntries, kLutDepthTooLarge,
                              kLutOutOfRange,    kLutNot1DSize};
    struct Seed {
        QByteArray text;
        int format;
        bool is3D;
    };
    const Seed seeds[] = {
        {WorkedCube(), kLutCube, true},
        {Grid3D(16, Ramp, "0 64 128 192 256 320 384 448 512 576 640 704 768 832 896 960\n"),
         kLut3dl, true},
        {Grid3D(17, Ramp, "max value 4095\nvertices 17\n"), kLutTxt, true},
        {Table1D(
             1024, [](int row) { return Same(QByteArray::number(row)); }, "LUT: 3 1024\n"),
         kLutLut, false},
        {Table1D(
             1024, [](int row) { return Same(QByteArray::number(row / 1023.0)); },
             "DOMAIN_MIN 0 0 0\nDOMAIN_MAX 1 1 1\n"),
         kLutCube, false},
    };
    const char alphabet[] = "0123456789 .-+eE\t\r\n#'\"<>=xMTLU_";
    QRandomGenerator random(qEnvironmentVariableIntValue("DALVOR_FUZZ_SEED") + 20261213);
    const int rounds = 40;
    for (const Seed& seed : seeds) {
        for (int round = 0; round < rounds; ++round) {
            QByteArray text = seed.text;
            const int edits = 1 + random.bounded(8);
            for (int edit = 0; edit < edits; ++edit) {
                const int at = random.bounded(text.size());
                switch (random.bounded(5)) {
                case 0:
                    text[at] = alphabet[random.bounded(int(sizeof alphabet) - 1)];
                    break;
                case 1:
                    text[at] = char(random.bounded(256));
                    break;
                case 2:
                    text.remove(at, random.bounded(64));
                    break;
                case 3:
                    text.insert(at, text.mid(random.bounded(text.size()), random.bounded(600)));
                    break;
                default:
                    text.truncate(at);
                    break;
                }
            }
            const LutResult result = ConvertLutText(text, "fuzz", seed.format, seed.is3D);
            if (result.code == kLutOK) {
                QCOMPARE(result.bytes.size(), kLutImageSize);
                const int flags = static_cast<unsigned char>(result.bytes[0]);
                QCOMPARE(flags >> 1 & 0x7, seed.format);
            } else {
                QVERIFY2(codes.contains(result.code), qPrintable(QString::number(result.code)));
                QVERIFY(result.bytes.isEmpty());
            }
        }
    }

    for (int round = 0; round < 8; ++round) {
        QByteArray image(kLutImageSize, '\0');
        for (char& byte : image)
            byte = char(random.bounded(256));
        for (int form : {kLutCube, kLutLut, kLutTxt}) {
            const bool is3D = form != kLutTxt;
            const LutResult result = LutFileText(image, is3D, form);
            const bool refused = form == kLutLut && is3D && !(image[0] & 1);
            QCOMPARE(result.code, refused ? int(kLutFormNotSupported) : int(kLutOK));
        }
    }
}

QTEST_APPLESS_MAIN(TestLutFiles)

#include "test_lut_files.moc"
