// Assembly file reader: loading, its error texts, and what each query reads or defaults to.
#include "assemblies_xml.h"
#include "assembly_fpga_xml_if.h"
#include "assembly_lookup_table_xml_if.h"
#include "assembly_xml_if.h"
#include "catalogue_files.h"

#include <QtTest>

namespace {

// Loads assembly files into CAssembliesXML and compares its answers, or the text from TakeError,
// with what the file held. The tests each use readers of their own, so no load carries over from
// one test to the next; what they share is the folder behind m_dir. Queries go down a chain from
// reader to assemblies, FPGAs and lookup tables. A refused load must leave an empty assembly list
// and type 0. The data here holds one full assembly, one whose child elements have no attributes,
// and a repeated id whose version contains blanks.
const QByteArray kAssemblies = R"(
  <Assembly id="1">
    <Release version="2.05"/>
    <BoardAssembly number="B-1"/>
    <ModuleType filename="types/vog/vog_mt.xml"/>
    <ZevaZada version="1.2" filename="zz.bin"/>
    <CNCApp version="3.4" filename="cnc.bin"/>
    <FPGA id="0" version="5.6" filename="fpga0.bit">
      <LookupTable id="1" version="7.8" filename="lut1.bin"/>
      <Bank><LookupTable id="2" version="7.9" filename="lut2.bin"/></Bank>
    </FPGA>
    <FPGA id="0x02" version="6.0" filename="fpga2.bit"/>
  </Assembly>
  <Assembly id="0xFF">
    <Release/>
    <BoardAssembly/>
    <ZevaZada/>
  </Assembly>
  <Assembly id="1">
    <Release version=" 3 . 4 "/>
  </Assembly>
)";

} // namespace

// QtTest runs the private slots in the order of declaration. A slot ending in _data fills a table,
// and the slot of the same name without that ending runs once for each row.
class TestAssembliesXml : public QObject {
    Q_OBJECT
private:
    // Shared by all tests. Nothing may write absent.xml here, because missingFile and malformed
    // both rely on its absence.
    CatalogueDir m_dir;

    QString write(const QString& name, const QByteArray& data) { return m_dir.file(name, data); }

private slots:
    // Runs before the first test; if it fails, QtTest runs none of the others.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void assemblyValues() {
        CAssembliesXML reader;
        QVERIFY(reader.load(QString(), write("a.xml", AssemblyFileXml("PYX-4K", kAssemblies))));
        QCOMPARE(int(reader.GetModuleTypeID()), 16);
        QCOMPARE(reader.GetVersion(), QString("0.1"));
        Owned<CAssemblyXMLIF> assemblies;
        reader.GetListOfAssemblies(assemblies.list);
        QCOMPARE(assemblies.list.size(), 3); // both of id 1 are listed

        const CAssemblyXMLIF& first = *assemblies.list[0];
        QCOMPARE(int(first.GetID()), 1);
        // The minor part is read as a number, so "2.05" equals 2.5 and its leading zero is lost.
        QVERIFY(first.GetReleaseVersion() == CVersion(2, 5));
        QCOMPARE(first.GetBoardAssemblyNumber(), QString("B-1"));
        QCOMPARE(first.GetModuleTypeFilename(), QString("types/vog/vog_mt.xml"));
        QVERIFY(first.GetZevaZadaVersion() == CVersion(1, 2));
        QCOMPARE(first.GetZevaZadaFilename(), QString("zz.bin"));
        QVERIFY(first.GetCNCAppVersion() == CVersion(3, 4));
        QCOMPARE(first.GetCNCAppFilename(), QString("cnc.bin"));

        Owned<CAssemblyFPGAXMLIF> fpgas;
        first.GetListOfFPGAs(fpgas.list);
        QCOMPARE(fpgas.list.size(), 2);
        // The file says 0x02: ids may be written in hexadecimal, unlike the parts of a version.
        QCOMPARE(int(fpgas.list[1]->GetID()), 2);
        QVERIFY(fpgas.list[0]->GetVersion() == CVersion(5, 6));
        QCOMPARE(fpgas.list[0]->GetFilename(), QString("fpga0.bit"));

