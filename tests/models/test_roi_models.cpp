// The region-of-interest converters' models (ZUN, TYV-DP, TYV-DVI, TYV-HDMI, TYV-SDI) on one
// rig: the region values, the delays, the two write paths with their register 23 follow-up, the
// live bytes, the stored format and the keeping of an unwritten edit, each check run for every
// model from the table of its facts. What only one model does stays in its own test.
#include "cmd_engine.h"
#include "model_check.h"
#include "module_ids.h"
#include "tyv_dvi.h"
#include "tyv_hdmi.h"
#include "tyv_sdi.h"
#include "zun.h"

#include <QtTest>

#include <type_traits>

namespace {

// What the shared checks need to know of a model.
struct RoiFacts {
    const char* name;
    unsigned char module;
    // The converter's block with the factory settings and a zero stored format.
    const char* factory;
    unsigned short liveAddress; // first live register
    int liveKept;               // live bytes the model keeps
    int liveRead;               // live bytes one read asks for
};

const RoiFacts kFacts[] = {
    {"ZUN", kModuleZun,
     "D0 21 E6 58 21 65 40 64 38 A0 00 00 57 04 80 10 80 00 00 00 00 00 00 "
     "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
     44, 13, 16},
    // Genlock "Ref In" (address 20) and the EDID flow-through (address 41) from the factory.
    {"TYV-DP", kModuleTyvDp,
     "D0 21 E6 58 21 65 40 64 38 A0 00 00 57 04 80 10 80 04 00 00 00 00 00 "
     "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 10 00 00 00",
     59, 43, 43},
    {"TYV-DVI", kModuleTyvDvi,
     "D0 21 E6 58 21 65 40 64 38 A0 00 00 57 04 80 10 80 00 00 00 00 00 00 "
     "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
     59, 16, 16},
    {"TYV-HDMI", kModuleTyvHdmi,
     "D0 21 E6 58 21 65 40 64 38 A0 00 00 57 04 80 10 80 00 00 00 00 00 00 "
     "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
     59, 16, 16},
    {"TYV-SDI", kModuleTyvSdi,
     "D0 21 E6 58 21 65 40 64 38 A0 00 00 57 04 80 10 80 00 00 00 00 00 00 "
     "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
     48, 27, 27},
};

template <class M>
struct Tag {
    using Model = M;
};

// Runs check with the model type of the facts' name.
template <class Check>
void ForModel(const RoiFacts& f, Check&& check) {
    const QByteArray name(f.name);
    if (name == "ZUN")
        check(Tag<CZun>{});
    else if (name == "TYV-DP")
        check(Tag<CTyvDp>{});
    else if (name == "TYV-DVI")
        check(Tag<CTyvDvi>{});
    else if (name == "TYV-HDMI")
        check(Tag<CTyvHdmi>{});
    else
        check(Tag<CTyvSdi>{});
}

// Runs check(rig, model) on a model of the facts' type connected to a converter holding the
// block, with live (if any) at the first live register.
template <class Check>
void Connected(const RoiFacts& f, const QString& block, const QByteArray& live, Check&& check) {
    ForModel(f, [&](auto tag) {
        using M = typename decltype(tag)::Model;
        ModelSimRig<M> rig(f.module, block);
        if (!live.isEmpty())
            rig.sim.setRegisters(1, 0, f.liveAddress, live);
        QCOMPARE(rig.connect(), 0);
        QVERIFY(rig.model());
        check(rig, rig.model());
    });
}

const RoiFacts& FactsOf(const QString& name) {
    for (const RoiFacts& f : kFacts)
        if (name == f.name)
            return f;
    return kFacts[0];
}

// A setter's call: whether the write went out where the setter says so, true where it says
// nothing.
template <class Call>
bool WentOut(Call&& call) {
    if constexpr (std::is_void_v<decltype(call())>) {
        call();
        return true;
    } else {
        return call();
    }
}

QByteArray FactoryBytes(const RoiFacts& f) {
    return QByteArray::fromHex(QByteArray(f.factory).replace(' ', ""));
}

// Configuration addresses first .. last as the model packs them.
QString Addresses(const CRoiBlock& m, int first, int last) {
    QByteArray bytes;
    for (int a = first; a <= last; ++a)
        bytes.append(char(m.GetConfigByte(static_cast<unsigned short>(a))));
    return Hex(bytes);
}

// One row per model and case: "<model>: <case>".
template <class AddCase>
void ForEachModel(AddCase&& add) {
    for (const RoiFacts& f : kFacts)
        add(f);
}

// A row for each model, named after it.
void AddModelRows() {
    QTest::addColumn<QString>("model");
    ForEachModel([](const RoiFacts& f) { QTest::newRow(f.name) << f.name; });
}

// The eight region values in setter order: input width, height, left, top; output width,
// height, left, top.
template <class M>
void SetRegion(M& m, int i, int v) {
    const auto u = static_cast<unsigned short>(v);
    switch (i) {
    case 0:
        m.SetInputActivePixels(u, false);
        break;
    case 1:
        m.SetInputActiveLines(u, false);
        break;
    case 2:
        m.SetInputHStartOffset(u, false);
        break;
    case 3:
        m.SetInputVStartOffset(u, false);
        break;
    case 4:
        m.SetOutputActivePixels(u, false);
        break;
    case 5:
        m.SetOutputActiveLines(u, false);
        break;
    case 6:
        m.SetOutputHStartOffset(u, false);
        break;
    default:
        m.SetOutputVStartOffset(u, false);
        break;
    }
}

template <class M>
int Region(const M& m, int i) {
    const unsigned short values[] = {m.GetInputActivePixels(),  m.GetInputActiveLines(),
                                     m.GetInputHStartOffset(),  m.GetInputVStartOffset(),
                                     m.GetOutputActivePixels(), m.GetOutputActiveLines(),
                                     m.GetOutputHStartOffset(), m.GetOutputVStartOffset()};
    return values[i];
}

} // namespace

