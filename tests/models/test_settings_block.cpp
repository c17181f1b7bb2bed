// The settings table and its block base, on a made-up block that uses every coding and row
// flag: settings to bytes and back, carried bits, the factory reset, presets and the send flag.
#include "cmd_engine.h"
#include "model_check.h"
#include "module_ids.h"
#include "settings_block.h"
#include "settings_block_base.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A 6-byte block (bit 7 .. bit 0; "-" written as 0, ignored when read; "c" carried as read):
//   0  -  c c  sync  cut  mode[3]              cut = 1 when off; sync = 1 exactly when 1
//   1  delay[7:0]
//   2  delay[8]  level[7]                      level: kept by the factory reset
//   3  offset                                  signed
//   4  delay[11:10]  delay[9]  retained  trim[4]  trim signed; retained: not in presets
//   5  c c c c c c c c                         carried whole
// memo is stored and saved but has no bits. Factory: 02 00 05 00 00 00.
class CFixtureBlock : public CSettingsBlock<9, 6> {
public:
    enum Field {
        kMode,
        kCut,
        kSync,
        kDelay,
        kOffset,
        kTrim,
        kLevel,
        kRetained,
        kMemo,
        kFieldCount
    };

    CFixtureBlock(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
        : CSettingsBlock(engine, fpgaID, blockID, kLayout, {{0, 5, 2}, {5, 0, 8}}) {}

    using CSettingsBlock::Store;
    using CSettingsBlock::Value;

private:
    static const SettingTable<kFieldCount> kLayout;
};

const SettingTable<CFixtureBlock::kFieldCount> CFixtureBlock::kLayout = {{
    {"_mode", 2, {{0, 0, 3}}},
    {"_cut", 1, {{0, 3, 1}}, BitCoding::kFlagOff},
    {"_sync", 0, {{0, 4, 1}}, BitCoding::kIsOne},
    {"_delay", 0, {{1, 0, 8}, {2, 7, 1, 8}, {4, 5, 1, 9}, {4, 6, 2, 10}}},
    {"_offset", 0, {{3, 0, 8}}, BitCoding::kSigned},
    {"_trim", 0, {{4, 0, 4}}, BitCoding::kSigned},
    {"_level", 5, {{2, 0, 7}}, BitCoding::kValue, kKeptByFactory},
    {nullptr, 0, {{4, 4, 1}}},
    {"_memo", 7, {}},
}};

using Fixture = CFixtureBlock;

// mode, cut, sync, delay, offset, trim, level, retained, memo
const Values kFactory = {2, 1, 0, 0, 0, 0, 5, 0, 7};
const QString kFactoryBytes = "02 00 05 00 00 00";
// Every setting away from its factory value.
const Values kBusy = {6, 0, 1, 0x5A5, -100, 3, 0x33, 1, 42};

Values Read(const Fixture& m) {
    Values values;
    for (int i = 0; i < Fixture::kFieldCount; ++i)
        values << m.Value(i);
    return values;
}

// Stores every value without writing.
void Apply(Fixture& m, const Values& values) {
    for (int i = 0; i < Fixture::kFieldCount; ++i)
        m.Store(i, values[i], false);
}

const ModelFacts<Fixture> kFacts{
    kModuleVog3G,
    "FIXTURE",
    kFactory,
    kFactoryBytes,
    {"_mode", "_cut", "_sync", "_delay", "_offset", "_trim", "_level", "_memo"}};

// Rows that hold both ways: these settings pack to these bytes, and the bytes read back as
// these settings.
void AddRoundTripRows() {
    QTest::newRow("factory") << kFactory << kFactoryBytes;
    QTest::newRow("value") << With(kFactory, Fixture::kMode, 5) << "05 00 05 00 00 00";
    QTest::newRow("flag off: bit set") << With(kFactory, Fixture::kCut, 0) << "0A 00 05 00 00 00";
    QTest::newRow("is one: bit set") << With(kFactory, Fixture::kSync, 1) << "12 00 05 00 00 00";
    QTest::newRow("four runs, mixed bits")
        << With(kFactory, Fixture::kDelay, 0xABC) << "02 BC 05 00 A0 00";
    QTest::newRow("four runs, bit 8 alone")
        << With(kFactory, Fixture::kDelay, 0x100) << "02 00 85 00 00 00";
    QTest::newRow("four runs, every bit")
        << With(kFactory, Fixture::kDelay, 0xFFF) << "02 FF 85 00 E0 00";
    QTest::newRow("signed byte -13")
        << With(kFactory, Fixture::kOffset, -13) << "02 00 05 F3 00 00";
    QTest::newRow("signed byte 112")
        << With(kFactory, Fixture::kOffset, 112) << "02 00 05 70 00 00";
    QTest::newRow("signed byte -128")
        << With(kFactory, Fixture::kOffset, -128) << "02 00 05 80 00 00";
    QTest::newRow("signed nibble -1") << With(kFactory, Fixture::kTrim, -1) << "02 00 05 00 0F 00";
    QTest::newRow("signed nibble -8") << With(kFactory, Fixture::kTrim, -8) << "02 00 05 00 08 00";
    QTest::newRow("signed nibble 7") << With(kFactory, Fixture::kTrim, 7) << "02 00 05 00 07 00";
    QTest::newRow("factory-kept row")
        << With(kFactory, Fixture::kLevel, 0x7F) << "02 00 7F 00 00 00";
    QTest::newRow("keyless row") << With(kFactory, Fixture::kRetained, 1) << "02 00 05 00 10 00";
}

// Two pattern-coded settings in one byte (bit 7 .. bit 0):
//   0  -  input.s  -  rate.a  -  -  input.c  rate.o
// rate: Auto (0) as a = 1, o = 1; Off (2) as a = 0, o = 1; On (1) and any other value as both
// clear. Read: a set gives Auto whatever o; else o set gives Off; else On.
// input: Component (1) as c, S-Video (2) as s, Composite (0) and any other value as neither.
// Read: c set gives Component whatever s; else s gives S-Video; else Composite.
enum PatternField { kRate, kInput, kPatternFields };
constexpr BitPattern kRatePatterns[] = {{0, 0b11, 0b10}, {2, 0b01, 0b01}};
constexpr BitPatterns kRateCoding = Patterns(kRatePatterns, {1, 0b00, 0});
constexpr BitPattern kInputPatterns[] = {{1, 0b01, 0b01}, {2, 0b10, 0b10}};
constexpr BitPatterns kInputCoding = Patterns(kInputPatterns, {0, 0b00, 0});
const SettingTable<kPatternFields> kPatternLayout = {{
    {"_rate", 0, {{0, 4, 1, 1}, {0, 0, 1, 0}}, BitCoding::kPattern, 0, &kRateCoding},
    {"_input", 0, {{0, 1, 1, 0}, {0, 6, 1, 1}}, BitCoding::kPattern, 0, &kInputCoding},
}};

void AddPatternColumns() {
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("byte");
}

// Rows that hold both ways.
void AddPatternRoundTripRows() {
    QTest::newRow("auto, composite") << 0 << 0 << 0x11;
    QTest::newRow("off") << 2 << 0 << 0x01;
    QTest::newRow("on") << 1 << 0 << 0x00;
    QTest::newRow("component") << 1 << 1 << 0x02;
    QTest::newRow("s-video") << 1 << 2 << 0x40;
    QTest::newRow("off, s-video") << 2 << 2 << 0x41;
}

// A setting written only under a condition on another (bit 7 .. bit 0):
//   0  u u  trim[2]  - u  shape[2]      u: no row names it; trim written for shapes 2 and 3
enum ConditionField { kShape, kTrim, kConditionFields };
const SettingTable<kConditionFields> kConditionLayout = {{
    {"_shape", 0, {{0, 0, 2}}},
    {"_trim",
     0,
     {{0, 4, 2}},
     BitCoding::kValue,
     0,
     nullptr,
     [](const int* values) { return values[kShape] >= 2; }},
}};

} // namespace

