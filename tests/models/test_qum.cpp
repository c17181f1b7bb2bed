// QUM and DOVRIN model: one set of rows run on both classes (they pack, read, write and save
// alike); the value tables of the panel's menus.
#include "model_test.h"
#include "qum_settings.h"

#include <QtTest>

// Lets a const MenuMap* travel in a QVariant, which the addColumn and QFETCH calls of TestQumMenus
// rely on; the macro has to stand at global scope, before their first use.
Q_DECLARE_METATYPE(const MenuMap*)

namespace {

// Every field at the top of its bits.
const Values kQumTop = {7, 1, 3, 7, 7, 7, 3, 3, 3, 7, 3, 3, 15};

} // namespace

// Supplies rows and cases; the overrides hand them to ModelTest<Model>, so both classes have to
// meet the same bytes. Qt's moc does not accept class templates, so neither Q_OBJECT nor a slot
// can be declared here.
template <class Model>
class QumModelTest : public ModelTest<Model> {
public:
    explicit QumModelTest(const ModelFacts<Model>& facts)
        : ModelTest<Model>(facts) {}

private:
    // The rows between the first and the last change one field of the factory settings, so the
    // byte that moves shows where the field sits. Counting bytes from 0, factory byte 2 is 0x11:
    // up-conversion 2 in bits 5-3 and down-conversion 1 in bits 2-0, so up 4 gives 4 << 3 | 1 =
    // 0x21. Byte 3 is 0xA3: aspect 5 in bits 7-5 and genlock 3 in bits 1-0, with loss of input in
    // bits 4-3.
    void addRoundTripRows() override {
        const Values f = kQumFactory;
        QTest::newRow("factory") << f << "03 00 11 A3 00 00";
        QTest::newRow("format SD") << With(f, kQumFormat, 0) << "00 00 11 A3 00 00";
        QTest::newRow("pulldown") << With(f, kQumPulldown, 1) << "0B 00 11 A3 00 00";
        QTest::newRow("genlock reference") << With(f, kQumGenlock, 0) << "03 00 11 A0 00 00";
        QTest::newRow("up wide zoom") << With(f, kQumUp, 4) << "03 00 21 A3 00 00";
        QTest::newRow("down auto AFD") << With(f, kQumDown, 4) << "03 00 14 A3 00 00";
        QTest::newRow("aspect letterbox") << With(f, kQumAspect, 0) << "03 00 11 03 00 00";
        QTest::newRow("protocol DVI") << With(f, kQumProtocol, 2) << "03 02 11 A3 00 00";
        QTest::newRow("space YCbCr") << With(f, kQumSpace, 3) << "03 0C 11 A3 00 00";
        QTest::newRow("range full") << With(f, kQumRange, 2) << "03 20 11 A3 00 00";
        QTest::newRow("analog Ch 11+12") << With(f, kQumAnalog, 5) << "03 00 11 A3 05 00";
        QTest::newRow("HDMI 8 channel") << With(f, kQumHdmiAudio, 2) << "03 00 11 A3 10 00";
        QTest::newRow("loss mute") << With(f, kQumLoss, 2) << "03 00 11 B3 00 00";
        QTest::newRow("delay 9") << With(f, kQumDelay, 9) << "03 00 11 A3 00 09";
        // Six 0xFF bytes read and written back: the reserved bits cleared.
        QTest::newRow("every field at its top") << kQumTop << "0F 3F 3F FB 1F 0F";
    }

    // A value too wide for its field is cut to the field's low bits and leaves its neighbours
    // alone: genlock 7 & 3 = 3, delay 20 & 15 = 4, delay -1 & 15 = 15, format 9 & 7 = 1.
    void addWideValueRows() override {
        const Values f = kQumFactory;
        QTest::newRow("genlock 7 carries 3") << With(f, kQumGenlock, 7) << "03 00 11 A3 00 00";
        QTest::newRow("delay 20 carries 4") << With(f, kQumDelay, 20) << "03 00 11 A3 00 04";
        QTest::newRow("delay -1 carries 15") << With(f, kQumDelay, -1) << "03 00 11 A3 00 0F";
        QTest::newRow("format 9 carries 1") << With(f, kQumFormat, 9) << "01 00 11 A3 00 00";
        // Nothing is cut here, as 6 fits the three bits: 6 << 5 = 0xC0, and genlock 3 makes it
        // 0xC3, although the aspect menu has no item for 6.
        QTest::newRow("aspect 6 kept") << With(f, kQumAspect, 6) << "03 00 11 C3 00 00";
    }

    // Reserved bits are ignored.
    void addReadRows() override {
        QTest::newRow("six 0xFF") << kQumTop << "FF FF FF FF FF FF";
        QTest::newRow("reserved bits only") << Values(13, 0) << "F0 C0 C0 04 E0 F0";
    }