class TestRoiModels : public QObject {
    Q_OBJECT

private slots:
    void regions_data();
    void regions();
    void delays_data();
    void delays();
    void writePaths_data();
    void writePaths();
    void failedWriteReported_data();
    void failedWriteReported();
    void liveBytes_data();
    void liveBytes();
    void failedReadKeepsEverything_data();
    void failedReadKeepsEverything();
    void failedLiveReadKeepsLastGood_data();
    void failedLiveReadKeepsLastGood();
    void invalidIO_data();
    void invalidIO();
    void storeCurrentFormat_data();
    void storeCurrentFormat();
    void directWriteOutlivesRead_data();
    void directWriteOutlivesRead();
    void turn_data();
    void turn();
    void constraintCodes_data();
    void constraintCodes();
};

// 12-bit region values in three bytes a pair (first value's bits 7-0, both values' bits 11-8,
// second value's bits 7-0): a setter keeps what it is given, the block cuts it to 12 bits, and
// a model of its own reads the cut values back from the block the converter then holds.
void TestRoiModels::regions_data() {
    QTest::addColumn<QString>("model");
    QTest::addColumn<QVector<int>>("values"); // the eight values; -1 leaves one as it is
    QTest::addColumn<QString>("a3_14");
    const struct {
        const char* name;
        QVector<int> values;
        const char* a3_14;
    } cases[] = {
        {"width past 12 bits cut",
         {0x1234, -1, -1, -1, -1, -1, -1, -1},
         "34 21 E6 58 21 65 40 64 38 A0 00 00"},
        {"input 0x123 x 0x456, output left 4100",
         {0x123, 0x456, -1, -1, -1, -1, 4100, -1},
         "23 14 56 58 21 65 40 64 38 04 00 00"},
        {"4100 x 486", {4100, 486, -1, -1, -1, -1, -1, -1}, "04 01 E6 58 21 65 40 64 38 A0 00 00"},
        {"0xFFF both",
         {0xFFF, 0xFFF, -1, -1, -1, -1, -1, -1},
         "FF FF FF 58 21 65 40 64 38 A0 00 00"},
        {"1920 x 1080",
         {1920, 1080, -1, -1, -1, -1, -1, -1},
         "80 74 38 58 21 65 40 64 38 A0 00 00"},
        {"input 1920 wide",
         {1920, -1, -1, -1, -1, -1, -1, -1},
         "80 71 E6 58 21 65 40 64 38 A0 00 00"},
        {"input 1080 high",
         {-1, 1080, -1, -1, -1, -1, -1, -1},
         "D0 24 38 58 21 65 40 64 38 A0 00 00"},
        {"every value its own",
         {0x123, 0x456, 0x789, 0xABC, 0xDEF, 0x102, 0x345, 0x678},
         "23 14 56 89 7A BC EF D1 02 45 36 78"},
    };
    ForEachModel([&](const RoiFacts& f) {
        for (const auto& c : cases)
            QTest::addRow("%s: %s", f.name, c.name) << f.name << c.values << c.a3_14;
    });
}