class TestSettingsBlock : public QObject {
    Q_OBJECT
private slots:
    void pack_data();
    void pack();
    void read_data();
    void read();
    void carriedBits_data();
    void carriedBits();
    void factoryReset_data();
    void factoryReset();
    void storedOnlyAndKeylessRows();
    void sendFalseStoresOnly();
    void readKeepsUnwrittenChanges_data();
    void readKeepsUnwrittenChanges();
    void flagCodings_data();
    void flagCodings();
    void keptValues_data();
    void keptValues();
    void storageOnSetAndLoad_data();
    void storageOnSetAndLoad();
    void truthKey_data();
    void truthKey();
    void readOnlyRow();
    void patternPack_data();
    void patternPack();
    void patternRead_data();
    void patternRead();
    void conditionalRow_data();
    void conditionalRow();
    void heldValues_data();
    void heldValues();
    void presetTexts_data();
    void presetTexts();
    void loadRefusesWhatNoSettingHolds_data();
    void loadRefusesWhatNoSettingHolds();
};

void TestSettingsBlock::pack_data() {
    AddBlockColumns();
    AddRoundTripRows();
    // Kept as given, cut or coded to their bits only when packed.
    QTest::newRow("stored-only row absent") << With(kFactory, Fixture::kMemo, 99) << kFactoryBytes;
    QTest::newRow("delay above 12 bits")
        << With(kFactory, Fixture::kDelay, 0x1ABC) << "02 BC 05 00 A0 00";
    QTest::newRow("signed byte 200")
        << With(kFactory, Fixture::kOffset, 200) << "02 00 05 C8 00 00";
    QTest::newRow("signed nibble 9") << With(kFactory, Fixture::kTrim, 9) << "02 00 05 00 09 00";
    QTest::newRow("is one: 2 packs clear") << With(kFactory, Fixture::kSync, 2) << kFactoryBytes;
}

// A new model holds the factory settings and sends no carried bit before its first read; the
// row's values pack to its bytes and stay as given.
void TestSettingsBlock::pack() {
    QFETCH(Values, values);
    QFETCH(QString, bytes);
    OfflineRig rig;
    Fixture model(*rig.engine, 0, 0);
    QCOMPARE(Read(model), kFactory);
    QCOMPARE(Hex(Packed(model)), kFactoryBytes);
    Apply(model, values);
    QCOMPARE(Hex(Packed(model)), bytes);
    QCOMPARE(Read(model), values);
}

void TestSettingsBlock::read_data() {
    AddBlockColumns();
    AddRoundTripRows();
    QTest::newRow("unnamed and carried bits ignored") << kFactory << "E2 00 05 00 00 FF";
    QTest::newRow("every bit set")
        << Values{7, 0, 1, 0xFFF, -1, -1, 0x7F, 1, 7} << "FF FF FF FF FF FF";
    QTest::newRow("signed byte C8 reads -56")
        << With(kFactory, Fixture::kOffset, -56) << "02 00 05 C8 00 00";
}

// The row's bytes, held by the converter and read on connection, give the row's settings; the
// stored-only row keeps its value.
void TestSettingsBlock::read() {
    VerifyStreamIn(kFacts);
}

namespace {

// What happens between the first read and the block write checked.
enum CarriedStep {
    kSetterStep,     // a setter that sends
    kFactoryStep,    // factory reset, then the block written
    kPresetLoadStep, // a preset holding "_mode" 3 loaded, then the block written
    kFailedReadStep, // the converter's block changes, a read of it fails, then a setter
    kSecondReadStep, // the converter's block changes, is read, then a setter
};

} // namespace

