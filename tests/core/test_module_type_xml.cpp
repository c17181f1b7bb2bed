// Module type file reader: loading, its error texts, and what each query reads or defaults to.
#include "catalogue_files.h"
#include "module_type_block_xml_if.h"
#include "module_type_fpga_xml_if.h"
#include "module_type_lookup_table_xml_if.h"
#include "module_type_xml.h"

#include <QtTest>

#include <memory>

namespace {

// Three FPGA elements with three degrees of completeness: the first sets its attributes, the
// second has its child elements but leaves their attributes out, and the third is bare. The tests
// reach them by index 0, 1 and 2 and count on a total of 3, so an element added here shifts those
// checks. Numbers are given both in hex and in decimal on purpose, since both forms have to be
// read.
const QByteArray kFpgas = R"(
  <FPGA id="0" name="Main" interfaceID="SPI Config" deviceID="0x10">
    <Firmware interfaceID="SPI Control" deviceID="2" start="0x80000"/>
    <FirmwareRevision start="0x20"/>
    <LookupTableRegister start="0x30"/>
    <ParamBlock id="0" name="Config" start="0x0003" length="0x0020"/>
    <Group>
      <ParamBlock id="1" name="Nested" start="65535" length="4"/>
      <LookupTable id="2" name="Gamma" deviceID="1" start="0x1000" length="4096"/>
    </Group>
  </FPGA>
  <FPGA id="0xFF" name="Second" interfaceID="i2c">
    <Firmware/>
    <FirmwareRevision/>
    <LookupTableRegister/>
  </FPGA>
  <FPGA/>
)";

} // namespace

// Each test writes a small XML file into the shared folder, loads it with a reader of its own and
// compares what the queries return. Successful loads are checked value by value. Failed loads are
// checked for the exact error text and for the reader falling back to the answers it gives without
// a document. The row functions ending in _data feed the test of the same name, which runs once
// per row.
class TestModuleTypeXml : public QObject {
    Q_OBJECT
private:
    // Shared by the tests of this class. Rows of one test write the same file name again and rely
    // on the new contents replacing the old. The name absent.xml must not be written by a test,
    // because two tests need that file to be missing.
    CatalogueDir m_dir;