void TestRoiModels::regions() {
    QFETCH(QString, model);
    QFETCH(QVector<int>, values);
    QFETCH(QString, a3_14);
    const RoiFacts& f = FactsOf(model);
    Connected(f, f.factory, {}, [&](auto& rig, auto* m) {
        using M = std::remove_pointer_t<decltype(m)>;
        for (int i = 0; i < values.size(); ++i)
            if (values[i] >= 0)
                SetRegion(*m, i, values[i]);
        QCOMPARE(Addresses(*m, 3, 14), a3_14);
        QCOMPARE(int(m->GetConfigByte(35)), 0); // no delay bits from a region value
        for (int i = 0; i < values.size(); ++i)
            if (values[i] >= 0)
                QCOMPARE(Region(*m, i), values[i]);

        QVERIFY(m->FlushConfig());
        ModelSimRig<M> again(f.module, Hex(rig.sim.configBlock(0, 0)));
        QCOMPARE(again.connect(), 0);
        for (int i = 0; i < values.size(); ++i)
            if (values[i] >= 0)
                QCOMPARE(Region(*again.model(), i), values[i] & 0xFFF);
    });
}

// The horizontal delay in 21 (bits 7-0) and 35 bits 6-3 (bits 11-8); the vertical one in 22
// (bits 7-0), 35 bit 7 (bit 8), 20 bit 7 (bit 9) and 41 bits 7-6 (bits 11-10); beside the
// stored signal bits of 35 and the model's own bits of 20 and 41, and read back from the
// converter.
void TestRoiModels::delays_data() {
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("stored35"); // the block's stored signal bits at 35
    QTest::addColumn<int>("a20bit7");
    QTest::addColumn<QString>("a21_22");
    QTest::addColumn<int>("a35");
    QTest::addColumn<int>("a41bits"); // bits 7-6
    const struct {
        const char* name;
        int h, v, stored35, a20bit7;
        const char* a21_22;
        int a35, a41bits;
    } cases[] = {
        {"V ABC, H 9F3", 0x9F3, 0xABC, 0, 0x80, "F3 BC", 0x48, 0x80},
        {"zero", 0, 0, 0, 0, "00 00", 0x00, 0x00},
        {"every bit", 0xFFF, 0xFFF, 0, 0x80, "FF FF", 0xF8, 0xC0},
        {"V bit 8 only", 0, 0x100, 0, 0, "00 00", 0x80, 0x00},
        {"V FFF", 0, 0xFFF, 0, 0x80, "00 FF", 0x80, 0xC0},
        {"H FFF", 0xFFF, 0, 0, 0, "FF 00", 0x78, 0x00},
        {"H ABC", 0xABC, 0, 0, 0, "BC 00", 0x50, 0x00},
        {"V 200: bit 9 at 20", 0, 0x200, 0, 0x80, "00 00", 0x00, 0x00},
        {"H 9AB, V DAB beside stored bits", 0x9AB, 0xDAB, 0x05, 0, "AB AB", 0xCD, 0xC0},
    };
    ForEachModel([&](const RoiFacts& f) {
        for (const auto& c : cases)
            QTest::addRow("%s: %s", f.name, c.name) << f.name << c.h << c.v << c.stored35
                                                    << c.a20bit7 << c.a21_22 << c.a35 << c.a41bits;
    });
}

void TestRoiModels::delays() {
    QFETCH(QString, model);
    QFETCH(int, h);
    QFETCH(int, v);
    QFETCH(int, stored35);
    QFETCH(int, a20bit7);
    QFETCH(QString, a21_22);
    QFETCH(int, a35);
    QFETCH(int, a41bits);
    const RoiFacts& f = FactsOf(model);
    QByteArray block = FactoryBytes(f);
    block[35 - 3] = char(stored35);
    Connected(f, Hex(block), {}, [&](auto& rig, auto* m) {
        using M = std::remove_pointer_t<decltype(m)>;
        m->SetHorizontalDelay(static_cast<unsigned short>(h), false);
        m->SetVerticalDelay(static_cast<unsigned short>(v), false);
        QCOMPARE(int(m->GetConfigByte(20)), quint8(block[20 - 3]) | a20bit7);
        QCOMPARE(Addresses(*m, 21, 22), a21_22);
        QCOMPARE(int(m->GetConfigByte(35)), a35);
        QCOMPARE(int(m->GetConfigByte(41)), quint8(block[41 - 3]) | a41bits);
        QCOMPARE(int(m->GetHorizontalDelay()), h);
        QCOMPARE(int(m->GetVerticalDelay()), v);

        QVERIFY(m->FlushConfig());
        // Read back by a model of its own from the block the converter now holds.
        ModelSimRig<M> again(f.module, Hex(rig.sim.configBlock(0, 0)));
        QCOMPARE(again.connect(), 0);
        QCOMPARE(int(again.model()->GetHorizontalDelay()), h);
        QCOMPARE(int(again.model()->GetVerticalDelay()), v);
    });
}

