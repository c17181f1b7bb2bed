// Module description: loading from a module type file, the module-information payload, the
// configuration header, model attachment and the order of block reads and writes.
#include "catalogue_files.h"
#include "module_type.h"
#include "module_type_xml.h"

#include <QtTest>

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

// Stand-ins for attached models: the description only keeps and hands back their addresses.
struct FakeModels {
    // The four slots, indexed 0 to 3, give four distinct addresses. Visitors in these tests may
    // compare or count the models but must call nothing on them.
    alignas(alignof(std::max_align_t)) unsigned char storage[4][16] = {};
    CConfigBlockIF& operator[](int i) { return *reinterpret_cast<CConfigBlockIF*>(storage[i]); }
};

// Whether a description of type D hands its models to a visit, reading or writing.
template <class D, class = void>
struct VisitsModels : std::false_type {};
// This specialisation is chosen only if both calls compile for D. With a const D, declval gives a
// const reference, so visits that are not const members drop out and the primary template's false
// stands.
template <class D>
struct VisitsModels<D, std::void_t<decltype(std::declval<D&>().ReadAttachedBlocks(
                                       std::declval<std::function<bool(CConfigBlockIF&)>>())),
                                   decltype(std::declval<D&>().WriteAttachedBlocks(
                                       std::declval<std::function<void(CConfigBlockIF&)>>()))>>
    : std::true_type {};

// A const description, as other threads read the one the link publishes, reaches no model to
// change: no visit hands one out, and a block gives its model read-only.
static_assert(VisitsModels<CModuleType>::value, "the link visits its models");
// The assertion above keeps this one honest: a misspelt method name would make the trait false for
// every type, and this check alone would still pass.
static_assert(!VisitsModels<const CModuleType>::value, "a const description visits no model");
// The check is on the declared return type, so adding a const overload that returns a plain
// pointer would stop the build.
static_assert(std::is_same<decltype(std::declval<const CParameterBlock&>().GetConfigBlock()),
                           const CConfigBlockIF*>::value,
              "a const block gives its model read-only");

// FPGA 1 stands before FPGA 0, and both FPGA 0 and its block 0 are defined twice. That lets the
// tests tell id order from file order and the later definition from the earlier. Changing ids or
// order here affects most tests below.
const QByteArray kTwoFpgas = R"(
  <FPGA id="1" name="Second" interfaceID="I2C" deviceID="7">
    <ParamBlock id="0" start="0x10" length="2"/>
  </FPGA>
  <FPGA id="0" name="Old" interfaceID="JTAG"/>
  <FPGA id="0" name="Main" interfaceID="SPI Config" deviceID="0x10">
    <Firmware interfaceID="SPI Control" deviceID="2" start="0x80000"/>
    <FirmwareRevision start="0x2345"/>
    <ParamBlock id="1" name="First" start="0x0100" length="0x0004"/>
    <ParamBlock id="0" name="Dropped" start="0x0200" length="0x0001"/>
    <ParamBlock id="0" name="Config" start="0x0003" length="0x0020"/>
    <LookupTable id="3" name="Gamma" deviceID="1" start="0x1000" length="4096"/>
    <LookupTable id="1" name="Curve" deviceID="1" start="0x2000" length="4096"/>
  </FPGA>
)";

// Most tests load a description through load() and then question or change it. The only state they
// share is the directory, since each builds its own CModuleType.
class TestModuleType : public QObject {
    Q_OBJECT
private:
    CatalogueDir m_dir;

    QString write(const QString& name, const QByteArray& data) { return m_dir.file(name, data); }

    // The reader is local and its errors are not looked at, so a failed load shows only in the
    // comparisons that follow. Each call writes under the same name, so no test may count on an
    // earlier file.
    void load(CModuleType& module, const QByteArray& fpgas, const QByteArray& type = "QUM") {
        CModuleTypeXML reader;
        module.LoadModuleTypeDefinition(reader,
                                        write("mt.xml", ModuleTypeFileXml(type, fpgas, "0x01")));
    }

