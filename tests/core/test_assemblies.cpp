// Release catalogue: loading, the choice of a release assembly, the release order and the
// check of a module's versions against its release.
#include "assemblies.h"
#include "assemblies_xml.h"
#include "catalogue_files.h"
#include "module_type.h"
#include "module_type_xml.h"

#include <QTemporaryDir>
#include <QtTest>

#include <vector>

using Ids = std::vector<unsigned char>;

class TestAssemblies : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;

    void load(CAssemblies& catalogue, const QByteArray& assemblies) {
        const QString path = m_dir.filePath("assembly.xml");
        QVERIFY(WriteTestFile(path, AssemblyFileXml("VOG-3G", assemblies)));
        CAssembliesXML reader;
        QVERIFY(reader.load(QString(), path));
        catalogue.LoadDefinitions(reader);
    }

    static QByteArray release(int id, const char* version, const char* board = nullptr) {
        QByteArray xml = "<Assembly id=\"" + QByteArray::number(id) + "\"><Release version=\"" +
                         version + "\"/>";
        if (board != nullptr)
            xml += QByteArray("<BoardAssembly number=\"") + board + "\"/>";
        return xml + "</Assembly>\n";
    }

    static int idOf(const CAssembly* assembly) { return assembly ? assembly->GetID() : -1; }

    static Ids order(const CAssemblies& catalogue, Ids ids = {}) {
        catalogue.GetNumericallySortedList(QString(), ids);
        return ids;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void emptyCatalogue() {
        const CAssemblies catalogue;
        QVERIFY(catalogue.GetAssembly() == nullptr);
        QVERIFY(catalogue.GetAssembly(CVersion(0, 0)) == nullptr);
        QVERIFY(catalogue.GetAssembly(CVersion::GetNullVersion(), QString()) == nullptr);
        QVERIFY(catalogue.GetAssembly(CVersion(1, 0), "B-1") == nullptr);
        QCOMPARE(order(catalogue, {9}), (Ids{9}));
    }

    // An assembly file that did not load leaves the catalogue empty.
    void failedLoadEmptiesCatalogue() {
        CAssemblies catalogue;
        load(catalogue, release(1, "1.0"));
        CAssembliesXML reader;
        QVERIFY(!reader.load(QString(), m_dir.filePath("absent.xml")));
        catalogue.LoadDefinitions(reader);
        QVERIFY(catalogue.GetAssembly() == nullptr);
    }

    void newestAndByRelease() {
        CAssemblies catalogue;
        load(catalogue, release(3, "2.0") + release(1, "1.5") + release(2, "2.0"));
        QCOMPARE(idOf(catalogue.GetAssembly()), 2);
        QCOMPARE(idOf(catalogue.GetAssembly(CVersion(0, 0))), 2);
        QCOMPARE(idOf(catalogue.GetAssembly(CVersion::GetNullVersion())), 2);
        QCOMPARE(idOf(catalogue.GetAssembly(CVersion(1, 5))), 1);
        QCOMPARE(idOf(catalogue.GetAssembly(CVersion(2, 0))), 2);
        QVERIFY(catalogue.GetAssembly(CVersion(1, 6)) == nullptr);
        QCOMPARE(idOf(catalogue.GetAssembly(static_cast<unsigned char>(3))), 3);
        QVERIFY(catalogue.GetAssembly(static_cast<unsigned char>(4)) == nullptr);
        QCOMPARE(order(catalogue), (Ids{3, 2, 1}));
        QCOMPARE(order(catalogue, {9}), (Ids{3, 2, 1, 9}));
    }

    void releaseOrderIsNumeric() {
        CAssemblies catalogue;
        load(catalogue,
             release(1, "1.9") + release(2, "1.10") + release(3, "1.255") + release(4, "2.0"));
        QCOMPARE(idOf(catalogue.GetAssembly()), 4);
        QCOMPARE(order(catalogue), (Ids{4, 3, 2, 1}));
        load(catalogue, release(1, "1.9") + release(2, "1.10"));
        QCOMPARE(idOf(catalogue.GetAssembly()), 2);
    }

    void duplicateIdKeepsSecondOnly() {
        CAssemblies catalogue;
        load(catalogue, R"(<Assembly id="4"><Release version="1.0"/><BoardAssembly number="X"/>
                             <FPGA id="0" version="1.1" filename="a.bit"/></Assembly>
                           <Assembly id="4"><Release version="1.2"/></Assembly>)");
        const CAssembly* assembly = catalogue.GetAssembly(static_cast<unsigned char>(4));
        QVERIFY(assembly != nullptr);
        QVERIFY(*assembly->GetReleaseVersion() == CVersion(1, 2));
        QCOMPARE(assembly->GetBoardAssemblyNumber(), QString());
        QVERIFY(!assembly->IsValidFPGA(0));
        QVERIFY(assembly->GetFPGAVersion(0) == CVersion::GetNullVersion());
        QCOMPARE(assembly->GetFPGAFilename(0), QString());
    }

    void assemblyContents() {
        CAssemblies catalogue;
        load(catalogue, R"(<Assembly id="1"><Release version="2.0"/>
              <BoardAssembly number="B-1"/><ModuleType filename="types/v/mt.xml"/>
              <ZevaZada version="1.1" filename="zz.bin"/><CNCApp version="2.2" filename="c.bin"/>
              <FPGA id="3" version="3.3" filename="f3.bit">
                <LookupTable id="1" version="4.4" filename="l1.bin"/>
                <LookupTable id="1" version="4.5" filename="l1b.bin"/></FPGA>
              <FPGA id="0" version="0.9" filename="f0.bit"/></Assembly>)");
        const CAssembly* assembly = catalogue.GetAssembly();
        QVERIFY(assembly != nullptr);
        QCOMPARE(assembly->GetModuleTypeFilename(), QString("types/v/mt.xml"));
        QVERIFY(*assembly->GetZevaZadaVersion() == CVersion(1, 1));
        QVERIFY(*assembly->GetCNCAppVersion() == CVersion(2, 2));
        QCOMPARE(assembly->GetCNCAppFilename(), QString("c.bin"));
        Ids ids{7};
        assembly->GetFPGAIDList(ids);
        QCOMPARE(ids, (Ids{0, 3}));
        QVERIFY(assembly->GetFPGAVersion(3) == CVersion(3, 3));
        QVERIFY(assembly->GetLUTVersion(3, 1) == CVersion(4, 5));
        QCOMPARE(assembly->GetLUTFilename(3, 1), QString("l1b.bin"));
        QVERIFY(assembly->GetLUTVersion(3, 2) == CVersion::GetNullVersion());
        QVERIFY(assembly->GetLUTVersion(5, 1) == CVersion::GetNullVersion());
        QCOMPARE(assembly->GetLUTFilename(5, 1), QString());
        QVERIFY(assembly->IsValidLUT(3, 1));
        QVERIFY(!assembly->IsValidLUT(0, 1));
        QCOMPARE(assembly->GetLabel(true), QString("2.0 (B-1)"));
        QCOMPARE(assembly->GetLabel(false), QString("2.0"));
        QStringList files;
        assembly->GetListOfCandidateFiles(files);
        QCOMPARE(files, (QStringList{"zz.bin", "c.bin", "f0.bit", "f3.bit", "l1b.bin"}));
    }

    void boardAssemblyChoice_data() {
        QTest::addColumn<QByteArray>("assemblies");
        QTest::addColumn<QString>("release");
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("id");
        const QByteArray withAny = release(2, "2.0", "B-1") + release(5, "2.0") +
                                   release(1, "1.0") + release(9, "1.0", "B-1");
        QTest::newRow("exact board") << withAny << ""
                                     << "B-1" << 2;
        QTest::newRow("other board takes any") << withAny << ""
                                               << "B-2" << 5;
        QTest::newRow("no board takes any") << withAny << ""
                                            << "" << 5;
        QTest::newRow("case matters") << withAny << ""
                                      << "b-1" << 5;
        QTest::newRow("given release only") << withAny << "1.0"
                                            << "B-1" << 9;
        QTest::newRow("given release, no board") << withAny << "1.0"
                                                 << "" << 1;
        QTest::newRow("unknown release") << withAny << "3.0"
                                         << "B-1" << -1;
        const QByteArray onlyBoarded = release(2, "2.0", "B-1") + release(1, "1.0");
        QTest::newRow("sole candidate, no board") << onlyBoarded << ""
                                                  << "" << 2;
        QTest::newRow("sole candidate, other board") << onlyBoarded << ""
                                                     << "B-2" << -1;
        const QByteArray twoBoarded = release(2, "2.0", "B-1") + release(5, "2.0", "B-2");
        QTest::newRow("two boarded, no board") << twoBoarded << ""
                                               << "" << -1;
        QTest::newRow("two boarded, B-2") << twoBoarded << ""
                                          << "B-2" << 5;
    }
    void boardAssemblyChoice() {
        QFETCH(QByteArray, assemblies);
        QFETCH(QString, release);
        QFETCH(QString, board);
        QFETCH(int, id);
        CAssemblies catalogue;
        load(catalogue, assemblies);
        CVersion version = CVersion::GetNullVersion();
        if (!release.isEmpty())
            version.SetVersion(release);
        QCOMPARE(idOf(catalogue.GetAssembly(version, board)), id);
    }

    // Each row is a module checked against one fixed catalogue.
    void validate_data() {
        QTest::addColumn<QString>("release");
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("zevaZada");
        QTest::addColumn<QString>("cncApp");
        QTest::addColumn<bool>("hasFpga");
        QTest::addColumn<QString>("fpga");
        QTest::addColumn<QString>("lut");
        QTest::addColumn<QString>("result");
        // What differs from the build of the release: part reported>named, "-" for none.
        QTest::addColumn<QString>("differences");
        const QString null = "255.255";
        QTest::newRow("release unset") << "0.0"
                                       << ""
                                       << "1.0"
                                       << "2.0" << true << "3.0"
                                       << "4.0" << null << "";
        QTest::newRow("release unknown") << "9.9"
                                         << ""
                                         << "7.7"
                                         << "7.7" << true << "7.7"
                                         << "7.7"
                                         << "9.9"
                                         << "";
        QTest::newRow("all match") << "1.5"
                                   << "ANY"
                                   << "1.0"
                                   << "2.0" << true << "3.0"
                                   << "4.0"
                                   << "1.5"
                                   << "";
        QTest::newRow("boot loader differs") << "1.5"
                                             << ""
                                             << "1.1"
                                             << "2.0" << true << "3.0"
                                             << "4.0" << null << "boot 1.1>1.0";
        QTest::newRow("control app differs") << "1.5"
                                             << ""
                                             << "1.0"
                                             << "2.1" << true << "3.0"
                                             << "4.0" << null << "app 2.1>2.0";
        QTest::newRow("FPGA differs") << "1.5"
                                      << ""
                                      << "1.0"
                                      << "2.0" << true << "3.1"
                                      << "4.0" << null << "fpga0 3.1>3.0";
        QTest::newRow("LUT differs") << "1.5"
                                     << ""
                                     << "1.0"
                                     << "2.0" << true << "3.0"
                                     << "4.1" << null << "lut0/0 4.1>4.0";
        QTest::newRow("B-1 module, B-1 build") << "2.0"
                                               << "B-1"
                                               << "1.0"
                                               << "2.1" << true << "3.1"
                                               << "4.1"
                                               << "2.0"
                                               << "";
        QTest::newRow("B-2 module, B-2 build") << "2.0"
                                               << "B-2"
                                               << "1.0"
                                               << "2.2" << true << "3.2"
                                               << "4.2"
                                               << "2.0"
                                               << "";
        QTest::newRow("B-2 module, B-1 versions")
            << "2.0"
            << "B-2"
            << "1.0"
            << "2.1" << true << "3.1"
            << "4.1" << null << "app 2.1>2.2, fpga0 3.1>3.2, lut0/0 4.1>4.2";
        QTest::newRow("no board, two boarded builds") << "2.0"
                                                      << ""
                                                      << "1.0"
                                                      << "2.1" << true << "3.1"
                                                      << "4.1" << null << "build ->-";
        QTest::newRow("image version 0.0") << "3.0"
                                           << ""
                                           << "1.0"
                                           << "2.0" << true << "0.0"
                                           << "4.0" << null << "fpga0 ->-";
        QTest::newRow("boarded build, empty board") << "4.0"
                                                    << ""
                                                    << "1.0"
                                                    << "2.0" << true << "3.0"
                                                    << "4.0" << null << "board ->B-1";
        QTest::newRow("boarded build, other case") << "4.0"
                                                   << "b-1"
                                                   << "1.0"
                                                   << "2.0" << true << "3.0"
                                                   << "4.0" << null << "build b-1>-";
        QTest::newRow("boarded build, same board") << "4.0"
                                                   << "B-1"
                                                   << "1.0"
                                                   << "2.0" << true << "3.0"
                                                   << "4.0"
                                                   << "4.0"
                                                   << "";
        QTest::newRow("no image for module's FPGA") << "5.0"
                                                    << ""
                                                    << "1.0"
                                                    << "2.0" << true << "3.0"
                                                    << "4.0" << null << "fpga0 3.0>-, lut0/0 4.0>-";
        QTest::newRow("module without FPGAs") << "5.0"
                                              << ""
                                              << "1.0"
                                              << "2.0" << false << ""
                                              << ""
                                              << "5.0"
                                              << "";
        QTest::newRow("table version 0.0 on both sides") << "7.0"
                                                         << ""
                                                         << "1.0"
                                                         << "2.0" << true << "3.0"
                                                         << "0.0" << null << "lut0/0 ->-";
        QTest::newRow("table not in the release, unset on the module")
            << "8.0"
            << ""
            << "1.0"
            << "2.0" << true << "3.0" << null << null << "lut0/0 ->-";
        QTest::newRow("extra images not looked at") << "6.0"
                                                    << ""
                                                    << "1.0"
                                                    << "2.0" << true << "3.0"
                                                    << "4.0"
                                                    << "6.0"
                                                    << "";
    }
    void validate() {
        QFETCH(QString, release);
        QFETCH(QString, board);
        QFETCH(QString, zevaZada);
        QFETCH(QString, cncApp);
        QFETCH(bool, hasFpga);
        QFETCH(QString, fpga);
        QFETCH(QString, lut);
        QFETCH(QString, result);
        QFETCH(QString, differences);

        CAssemblies catalogue;
        load(catalogue, R"(
          <Assembly id="1"><Release version="1.5"/>
            <ZevaZada version="1.0"/><CNCApp version="2.0"/>
            <FPGA id="0" version="3.0"><LookupTable id="0" version="4.0"/></FPGA></Assembly>
          <Assembly id="2"><Release version="2.0"/><BoardAssembly number="B-1"/>
            <ZevaZada version="1.0"/><CNCApp version="2.1"/>
            <FPGA id="0" version="3.1"><LookupTable id="0" version="4.1"/></FPGA></Assembly>
          <Assembly id="5"><Release version="2.0"/><BoardAssembly number="B-2"/>
            <ZevaZada version="1.0"/><CNCApp version="2.2"/>
            <FPGA id="0" version="3.2"><LookupTable id="0" version="4.2"/></FPGA></Assembly>
          <Assembly id="7"><Release version="3.0"/>
            <ZevaZada version="1.0"/><CNCApp version="2.0"/>
            <FPGA id="0" version="0.0"><LookupTable id="0" version="4.0"/></FPGA></Assembly>
          <Assembly id="8"><Release version="4.0"/><BoardAssembly number="B-1"/>
            <ZevaZada version="1.0"/><CNCApp version="2.0"/>
            <FPGA id="0" version="3.0"><LookupTable id="0" version="4.0"/></FPGA></Assembly>
          <Assembly id="9"><Release version="5.0"/>
            <ZevaZada version="1.0"/><CNCApp version="2.0"/></Assembly>
          <Assembly id="10"><Release version="6.0"/>
            <ZevaZada version="1.0"/><CNCApp version="2.0"/>
            <FPGA id="0" version="3.0"><LookupTable id="0" version="4.0"/>
              <LookupTable id="1" version="4.0"/></FPGA>
            <FPGA id="1" version="3.0"/></Assembly>
          <Assembly id="11"><Release version="7.0"/>
            <ZevaZada version="1.0"/><CNCApp version="2.0"/>
            <FPGA id="0" version="3.0"><LookupTable id="0" version="0.0"/></FPGA></Assembly>
          <Assembly id="12"><Release version="8.0"/>
            <ZevaZada version="1.0"/><CNCApp version="2.0"/>
            <FPGA id="0" version="3.0"/></Assembly>
        )");

        CModuleType module;
        if (hasFpga) {
            const QString path = m_dir.filePath("mt.xml");
            QVERIFY(WriteTestFile(path, ModuleTypeFileXml("VOG-3G", R"(<FPGA id="0">
                <LookupTable id="0"/></FPGA>)",
                                                          "0x01")));
            CModuleTypeXML reader;
            module.LoadModuleTypeDefinition(reader, path);
            QVERIFY(module.GetFPGAInfo(0) != nullptr);
            module.GetFPGAInfo(0)->GetVersion()->SetVersion(fpga);
            module.GetFPGAInfo(0)->GetLUT(0)->GetVersion()->SetVersion(lut);
        }
        CVersion version;
        version.SetVersion(release);
        module.SetReleaseVersion(version.GetMajorVersion(), version.GetMinorVersion());
        module.SetBoardAssembly(board);
        CVersion zz;
        zz.SetVersion(zevaZada);
        CVersion cnc;
        cnc.SetVersion(cncApp);
        const unsigned char payload[] = {zz.GetMajorVersion(), zz.GetMinorVersion(),
                                         cnc.GetMajorVersion(), cnc.GetMinorVersion(), 1};
        QCOMPARE(module.StreamIn(payload, 5), 5u);

        const CVersion checked = catalogue.ValidateReleaseVersion(module);
        QCOMPARE(QString("%1.%2").arg(checked.GetMajorVersion()).arg(checked.GetMinorVersion()),
                 result);
        QStringList found;
        for (const CAssemblies::Difference& d : catalogue.Differences(module)) {
            static const char* const parts[] = {"build", "boot", "app", "board", "fpga", "lut"};
            QString part = parts[d.part];
            if (d.part == CAssemblies::Difference::kFpga)
                part += QString::number(d.fpga);
            if (d.part == CAssemblies::Difference::kLookupTable)
                part += QString("%1/%2").arg(d.fpga).arg(d.lut);
            found << QString("%1 %2>%3")
                         .arg(part, d.reported.isEmpty() ? "-" : d.reported,
                              d.named.isEmpty() ? "-" : d.named);
        }
        QCOMPARE(found.join(", "), differences);
    }

    // Where no build names a version (the shipped catalogue), nothing checks the module's
    // release and the release it reports stands; where builds name versions, the check decides.
    void knownRelease_data() {
        QTest::addColumn<bool>("shipped");
        QTest::addColumn<QString>("release");
        QTest::addColumn<QString>("cncApp");
        QTest::addColumn<bool>("namesVersions");
        QTest::addColumn<QString>("validated");
        QTest::addColumn<QString>("known");
        const QString null = "255.255";
        QTest::newRow("shipped, reports 2.0") << true << "2.0"
                                              << "2.0" << false << null << "2.0";
        QTest::newRow("shipped, reports 1.0") << true << "1.0"
                                              << "2.0" << false << null << "1.0";
        QTest::newRow("shipped, reports none") << true << "0.0"
                                               << "2.0" << false << null << null;
        QTest::newRow("shipped, release it lacks") << true << "3.1"
                                                   << "2.0" << false << "3.1"
                                                   << "3.1";
        QTest::newRow("versioned, 2.0 matches") << false << "2.0"
                                                << "2.1" << true << "2.0"
                                                << "2.0";
        QTest::newRow("versioned, 2.0 differs") << false << "2.0"
                                                << "2.0" << true << null << null;
        QTest::newRow("versioned, 1.0 matches") << false << "1.0"
                                                << "2.0" << true << "1.0"
                                                << "1.0";
    }
    void knownRelease() {
        QFETCH(bool, shipped);
        QFETCH(QString, release);
        QFETCH(QString, cncApp);
        QFETCH(bool, namesVersions);
        QFETCH(QString, validated);
        QFETCH(QString, known);

        CAssemblies catalogue;
        if (shipped) {
            CAssembliesXML reader;
            QVERIFY(reader.load(QString(), ShippedResources() + "/types/kavelo/assembly.xml"));
            catalogue.LoadDefinitions(reader);
            QVERIFY(catalogue.GetAssembly(CVersion(2, 0)) != nullptr);
        } else {
            load(catalogue, R"(
              <Assembly id="1"><Release version="1.0"/>
                <ZevaZada version="1.0"/><CNCApp version="2.0"/></Assembly>
              <Assembly id="2"><Release version="2.0"/>
                <ZevaZada version="1.0"/><CNCApp version="2.1"/></Assembly>
            )");
        }
        QCOMPARE(catalogue.NamesVersions(), namesVersions);

        CModuleType module;
        CVersion version;
        version.SetVersion(release);
        module.SetReleaseVersion(version.GetMajorVersion(), version.GetMinorVersion());
        CVersion cnc;
        cnc.SetVersion(cncApp);
        const unsigned char payload[] = {1, 0, cnc.GetMajorVersion(), cnc.GetMinorVersion(), 1};
        QCOMPARE(module.StreamIn(payload, 5), 5u);

        const auto text = [](const CVersion& v) {
            return QString("%1.%2").arg(v.GetMajorVersion()).arg(v.GetMinorVersion());
        };
        QCOMPARE(text(catalogue.ValidateReleaseVersion(module)), validated);
        QCOMPARE(text(catalogue.KnownRelease(module)), known);
    }

    void validateOnEmptyCatalogue() {
        const CAssemblies catalogue;
        CModuleType module;
        QVERIFY(catalogue.ValidateReleaseVersion(module) == CVersion::GetNullVersion());
        module.SetReleaseVersion(1, 2);
        QVERIFY(catalogue.ValidateReleaseVersion(module) == CVersion(1, 2));
    }
};

QTEST_APPLESS_MAIN(TestAssemblies)

#include "test_assemblies.moc"