// A sending setter writes the whole block straight into registers 3 onwards, a configuration
// flush writes the block; both then send register 23 alone with bit 4 set, which the block's
// own byte never carries. Setters without send write nothing. Bytes the model carries (the
// ZUN's status bytes 42 and 43, bit 7 of the output control byte) go back as read.
void TestRoiModels::writePaths_data() {
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("direct");
    QTest::addColumn<QVector<int>>("carried"); // address, value, ...
    QTest::addColumn<bool>("turn");            // frame delay and a flip in place of sharp blanking
    QTest::addColumn<int>("a23");
    QTest::addColumn<int>("a25");
    ForEachModel([&](const RoiFacts& f) {
        const QByteArray name(f.name);
        QVector<int> carried;
        if (name == "ZUN")
            carried = {42, 0x84, 43, 0x80};
        else if (name == "TYV-DP")
            carried = {16, 0x84};
        for (bool direct : {true, false}) {
            const char* path = direct ? "direct" : "configuration block";
            QTest::addRow("%s: %s", f.name, path)
                << f.name << direct << carried << false << 0xE0 << 0x00;
            // SMPTE, flicker, frame delay, horizontal flip; the choice of frame delay in 25.
            if (name != "ZUN")
                QTest::addRow("%s: %s, frame delay and flip", f.name, path)
                    << f.name << direct << carried << true << 0x65 << 0x01;
        }
    });
}

void TestRoiModels::writePaths() {
    QFETCH(QString, model);
    QFETCH(bool, direct);
    QFETCH(QVector<int>, carried);
    QFETCH(bool, turn);
    QFETCH(int, a23);
    QFETCH(int, a25);
    const RoiFacts& f = FactsOf(model);
    QByteArray block = FactoryBytes(f);
    for (int i = 0; i + 1 < carried.size(); i += 2)
        block[carried[i] - 3] = char(carried[i + 1]);
    Connected(f, Hex(block), {}, [&](auto& rig, auto* m) {
        using M = std::remove_pointer_t<decltype(m)>;
        const int before = rig.sim.requests().size();
        m->SetSmpteRange(true, false);
        if constexpr (!std::is_same_v<M, CZun>) {
            if (turn) {
                m->SetFrameDelay(true, false);
                m->SetHorizontalFlip(true, false);
            }
        }
        if (!turn)
            m->SetSharpBlanking(true, false);
        QCOMPARE(rig.sim.requests().size(), before);
        if (direct)
            QVERIFY(WentOut([&] { return m->SetFlickerFiltering(true, true); }));
        else {
            m->SetFlickerFiltering(true, false);
            QVERIFY(m->FlushConfig());
        }
        QCOMPARE(int(m->GetConfigByte(23)), a23);

        QByteArray expected = block;
        expected[23 - 3] = char(a23);
        expected[25 - 3] = char(a25);
        const QList<int> codes = RequestCodes(rig.sim).mid(before);
        QCOMPARE(codes.first(), int(direct ? kWriteDeviceDataImmediateCmd : kWriteConfigDataCmd));
        QCOMPARE(codes.last(), int(kWriteDeviceDataImmediateCmd));
        QCOMPARE(codes.count(kWriteDeviceDataImmediateCmd), direct ? 2 : 1);
        const QString followUp = Hex(QByteArray(1, char(a23 | 0x10)));
        if (direct) {
            expected[23 - 3] = char(a23 | 0x10); // the follow-up over the block's byte
            QCOMPARE(Hex(rig.sim.registers(1, 0, 3, block.size())), Hex(expected));
        } else {
            QCOMPARE(Hex(rig.sim.configBlock(0, 0)), Hex(expected));
            QCOMPARE(Hex(rig.sim.registers(1, 0, 23, 1)), followUp);
        }
    });
}

// A block write the converter refuses is reported; the follow-up still goes.
void TestRoiModels::failedWriteReported_data() {
    AddModelRows();
}

void TestRoiModels::failedWriteReported() {
    QFETCH(QString, model);
    const RoiFacts& f = FactsOf(model);
    Connected(f, f.factory, {}, [&](auto& rig, auto* m) {
        rig.sim.addFault(Fault(SimFaultKind::Status, kWriteConfigDataCmd, 0x01));
        QVERIFY(!m->FlushConfig());
        QCOMPARE(RequestCodes(rig.sim).last(), int(kWriteDeviceDataImmediateCmd));
    });
}

// The block read brings the live bytes with it: one read of the model's count from its first
// live register, of which it keeps its own count; any other register reads as 0.
void TestRoiModels::liveBytes_data() {
    AddModelRows();
}