    // The list starts with a stray 99, so GetFPGAIDList has to replace what the vector holds. If
    // it appended, even the checks for an empty list would fail.
    static std::vector<unsigned char> fpgaIds(const CModuleType& module) {
        std::vector<unsigned char> ids{99};
        module.GetFPGAIDList(ids);
        return ids;
    }

private slots:
    // If this fails, Qt Test runs none of the other tests, which would have nowhere to write their
    // files.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void freshDescription() {
        CModuleType module;
        QCOMPARE(int(module.GetModuleTypeID()), 0);
        QCOMPARE(module.GetModuleName(), QString());
        QCOMPARE(module.GetBoardAssembly(), QString());
        QCOMPARE(module.GetSerial(), QString());
        QVERIFY(*module.GetReleaseVersion() == CVersion(0, 0));
        // 255.255 stands for a version the module has not reported yet, whereas the release
        // version starts at 0.0.
        QVERIFY(*module.GetZevaZadaVersion() == CVersion(255, 255));
        QVERIFY(*module.GetCNCAppVersion() == CVersion(255, 255));
        // The start value is -1 because 0 already means that the boot loader runs.
        QCOMPARE(module.GetRunningApplication(), -1);
        QVERIFY(!module.IsZevaZadaRunning());
        QVERIFY(!module.IsCNCAppRunning());
        QVERIFY(fpgaIds(module).empty());