void TestSettingsBlock::carriedBits_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("written");
    // The converter starts with mode 5, the unnamed bit, both carried bits of byte 0 and 5A in
    // byte 5.
    QTest::newRow("setter") << int(kSetterStep) << "63 00 05 00 00 5A";
    QTest::newRow("factory reset") << int(kFactoryStep) << "62 00 05 00 00 5A";
    QTest::newRow("preset load") << int(kPresetLoadStep) << "63 00 05 00 00 5A";
    QTest::newRow("failed read keeps them") << int(kFailedReadStep) << "63 00 05 00 00 5A";
    QTest::newRow("next read replaces them") << int(kSecondReadStep) << "23 00 05 00 00 33";
}

// Carried bits go back as the block was last read, through setters, the factory reset and a
// preset load; only a successful read changes them.
void TestSettingsBlock::carriedBits() {
    QFETCH(int, step);
    QFETCH(QString, written);
    ModelSimRig<Fixture> rig(kModuleVog3G, "E5 00 05 00 00 5A");
    QCOMPARE(rig.connect(), 0);
    Fixture* model = rig.model();
    QVERIFY(model);
    QCOMPARE(Hex(Packed(*model)), QString("65 00 05 00 00 5A"));

    switch (step) {
    case kSetterStep:
        model->Store(Fixture::kMode, 3);
        break;
    case kFactoryStep:
        model->ClearToFactoryDefaults();
        QVERIFY(model->Flush());
        break;
    case kPresetLoadStep:
        LoadStored(kFacts, *model, {{"_mode", 3}});
        QVERIFY(model->Flush());
        break;
    case kFailedReadStep:
        rig.sim.setConfigBlock(0, 0, QByteArray::fromHex("A0 00 05 00 00 33"));
        rig.sim.addFault(BlockReadFault(SimFaultKind::Status, 0x01));
        QCOMPARE(int(rig.engine->GetConfigData()), int(CCmdEngine::kDataConfigDisabled));
        model->Store(Fixture::kMode, 3);
        break;
    case kSecondReadStep:
        rig.sim.setConfigBlock(0, 0, QByteArray::fromHex("A0 00 05 00 00 33"));
        QCOMPARE(int(rig.engine->GetConfigData()), int(CCmdEngine::kSuccess));
        model->Store(Fixture::kMode, 3);
        break;
    }
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), written);
}

void TestSettingsBlock::factoryReset_data() {
    QTest::addColumn<bool>("viaLoad");
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<Values>("values");
    const Values kept = With(kFactory, Fixture::kLevel, kBusy[Fixture::kLevel]);
    QTest::newRow("reset") << false << QVariantMap() << kept;
    QTest::newRow("load of an empty group") << true << QVariantMap() << kept;
    QTest::newRow("load of the kept key")
        << true << QVariantMap{{"_level", 9}} << With(kFactory, Fixture::kLevel, 9);
}

// The factory reset, and so a preset load, leaves the kept row and resets every other one,
// the keyless row included; a preset still sets the kept row from its key.
void TestSettingsBlock::factoryReset() {
    QFETCH(bool, viaLoad);
    QFETCH(QVariantMap, stored);
    QFETCH(Values, values);
    OfflineRig rig;
    Fixture model(*rig.engine, 0, 0);
    Apply(model, kBusy);
    if (viaLoad)
        LoadStored(kFacts, model, stored);
    else
        model.ClearToFactoryDefaults();
    QCOMPARE(Read(model), values);
}

// Save writes the stored-only row and leaves out the keyless one; loading brings the
// stored-only row back without it reaching the block, and the keyless row to its factory value.
void TestSettingsBlock::storedOnlyAndKeylessRows() {
    OfflineRig rig;
    Fixture saved(*rig.engine, 0, 0);
    Apply(saved, kBusy);
    PresetFile file;
    saved.Save(*file.open(kFacts.presetGroup));
    VerifyPresetKeys(kFacts, *file.open(kFacts.presetGroup),
                     Values{6, 0, 1, 0x5A5, -100, 3, 0x33, 42});

    Fixture loaded(*rig.engine, 0, 0);
    loaded.Load(*file.open(kFacts.presetGroup));
    QCOMPARE(Read(loaded), With(kBusy, Fixture::kRetained, 0));
    QCOMPARE(Hex(Packed(loaded)), QString("1E A5 B3 9C 43 00"));
    loaded.Store(Fixture::kMemo, 1000, false);
    QCOMPARE(Hex(Packed(loaded)), QString("1E A5 B3 9C 43 00"));
}

// Stores without send write nothing; the next store with send writes them all in one block.
void TestSettingsBlock::sendFalseStoresOnly() {
    ModelSimRig<Fixture> rig(kModuleVog3G, kFactoryBytes);
    QCOMPARE(rig.connect(), 0);
    Fixture* model = rig.model();
    QVERIFY(model);

    model->Store(Fixture::kMode, 5, false);
    model->Store(Fixture::kOffset, -13, false);
    QCOMPARE(Read(*model), With(With(kFactory, Fixture::kMode, 5), Fixture::kOffset, -13));
    QCOMPARE(RequestCount(rig.sim, kWriteConfigDataCmd), 0);
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), kFactoryBytes);

    model->Store(Fixture::kTrim, -1);
    QCOMPARE(RequestCount(rig.sim, kWriteConfigDataCmd), 1);
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), QString("05 00 05 F3 0F 00"));
}

namespace {

// How mode 6 is set before the converter's block changes and is read again.
enum ChangeStep {
    kStoredStep,       // stored without send
    kDirectStep,       // stored, then written straight into the registers, not the block
    kWrittenStep,      // stored with send: the block written
    kRefusedSetStep,   // offset stored without send, then mode stored with send: the write refused
    kRefusedFlushStep, // stored without send, then the whole block written: the write refused
};

} // namespace