void TestRoiModels::liveBytes() {
    QFETCH(QString, model);
    const RoiFacts& f = FactsOf(model);
    QByteArray live;
    for (int i = 0; i < f.liveRead + 4; ++i)
        live.append(char(0x40 + i));
    Connected(f, f.factory, live, [&](auto& rig, auto* m) {
        rig.sim.clearRecord();
        QCOMPARE(int(rig.engine->GetConfigData()), 0);
        QByteArray read;
        for (const QByteArray& request : rig.sim.requests())
            if (quint8(request.at(0)) == kReadDeviceDataImmediateCmd)
                read = request;
        // Length, interface, device, address (32 bits) and count after the command code.
        QCOMPARE(Hex(read.mid(1)),
                 Hex(QByteArray::fromHex("000A0100000000") + QByteArray(1, char(f.liveAddress)) +
                     QByteArray(1, char(f.liveRead))));
        for (int i = 0; i < f.liveKept; ++i)
            QCOMPARE(int(m->GetLiveByte(static_cast<unsigned short>(f.liveAddress + i))), 0x40 + i);
        QCOMPARE(int(m->GetLiveByte(static_cast<unsigned short>(f.liveAddress + f.liveKept))), 0);
        QCOMPARE(int(m->GetLiveByte(static_cast<unsigned short>(f.liveAddress - 1))), 0);
        QVERIFY(!m->InvalidIO());
    });
}

// A failed block read leaves the settings and the live bytes as they were, and reads no live
// register.
void TestRoiModels::failedReadKeepsEverything_data() {
    AddModelRows();
}

void TestRoiModels::failedReadKeepsEverything() {
    QFETCH(QString, model);
    const RoiFacts& f = FactsOf(model);
    Connected(f, f.factory, QByteArray::fromHex("C0078098802938446520D0DD06800000"),
              [&](auto& rig, auto* m) {
                  using M = std::remove_pointer_t<decltype(m)>;
                  const QString before = Hex(Packed(*m));
                  const int length = FactoryBytes(f).size();
                  rig.sim.setConfigBlock(0, 0, QByteArray(length, char(0xFF)));
                  rig.sim.setRegisters(1, 0, f.liveAddress, QByteArray(f.liveRead, 0));
                  rig.sim.clearRecord();
                  rig.sim.addFault(BlockReadFault(SimFaultKind::Status, 0x01));
                  QVERIFY(rig.engine->GetConfigData() != 0);
                  QCOMPARE(Hex(Packed(*m)), before);
                  QCOMPARE(int(m->GetLiveByte(static_cast<unsigned short>(f.liveAddress + 3))),
                           0x98);
                  if constexpr (!std::is_same_v<M, CZun>)
                      QVERIFY(m->IsProcLimitExceeded()); // live byte 13, bit 7
                  QCOMPARE(RequestCount(rig.sim, kReadDeviceDataImmediateCmd), 0);
              });
}

// A failed live read keeps the bytes of the last good one: zero before any.
void TestRoiModels::failedLiveReadKeepsLastGood_data() {
    AddModelRows();
}

void TestRoiModels::failedLiveReadKeepsLastGood() {
    QFETCH(QString, model);
    const RoiFacts& f = FactsOf(model);
    ForModel(f, [&](auto tag) {
        using M = typename decltype(tag)::Model;
        ModelSimRig<M> rig(f.module, f.factory);
        rig.sim.setRegisters(1, 0, f.liveAddress,
                             QByteArray::fromHex("C00780988029384465A092DF0680008A"));
        rig.sim.addFault(Fault(SimFaultKind::Status, kReadDeviceDataImmediateCmd, 0x01, 1));
        QCOMPARE(rig.connect(), 0);
        M* m = rig.model();
        QVERIFY(m);
        QCOMPARE(int(m->GetLiveByte(f.liveAddress)), 0);
        QVERIFY(m->InvalidIO());

        const auto third = static_cast<unsigned short>(f.liveAddress + 3);
        QCOMPARE(int(rig.engine->GetConfigData()), 0);
        QCOMPARE(int(m->GetLiveByte(third)), 0x98);
        rig.sim.setRegisters(1, 0, f.liveAddress, QByteArray(f.liveRead, 0));
        rig.sim.addFault(Fault(SimFaultKind::Status, kReadDeviceDataImmediateCmd, 0x01, 1));
        QCOMPARE(int(rig.engine->GetConfigData()), 0);
        QCOMPARE(int(m->GetLiveByte(third)), 0x98);
        QVERIFY(!m->InvalidIO());
    });
}