        int visited = 0;
        // The visitor always returns true, so the false can come only from the description having
        // no FPGAs. Callers must not take it as a failed transfer.
        QVERIFY(!module.ReadAttachedBlocks([&](CConfigBlockIF&) { return ++visited, true; }));
        QByteArray header;
        module.StreamOut(header);
        QCOMPARE(header, QByteArray(1, '\0'));
    }

    // The payload is two bytes for each of two versions, major first, and a status byte. The top
    // bit of the status is the flag and the low seven bits are the running application: 0x81 gives
    // true and 1, 0x7F gives false and 127.
    void moduleInformation_data() {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<int>("running");
        QTest::newRow("control app, flag") << QByteArray("\x01\x02\x03\x04\x81", 5) << true << 1;
        // The length is passed because the last byte is zero; without it QByteArray would stop
        // there and hold only four bytes.
        QTest::newRow("boot loader") << QByteArray("\x01\x02\x03\x04\x00", 5) << false << 0;
        QTest::newRow("neither") << QByteArray("\x01\x02\x03\x04\x7F", 5) << false << 127;
    }
    void moduleInformation() {
        QFETCH(QByteArray, payload);
        QFETCH(bool, flag);
        QFETCH(int, running);
        CModuleType module;
        const auto* data = reinterpret_cast<const unsigned char*>(payload.constData());
        // The result is the number of bytes taken from the payload.
        QCOMPARE(module.StreamIn(data, 5), 5u);
        QVERIFY(*module.GetZevaZadaVersion() == CVersion(1, 2));
        QVERIFY(*module.GetCNCAppVersion() == CVersion(3, 4));
        QCOMPARE(module.GetStatusFlag(), flag);
        QCOMPARE(module.GetRunningApplication(), running);
        QCOMPARE(module.IsCNCAppRunning(), running == 1);
        QCOMPARE(module.IsZevaZadaRunning(), running == 0);
    }

    // A short payload is left alone rather than read past its end.
    void shortModuleInformation() {
        CModuleType module;
        const unsigned char data[] = {1, 2, 3, 4};
        // Nothing is taken in part: the first four bytes would fill both versions, yet these stay
        // at 255.255 and the result is 0.
        QCOMPARE(module.StreamIn(data, 4), 0u);
        QVERIFY(*module.GetZevaZadaVersion() == CVersion(255, 255));
        QCOMPARE(module.GetRunningApplication(), -1);
    }

    // The header starts with the number of FPGAs. Each FPGA gives id, block count, interface and
    // device id, one byte each, followed by its blocks: id, then start and length as two bytes
    // each, high byte first. So 01 0100 0004 is block 1 at 0x0100 with length 4. The Firmware
    // element adds nothing to it.
    void configurationHeader_data() {
        QTest::addColumn<QByteArray>("fpgas");
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("one FPGA, two blocks")
            << QByteArray(R"(<FPGA id="0" interfaceID="SPI Config" deviceID="0x10">
                   <Firmware interfaceID="JTAG" deviceID="9"/>
                   <ParamBlock id="1" start="0x0100" length="0x0004"/>
                   <ParamBlock id="0" start="0x0003" length="0x0020"/></FPGA>)")
            << QByteArray::fromHex("01 00020210 0000030020 0101000004");
        // The missing interface goes out as ff, which is -1 in one byte, and the second 00 is the
        // block count.
        QTest::newRow("no interface")
            << QByteArray(R"(<FPGA id="5" deviceID="3"/>)") << QByteArray::fromHex("01 0500ff03");
        // The file lists FPGA 2 first, but the header must give FPGA 1 first, and the blocks of an
        // FPGA directly after its own four bytes.
        QTest::newRow("two FPGAs in id order")
            << QByteArray(R"(<FPGA id="2" interfaceID="I2C" deviceID="1">
                   <ParamBlock id="7" start="0xABCD" length="0x1234"/></FPGA>
                   <FPGA id="1" interfaceID="SPI Control" deviceID="2"/>)")
            << QByteArray::fromHex("02 01000102 02010001 07abcd1234");
    }
    void configurationHeader() {
        QFETCH(QByteArray, fpgas);
        QFETCH(QByteArray, header);
        CModuleType module;
        load(module, fpgas);
        // The buffer is not empty beforehand, which shows that StreamOut appends and keeps what is
        // there.
        QByteArray out("x");
        module.StreamOut(out);
        QCOMPARE(out.toHex(' '), ("x" + header).toHex(' '));
    }

    void loadKeepsLaterDuplicates() {
        CModuleType module;
        load(module, kTwoFpgas, "VOG-4K");
        QCOMPARE(int(module.GetModuleTypeID()), 6);
        QCOMPARE(int(module.GetPrimaryFPGA()), 1);
        QCOMPARE(int(module.GetModuleTypeIDAddress()), 0x10);
        // The ids come back in ascending order although the file lists FPGA 1 first.
        QCOMPARE(fpgaIds(module), (std::vector<unsigned char>{0, 1}));
        QCOMPARE(module.GetFPGAName(0), QString("Main"));
        // An unknown FPGA gives a null string, which a caller can tell from a name that is merely
        // empty.
        QVERIFY(module.GetFPGAName(9).isNull());
        QCOMPARE(module.GetPrimaryFPGAInfo()->GetFpgaName(), QString("Second"));

        const CFPGAInfo* main = module.GetFPGAInfo(0);
        QVERIFY(main != nullptr);
        QCOMPARE(int(main->GetInterfaceID()), 2);
        QCOMPARE(int(main->GetDeviceID()), 0x10);
        // The firmware has an interface and device id of its own: 1 and 2 from its element,
        // against 2 and 0x10 for the FPGA itself.
        QCOMPARE(int(module.GetFPGAFirmwareInterface(0)), 1);
        QCOMPARE(int(module.GetFPGAFirmwareDeviceID(0)), 2);
        QCOMPARE(module.GetFPGAFirmwareStartAddress(0), 0x80000u);
        QCOMPARE(int(main->GetFPGAFirmware()->GetVersionStartAddress()), 0x2345);
        // The file says where the firmware version is stored, here 0x2345, not what it is, so the
        // version still has its start value after a load.
        QVERIFY(*module.GetFPGAFirmwareVersion(0) == CVersion(255, 255));

        std::vector<unsigned char> ids;
        main->GetBlockIDList(ids);
        QCOMPARE(ids, (std::vector<unsigned char>{0, 1}));
        QCOMPARE(main->GetConfigBlock(0)->GetName(), QString("Config"));
        QCOMPARE(int(main->GetConfigBlock(0)->GetLength()), 0x20);
        // The vector still holds the block ids, so this also shows that GetLUTIDList replaces its
        // contents.
        main->GetLUTIDList(ids);
        QCOMPARE(ids, (std::vector<unsigned char>{1, 3}));
        QCOMPARE(int(main->GetLUT(3)->GetDeviceID()), 1);
        QCOMPARE(main->GetLUT(1)->GetStartAddress(), 0x2000u);
        // A lookup table's version starts at 0.0, unlike the 255.255 of FPGA firmware. With an
        // unknown table or FPGA the result is a null pointer, so callers must check before they
        // dereference it.
        QVERIFY(*module.GetLUTFirmwareVersion(0, 3) == CVersion(0, 0));
        QVERIFY(module.GetLUTFirmwareVersion(0, 2) == nullptr);
        QVERIFY(module.GetLUTFirmwareVersion(4, 3) == nullptr);
    }

    // Queries about an unknown FPGA answer with a neutral value: -1 for the interface, 0 for
    // device id and address, null for pointers. Only the -1 differs from values an FPGA may really
    // have.
    void missingFpga() {
        const CModuleType module;
        QCOMPARE(int(module.GetFPGAFirmwareInterface(3)), -1);
        QCOMPARE(int(module.GetFPGAFirmwareDeviceID(3)), 0);
        QCOMPARE(module.GetFPGAFirmwareStartAddress(3), 0u);
        QVERIFY(module.GetFPGAFirmwareVersion(3) == nullptr);
        QVERIFY(module.GetFPGAInfo(3) == nullptr);
        QVERIFY(!module.IsValidFPGA(3));
        QVERIFY(module.GetPrimaryFPGAInfo() == nullptr);
    }

    // A file that does not load empties the FPGAs but keeps what was stored before.
    void failedLoadKeepsType() {
        CModuleType module;
        load(module, kTwoFpgas, "VOG-4K");
        // The type is moved from the file's 6 to 12, so finding 12 at the end shows that the
        // failed load did not touch it.
        module.SetModuleTypeID(kModuleKavelo);
        CModuleTypeXML reader;
        module.LoadModuleTypeDefinition(reader, m_dir.path("absent.xml"));
        QVERIFY(!reader.HasError()); // the message is taken and dropped
        QVERIFY(fpgaIds(module).empty());
        QCOMPARE(int(module.GetModuleTypeID()), 12);
        // The primary id outlives the FPGA it names, so it is no proof that this FPGA exists.
        QCOMPARE(int(module.GetPrimaryFPGA()), 1);
    }

    void attachment() {
        // The models are declared before the description so that they outlive it; it holds only
        // their addresses.
        FakeModels models;
        CModuleType module;
        load(module, kTwoFpgas, "VOG-4K");

        QVERIFY(!module.AddConfigBlock(0, 5, models[0])); // no such block
        QVERIFY(!module.AddConfigBlock(7, 0, models[0])); // no such FPGA
        QVERIFY(module.GetFPGAInfo(0)->GetConfigBlock(0)->GetConfigBlock() == nullptr);
        // A refused model's settings cannot be read: the read fails without visiting any.
        int refusedVisits = 0;
        QVERIFY(!module.ReadAttachedBlocks([&](CConfigBlockIF&) { return ++refusedVisits, true; }));
        QCOMPARE(refusedVisits, 0);

        QVERIFY(module.AddConfigBlock(0, 0, models[0]));
        module.AddConfigBlock(0, 0, models[1]); // replaces the first
        QVERIFY(module.GetFPGAInfo(0)->GetConfigBlock(0)->GetConfigBlock() == &models[1]);

        // Copies keep the attachment, but for one made without the models, which has the
        // blocks still; DetachConfigBlocks forgets every model.
        const CModuleType copy = module;
        // A copy refers to the same model and does not duplicate it, so the model must outlive
        // every copy that keeps its attachment.
        QVERIFY(copy.GetFPGAInfo(0)->GetConfigBlock(0)->GetConfigBlock() == &models[1]);
        const CModuleType described = module.WithoutModels();
        QVERIFY(described.GetFPGAInfo(0)->GetConfigBlock(0) != nullptr);
        QVERIFY(described.GetFPGAInfo(0)->GetConfigBlock(0)->GetConfigBlock() == nullptr);
        // WithoutModels works on a description of its own; the one it was called on stays
        // attached.
        QVERIFY(module.GetFPGAInfo(0)->GetConfigBlock(0)->GetConfigBlock() == &models[1]);
        module.DetachConfigBlocks();
        QVERIFY(module.GetFPGAInfo(0)->GetConfigBlock(0)->GetConfigBlock() == nullptr);
        int visited = 0;
        // The blocks remain without models, so the read succeeds with nothing to visit. The
        // failure caused by the refused models above no longer applies.
        QVERIFY(module.ReadAttachedBlocks([&](CConfigBlockIF&) { return ++visited, true; }));
        QCOMPARE(visited, 0);

        // A reload drops attachments as well.
        module.AddConfigBlock(1, 0, models[2]);
        // Even loading the same file again builds the blocks anew, so the models have to be
        // attached again after each load.
        load(module, kTwoFpgas, "VOG-4K");
        QVERIFY(module.GetFPGAInfo(1)->GetConfigBlock(0)->GetConfigBlock() == nullptr);
    }

    // A type change that finds nothing to load must not leave the old layout and models.
    void clearDefinition() {
        FakeModels models;
        CModuleType module;
        load(module, kTwoFpgas, "VOG-4K");
        module.AddConfigBlock(0, 0, models[0]);
        // Clearing removes the FPGAs together with the models attached to their blocks, so the
        // header shrinks to a count of zero and a write visits nothing.
        module.ClearModuleTypeDefinition();
        QVERIFY(fpgaIds(module).empty());
        QByteArray header;
        module.StreamOut(header);
        QCOMPARE(header, QByteArray(1, '\0'));
        int visited = 0;
        module.WriteAttachedBlocks([&](CConfigBlockIF&) { ++visited; });
        QCOMPARE(visited, 0);
    }

    // Reads go FPGA by FPGA, block by block, and stop at the first failure.
    void readOrder_data() {
        QTest::addColumn<int>("type");
        // This is the index of the model whose read fails; -1 matches none of them.
        QTest::addColumn<int>("failAt");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QList<int>>("visited");
        QTest::newRow("all read") << 6 << -1 << true << QList<int>{0, 1, 2};
        // Model 1 belongs to FPGA 0, so its failure must also keep FPGA 1 with model 2 from being
        // visited.
        QTest::newRow("FPGA 0 fails") << 6 << 1 << false << QList<int>{0, 1};
        QTest::newRow("first fails") << 6 << 0 << false << QList<int>{0};
        // The visitor would fail at model 0, so a true result with an empty list shows that it was
        // not called at all.
        QTest::newRow("type 0 reads nothing") << 0 << 0 << true << QList<int>{};
    }
    void readOrder() {
        QFETCH(int, type);
        QFETCH(int, failAt);
        QFETCH(bool, result);
        QFETCH(QList<int>, visited);
        FakeModels models;
        CModuleType module;
        load(module, kTwoFpgas, "VOG-4K");
        // The type is set after the load because the load stores the file's own type, 6.
        module.SetModuleTypeID(static_cast<ModuleTypeID>(type));
        // The models are attached in the order 1, 0, 2, so the expected 0, 1, 2 can come only from
        // the ids of the FPGAs and blocks.
        module.AddConfigBlock(0, 1, models[1]);
        module.AddConfigBlock(0, 0, models[0]);
        module.AddConfigBlock(1, 0, models[2]);
        QList<int> seen;
        // The visitor finds the model's index by its address, records it, and then returns false
        // for the one chosen to fail. An address it does not know also ends the read.
        const bool ok = module.ReadAttachedBlocks([&](CConfigBlockIF& model) {
            for (int i = 0; i < 3; ++i) {
                if (&model == &models[i]) {
                    seen << i;
                    return i != failAt;
                }
            }
            return false;
        });
        QCOMPARE(ok, result);
        QCOMPARE(seen, visited);
    }

    void writes() {
        FakeModels models;
        CModuleType module;
        int written = 0;
        const auto count = [&](CConfigBlockIF&) { ++written; };
        module.WriteAttachedBlocks(count);
        QCOMPARE(written, 0);

        load(module, kTwoFpgas, "VOG-4K");
        QVERIFY(!module.WriteAttachedBlock(0, 5, count)); // no such block
        QVERIFY(!module.WriteAttachedBlock(4, 0, count)); // no such FPGA
        // True means that the block exists, not that something was written; the count stays at 0.
        QVERIFY(module.WriteAttachedBlock(0, 1, count));  // block without a model
        QCOMPARE(written, 0);
        module.AddConfigBlock(0, 1, models[0]);
        module.AddConfigBlock(1, 0, models[1]);
        QVERIFY(module.WriteAttachedBlock(0, 1, count));
        QCOMPARE(written, 1);
        // This visits both attached models, which takes the count from 1 to 3.
        module.WriteAttachedBlocks(count);
        QCOMPARE(written, 3);
    }

    // ClearActual forgets what the module reported, namely its type, application versions and FPGA
    // firmware versions, but keeps the layout.
    void clearActual() {
        CModuleType module;
        load(module, kTwoFpgas, "VOG-4K");
        const unsigned char payload[] = {1, 2, 3, 4, 1};
        module.StreamIn(payload, 5);
        // A value other than the start value is needed here, or the comparison with 255.255 below
        // would hold without any reset.
        module.GetFPGAInfo(0)->GetVersion()->SetVersion(3, 1);
        module.GetFPGAInfo(0)->GetLUT(1)->GetVersion()->SetVersion(4, 1);
        module.ClearActual();
        QCOMPARE(int(module.GetModuleTypeID()), 0);
        QVERIFY(*module.GetZevaZadaVersion() == CVersion(255, 255));
        QVERIFY(*module.GetCNCAppVersion() == CVersion(255, 255));
        QVERIFY(*module.GetFPGAFirmwareVersion(0) == CVersion(255, 255));
        // The table can still be reached and keeps the version set above, so a caller that wants
        // table versions reset has to do it separately.
        QVERIFY(*module.GetLUTFirmwareVersion(0, 1) == CVersion(4, 1));
    }
};

QTEST_APPLESS_MAIN(TestModuleType)

#include "test_module_type.moc"