void TestSettingsBlock::readKeepsUnwrittenChanges_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<Values>("read");
    QTest::addColumn<QString>("written");
    // The converter's block becomes mode 4, delay 0x10, offset 0x20 before the read.
    const Values converter =
        With2(With(kFactory, Fixture::kMode, 4), Fixture::kDelay, 0x10, Fixture::kOffset, 0x20);
    const Values kept = With(converter, Fixture::kMode, 6);
    QTest::newRow("stored, not sent: kept") << int(kStoredStep) << kept << "06 10 05 20 00 00";
    QTest::newRow("direct write only: kept") << int(kDirectStep) << kept << "06 10 05 20 00 00";
    QTest::newRow("block written: the read replaces it")
        << int(kWrittenStep) << converter << "04 10 05 20 00 00";
    // The converter holds none of the changes a refused write carried: they are dropped, and
    // the next write carries none of them.
    QTest::newRow("setter's write refused: the read replaces both")
        << int(kRefusedSetStep) << converter << "04 10 05 20 00 00";
    QTest::newRow("block write refused: the read replaces it")
        << int(kRefusedFlushStep) << converter << "04 10 05 20 00 00";
}

// A read of the block never takes back a setting changed since the block was last read or
// written: the block still holds the older value, and the next write would send it. The other
// settings are read as usual; once the block is written, a read replaces the setting again. A
// write the converter refuses leaves every setting at the value the block holds, at once.
void TestSettingsBlock::readKeepsUnwrittenChanges() {
    QFETCH(int, step);
    QFETCH(Values, read);
    QFETCH(QString, written);
    ModelSimRig<Fixture> rig(kModuleVog3G, kFactoryBytes);
    QCOMPARE(rig.connect(), 0);
    Fixture* model = rig.model();
    QVERIFY(model);

    switch (step) {
    case kStoredStep:
        model->Store(Fixture::kMode, 6, false);
        break;
    case kDirectStep:
        model->Store(Fixture::kMode, 6, false);
        QVERIFY(model->SetFPGA());
        break;
    case kWrittenStep:
        QVERIFY(model->Store(Fixture::kMode, 6));
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), QString("06 00 05 00 00 00"));
        break;
    case kRefusedSetStep:
        model->Store(Fixture::kOffset, 0x30, false);
        rig.sim.addFault(Fault(SimFaultKind::Status, kWriteConfigDataCmd, 0x01));
        QVERIFY(!model->Store(Fixture::kMode, 6));
        break;
    case kRefusedFlushStep:
        model->Store(Fixture::kMode, 6, false);
        rig.sim.addFault(Fault(SimFaultKind::Status, kWriteConfigDataCmd, 0x01));
        QVERIFY(!model->Flush());
        break;
    }
    if (step == kRefusedSetStep || step == kRefusedFlushStep) {
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), kFactoryBytes);
        QCOMPARE(Read(*model), kFactory);
    }
    rig.sim.setConfigBlock(0, 0, QByteArray::fromHex("04 10 05 20 00 00"));
    QCOMPARE(int(rig.engine->GetConfigData()), int(CCmdEngine::kSuccess));
    QCOMPARE(Read(*model), read);
    QVERIFY(model->Flush());
    QCOMPARE(Hex(rig.sim.configBlock(0, 0)), written);
    // Written now: the converter's next change is read.
    rig.sim.setConfigBlock(0, 0, QByteArray::fromHex("03 10 05 20 00 00"));
    QCOMPARE(int(rig.engine->GetConfigData()), int(CCmdEngine::kSuccess));
    QCOMPARE(model->Value(Fixture::kMode), 3);
}

// The two flag codings: a preset value loads as on for anything but 0, and the bit follows the
// loaded flag, so a flag read as on never packs as off.
void TestSettingsBlock::flagCodings_data() {
    QTest::addColumn<int>("coding");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<unsigned>("bit");
    const int flag = int(BitCoding::kFlag);
    const int flagOff = int(BitCoding::kFlagOff);
    QTest::newRow("flag 0") << flag << 0 << 0 << 0u;
    QTest::newRow("flag 1") << flag << 1 << 1 << 1u;
    QTest::newRow("flag 2 loads on") << flag << 2 << 1 << 1u;
    QTest::newRow("flag -1 loads on") << flag << -1 << 1 << 1u;
    QTest::newRow("flag off 0") << flagOff << 0 << 0 << 1u;
    QTest::newRow("flag off 2 loads on") << flagOff << 2 << 1 << 0u;
}

void TestSettingsBlock::flagCodings() {
    QFETCH(int, coding);
    QFETCH(int, stored);
    QFETCH(int, loaded);
    QFETCH(unsigned, bit);
    const SettingField row{"_flag", 0, {{0, 0, 1}}, BitCoding(coding)};
    const int value = LoadedValue(row, QVariant(stored));
    QCOMPARE(value, loaded);
    QCOMPARE(EncodeBits(row, value), bit);
    QCOMPARE(DecodeBits(row, bit), loaded);
}

// What a row keeps of a value given by a preset and by a setter: one-byte rows keep their low
// byte (sign-extended when signed), other rows keep it all.
void TestSettingsBlock::keptValues_data() {
    QTest::addColumn<int>("coding");
    QTest::addColumn<unsigned>("flags");
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("stored");
    const int value = int(BitCoding::kValue);
    const int is = int(BitCoding::kSigned);
    QTest::newRow("value kept whole") << value << 0u << 260 << 260 << 260;
    QTest::newRow("byte 260 keeps 4") << value << unsigned(kByteStored) << 260 << 4 << 4;
    QTest::newRow("byte -1 keeps 255") << value << unsigned(kByteStored) << -1 << 255 << 255;
    QTest::newRow("signed byte 200 is -56") << is << unsigned(kByteStored) << 200 << -56 << -56;
    QTest::newRow("signed byte 127") << is << unsigned(kByteStored) << 127 << 127 << 127;
    QTest::newRow("signed byte 128 is -128") << is << unsigned(kByteStored) << 128 << -128 << -128;
    QTest::newRow("signed byte -13 kept") << is << unsigned(kByteStored) << -13 << -13 << -13;
    QTest::newRow("signed byte 0x1FF is -1") << is << unsigned(kByteStored) << 0x1FF << -1 << -1;
    QTest::newRow("signed, not byte: 200 kept") << is << 0u << 200 << 200 << 200;
}

