// 3G embedder models (3G-QXA, 3G-QX, KV-3G-QX): settings to block bytes and back, the rate
// converters' bit pairs, presets, and the block on the wire.
#include "embedder3g_settings.h"
#include "model_test.h"

#include <QtTest>

namespace {

// A 13-byte block from its bytes 4, 5 and 6 (configuration addresses 7, 8, 9); the rest 0.
QString Block(const QString& b4, const QString& b5, const QString& b6 = "00") {
    // The three-argument arg replaces all placeholders in one pass. Four leading bytes, these
    // three and six trailing ones make the 13.
    return QString("00 00 00 00 %1 %2 %3 00 00 00 00 00 00").arg(b4, b5, b6);
}

} // namespace

class Test3gQxA : public ModelTest<C3gQxA> {
    Q_OBJECT

public:
    Test3gQxA()
        : ModelTest(k3gQxA) {}

private:
    void addRoundTripRows() override {
        // The columns are disembed group, embed group, pair 1/2, pair 3/4, level, stream B, HANC
        // pass. In byte 4 the groups take bits 7-6 and 5-4 and the pairs bits 1 and 0; in byte 5
        // the level takes bits 5-4, stream B bit 1 and HANC bit 0. Disembed 2 and embed 3 with
        // both pairs thus give 10 11 00 11, or B3.
        const Values& f = k3gQxAFactory;
        QTest::newRow("factory") << f << Block("03", "01");
        QTest::newRow("embed 4, disembed 3, both pairs")
            << With(With(f, 1, 3), 0, 2) << Block("B3", "01");
        QTest::newRow("pair 1/2 off") << With(f, 2, 0) << Block("02", "01");
        QTest::newRow("pair 3/4 off") << With(f, 3, 0) << Block("01", "01");
        QTest::newRow("+15dBu") << With(f, 4, 2) << Block("03", "21");
        QTest::newRow("stream B") << With(f, 5, 1) << Block("03", "03");
        QTest::newRow("HANC remove") << With(f, 6, 0) << Block("03", "00");
        QTest::newRow("every field at its top") << Values{3, 3, 1, 1, 3, 1, 1} << Block("F3", "33");
    }

    void addWideValueRows() override {
        // A value too wide for its field is cut to the field's bits and must not spill into its
        // neighbours: 5 is binary 101, whose low two bits leave 1, and a pair value of 2 leaves 0.
        QTest::newRow("level 5 carries 1") << With(k3gQxAFactory, 4, 5) << Block("03", "11");
        QTest::newRow("embed 6 carries 2") << With(k3gQxAFactory, 1, 6) << Block("23", "01");
        QTest::newRow("pair 1/2 2 carries 0") << With(k3gQxAFactory, 2, 2) << Block("02", "01");
    }

    // Bits the layout does not name, and bytes other than 4 and 5, are ignored.
    void addReadRows() override {
        // FF in both bytes gives each field its top value. The row below sets just 0C and CC, the
        // bits left over by F3 and 33, and expects zeros.
        QTest::newRow("every bit set")
            << Values{3, 3, 1, 1, 3, 1, 1} << "FF FF FF FF FF FF FF FF FF FF FF FF FF";
        QTest::newRow("unused bits only")
            << Values{0, 0, 0, 0, 0, 0, 0} << "FF FF FF FF 0C CC FF FF FF FF FF FF FF";
    }

    void addSaveRows() override { QTest::newRow("every key") << Values{1, 2, 0, 1, 3, 1, 0}; }

    void addLoadRows() override {
        // A missing key falls back to the factory value, not to what the model held. This shows
        // because loadStart differs from the factory in each field.
        QTest::newRow("empty group: factory")
            << QVariantMap() << k3gQxAFactory << Block("03", "01");
        // A value no setting holds is refused: the setting keeps what the model held.
        QTest::newRow("level 5 refused: 3 kept")
            << QVariantMap{{"_audLevel", 5}} << With(k3gQxAFactory, 4, 3) << Block("03", "31");
        // Embed 2 goes to bits 5-4 of byte 4, which turns the factory 03 into 23.
        QTest::newRow("one key, others factory")
            << QVariantMap{{"_embChannels", 2}} << With(k3gQxAFactory, 1, 2) << Block("23", "01");
    }