        // LUT images at any depth below their own FPGA, none below the other.
        Owned<CAssemblyLookupTableXMLIF> luts;
        fpgas.list[0]->GetListOfLookupTables(luts.list);
        QCOMPARE(luts.list.size(), 2);
        // Index 1 is the table inside Bank, listed after the direct child, as in the file.
        QCOMPARE(int(luts.list[1]->GetID()), 2);
        QVERIFY(luts.list[1]->GetVersion() == CVersion(7, 9));
        QCOMPARE(luts.list[1]->GetFilename(), QString("lut2.bin"));
        Owned<CAssemblyLookupTableXMLIF> none;
        fpgas.list[1]->GetListOfLookupTables(none.list);
        QVERIFY(none.list.isEmpty());
    }

    // Covers two kinds of absence with the same expected answer: Release, BoardAssembly and
    // ZevaZada are present without attributes, while ModuleType and CNCApp are missing altogether.
    void assemblyDefaults() {
        CAssembliesXML reader;
        QVERIFY(reader.load(QString(), write("a.xml", AssemblyFileXml("PYX-4K", kAssemblies))));
        Owned<CAssemblyXMLIF> assemblies;
        reader.GetListOfAssemblies(assemblies.list);
        QCOMPARE(assemblies.list.size(), 3);

        const CAssemblyXMLIF& sparse = *assemblies.list[1];
        QCOMPARE(int(sparse.GetID()), 0xFF);                   // the top of 8 bits
        // Only an absent attribute reads as 0.0. An empty one, version="", makes the whole load
        // fail, as the row "empty release" expects.
        QVERIFY(sparse.GetReleaseVersion() == CVersion(0, 0)); // no version given
        // QCOMPARE takes a null and an empty QString as equal, so these checks do not settle which
        // of the two is returned.
        QCOMPARE(sparse.GetBoardAssemblyNumber(), QString());
        QCOMPARE(sparse.GetModuleTypeFilename(), QString());
        QVERIFY(sparse.GetZevaZadaVersion() == CVersion(0, 0));
        QCOMPARE(sparse.GetZevaZadaFilename(), QString());
        QVERIFY(sparse.GetCNCAppVersion() == CVersion(0, 0));
        QCOMPARE(sparse.GetCNCAppFilename(), QString());
        QVERIFY(assemblies.list[2]->GetReleaseVersion() == CVersion(3, 4)); // blanks around
        QCOMPARE(assemblies.list[2]->GetBoardAssemblyNumber(), QString());  // no element

        // A reader on a null element answers with the defaults.
        Owned<CAssemblyFPGAXMLIF> fpgas;
        sparse.GetListOfFPGAs(fpgas.list);
        QVERIFY(fpgas.list.isEmpty());
    }

    // With Module as the root element the load succeeds and the type is read (SARN is 40), yet the
    // Assembly inside it is not listed.
    void moduleAsRoot() {
        CAssembliesXML reader;
        QVERIFY(reader.load(QString(), write("root.xml", R"(<Module version="0.1" type="SARN">
            <Assembly id="1"/></Module>)")));
        QCOMPARE(int(reader.GetModuleTypeID()), 40);
        Owned<CAssemblyXMLIF> assemblies;
        reader.GetListOfAssemblies(assemblies.list);
        QVERIFY(assemblies.list.isEmpty());
    }

    void badVersions_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("received");
        // Both versions are the accepted one, so it is the second Module that causes the refusal;
        // no single version can then be named.
        QTest::newRow("two modules")
            << QByteArray("<R><Module version='0.1'/><Module version='0.1'/></R>") << "unknown";
        QTest::newRow("no version") << QByteArray("<R><Module type='SARN'/></R>") << "unknown";
        // This Module has no type either, but the expected error speaks of the version alone: a
        // version problem is told ahead of a type problem.
        QTest::newRow("0.2") << QByteArray("<R><Module version='0.2'/></R>") << "0.2";
    }
    void badVersions() {
        QFETCH(QByteArray, content);
        QFETCH(QString, received);
        CAssembliesXML reader;
        QVERIFY(!reader.load(QString(), write("v.xml", content)));
        QCOMPARE(reader.TakeError(),
                 "Expected data format version '0.1', received '" + received + "\n");
        Owned<CAssemblyXMLIF> assemblies;
        reader.GetListOfAssemblies(assemblies.list);
        QVERIFY(assemblies.list.isEmpty());
        // The row "no version" gives this check its force: its type SARN would read as 40 if the
        // document were kept.
        QCOMPARE(int(reader.GetModuleTypeID()), 0);
    }

    // A type name outside the type table, an id that does not fit 8 bits or a version text that
    // is not major.minor is refused and named with its line, instead of read as type 0, cut or
    // read as a guess.
    void refusedValues_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("problem");
        const auto file = [](const QByteArray& assemblies) {
            return AssemblyFileXml("VOG-3G", assemblies);
        };
        const auto release = [&file](const QByteArray& version) {
            return file("<Assembly id=\"1\">\n<Release version=\"" + version + "\"/></Assembly>\n");
        };
        // In the rows, + binds tighter than <<, so this ending is joined to the text before the
        // row receives it.
        const QString byte = " is out of range 0 to 255";
        const QString notVersion = " is not a version (major.minor, each 0 to 255)";
        QTest::newRow("type not in table")
            << AssemblyFileXml("VOG-99", "")
            << "Module type=\"VOG-99\" at line 3 is not a module type name";
        QTest::newRow("type in lower case")
            << AssemblyFileXml("vog-3g", "")
            << "Module type=\"vog-3g\" at line 3 is not a module type name";
        QTest::newRow("no type") << QByteArray("<R>\n<Module version=\"0.1\"/></R>")
                                 << "Module at line 2 names no module type";
        // Cut to 8 bits, 300 would pass as id 44, and the -1 of the next row as 255.
        QTest::newRow("assembly id 300")
            << file("<Assembly id=\"300\"/>\n") << "Assembly id=\"300\" at line 4" + byte;
        QTest::newRow("assembly id -1")
            << file("<Assembly id=\"-1\"/>\n") << "Assembly id=\"-1\" at line 4" + byte;
        // 0x100 is 256, which would become 0 if cut. The error quotes the text as written, not its
        // decimal value.
        QTest::newRow("FPGA id") << file("<Assembly>\n<FPGA id=\"0x100\"/></Assembly>\n")
                                 << "FPGA id=\"0x100\" at line 5" + byte;
        QTest::newRow("LUT id")
            << file("<Assembly>\n<FPGA>\n<LookupTable id=\"256\"/></FPGA></Assembly>\n")
            << "LookupTable id=\"256\" at line 6" + byte;
        QTest::newRow("release of three parts")
            << release("1.2.3") << "Release version=\"1.2.3\" at line 5" + notVersion;
        QTest::newRow("release of one part")
            << release("1") << "Release version=\"1\" at line 5" + notVersion;
        QTest::newRow("release with a letter")
            << release("1.x") << "Release version=\"1.x\" at line 5" + notVersion;
        // The bound holds for each part: cut to 8 bits, 256.1 would pass as 0.1.
        QTest::newRow("release above 255")
            << release("256.1") << "Release version=\"256.1\" at line 5" + notVersion;
        QTest::newRow("negative release")
            << release("-1.0") << "Release version=\"-1.0\" at line 5" + notVersion;
        QTest::newRow("empty release")
            << release("") << "Release version=\"\" at line 5" + notVersion;
        QTest::newRow("ZevaZada version")
            << file("<Assembly>\n<ZevaZada version=\"a.b\"/></Assembly>\n")
            << "ZevaZada version=\"a.b\" at line 5" + notVersion;
        QTest::newRow("CNCApp version") << file("<Assembly>\n<CNCApp version=\"1.\"/></Assembly>\n")
                                        << "CNCApp version=\"1.\" at line 5" + notVersion;
        // Hexadecimal is accepted for ids but not in a version, where 0x10 counts as text that is
        // not a number.
        QTest::newRow("FPGA image version")
            << file("<Assembly>\n<FPGA version=\"0x10.1\"/></Assembly>\n")
            << "FPGA version=\"0x10.1\" at line 5" + notVersion;
        QTest::newRow("LUT image version")
            << file("<Assembly>\n<FPGA>\n<LookupTable version=\".5\"/></FPGA></Assembly>\n")
            << "LookupTable version=\".5\" at line 6" + notVersion;
    }
    void refusedValues() {
        QFETCH(QByteArray, file);
        QFETCH(QString, problem);
        CAssembliesXML reader;
        QVERIFY(!reader.load(QString(), write("refused.xml", file)));
        // The whole text is compared, so a refusal must report exactly one problem, ended by one
        // line break.
        QCOMPARE(reader.TakeError(), problem + "\n");
        // No document is kept: the release catalogue filled from it stays empty.
        Owned<CAssemblyXMLIF> assemblies;
        reader.GetListOfAssemblies(assemblies.list);
        QVERIFY(assemblies.list.isEmpty());
        // Most rows name the valid type VOG-3G, so 0 shows that the type is dropped together with
        // the assemblies.
        QCOMPARE(int(reader.GetModuleTypeID()), 0);
    }

    void missingFile() {
        CAssembliesXML reader;
        const QString path = m_dir.path("absent.xml");
        QVERIFY(!reader.load(QString(), path));
        QVERIFY(reader.HasError());
        QCOMPARE(reader.TakeError(),
                 "CAssembliesXML::load - File open failed: " + path + " fileError=5\n");
        // TakeError hands the text over and clears it, which is why HasError is checked before and
        // after it.
        QVERIFY(!reader.HasError());
        Owned<CAssemblyXMLIF> assemblies;
        reader.GetListOfAssemblies(assemblies.list);
        QVERIFY(assemblies.list.isEmpty());
    }

    void malformed_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("unclosed") << QByteArray("<R>\n<Module version='0.1'>\n</R>\n");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("two roots") << QByteArray("<R/><S/>");
        // Well-formed and only 840000 bytes long (40000 times 10 + 11), so what is refused here is
        // the nesting.
        QTest::newRow("40000 levels deep")
            << AssemblyFileXml("VOG-3G", QByteArray("<Assembly>").repeated(40000) +
                                             QByteArray("</Assembly>").repeated(40000));
        // The byte 0xFF cannot occur in UTF-8.
        QTest::newRow("invalid UTF-8")
            << AssemblyFileXml("VOG-3G", "<Assembly><BoardAssembly number=\"B\xFF\"/></Assembly>");
    }
    void malformed() {
        QFETCH(QByteArray, content);
        CAssembliesXML reader;
        // Leaves an open error untaken on purpose: the next load must replace it, or the check for
        // "File open failed" below finds the old text.
        QVERIFY(!reader.load(QString(), m_dir.path("absent.xml")));
        QVERIFY(!reader.load(QString(), write("bad.xml", content)));
        const QString error = reader.TakeError();
        QVERIFY2(!error.contains("File open failed"), qPrintable(error));
        // The parser's own message must come first, hence .+, and may span several lines, hence
        // the option. The spelling "colomn" is part of the reader's text and has to match it.
        const QRegularExpression tail(
            "^.+CAssembliesXML::load - Parse failed line=\\d+ colomn=\\d+\\n$",
            QRegularExpression::DotMatchesEverythingOption);
        QVERIFY2(tail.match(error).hasMatch(), qPrintable(error));
    }
};

// Runs without an application object. The moc output is included below because the Q_OBJECT class
// is declared in this source file.
QTEST_APPLESS_MAIN(TestAssembliesXml)

#include "test_assemblies_xml.moc"