    void addSaveRows() override {
        QTest::newRow("every key") << Values{7, 1, 0, 4, 3, 2, 2, 3, 1, 6, 2, 1, 12};
        QTest::newRow("genlock 7, delay 20")
            << With(With(kQumFactory, kQumGenlock, 7), kQumDelay, 20);
        // 200 - 256 = -56, the same eight bits read as a signed byte.
        QTest::newRow("delay 200 kept as -56") << With(kQumFactory, kQumDelay, -56);
    }

    // A row holds the stored group, the values expected after loading and the bytes they pack to.
    // A missing key gives the factory value, while a refused one leaves what loadStart() supplied;
    // hence the refused rows expect delay 9, genlock 0 and format 0.
    void addLoadRows() override {
        const Values f = kQumFactory;
        QTest::newRow("empty group: factory") << QVariantMap() << f << "03 00 11 A3 00 00";
        QTest::newRow("pulldown \"true\"") << QVariantMap{{"_add32Pulldown", "true"}}
                                           << With(f, kQumPulldown, 1) << "0B 00 11 A3 00 00";
        // A truth value: any number but 0 is on.
        QTest::newRow("pulldown 2: on") << QVariantMap{{"_add32Pulldown", 2}}
                                        << With(f, kQumPulldown, 1) << "0B 00 11 A3 00 00";
        // The start values have pulldown on, so byte 0x03 shows that the text was accepted: a
        // refusal would have left 0x0B.
        QTest::newRow("pulldown \"false\"")
            << QVariantMap{{"_add32Pulldown", "false"}} << f << "03 00 11 A3 00 00";
        QTest::newRow("delay 200 refused: 9 kept") << QVariantMap{{"_outputAudioDelay", 200}}
                                                   << With(f, kQumDelay, 9) << "03 00 11 A3 00 09";
        // Cut to a byte, 300 would become 44; it has to be refused as 200 is, not wrapped.
        QTest::newRow("delay 300 refused: 9 kept") << QVariantMap{{"_outputAudioDelay", 300}}
                                                   << With(f, kQumDelay, 9) << "03 00 11 A3 00 09";
        QTest::newRow("genlock 7 refused: 0 kept")
            << QVariantMap{{"_genlockMode", 7}} << With(f, kQumGenlock, 0) << "03 00 11 A0 00 00";
        QTest::newRow("format not a number refused: 0 kept")
            << QVariantMap{{"_vidOutFormat", "x"}} << With(f, kQumFormat, 0) << "00 00 11 A3 00 00";
    }

    void addSaveLoadRows() override {
        QTest::newRow("values outside the menus")
            << Values{7, 1, 0, 6, 5, 7, 3, 2, 3, 7, 3, 3, 13} << kQumFactory;
    }

    Values outsideBlockSettings() const override { return kQumTop; }

    // Loading starts from the factory settings, whatever the model held.
    Values loadStart() const override { return Values{0, 1, 0, 4, 3, 2, 2, 3, 1, 6, 2, 1, 9}; }

    // The first bytes and the values describe the same settings: 0B is format 3 with pulldown, 01
    // protocol 1, 05 analog pair 5 and 07 delay 7. The second set of bytes differs from the first
    // in each of the six places, so a byte taken from it can be told apart.
    FailedRead failedRead() const override {
        return {"0B 01 11 A3 05 07",
                With(With(With(With(kQumFactory, kQumPulldown, 1), kQumProtocol, 1), kQumAnalog, 5),
                     kQumDelay, 7),
                "0F 3F 3F FB 1F 0F", BlockReadFault(SimFaultKind::Status, 0x01)};
    }

    // The steps build on each other, so their order matters: the genlock change turns A3 into A0,
    // and the later steps still expect that 0 in the low bits. Delay 20 again packs as 4.
    SetterCase<Model> setterCase() const override {
        return {"03 00 11 A3 00 00",
                {{[](Model& m) { m.SetGenlockMode(CQumBlock::kGenlockReference); },
                  "03 00 11 A0 00 00"},
                 {[](Model& m) { m.SetOutputAudioDelay(20); }, "03 00 11 A0 00 04"},
                 {[](Model& m) { m.SetVideoOutputAdd3_2Pulldown(true); }, "0B 00 11 A0 00 04"},
                 {[](Model& m) { m.SetAspectConvertMode(CQumBlock::kAspectLetterbox); },
                  "0B 00 11 00 00 04"}}};
    }
};