    void addSaveLoadRows() override {
        QTest::newRow("round trip") << Values{1, 2, 0, 1, 3, 1, 0} << k3gQxAFactory;
    }

    Values outsideBlockSettings() const override { return {3, 3, 1, 1, 3, 1, 1}; }
    // The level of 3 is what the refused-level row expects to survive, so changing it here means
    // changing that row too.
    Values loadStart() const override { return {3, 3, 0, 0, 3, 1, 0}; }

    FailedRead failedRead() const override {
        // The values are the first block decoded: B3 and 21 give groups 2 and 3, both pairs on,
        // level 2, stream A, HANC pass. The zero block would decode differently in six of the
        // seven fields, so the two cannot be confused.
        return {Block("B3", "21"), Values{2, 3, 1, 1, 2, 0, 1}, Block("00", "00"),
                BlockReadFault(SimFaultKind::Status, 0x01)};
    }

    // A setter without send writes nothing: its value goes out with the next write.
    SetterCase<C3gQxA> setterCase() const override {
        // The steps build on one another, and each block holds the earlier changes as well: 33
        // stays when the level is set to 3.
        return {Block("03", "01"),
                {{[](C3gQxA& m) { m.SetEmbChannels(C3gQxA::kGroup4, true); }, Block("33", "01")},
                 {[](C3gQxA& m) { m.SetAudLevel(C3gQxA::kLevel12dBu, true); }, Block("33", "31")},
                 {[](C3gQxA& m) {
                      // Stream B is set without sending and then goes out with the disembed
                      // change: byte 5 turns from 31 to 33 in the same write that makes byte 4 73.
                      m.SetLinkAB(C3gQxA::kStreamB, false);
                      m.SetDisEmbChannels(C3gQxA::kGroup2, true);
                  },
                  Block("73", "33")}}};
    }
};

// The 3G-QX and KV-3G-QX share block, keys and rows.
template <class M>
class TestAes3g : public ModelTest<M> {
public:
    // Moc does not accept Q_OBJECT in a class template, so this class just overrides hooks. The
    // base needs its template argument spelled out because it depends on M.
    explicit TestAes3g(const ModelFacts<M>& facts)
        : ModelTest<M>(facts) {}

private:
    static Values Src(int p12, int p34, int p56, int p78) {
        Values v = kAes3gFactory;
        // Columns 8 to 11 hold the converter modes: 0 auto, 1 on, 2 off. The other columns keep
        // their factory values.
        v[8] = p12;
        v[9] = p34;
        v[10] = p56;
        v[11] = p78;
        return v;
    }

    void addRoundTripRows() override {
        const Values& f = kAes3gFactory;
        QTest::newRow("factory") << f << Block("0F", "01", "FF");
        // Each converter has an off bit in the low half of byte 6 and an auto bit four places
        // higher. Auto sets both, off just the low one and on neither, so switching 1/2 to on
        // clears bits 0 and 4: FF becomes EE.
        QTest::newRow("SRC 1/2 on, others auto") << Src(1, 0, 0, 0) << Block("0F", "01", "EE");
        QTest::newRow("SRC 7/8 off, others on") << Src(1, 1, 1, 2) << Block("0F", "01", "08");
        QTest::newRow("SRC 1/2 off, others on") << Src(2, 1, 1, 1) << Block("0F", "01", "01");
        QTest::newRow("every SRC on") << Src(1, 1, 1, 1) << Block("0F", "01", "00");
        QTest::newRow("embed groups 3/4") << With(f, 1, 2) << Block("2F", "01", "FF");
        QTest::newRow("disembed groups 3/4") << With(f, 0, 2) << Block("8F", "01", "FF");
        // The pair columns run backwards, from 7/8 in column 2 to 1/2 in column 5, while the bits
        // run from 1/2 in bit 0 to 7/8 in bit 3. Column 3 is therefore bit 2, and 0F becomes 0B.
        QTest::newRow("pair 5/6 off") << With(f, 3, 0) << Block("0B", "01", "FF");
        QTest::newRow("pair 7/8 off") << With(f, 2, 0) << Block("07", "01", "FF");
        QTest::newRow("stream B, HANC remove")
            << With(With(f, 6, 1), 7, 0) << Block("0F", "02", "FF");
    }