// No input measured: the horizontal total's two live bytes (the fourth and fifth) both 0.
void TestRoiModels::invalidIO_data() {
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("total");
    QTest::addColumn<bool>("invalid");
    ForEachModel([](const RoiFacts& f) {
        QTest::addRow("%s: both 0", f.name) << f.name << "00 00" << true;
        QTest::addRow("%s: low set", f.name) << f.name << "01 00" << false;
        QTest::addRow("%s: high set", f.name) << f.name << "00 80" << false;
    });
}

void TestRoiModels::invalidIO() {
    QFETCH(QString, model);
    QFETCH(QString, total);
    QFETCH(bool, invalid);
    const RoiFacts& f = FactsOf(model);
    // The first three live bytes 0, then the total's two.
    const QByteArray live = QByteArray(3, 0) + QByteArray::fromHex(total.toLatin1());
    Connected(f, f.factory, live, [&](auto&, auto* m) { QCOMPARE(m->InvalidIO(), invalid); });
}

// The live timing becomes the stored format, addresses 26 to 38: address 35 keeps the flags'
// bits 2-0 beside the delay bits; send writes it on the direct path.
void TestRoiModels::storeCurrentFormat_data() {
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("live");
    QTest::addColumn<QString>("stored");
    ForEachModel([](const RoiFacts& f) {
        QTest::addRow("%s: 1920 x 1080", f.name) << f.name << "C00780988029384465EFD0DD06"
                                                 << "C0 07 80 98 80 29 38 44 65 1F D0 DD 06";
        QTest::addRow("%s: 1920 x 1080 at 59.94", f.name)
            << f.name << "C00780988029384465EF92DF06"
            << "C0 07 80 98 80 29 38 44 65 1F 92 DF 06";
    });
}

void TestRoiModels::storeCurrentFormat() {
    QFETCH(QString, model);
    QFETCH(QString, live);
    QFETCH(QString, stored);
    const RoiFacts& f = FactsOf(model);
    Connected(f, f.factory, QByteArray::fromHex(live.toLatin1()), [&](auto& rig, auto* m) {
        m->SetHorizontalDelay(0x300, false);
        const int before = rig.sim.requests().size();
        QVERIFY(WentOut([&] { return m->StoreCurrentFormat(true); }));
        QCOMPARE(Addresses(*m, 26, 38), stored);
        QCOMPARE(RequestCodes(rig.sim).mid(before).first(), int(kWriteDeviceDataImmediateCmd));
        QCOMPARE(Hex(rig.sim.registers(1, 0, 26, 13)), stored);
    });
}

// Settings written straight into the registers survive a block read until the block itself
// has been written; after that a read takes the block again.
void TestRoiModels::directWriteOutlivesRead_data() {
    AddModelRows();
}

void TestRoiModels::directWriteOutlivesRead() {
    QFETCH(QString, model);
    const RoiFacts& f = FactsOf(model);
    Connected(f, f.factory, {}, [&](auto& rig, auto* m) {
        using M = std::remove_pointer_t<decltype(m)>;
        // The TYV models' frame delay is read beside the table (address 23 bit 2, the rotation
        // code's), and is kept over the read as a table setting is.
        constexpr bool frameDelay = !std::is_same_v<M, CZun>;
        m->SetInputActivePixels(1000, true);
        if constexpr (frameDelay)
            m->SetFrameDelay(true, true);
        QCOMPARE(int(rig.engine->GetConfigData()), 0);
        QCOMPARE(int(m->GetInputActivePixels()), 1000);
        if constexpr (frameDelay)
            QVERIFY(m->GetFrameDelay());

        QVERIFY(m->FlushConfig());
        QByteArray block = rig.sim.configBlock(0, 0);
        if constexpr (frameDelay)
            QCOMPARE(int(quint8(block[23 - 3])) & 0x04, 0x04);
        block[0] = char(0x80);      // width 0x280 = 640, changed on the converter
        block[23 - 3] = char(0x00); // and the frame delay off
        rig.sim.setConfigBlock(0, 0, block);
        QCOMPARE(int(rig.engine->GetConfigData()), 0);
        QCOMPARE(int(m->GetInputActivePixels()), 0x380);
        if constexpr (frameDelay)
            QVERIFY(!m->GetFrameDelay());
    });
}