void TestSettingsBlock::keptValues() {
    QFETCH(int, coding);
    QFETCH(unsigned, flags);
    QFETCH(int, given);
    QFETCH(int, loaded);
    QFETCH(int, stored);
    SettingField row{"_key", 0, {{0, 0, 8}}, BitCoding(coding), flags};
    QCOMPARE(LoadedValue(row, QVariant(given)), loaded);
    QCOMPARE(StoredValue(row, given), stored);
}

// What a row holds when a setter or a preset gives it a value, by its storage flags.
void TestSettingsBlock::storageOnSetAndLoad_data() {
    QTest::addColumn<unsigned>("flags");
    QTest::addColumn<QVariant>("given");
    QTest::addColumn<int>("stored"); // by a setter (given as an integer)
    QTest::addColumn<int>("loaded");
    const unsigned int8 = kStoredAsInt8;
    const unsigned flag = kLoadedAsFlag;
    QTest::newRow("plain 300") << 0u << QVariant(300) << 300 << 300;
    QTest::newRow("int8 20") << int8 << QVariant(20) << 20 << 20;
    QTest::newRow("int8 200 wraps") << int8 << QVariant(200) << -56 << -56;
    QTest::newRow("int8 300 keeps low byte") << int8 << QVariant(300) << 44 << 44;
    QTest::newRow("int8 -1") << int8 << QVariant(-1) << -1 << -1;
    QTest::newRow("int8 text \"-56\"") << int8 << QVariant("-56") << -56 << -56;
    QTest::newRow("flag true") << flag << QVariant("true") << 0 << 1;
    QTest::newRow("flag false") << flag << QVariant("false") << 0 << 0;
    QTest::newRow("flag 2") << flag << QVariant(2) << 2 << 1;
    QTest::newRow("flag text \"0\"") << flag << QVariant("0") << 0 << 0;
}

void TestSettingsBlock::storageOnSetAndLoad() {
    QFETCH(unsigned, flags);
    QFETCH(QVariant, given);
    SettingField row{"_key", 0, {{0, 0, 4}}, BitCoding::kValue, flags};
    QTEST(StoredValue(row, given.toInt()), "stored");
    QTEST(LoadedValue(row, given), "loaded");
}

// A flag kept in presets as a truth value: saved as true or false, read back from the file's
// text and from older integer values alike.
void TestSettingsBlock::truthKey_data() {
    QTest::addColumn<int>("saved");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("loaded");
    QTest::newRow("on saved") << 1 << QVariant() << 1;
    QTest::newRow("off saved") << 0 << QVariant() << 0;
    QTest::newRow("5 saved as on") << 5 << QVariant() << 1;
    QTest::newRow("text true") << 0 << QVariant("true") << 1;
    QTest::newRow("text false") << 1 << QVariant("false") << 0;
    QTest::newRow("integer 1") << 0 << QVariant(1) << 1;
    QTest::newRow("integer 0") << 1 << QVariant(0) << 0;
}

void TestSettingsBlock::truthKey() {
    QFETCH(int, saved);
    QFETCH(QVariant, stored);
    QFETCH(int, loaded);
    const SettingTable<1> table = {{{"_HdrEnabled", 0, {{0, 7, 1}}, BitCoding::kFlag, kTruthKey}}};
    QTemporaryDir dir;
    const QString path = dir.filePath("preset.ini");
    {
        QSettings settings(path, QSettings::IniFormat);
        SaveSettings(table, SettingValues<1>{saved}, settings);
        if (stored.isValid())
            settings.setValue("_HdrEnabled", stored);
    }
    QSettings settings(path, QSettings::IniFormat);
    if (!stored.isValid())
        QCOMPARE(settings.value("_HdrEnabled").toString(), QString(saved != 0 ? "true" : "false"));
    SettingValues<1> values{7};
    LoadSettings(table, values, settings);
    QCOMPARE(values[0], loaded);
}

// A read-only row takes its bits from the block and is saved, but never packed: the bit goes
// out as the rows before it left it.
void TestSettingsBlock::readOnlyRow() {
    const SettingTable<2> table = {
        {{"_format", 0, {{0, 0, 2}}}, {"_readOnly", 0, {{0, 1, 1}}, BitCoding::kValue, kReadOnly}}};
    const unsigned char read[1] = {0x02};
    SettingValues<2> values{};
    UnpackSettings(table, read, values);
    QCOMPARE(values[1], 1);
    unsigned char block[1] = {0};
    values[0] = 1;
    PackSettings(table, values, block);
    QCOMPARE(int(block[0]), 0x01);
    QTemporaryDir dir;
    QSettings settings(dir.filePath("preset.ini"), QSettings::IniFormat);
    SaveSettings(table, values, settings);
    QCOMPARE(settings.value("_readOnly").toInt(), 1);
}

void TestSettingsBlock::patternPack_data() {
    AddPatternColumns();
    AddPatternRoundTripRows();
    QTest::newRow("rate 7 written as on") << 7 << 0 << 0x00;
    QTest::newRow("rate -1 written as on") << -1 << 1 << 0x02;
    QTest::newRow("input 3 written as composite") << 0 << 3 << 0x11;
}

// Each value is written as its stated pattern; a value no pattern names as the fallback's.
void TestSettingsBlock::patternPack() {
    QFETCH(int, rate);
    QFETCH(int, input);
    SettingValues<kPatternFields> values{rate, input};
    unsigned char byte = 0xA4; // bits no row names stay
    PackSettings(kPatternLayout, values, &byte);
    QTEST(int(byte & 0x53), "byte");
    QCOMPARE(int(byte & ~0x53 & 0xFF), 0xA4);
}