    void addWideValueRows() override {
        // Converter modes are not masked like the groups: a mode that is neither auto nor off
        // leaves both bits clear. For 7/8 that clears bits 3 and 7, giving 77.
        QTest::newRow("SRC 7 written as on") << Src(7, 0, 0, 0) << Block("0F", "01", "EE");
        QTest::newRow("SRC -1 written as on") << Src(0, 0, 0, -1) << Block("0F", "01", "77");
        QTest::newRow("disembed 5 carries 1")
            << With(kAes3gFactory, 0, 5) << Block("4F", "01", "FF");
    }

    // The auto bit wins over the off bit; unnamed bits are ignored.
    void addReadRows() override {
        QTest::newRow("auto bit 1/2 alone") << Src(0, 1, 1, 1) << Block("0F", "01", "10");
        QTest::newRow("auto and off 1/2") << Src(0, 1, 1, 1) << Block("0F", "01", "11");
        QTest::newRow("off 1/2") << Src(2, 1, 1, 1) << Block("0F", "01", "01");
        QTest::newRow("unused bits only")
            << With(With(kAes3gFactory, 6, 0), 7, 0) << "FF FF FF FF 0F FC FF FF FF FF FF FF FF";
    }

    void addSaveRows() override {
        QTest::newRow("every key") << Values{1, 2, 0, 1, 0, 1, 1, 0, 1, 2, 0, 1};
    }

    void addLoadRows() override {
        QTest::newRow("empty group: factory")
            << QVariantMap() << kAes3gFactory << Block("0F", "01", "FF");
        // Off for 5/6 keeps bit 2 and clears bit 6, so FF becomes BF; pair 1/2 off clears bit 0 of
        // 0F.
        QTest::newRow("some keys, others factory")
            << QVariantMap{{"_srcCh56", 2}, {"_ch12Embed", 0}} << With(Src(0, 0, 2, 0), 5, 0)
            << Block("0E", "01", "BF");
        // The 2 kept for converter 3/4 comes from loadStart; the converters without a key return
        // to auto.
        QTest::newRow("SRC 9 refused: off kept")
            << QVariantMap{{"_srcCh34", 9}} << Src(0, 2, 0, 0) << Block("0F", "01", "DF");
    }

    void addSaveLoadRows() override {
        QTest::newRow("round trip") << Values{1, 2, 0, 1, 0, 1, 1, 0, 1, 2, 0, 1} << kAes3gFactory;
    }

    Values outsideBlockSettings() const override { return {3, 3, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2}; }
    Values loadStart() const override { return {3, 3, 0, 0, 0, 0, 1, 0, 2, 2, 1, 1}; }

    FailedRead failedRead() const override {
        return {Block("2F", "03", "EE"), Values{0, 2, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0},
                Block("00", "00", "00"), BlockReadFault(SimFaultKind::Status, 0x01)};
    }

    SetterCase<M> setterCase() const override {
        return {Block("0F", "01", "FF"),
                {{[](M& m) { m.SetSrcCh56(M::kSrcOff, true); }, Block("0F", "01", "BF")},
                 {[](M& m) {
                      // The unsent pair 7/8 change travels with the embed group: 0F loses bit 3
                      // and gains 20, giving 27, while BF remains from the first step.
                      m.SetCh78Embed(M::kEmbedOff, false);
                      m.SetEmbChannels(M::kGroup3, true);
                  },
                  Block("27", "01", "BF")}}};
    }
};

int main(int argc, char* argv[]) {
    Test3gQxA qxa;
    TestAes3g<C3gQx> qx(k3gQx);
    TestAes3g<CKv3gQx> kv(kKv3gQx);
    // Three test objects share one program, so it has its own main. The failures are added up, and
    // a failing object does not stop the next from running.
    int failed = QTest::qExec(&qxa, argc, argv);
    failed += QTest::qExec(&qx, argc, argv);
    failed += QTest::qExec(&kv, argc, argv);
    return failed;
}

#include "test_embedder3g.moc"