// Rotation, flips and frame delay of the TYV models from the factory state, step by step: each
// step is "r<index>", "h<0|1>", "v<0|1>" or "d<0|1>"; then what they read and send (address 23
// bits 3-0, address 25 bits 1-0). Turning a flip off under a rotation by 90 degrees gives the
// frame-delay bit the user's choice on the TYV-DP, TYV-DVI and TYV-HDMI (the bit that turns the
// code into 270 degrees), and leaves it clear on the TYV-SDI.
void TestRoiModels::turn_data() {
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("after");
    const struct {
        const char* name;
        QStringList steps;
        const char* after;
        const char* only; // the one model the row holds for, or none
    } cases[] = {
        {"180 from nothing", {"r2"}, "rot 2 h 0 v 0 fd 1 | a23 3 a25 2", nullptr},
        {"180 twice changes nothing", {"r2", "r2"}, "rot 2 h 0 v 0 fd 1 | a23 3 a25 2", nullptr},
        {"180 then 0", {"r2", "r0"}, "rot 0 h 0 v 0 fd 0 | a23 0 a25 0", nullptr},
        {"180 then 0 with delay chosen",
         {"d1", "r2", "r0"},
         "rot 0 h 0 v 0 fd 1 | a23 4 a25 1",
         nullptr},
        {"delay chosen, 90", {"d1", "r1"}, "rot 1 h 0 v 0 fd 1 | a23 8 a25 1", nullptr},
        {"delay chosen, 270", {"d1", "r3"}, "rot 3 h 0 v 0 fd 1 | a23 c a25 1", nullptr},
        {"delay chosen, 270 then 0",
         {"d1", "r3", "r0"},
         "rot 0 h 0 v 0 fd 1 | a23 4 a25 1",
         nullptr},
        {"180 keeps a user flip", {"h1", "r2"}, "rot 2 h 1 v 0 fd 1 | a23 2 a25 2", nullptr},
        {"90 leaves 180", {"r2", "r1"}, "rot 1 h 0 v 0 fd 1 | a23 8 a25 0", nullptr},
        {"flip held, delay chosen", {"h1", "d1"}, "rot 0 h 1 v 0 fd 1 | a23 1 a25 1", nullptr},
        {"flip off gives the choice back",
         {"h1", "d1", "h0"},
         "rot 0 h 0 v 0 fd 1 | a23 4 a25 1",
         nullptr},
        {"vertical flip off gives the choice back",
         {"v1", "d1", "v0"},
         "rot 0 h 0 v 0 fd 1 | a23 4 a25 1",
         nullptr},
        {"vertical flip under 180", {"r2", "v1"}, "rot 2 h 0 v 1 fd 1 | a23 1 a25 2", nullptr},
        {"horizontal flip under 180", {"r2", "h1"}, "rot 2 h 1 v 0 fd 1 | a23 2 a25 2", nullptr},
        {"index 4 changes nothing", {"r2", "r4"}, "rot 2 h 0 v 0 fd 1 | a23 3 a25 2", nullptr},
        {"index 4 after 270", {"r3", "r4"}, "rot 3 h 0 v 0 fd 1 | a23 c a25 0", nullptr},
        {"rotation 7 ignored", {"r3", "r7"}, "rot 3 h 0 v 0 fd 1 | a23 c a25 0", nullptr},
        {"270 sends the frame delay bit", {"r3"}, "rot 3 h 0 v 0 fd 1 | a23 c a25 0", nullptr},
        {"frame delay under 90 recorded only",
         {"r1", "d1"},
         "rot 1 h 0 v 0 fd 1 | a23 8 a25 1",
         nullptr},
        {"... and in effect once back at 0",
         {"r1", "d1", "r0"},
         "rot 0 h 0 v 0 fd 1 | a23 4 a25 1",
         nullptr},
        {"flip forces the frame delay", {"h1"}, "rot 0 h 1 v 0 fd 1 | a23 1 a25 0", nullptr},
        {"flip held through 180 twice",
         {"h1", "r2", "r2"},
         "rot 2 h 1 v 0 fd 1 | a23 2 a25 2",
         nullptr},
        {"0 restores the flips",
         {"h1", "r2", "r2", "r0"},
         "rot 0 h 1 v 0 fd 1 | a23 1 a25 0",
         nullptr},
        {"frame delay alone", {"d1"}, "rot 0 h 0 v 0 fd 1 | a23 4 a25 1", nullptr},
        {"90 with a flip on and off",
         {"d1", "r1", "h1", "h0"},
         "rot 1 h 0 v 0 fd 1 | a23 8 a25 1",
         "TYV-SDI"},
    };
    ForEachModel([&](const RoiFacts& f) {
        const QByteArray name(f.name);
        if (name == "ZUN")
            return;
        for (const auto& c : cases)
            if (!c.only || name == c.only)
                QTest::addRow("%s: %s", f.name, c.name) << f.name << c.steps << c.after;
        if (name != "TYV-SDI")
            QTest::addRow("%s: 90 with a flip on and off sends 270's code", f.name)
                << f.name << QStringList{"d1", "r1", "h1", "h0"}
                << "rot 1 h 0 v 0 fd 1 | a23 c a25 1";
    });
}