// The menus' value tables, both ways.
class TestQumMenus : public QObject {
    Q_OBJECT
private slots:
    // An entry's position in indexOfValue is the stored value and the entry is its place in the
    // menu: for the output format, value 0 is at index 2 and value 7 at index 1. The two fallbacks
    // name the same item, here index 4 and value 3.
    void menus_data() {
        QTest::addColumn<const MenuMap*>("menu");
        QTest::addColumn<QVector<int>>("indexOfValue"); // for the values 0, 1, 2 ...
        QTest::addColumn<int>("otherValueIndex");       // for a value past the list, and -1
        QTest::addColumn<int>("otherIndexValue");       // for an index past the menu, and -1
        using B = CQumBlock;
        QTest::newRow("output format")
            << &B::kVidOutFormatMenu << QVector<int>{2, 0, 3, 4, 5, 6, 7, 1} << 4 << 3;
        QTest::newRow("genlock") << &B::kGenlockMenu << QVector<int>{2, 1, 3, 0} << 0 << 3;
        QTest::newRow("up-conversion")
            << &B::kUpconvertMenu << QVector<int>{2, 0, 1, 3, 4} << 1 << 2;
        QTest::newRow("down-conversion")
            << &B::kDownconvertMenu << QVector<int>{4, 0, 1, 2, 3} << 0 << 1;
        QTest::newRow("aspect conversion")
            << &B::kAspectConvertMenu << QVector<int>{1, 2, 3, 4, 5, 0} << 0 << 5;
        QTest::newRow("loss of input") << &B::kLossOfInputMenu << QVector<int>{0, 1, 2} << 0 << 0;
        QTest::newRow("HDMI protocol") << &B::kHdmiProtocolMenu << QVector<int>{0, 1, 2} << 0 << 0;
        QTest::newRow("colour space")
            << &B::kHdmiColorSpaceMenu << QVector<int>{0, 1, 2, 3} << 0 << 0;
        QTest::newRow("colour range") << &B::kHdmiColorRangeMenu << QVector<int>{0, 1, 2} << 0 << 0;
        QTest::newRow("analog pair")
            << &B::kAnalogAudioOutMenu << QVector<int>{0, 1, 2, 3, 4, 5, 6, 7} << 0 << 0;
        QTest::newRow("HDMI audio") << &B::kHdmiAudioOutMenu << QVector<int>{0, 1, 2} << 0 << 0;
    }
    void menus() {
        QFETCH(const MenuMap*, menu);
        QFETCH(QVector<int>, indexOfValue);
        QFETCH(int, otherValueIndex);
        QFETCH(int, otherIndexValue);
        // A mismatch ends the test here; the checks after the loop need both sizes equal to step
        // exactly one past the end.
        QCOMPARE(int(menu->count), indexOfValue.size());
        for (int value = 0; value < indexOfValue.size(); ++value) {
            const int index = indexOfValue[value];
            QCOMPARE(menu->IndexOf(value), index);
            QCOMPARE(menu->ValueAt(index), value); // the exact inverse
        }
        QCOMPARE(menu->IndexOf(indexOfValue.size()), otherValueIndex);
        QCOMPARE(menu->IndexOf(-1), otherValueIndex);
        QCOMPARE(menu->ValueAt(int(menu->count)), otherIndexValue);
        QCOMPARE(menu->ValueAt(-1), otherIndexValue);
    }

    // Values the block's fields can hold but no item names show the factory item.
    void unnamedValues_data() {
        QTest::addColumn<const MenuMap*>("menu");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("index");
        using B = CQumBlock;
        QTest::newRow("aspect 6 shows Off") << &B::kAspectConvertMenu << 6 << 0;
        QTest::newRow("up 5 shows 14x9 Pillar") << &B::kUpconvertMenu << 5 << 1;
        QTest::newRow("up 7 shows 14x9 Pillar") << &B::kUpconvertMenu << 7 << 1;
        QTest::newRow("format 8 shows 1080i") << &B::kVidOutFormatMenu << 8 << 4;
        // Unlike the rows above, 0 does have an item: this menu lists values 1 to 4 first, so 0
        // comes at index 4, while an unknown value would give index 0.
        QTest::newRow("down 0 shows the last item") << &B::kDownconvertMenu << 0 << 4;
    }
    void unnamedValues() {
        QFETCH(const MenuMap*, menu);
        QFETCH(int, value);
        QTEST(menu->IndexOf(value), "index");
    }
};

// qExec returns the number of failed tests, so the sum is 0, the exit code for success, when all
// three objects pass. Each run gets the same command line.
int main(int argc, char* argv[]) {
    QumModelTest<CQUM> qum(kQum);
    QumModelTest<CDovrin> dovrin(kDovrin);
    TestQumMenus menus;
    int failed = QTest::qExec(&qum, argc, argv);
    failed += QTest::qExec(&dovrin, argc, argv);
    failed += QTest::qExec(&menus, argc, argv);
    return failed;
}

#include "test_qum.moc"