    // The returned string is what the tests hand to load as the path of the file just written.
    QString write(const QString& name, const QByteArray& data) { return m_dir.file(name, data); }
    // The module type file of kFpgas, primary FPGA 1.
    QString goodFile() { return write("good.xml", ModuleTypeFileXml("VOG-3G", kFpgas, "0x01")); }

private slots:
    // QtTest runs initTestCase before the other slots and skips them when it fails, so an unusable
    // folder shows up as one failure here instead of one in each test.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void documentValues() {
        CModuleTypeXML reader;
        QVERIFY(reader.load(QString(), goodFile()));
        QVERIFY(!reader.HasError());
        QCOMPARE(reader.GetVersion(), QString("0.1"));
        // The file holds the name VOG-3G; the reader turns it into the number 1 of the type table.
        QCOMPARE(int(reader.GetModuleTypeID()), 1);
        // Written as 0x01 in the file, so this also shows that a hex prefix is understood for the
        // primary FPGA.
        QCOMPARE(int(reader.GetPrimaryFPGA()), 1);
        // This address belongs to the ModuleType element and comes from the text ModuleTypeFileXml
        // puts around kFpgas. The first FPGA's deviceID is 0x10 as well, but that one is read by
        // GetFPGADeviceID and checked in fpgaValues.
        QCOMPARE(int(reader.GetModuleTypeIDAddress()), 0x10);
    }

    void fpgaValues() {
        CModuleTypeXML reader;
        QVERIFY(reader.load(QString(), goodFile()));
        Owned<CModuleTypeFPGAXMLIF> fpgas;
        reader.GetListOfFPGAs(fpgas.list);
        // The third element counts although it has no attribute and no child: an empty FPGA is
        // listed, not dropped.
        QCOMPARE(fpgas.list.size(), 3);

        const CModuleTypeFPGAXMLIF& main = *fpgas.list[0];
        QCOMPARE(int(main.GetID()), 0);
        QCOMPARE(main.GetName(), QString("Main"));
        // The FPGA and its Firmware child both carry an interfaceID. They are given different
        // names, SPI Config for 2 and SPI Control for 1, so a query reading the wrong element
        // would fail here or two lines further down.
        QCOMPARE(int(main.GetFPGAInterfaceID()), 2);
        QCOMPARE(int(main.GetFPGADeviceID()), 0x10);
        QCOMPARE(int(main.GetFirmwareInterfaceID()), 1);
        QCOMPARE(int(main.GetFirmwareDeviceID()), 2);
        // 0x80000 needs 20 bits, so this value would come back as 0 if the firmware start were
        // held in 16 bits.
        QCOMPARE(main.GetFirmwareStart(), 0x80000u);
        QCOMPARE(main.GetFirmwareVersionStart(), 0x20u);
        QCOMPARE(main.GetLUTRegAddress(), 0x30u);

        Owned<CModuleTypeBlockXMLIF> blocks;
        main.GetListOfBlocks(blocks.list);
        QCOMPARE(blocks.list.size(), 2); // the nested one too, in document order
        QCOMPARE(blocks.list[0]->GetName(), QString("Config"));
        QCOMPARE(int(blocks.list[0]->GetStartAddr()), 3);
        QCOMPARE(int(blocks.list[0]->GetByteCount()), 0x20);
        QCOMPARE(int(blocks.list[1]->GetID()), 1);
        QCOMPARE(int(blocks.list[1]->GetStartAddr()), 0xFFFF); // the top of 16 bits

        Owned<CModuleTypeLookupTableXMLIF> luts;
        main.GetListOfLookupTables(luts.list);
        // The lookup table sits in the same Group as the nested block. Each list query picks out
        // its own element name, so the block list above holds two entries and this one holds one.
        QCOMPARE(luts.list.size(), 1);
        QCOMPARE(int(luts.list[0]->GetID()), 2);
        QCOMPARE(luts.list[0]->GetName(), QString("Gamma"));
        QCOMPARE(int(luts.list[0]->GetDeviceID()), 1);
        QCOMPARE(luts.list[0]->GetStartAddr(), 0x1000u);
        QCOMPARE(luts.list[0]->GetByteCount(), 4096u);
    }

    // Element present without the attribute, element missing, attributes missing.
    void fpgaDefaults() {
        CModuleTypeXML reader;
        QVERIFY(reader.load(QString(), goodFile()));
        Owned<CModuleTypeFPGAXMLIF> fpgas;
        reader.GetListOfFPGAs(fpgas.list);
        QCOMPARE(fpgas.list.size(), 3);

        // The second FPGA has the child elements without attributes. The values expected for them
        // differ from those of a missing element below, so the two cases must stay apart in the
        // reader.
        const CModuleTypeFPGAXMLIF& bare = *fpgas.list[1];
        QCOMPARE(int(bare.GetID()), 0xFF);            // the top of 8 bits
        QCOMPARE(int(bare.GetFPGAInterfaceID()), -1); // lower-case name
        QCOMPARE(int(bare.GetFirmwareInterfaceID()), -1);
        // A Firmware element without deviceID gives 0x66, while an FPGA without a Firmware element
        // gives 0, as the third FPGA shows.
        QCOMPARE(int(bare.GetFirmwareDeviceID()), 0x66);
        QCOMPARE(bare.GetFirmwareStart(), 0x77u);
        QCOMPARE(bare.GetFirmwareVersionStart(), 0x55u);
        QCOMPARE(bare.GetLUTRegAddress(), 0x55u);

        // With the child elements missing altogether, numbers read as 0, interfaces as -1 and the
        // name as an empty string. Interface 0 is a real interface, which is why a missing one
        // cannot be reported as 0.
        const CModuleTypeFPGAXMLIF& empty = *fpgas.list[2];
        QCOMPARE(int(empty.GetID()), 0);
        QCOMPARE(empty.GetName(), QString());
        QCOMPARE(int(empty.GetFPGAInterfaceID()), -1);
        QCOMPARE(int(empty.GetFPGADeviceID()), 0);
        QCOMPARE(int(empty.GetFirmwareInterfaceID()), -1);
        QCOMPARE(int(empty.GetFirmwareDeviceID()), 0);
        QCOMPARE(empty.GetFirmwareStart(), 0u);
        QCOMPARE(empty.GetFirmwareVersionStart(), 0u);
        QCOMPARE(empty.GetLUTRegAddress(), 0u);
        Owned<CModuleTypeBlockXMLIF> blocks;
        empty.GetListOfBlocks(blocks.list);
        QVERIFY(blocks.list.isEmpty());
    }

    // GetListOfFPGAs appends to the list it is given. A caller that reuses a list keeps the
    // earlier entries: two calls on a file with three FPGAs give 3 + 3 = 6, and index 3 is the
    // first entry of the second call.
    void listsAreNotCleared() {
        CModuleTypeXML reader;
        QVERIFY(reader.load(QString(), goodFile()));
        Owned<CModuleTypeFPGAXMLIF> fpgas;
        reader.GetListOfFPGAs(fpgas.list);
        reader.GetListOfFPGAs(fpgas.list);
        QCOMPARE(fpgas.list.size(), 6);
        // Compares the pointers, not the contents: the second call makes new objects for the same
        // elements.
        QVERIFY(fpgas.list[0] != fpgas.list[3]);
        QCOMPARE(fpgas.list[3]->GetName(), QString("Main"));
    }

    // A name of the type table loads; any other is refused and named.
    void typeNames_data() {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<int>("id"); // -1: refused
        QTest::newRow("known") << QByteArray("KAVELO") << 12;
        // Type id 0 can be the result of a successful load, so a caller has to look at the return
        // value of load, not at the id, to tell success from failure.
        QTest::newRow("the table's own Unknown") << QByteArray("Unknown") << 0;
        // Differs from the row above only in the case of its first letter, which is enough to be
        // refused.
        QTest::newRow("unknown") << QByteArray("unknown") << -1;
        QTest::newRow("lower case") << QByteArray("kavelo") << -1;
        QTest::newRow("not in table") << QByteArray("VOG-99") << -1;
    }
    void typeNames() {
        QFETCH(QByteArray, type);
        QFETCH(int, id);
        CModuleTypeXML reader;
        const bool loaded =
            reader.load(QString(), write("type.xml", ModuleTypeFileXml(type, "", "0x01")));
        // The id column also carries the expected result of load: 0 and above means loaded, -1
        // means refused.
        QCOMPARE(loaded, id >= 0);
        if (loaded) {
            QCOMPARE(int(reader.GetModuleTypeID()), id);
        } else {
            QCOMPARE(reader.TakeError(),
                     "ModuleType type=\"" + type + "\" at line 3 is not a module type name\n");
            // A refused file reads as type 0, the same number that a loaded file of type Unknown
            // gives.
            QCOMPARE(int(reader.GetModuleTypeID()), 0);
        }
    }

    // A value that does not fit the field it goes into is refused and named with its line,
    // instead of being cut to the field's width.
    void refusedValues_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("problem");
        const auto file = [](const QByteArray& fpgas, const QByteArray& primary = "0") {
            return ModuleTypeFileXml("VOG-3G", fpgas, primary);
        };
        const QByteArray fpga = "<FPGA id=\"0\">\n";
        // The three ranges match the fields the values go into: 8 bits, 16 bits, and the positive
        // half of a signed 32-bit integer.
        const QString byte = " is out of range 0 to 255";
        const QString word = " is out of range 0 to 65535";
        const QString wide = " is out of range 0 to 2147483647";
        QTest::newRow("no type") << QByteArray("<R><ModuleType version=\"0.1\"/></R>")
                                 << "ModuleType at line 1 names no module type";
        QTest::newRow("primary FPGA")
            << file("", "256") << "ModuleType fpgaID=\"256\" at line 3" + byte;
        QTest::newRow("type id address")
            << QByteArray("<R><ModuleType version=\"0.1\" type=\"QUM\" addr=\"0x10000\"/></R>")
            << "ModuleType addr=\"0x10000\" at line 1" + word;
        // Cut to 8 bits, 300 would turn into 44 and pass for a valid id.
        QTest::newRow("FPGA id 300")
            << file("<FPGA id=\"300\"/>\n") << "FPGA id=\"300\" at line 4" + byte;
        // A negative number is out of range too; cut to 8 bits, -1 would read as 255, which is a
        // legal id.
        QTest::newRow("FPGA id -1")
            << file("<FPGA id=\"-1\"/>\n") << "FPGA id=\"-1\" at line 4" + byte;
        // An FPGA below another element inside an FPGA is checked as well. Cut to 8 bits, 0x100
        // would become 0 and collide with the id of the outer one.
        QTest::newRow("nested FPGA") << file(fpga + "<Bank><FPGA id=\"0x100\"/></Bank></FPGA>\n")
                                     << "FPGA id=\"0x100\" at line 5" + byte;
        QTest::newRow("FPGA device")
            << file("<FPGA deviceID=\"256\"/>\n") << "FPGA deviceID=\"256\" at line 4" + byte;
        QTest::newRow("firmware device") << file(fpga + "<Firmware deviceID=\"0x100\"/></FPGA>\n")
                                         << "Firmware deviceID=\"0x100\" at line 5" + byte;
        // One above the limit: 0x80000000 is 2147483648.
        QTest::newRow("firmware start above int")
            << file(fpga + "<Firmware start=\"0x80000000\"/></FPGA>\n")
            << "Firmware start=\"0x80000000\" at line 5" + wide;
        // Larger than 64 bits can hold, so the conversion to a number fails already. The message
        // must still be the one about the range and show the text as written in the file.
        QTest::newRow("firmware start beyond 64 bits")
            << file(fpga + "<Firmware start=\"99999999999999999999\"/></FPGA>\n")
            << "Firmware start=\"99999999999999999999\" at line 5" + wide;
        // The start of FirmwareRevision has the 16-bit limit, while the start of Firmware and of
        // LookupTableRegister has the wide one. Cut to 16 bits, 0x12345 would read as 0x2345.
        QTest::newRow("revision address, kept in 16 bits")
            << file(fpga + "<FirmwareRevision start=\"0x12345\"/></FPGA>\n")
            << "FirmwareRevision start=\"0x12345\" at line 5" + word;
        QTest::newRow("LUT register")
            << file(fpga + "<LookupTableRegister start=\"2147483648\"/></FPGA>\n")
            << "LookupTableRegister start=\"2147483648\" at line 5" + wide;
        QTest::newRow("block id") << file(fpga + "<ParamBlock id=\"256\"/></FPGA>\n")
                                  << "ParamBlock id=\"256\" at line 5" + byte;
        QTest::newRow("block start") << file(fpga + "<ParamBlock start=\"70000\"/></FPGA>\n")
                                     << "ParamBlock start=\"70000\" at line 5" + word;
        QTest::newRow("block length")
            << file(fpga + "<G>\n<ParamBlock length=\"0x10000\"/></G></FPGA>\n")
            << "ParamBlock length=\"0x10000\" at line 6" + word;
        QTest::newRow("LUT id") << file(fpga + "<LookupTable id=\"0x1FF\"/></FPGA>\n")
                                << "LookupTable id=\"0x1FF\" at line 5" + byte;
        QTest::newRow("LUT device") << file(fpga + "<LookupTable deviceID=\"-2\"/></FPGA>\n")
                                    << "LookupTable deviceID=\"-2\" at line 5" + byte;
        QTest::newRow("LUT start") << file(fpga + "<LookupTable start=\"0xFFFFFFFF\"/></FPGA>\n")
                                   << "LookupTable start=\"0xFFFFFFFF\" at line 5" + wide;
        // This is 2 to the power of 32, which would become a length of 0 if cut to 32 bits.
        QTest::newRow("LUT length") << file(fpga + "<LookupTable length=\"4294967296\"/></FPGA>\n")
                                    << "LookupTable length=\"4294967296\" at line 5" + wide;
        // Both elements are out of range, but checking ends at the first. The test compares the
        // whole error text, so a second message would make it fail.
        QTest::newRow("first problem only") << file("<FPGA id=\"256\"/>\n<FPGA id=\"257\"/>\n")
                                            << "FPGA id=\"256\" at line 4" + byte;
    }
    void refusedValues() {
        QFETCH(QByteArray, file);
        QFETCH(QString, problem);
        CModuleTypeXML reader;
        QVERIFY(!reader.load(QString(), write("refused.xml", file)));
        // TakeError returns the complete collected text, so this also rules out further lines
        // before or after the problem.
        QCOMPARE(reader.TakeError(), problem + "\n");
        // No document is kept: every query answers as for none.
        QCOMPARE(reader.GetVersion(), QString("unknown"));
        Owned<CModuleTypeFPGAXMLIF> fpgas;
        reader.GetListOfFPGAs(fpgas.list);
        QVERIFY(fpgas.list.isEmpty());
    }

    // A root ModuleType is found for the version but never counts as the element below root.
    void moduleTypeAsRoot() {
        CModuleTypeXML reader;
        const QString path = write("root.xml", R"(<ModuleType version="0.1" type="QUM" fpgaID="3"
            addr="9"><FPGA id="1"/></ModuleType>)");
        QVERIFY(reader.load(QString(), path));
        // The type is found on a root ModuleType as well: QUM gives 4. The primary FPGA, the
        // address and the FPGA list are looked up below the root, so fpgaID 3, addr 9 and the FPGA
        // in this file are not seen.
        QCOMPARE(int(reader.GetModuleTypeID()), 4);
        QCOMPARE(int(reader.GetPrimaryFPGA()), 0);
        QCOMPARE(int(reader.GetModuleTypeIDAddress()), 0);
        Owned<CModuleTypeFPGAXMLIF> fpgas;
        reader.GetListOfFPGAs(fpgas.list);
        QVERIFY(fpgas.list.isEmpty());
    }

    void badVersions_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("received");
        // Versions are compared as text. As numbers 0.10 and 0.1 would be equal, but here the file
        // is refused.
        QTest::newRow("0.10") << QByteArray("<R><ModuleType version='0.10'/></R>") << "0.10";
        // The blank is neither trimmed before the comparison nor in the message, so it stays
        // visible between the quotes.
        QTest::newRow("trailing blank")
            << QByteArray("<R><ModuleType version='0.1 '/></R>") << "0.1 ";
        QTest::newRow("no version") << QByteArray("<R><ModuleType type='QUM'/></R>") << "unknown";
        // Both elements have the right version, yet the file is refused: with more than one
        // ModuleType the version counts as unknown, just as with none.
        QTest::newRow("two elements")
            << QByteArray("<R><ModuleType version='0.1'/><ModuleType version='0.1'/></R>")
            << "unknown";
        QTest::newRow("no element") << QByteArray("<R/>") << "unknown";
    }
    void badVersions() {
        QFETCH(QByteArray, content);
        QFETCH(QString, received);
        CModuleTypeXML reader;
        QVERIFY(!reader.load(QString(), write("version.xml", content)));
        QVERIFY(reader.HasError());
        QCOMPARE(reader.TakeError(),
                 "Expected data format version '0.1', received '" + received + "\n");
        // TakeError hands the text over and clears it; without that the next failure would carry
        // the old text along.
        QVERIFY(!reader.HasError());
        // No document is kept: every query answers as for none.
        QCOMPARE(reader.GetVersion(), QString("unknown"));
        Owned<CModuleTypeFPGAXMLIF> fpgas;
        reader.GetListOfFPGAs(fpgas.list);
        QVERIFY(fpgas.list.isEmpty());
    }

    // Messages of failed loads are appended until someone takes them. Two failed attempts without
    // a TakeError in between therefore give the same line twice.
    void missingFileMessagesPileUp() {
        CModuleTypeXML reader;
        const QString path = m_dir.path("absent.xml");
        const QString line = "CModuleTypeXML::load - File open failed: " + path + "\n";
        QVERIFY(!reader.load(QString(), path));
        QVERIFY(reader.HasError());
        QVERIFY(!reader.load(QString(), path));
        QCOMPARE(reader.TakeError(), line + line);
        QCOMPARE(int(reader.GetPrimaryFPGA()), 0);
        QCOMPARE(int(reader.GetModuleTypeID()), 0);
    }

    // The parser's message replaces earlier text; the reader's own line follows it.
    void malformed_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("line");
        QTest::newRow("unclosed") << QByteArray("<R>\n<ModuleType version='0.1'>\n</R>\n") << 3;
        QTest::newRow("empty file") << QByteArray() << 1;
        QTest::newRow("not xml") << QByteArray("\x01\x02 binary") << 1;
        QTest::newRow("bad attribute") << QByteArray("<R><ModuleType version=0.1/></R>") << 1;
        QTest::newRow("60000 levels deep")
            << ModuleTypeFileXml("VOG-3G", "\n" + QByteArray("<FPGA>").repeated(60000) +
                                               QByteArray("</FPGA>").repeated(60000))
            << 5;
        QTest::newRow("invalid UTF-8")
            << ModuleTypeFileXml("VOG-3G", "<FPGA name=\"M\xE4in\"/>\n") << 4;
    }
    void malformed() {
        QFETCH(QByteArray, content);
        QFETCH(int, line);
        CModuleTypeXML reader;
        // Loads a missing file first so that an older message is waiting; the check further down
        // then shows that the parse error has replaced it.
        QVERIFY(!reader.load(QString(), m_dir.path("absent.xml")));
        QVERIFY(!reader.load(QString(), write("bad.xml", content)));
        const QString error = reader.TakeError();
        QVERIFY2(!error.contains("File open failed"), qPrintable(error));
        // The group before the reader's own line must not be empty, and the dot matches line
        // breaks so that the parser's message may span several lines. The word colomn is spelled
        // as the reader writes it.
        const QRegularExpression tail(
            "^(.+)CModuleTypeXML::load - Parse failed line=(\\d+) colomn=(\\d+)\\n$",
            QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch match = tail.match(error);
        QVERIFY2(match.hasMatch(), qPrintable(error));
        // Only the line is compared; of the column the pattern demands no more than digits.
        QCOMPARE(match.captured(2).toInt(), line);
        QCOMPARE(reader.GetVersion(), QString("unknown"));
    }

    // A reload of the same reader starts from a fresh document.
    void reloadReplacesDocument() {
        CModuleTypeXML reader;
        QVERIFY(reader.load(QString(), write("a.xml", ModuleTypeFileXml("QUM", kFpgas, "0x01"))));
        // The second file is well-formed but has no ModuleType, so it fails on the version. The
        // FPGAs and the type of the first file, QUM with id 4, must be gone afterwards.
        QVERIFY(!reader.load(QString(), write("b.xml", "<R/>")));
        Owned<CModuleTypeFPGAXMLIF> fpgas;
        reader.GetListOfFPGAs(fpgas.list);
        QVERIFY(fpgas.list.isEmpty());
        QCOMPARE(int(reader.GetModuleTypeID()), 0);
    }
};

// Runs the tests without creating an application object. The .moc include below is needed because
// the class with Q_OBJECT is defined in this source file.
QTEST_APPLESS_MAIN(TestModuleTypeXml)

#include "test_module_type_xml.moc"