void TestRoiModels::turn() {
    QFETCH(QString, model);
    QFETCH(QStringList, steps);
    QFETCH(QString, after);
    ForModel(FactsOf(model), [&](auto tag) {
        using M = typename decltype(tag)::Model;
        if constexpr (!std::is_same_v<M, CZun>) {
            OfflineRig rig;
            M m(*rig.engine, 0, 0);
            for (const QString& step : steps) {
                const int v = step.mid(1).toInt();
                switch (step[0].toLatin1()) {
                case 'r':
                    m.SetRotation(v, false);
                    break;
                case 'h':
                    m.SetHorizontalFlip(v != 0, false);
                    break;
                case 'v':
                    m.SetVerticalFlip(v != 0, false);
                    break;
                default:
                    m.SetFrameDelay(v != 0, false);
                    break;
                }
            }
            const QString got = QString("rot %1 h %2 v %3 fd %4 | a23 %5 a25 %6")
                                    .arg(m.GetRotation())
                                    .arg(int(m.GetHorizontalFlip()))
                                    .arg(int(m.GetVerticalFlip()))
                                    .arg(int(m.GetFrameDelay()))
                                    .arg(m.GetConfigByte(23) & 0x0F, 0, 16)
                                    .arg(m.GetConfigByte(25) & 0x03);
            QCOMPARE(got, after);
        }
    });
}

// The TYV models' region constraint: a code of address 24 bits 3-0 (read with the fit 3 in bits
// 7-4) as the three menu indices (type, aspect, size); codes only read back take their nearest
// item. Setting a written code's indices gives the code and keeps the fit; an index the type
// does not use is ignored, and a combination without a code leaves the code.
void TestRoiModels::constraintCodes_data() {
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("indices"); // type aspect size
    const struct {
        const char* name;
        int code;
        bool written;
        const char* indices;
    } cases[] = {{"Auto", 0, true, "0 0 0"},      {"Variable", 1, true, "1 0 0"},
                 {"3:4", 2, true, "2 2 0"},       {"SDI Out", 3, true, "4 0 0"},
                 {"4:3", 4, true, "2 0 0"},       {"5 as 4:3", 5, false, "2 0 0"},
                 {"6 as 4:3", 6, false, "2 0 0"}, {"16:9", 7, true, "2 1 0"},
                 {"9:16", 8, true, "2 3 0"},      {"9 as SDI Out", 9, false, "4 0 0"},
                 {"DV", 10, true, "3 0 0"},       {"NTSC", 11, true, "3 0 1"},
                 {"PAL", 12, true, "3 0 2"},      {"720HD", 13, true, "3 0 3"},
                 {"1080HD", 14, true, "3 0 4"},   {"15 as Auto", 15, false, "0 0 0"}};
    ForEachModel([&](const RoiFacts& f) {
        if (QByteArray(f.name) == "ZUN")
            return;
        for (const auto& c : cases)
            QTest::addRow("%s: %s", f.name, c.name)
                << f.name << c.code << c.written << QString(c.indices);
    });
}

void TestRoiModels::constraintCodes() {
    QFETCH(QString, model);
    QFETCH(int, code);
    QFETCH(bool, written);
    QFETCH(QString, indices);
    const RoiFacts& f = FactsOf(model);
    QByteArray block = FactoryBytes(f);
    block[24 - 3] = char(0x30 | code);
    Connected(f, Hex(block), {}, [&](auto&, auto* m) {
        using M = std::remove_pointer_t<decltype(m)>;
        if constexpr (!std::is_same_v<M, CZun>) {
            int type = -1, aspect = -1, size = -1;
            m->GetConstrainType(type, aspect, size);
            QCOMPARE(QString("%1 %2 %3").arg(type).arg(aspect).arg(size), indices);
            if (!written)
                return;
            m->SetConstrainType(7, 7, 7, false); // no code: the code stays
            QCOMPARE(int(m->GetConfigByte(24)), 0x30 | code);
            m->SetConstrainType(0, 0, 0, false);
            m->SetConstrainType(static_cast<unsigned char>(type),
                                static_cast<unsigned char>(aspect),
                                static_cast<unsigned char>(size), false);
            QCOMPARE(int(m->GetConfigByte(24)), 0x30 | code);
            QCOMPARE(int(m->GetOutFitIndex()), 3);
            // The item in both the aspect and the size place: only the type's own counts.
            const auto item = static_cast<unsigned char>(type == 2 ? aspect : size);
            m->SetConstrainType(0, 0, 0, false);
            m->SetConstrainType(static_cast<unsigned char>(type), item, item, false);
            QCOMPARE(int(m->GetConfigByte(24)), 0x30 | code);
        }
    });
}

QTEST_APPLESS_MAIN(TestRoiModels)

#include "test_roi_models.moc"