void TestSettingsBlock::patternRead_data() {
    AddPatternColumns();
    AddPatternRoundTripRows();
    // The first pattern with a set bit wins; other bits are ignored.
    QTest::newRow("auto bit alone") << 0 << 0 << 0x10;
    QTest::newRow("component and s-video bits") << 0 << 1 << 0x53;
    QTest::newRow("unnamed bits only") << 1 << 0 << 0xAC;
}

// Bits read back as the first pattern, in order, that has one of its bits set, else the
// fallback's value.
void TestSettingsBlock::patternRead() {
    QFETCH(int, byte);
    const unsigned char block = static_cast<unsigned char>(byte);
    SettingValues<kPatternFields> values{-5, -5};
    UnpackSettings(kPatternLayout, &block, values);
    QTEST(values[kRate], "rate");
    QTEST(values[kInput], "input");
}

void TestSettingsBlock::conditionalRow_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("trim");
    QTest::addColumn<int>("byte");
    // Packed over E4: the trim bits (here 10) stay as they were while the condition fails.
    QTest::newRow("shape 0: trim left") << 0 << 3 << 0xE4;
    QTest::newRow("shape 1: trim left") << 1 << 1 << 0xE5;
    QTest::newRow("shape 2: trim written") << 2 << 3 << 0xF6;
    QTest::newRow("shape 3: trim written") << 3 << 1 << 0xD7;
    QTest::newRow("shape 2: trim 0 clears") << 2 << 0 << 0xC6;
}

// A row written only while its condition over the other values holds; read back always.
void TestSettingsBlock::conditionalRow() {
    QFETCH(int, shape);
    QFETCH(int, trim);
    QFETCH(int, byte);
    unsigned char block = 0xE4;
    PackSettings(kConditionLayout, SettingValues<kConditionFields>{shape, trim}, &block);
    QCOMPARE(int(block), byte);

    SettingValues<kConditionFields> read{-1, -1};
    UnpackSettings(kConditionLayout, &block, read);
    QCOMPARE(read[kShape], shape);
    QCOMPARE(read[kTrim], (byte >> 4) & 3);
}

namespace {

// Rows of each kind a preset value is checked against.
const SettingField kHeldRows[] = {
    {"_value3", 0, {{0, 0, 3}}},
    {"_signed8", 0, {{0, 0, 8}}, BitCoding::kSigned},
    {"_split12", 0, {{1, 0, 8}, {2, 7, 1, 8}, {4, 5, 1, 9}, {4, 6, 2, 10}}},
    {"_flag", 0, {{0, 0, 1}}, BitCoding::kFlag},
    {"_flagOff", 1, {{0, 0, 1}}, BitCoding::kFlagOff},
    {"_isOne", 0, {{0, 0, 1}}, BitCoding::kIsOne},
    {"_pattern", 0, {{0, 4, 1, 1}, {0, 0, 1, 0}}, BitCoding::kPattern, 0, &kRateCoding},
    {"_storedOnly", 0, {}},
    {"_int8Only", 0, {}, BitCoding::kValue, kStoredAsInt8},
    {"_byteOnly", 0, {}, BitCoding::kValue, kByteStored},
    {"_signedByteOnly", 0, {}, BitCoding::kSigned, kByteStored},
    {"_pairByte", 0, {{0, 2, 2}}, BitCoding::kValue, kByteStored},
    {"_truth", 0, {{0, 3, 1}}, BitCoding::kValue, kLoadedAsFlag},
};
enum HeldRow {
    kValue3,
    kSigned8,
    kSplit12,
    kFlagRow,
    kFlagOffRow,
    kIsOneRow,
    kPatternRow,
    kStoredOnly,
    kInt8Only,
    kByteOnly,
    kSignedByteOnly,
    kPairByte,
    kTruthRow
};

} // namespace

// What a setting can hold: its bits as its coding reads them, any number for a flag (on for
// all but 0), its patterns' values; without bits, the byte it keeps or any int. A row set
// exactly when its value is 1 is no flag: it holds 0 and 1.
void TestSettingsBlock::heldValues_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<qlonglong>("value");
    QTest::addColumn<bool>("held");
    QTest::newRow("3 bits: 0") << int(kValue3) << 0LL << true;
    QTest::newRow("3 bits: 7") << int(kValue3) << 7LL << true;
    QTest::newRow("3 bits: 8") << int(kValue3) << 8LL << false;
    QTest::newRow("3 bits: -1") << int(kValue3) << -1LL << false;
    QTest::newRow("signed 8: -128") << int(kSigned8) << -128LL << true;
    QTest::newRow("signed 8: 127") << int(kSigned8) << 127LL << true;
    QTest::newRow("signed 8: 128") << int(kSigned8) << 128LL << false;
    QTest::newRow("signed 8: -129") << int(kSigned8) << -129LL << false;
    QTest::newRow("four runs: 4095") << int(kSplit12) << 4095LL << true;
    QTest::newRow("four runs: 4096") << int(kSplit12) << 4096LL << false;
    QTest::newRow("flag: 1") << int(kFlagRow) << 1LL << true;
    QTest::newRow("flag: 2") << int(kFlagRow) << 2LL << true;
    QTest::newRow("flag: -1") << int(kFlagRow) << -1LL << true;
    QTest::newRow("flag: past int") << int(kFlagRow) << 99999999999LL << true;
    QTest::newRow("flag off: 0") << int(kFlagOffRow) << 0LL << true;
    QTest::newRow("flag off: 2") << int(kFlagOffRow) << 2LL << true;
    QTest::newRow("is one: 1") << int(kIsOneRow) << 1LL << true;
    QTest::newRow("is one: 2") << int(kIsOneRow) << 2LL << false;
    QTest::newRow("pattern: auto") << int(kPatternRow) << 0LL << true;
    QTest::newRow("pattern: off") << int(kPatternRow) << 2LL << true;
    QTest::newRow("pattern: on, the fallback") << int(kPatternRow) << 1LL << true;
    QTest::newRow("pattern: 3, none") << int(kPatternRow) << 3LL << false;
    QTest::newRow("no bits: large") << int(kStoredOnly) << 2147483647LL << true;
    QTest::newRow("no bits: -large") << int(kStoredOnly) << -2147483648LL << true;
    QTest::newRow("no bits: past int") << int(kStoredOnly) << 99999999999LL << false;
    QTest::newRow("int8: -128") << int(kInt8Only) << -128LL << true;
    QTest::newRow("int8: 128") << int(kInt8Only) << 128LL << false;
    QTest::newRow("byte: 255") << int(kByteOnly) << 255LL << true;
    QTest::newRow("byte: 256") << int(kByteOnly) << 256LL << false;
    QTest::newRow("byte: -1") << int(kByteOnly) << -1LL << false;
    QTest::newRow("signed byte: -128") << int(kSignedByteOnly) << -128LL << true;
    QTest::newRow("signed byte: 200") << int(kSignedByteOnly) << 200LL << false;
    QTest::newRow("2 bits kept in a byte: 3") << int(kPairByte) << 3LL << true;
    QTest::newRow("2 bits kept in a byte: 260") << int(kPairByte) << 260LL << false;
    QTest::newRow("truth value: 1") << int(kTruthRow) << 1LL << true;
    QTest::newRow("truth value: 2") << int(kTruthRow) << 2LL << true;
}

