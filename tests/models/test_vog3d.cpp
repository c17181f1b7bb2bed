// VOG-3D model: settings to block bytes and back, presets, and the block on the wire.
#include "model_test.h"
#include "vog_settings.h"

#include <QtTest>

// Supplies the shared model test base with the tables for this model: settings as a list of twelve
// numbers, and the three block bytes they pack to. A setting is known by its place in the list, so
// With(kVog3dFactory, 3, 2) changes the protocol and nothing else. The rows cover packing, values
// too wide for their bits, reading, saving and loading, and the setter case follows the bytes from
// one change to the next. The columns belong to ModelTest<CVog3d>, so each row must keep their
// order.
class TestVog3d : public ModelTest<CVog3d> {
    Q_OBJECT

public:
    TestVog3d()
        : ModelTest(kVog3d) {}

private:
    void addRoundTripRows() override {
        QTest::newRow("factory") << kVog3dFactory << "00 00 00";
        QTest::newRow("frame packed") << With(kVog3dFactory, 0, 3) << "03 00 00";
        // The 3D mode is split over byte 0: its low two bits go to bits 0-1 and its upper two to
        // bits 6-7. Mode 4 is binary 0100, so only bit 6 is set, giving 40.
        QTest::newRow("anaglyph") << With(kVog3dFactory, 0, 4) << "40 00 00";
        QTest::newRow("3D mode 15") << With(kVog3dFactory, 0, 15) << "C3 00 00";
        QTest::newRow("flips 3 and 1") << With(With(kVog3dFactory, 1, 3), 2, 1) << "1C 00 00";
        QTest::newRow("protocol DVI") << With(kVog3dFactory, 3, 2) << "00 02 00";
        QTest::newRow("colour space YCbCr 10Bit") << With(kVog3dFactory, 6, 3) << "00 0C 00";
        QTest::newRow("colour range full") << With(kVog3dFactory, 7, 2) << "00 20 00";
        QTest::newRow("swap inputs") << With(kVog3dFactory, 4, 1) << "00 40 00";
        QTest::newRow("synchroniser off") << With(kVog3dFactory, 9, 1) << "00 80 00";
        QTest::newRow("input select 3D") << With(kVog3dFactory, 8, 3) << "00 00 03";
        QTest::newRow("toggle switch 8") << With(kVog3dFactory, 5, 1) << "00 00 04";
        QTest::newRow("analog Channel 7+8") << With(kVog3dFactory, 10, 3) << "00 00 30";
        QTest::newRow("HDMI audio 8 Channel") << With(kVog3dFactory, 11, 2) << "00 00 80";
    }

    void addWideValueRows() override {
        // A value too wide for its field loses its upper bits: 6 is binary 110, and the low two
        // bits leave 2. The synchroniser differs, as both 2 and -1 leave its bit clear.
        QTest::newRow("protocol 6 carries 2") << With(kVog3dFactory, 3, 6) << "00 02 00";
        QTest::newRow("synchroniser 2 packs as on") << With(kVog3dFactory, 9, 2) << "00 00 00";
        QTest::newRow("synchroniser -1 packs as on") << With(kVog3dFactory, 9, -1) << "00 00 00";
        QTest::newRow("swap 3 carries bit 0") << With(kVog3dFactory, 4, 3) << "00 40 00";
        QTest::newRow("swap 2 carries bit 0") << With(kVog3dFactory, 4, 2) << "00 00 00";
        QTest::newRow("3D mode 16 carries 0") << With(kVog3dFactory, 0, 16) << "00 00 00";
    }

    void addReadRows() override {
        QTest::newRow("every bit set") << Values{15, 3, 3, 3, 1, 1, 3, 3, 3, 1, 3, 3} << "FF FF FF";
        QTest::newRow("unused bit only") << kVog3dFactory << "00 00 08";
    }

    void addSaveRows() override {
        QTest::newRow("every key") << Values{4, 3, 1, 2, 1, 1, 3, 2, 3, 1, 2, 1};
    }

    // Toggle switch 8 has no getter: Read takes it from its block bit.
    void addLoadRows() override {
        QTest::newRow("empty group: factory") << QVariantMap() << kVog3dFactory << "00 00 00";
        // A value no setting holds is refused: the setting keeps what the model held.
        QTest::newRow("protocol 6 refused: 2 kept")
            << QVariantMap{{"_protocol", 6}} << With(kVog3dFactory, 3, 2) << "00 02 00";
        QTest::newRow("synchroniser 5 refused: off kept")
            << QVariantMap{{"_lrSynchronizer", 5}} << With(kVog3dFactory, 9, 1) << "00 80 00";
    }

    void addSaveLoadRows() override {
        QTest::newRow("factory") << kVog3dFactory << Values(12, 3);
        QTest::newRow("every field set")
            << Values{4, 3, 1, 2, 1, 1, 3, 2, 3, 1, 2, 1} << Values(12, 3);
    }

    Values outsideBlockSettings() const override { return Values(12, 3); }

    // The refusal rows in addLoadRows rely on protocol 2 and synchroniser 1 here, as those are the
    // values they expect to be kept.
    Values loadStart() const override { return {4, 3, 1, 2, 1, 1, 3, 2, 3, 1, 2, 1}; }

    FailedRead failedRead() const override {
        return {"40 80 00", With(With(kVog3dFactory, 0, 4), 9, 1), "FF FF FF",
                BlockReadFault(SimFaultKind::Silence)};
    }

    SetterCase<CVog3d> setterCase() const override {
        // The expected bytes build up, because each setter works on the block the one before it
        // left. Switching the synchroniser back on clears 80 and keeps 40 and 04.
        return {"00 00 00",
                {{[](CVog3d& m) { m.SetHdmi3dMode(CVog3d::k3dModeAnaglyph); }, "40 00 00"},
                 {[](CVog3d& m) { m.SetLRSynchronizer(CVog3d::kSynchronizerOff); }, "40 80 00"},
                 {[](CVog3d& m) { m.SetToggle8(CVog3d::kToggle8On); }, "40 80 04"},
                 {[](CVog3d& m) { m.SetLRSynchronizer(CVog3d::kSynchronizerOn); }, "40 00 04"}}};
    }
};

QTEST_APPLESS_MAIN(TestVog3d)

#include "test_vog3d.moc"