void TestSettingsBlock::heldValues() {
    QFETCH(int, row);
    QFETCH(qlonglong, value);
    QFETCH(bool, held);
    QCOMPARE(HoldsValue(kHeldRows[row], value), held);
}

// A preset's text as a setting: a whole number the setting holds (for a flag any, on for all but
// 0), "true" or "false" for a flag read as a truth value; anything else is refused.
void TestSettingsBlock::presetTexts_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("text");
    QTest::addColumn<int>("loaded"); // -99: refused
    constexpr int kRefused = -99;
    QTest::newRow("number") << int(kValue3) << QVariant("5") << 5;
    QTest::newRow("negative number") << int(kSigned8) << QVariant("-13") << -13;
    QTest::newRow("integer") << int(kValue3) << QVariant(6) << 6;
    QTest::newRow("letters") << int(kValue3) << QVariant("abc") << kRefused;
    QTest::newRow("empty") << int(kValue3) << QVariant("") << kRefused;
    QTest::newRow("fraction") << int(kValue3) << QVariant("2.5") << kRefused;
    QTest::newRow("hex") << int(kValue3) << QVariant("0x3") << kRefused;
    QTest::newRow("eleven digits") << int(kStoredOnly) << QVariant("99999999999") << kRefused;
    QTest::newRow("list") << int(kValue3) << QVariant(QStringList{"1", "2"}) << kRefused;
    QTest::newRow("too wide") << int(kValue3) << QVariant("8") << kRefused;
    QTest::newRow("flag 1") << int(kFlagRow) << QVariant("1") << 1;
    QTest::newRow("flag 77: on") << int(kFlagRow) << QVariant("77") << 1;
    QTest::newRow("flag -1: on") << int(kFlagRow) << QVariant("-1") << 1;
    // Past an int, and 0 in its low 32 bits: on all the same.
    QTest::newRow("flag 4294967296: on") << int(kFlagRow) << QVariant("4294967296") << 1;
    QTest::newRow("flag 0: off") << int(kFlagRow) << QVariant("0") << 0;
    QTest::newRow("flag true: a number is held") << int(kFlagRow) << QVariant("true") << kRefused;
    QTest::newRow("flag letters") << int(kFlagRow) << QVariant("on") << kRefused;
    QTest::newRow("flag off 0") << int(kFlagOffRow) << QVariant("0") << 0;
    QTest::newRow("flag off 77: on") << int(kFlagOffRow) << QVariant("77") << 1;
    QTest::newRow("is one 77: refused") << int(kIsOneRow) << QVariant("77") << kRefused;
    QTest::newRow("truth value true") << int(kTruthRow) << QVariant("true") << 1;
    QTest::newRow("truth value TRUE") << int(kTruthRow) << QVariant("TRUE") << 1;
    QTest::newRow("truth value false") << int(kTruthRow) << QVariant("false") << 0;
    QTest::newRow("truth value yes") << int(kTruthRow) << QVariant("yes") << kRefused;
    QTest::newRow("truth value 0") << int(kTruthRow) << QVariant("0") << 0;
    QTest::newRow("truth value 77: on") << int(kTruthRow) << QVariant("77") << 1;
    QTest::newRow("value row: true") << int(kValue3) << QVariant("true") << kRefused;
    QTest::newRow("signed byte -56") << int(kSignedByteOnly) << QVariant("-56") << -56;
    QTest::newRow("signed byte 200") << int(kSignedByteOnly) << QVariant("200") << kRefused;
}

void TestSettingsBlock::presetTexts() {
    QFETCH(int, row);
    QFETCH(QVariant, text);
    QFETCH(int, loaded);
    const std::optional<int> value = PresetValue(kHeldRows[row], text);
    QCOMPARE(value.has_value(), loaded != -99);
    if (value)
        QCOMPARE(*value, loaded);
}

void TestSettingsBlock::loadRefusesWhatNoSettingHolds_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QStringList>("refused");
    QTest::addColumn<QStringList>("notNumbers"); // of those refused, the texts of no number
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<bool>("tookNoKey");
    const QByteArray all = "_mode=5\n_cut=0\n_sync=1\n_delay=4095\n_offset=-128\n_trim=-8\n"
                           "_level=127\n_memo=-3\n";
    QTest::newRow("every key held")
        << "[FIXTURE]\n" + all << Values{5, 0, 1, 4095, -128, -8, 127, 0, -3} << QStringList()
        << QStringList() << QStringList() << false;
    QTest::newRow("-1 everywhere")
        << QByteArray("[FIXTURE]\n_mode=-1\n_cut=-1\n_sync=-1\n_delay=-1\n_offset=-1\n"
                      "_trim=-1\n_level=-1\n_memo=-1\n")
        // The signed rows and the row without bits hold -1, the flag takes it as on; the
        // others keep their values.
        << Values{6, 1, 1, 0x5A5, -1, -1, 0x33, 0, -1}
        << QStringList{"_mode", "_sync", "_delay", "_level"} << QStringList() << QStringList()
        << false;
    // Every key refused but the flag, which any number turns on.
    QTest::newRow("eleven digits everywhere")
        << QByteArray("[FIXTURE]\n_mode=99999999999\n_cut=99999999999\n_sync=99999999999\n"
                      "_delay=99999999999\n_offset=99999999999\n_trim=99999999999\n"
                      "_level=99999999999\n_memo=99999999999\n")
        << Values{6, 1, 1, 0x5A5, -100, 3, 0x33, 0, 42}
        << QStringList{"_mode", "_sync", "_delay", "_offset", "_trim", "_level", "_memo"}
        << QStringList() << QStringList() << false;
    QTest::newRow("one past each width")
        << QByteArray("[FIXTURE]\n_mode=8\n_cut=2\n_sync=2\n_delay=4096\n_offset=128\n"
                      "_trim=8\n_level=128\n_memo=2147483648\n")
        << Values{6, 1, 1, 0x5A5, -100, 3, 0x33, 0, 42}
        << QStringList{"_mode", "_sync", "_delay", "_offset", "_trim", "_level", "_memo"}
        << QStringList() << QStringList() << false;
    // Every key refused: no key taken.
    QTest::newRow("letters everywhere")
        << QByteArray("[FIXTURE]\n_mode=x\n_cut=x\n_sync=x\n_delay=x\n_offset=x\n_trim=x\n"
                      "_level=x\n_memo=x\n")
        << Values{6, 0, 1, 0x5A5, -100, 3, 0x33, 0, 42}
        << QStringList{"_mode", "_cut", "_sync", "_delay", "_offset", "_trim", "_level", "_memo"}
        << QStringList{"_mode", "_cut", "_sync", "_delay", "_offset", "_trim", "_level", "_memo"}
        << QStringList() << true;
    // A fraction, a list, an empty text, a hexadecimal and an exponent are no whole number; a
    // sign before the digits is.
    QTest::newRow("texts of no whole number")
        << QByteArray("[FIXTURE]\n_mode=1.5\n_cut=+1\n_sync=1,2\n_delay=\n_offset=-5\n"
                      "_trim=0x3\n_level=1e2\n_memo=+7\n")
        << Values{6, 1, 1, 0x5A5, -5, 3, 0x33, 0, 7}
        << QStringList{"_mode", "_sync", "_delay", "_trim", "_level"}
        << QStringList{"_mode", "_sync", "_delay", "_trim", "_level"} << QStringList() << false;
    QTest::newRow("refused and missing only")
        << QByteArray("[FIXTURE]\n_mode=abc\n_delay=-1\n")
        << Values{6, 1, 0, 0x5A5, 0, 0, 0x33, 0, 7} << QStringList{"_mode", "_delay"}
        << QStringList{"_mode"}
        << QStringList{"_cut", "_sync", "_offset", "_trim", "_level", "_memo"} << true;
    QTest::newRow("empty group") << QByteArray("[FIXTURE]\n")
                                 << With(kFactory, Fixture::kLevel, 0x33) << QStringList()
                                 << QStringList()
                                 << QStringList{"_mode",   "_cut",  "_sync",  "_delay",
                                                "_offset", "_trim", "_level", "_memo"}
                                 << true;
    // Cut inside the fourth line: the keys after it are missing and take their factory values
    // (the level, which the factory reset keeps, its current one).
    QTest::newRow("truncated") << QByteArray("[FIXTURE]\n_mode=abc\n_cut=0\n_sync=1\n_del")
                               << Values{6, 0, 1, 0, 0, 0, 0x33, 0, 7} << QStringList{"_mode"}
                               << QStringList{"_mode"}
                               << QStringList{"_delay", "_offset", "_trim", "_level", "_memo"}
                               << false;
}

// A preset value a setting cannot hold is refused: the setting keeps the value it had before
// the load. A missing key takes the factory value. Both are named, in table order, and whether
// no key was taken at all; the preview names the same and leaves the model as it is.
void TestSettingsBlock::loadRefusesWhatNoSettingHolds() {
    QFETCH(QByteArray, file);
    QFETCH(Values, values);
    QFETCH(QStringList, refused);
    QFETCH(QStringList, notNumbers);
    QFETCH(QStringList, missing);
    QFETCH(bool, tookNoKey);
    QTemporaryDir dir;
    const QString path = dir.filePath("preset.ini");
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup("FIXTURE");
    OfflineRig rig;
    Fixture model(*rig.engine, 0, 0);
    Apply(model, kBusy);
    const CConfigBlockIF::PresetKeys preview = model.PreviewLoad(settings);
    QCOMPARE(Read(model), kBusy);
    QCOMPARE(preview.refused, refused);
    QCOMPARE(preview.notNumbers, notNumbers);
    QCOMPARE(preview.missing, missing);
    QCOMPARE(preview.tookNoKey, tookNoKey);
    model.Load(settings);
    QCOMPARE(Read(model), values);
    QCOMPARE(model.LastLoadKeys().refused, refused);
    QCOMPARE(model.LastLoadKeys().notNumbers, notNumbers);
    QCOMPARE(model.LastLoadKeys().missing, missing);
    QCOMPARE(model.LastLoadKeys().tookNoKey, tookNoKey);
}

QTEST_APPLESS_MAIN(TestSettingsBlock)

#include "test_settings_block.moc"
