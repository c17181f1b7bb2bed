// PYX-12G model: settings to block bytes and back, what never reaches the block, presets, the
// factory reset, and the block on the wire behind the FPGA-alive gate.
#include "cmd_engine.h"
#include "model_check.h"
#include "model_rig.h"
#include "module_ids.h"
#include "protocol_codes.h"
#include "pyx12g.h"
#include "sim_helpers.h"

#include <QtTest>

#include <functional>

namespace {

using M = CPyx12G;

// Every setting at its largest value.
void SetAllToMaximum(M& m) {
    m.setHdmiFreeze(true);
    m.setInCtrlColorRange(M::kInRangeFull);
    m.setOutCtrlEDIDOverride(M::OutCtrlEDIDOverride(31));
    m.setOutCtrlEDIDAudOverride(M::kEdidAudio8);
    m.SetEDIDSampStr(M::kEdidYCbCrNo);
    m.setOutCtrlColorRange(M::kOutRangeFull);
    m.setOutCtrlSampStr(M::kSamp444YCbCr);
    m.setOutCtrl4k2kCrop(M::kCropCrop);
    m.SetOutCtrlPsF(M::kPsFOn);
    m.setOutCtrlFreeRun(M::kFreeRunOn);
    m.setOutCtrlDAEnable(M::kDaOn);
    m.setOutCtrlSdiLevelB(M::kLevelB);
    m.setPair1Mute(true, false);
    m.setPair2Mute(true, false);
    m.setPair3Mute(true, false);
    m.setPair4Mute(true, true);
    m.setOutCtrlAudGroupSel(M::kChannels9To16);
    m.setCtrlBypassAudSampleRateConvert(true);
    m.setCtrlEnableAnlgAudio(true, true);
    m.SetOutputAnalogAudSrc(M::kAnalogCh78);
    m.SetFRC(M::kFrcInteger);
}

const QString kMaximumBlock = QStringLiteral("82 7F BA 13 00 00 F6 00 0B 00 02");
const QString kZeroBlock = QStringLiteral("00 00 00 00 00 00 00 00 00 00 00");

const QStringList kPresetKeys = {
    "_inCtrlColorRange",
    "_edidSampStr",
    "_outCtrlEDIDAudOverride",
    "_outCtrlEDIDOverride",
    "_outCtrlColorRange",
    "_outCtrlSampStr",
    "_outCtrl4k2kCrop",
    "_outCtrlPsF",
    "_outCtrlFreeRun",
    "_outCtrlDAEnable",
    "_outCtrlSdiLevelB",
    "_pair4Mute",
    "_pair3Mute",
    "_pair2Mute",
    "_pair1Mute",
    "_outCtrlAudGroupSel",
    "_ctrlBypassAudSampleRateConvert",
    "_outputAnalogAudioSrc",
    "_ctrlEnableAnlgAudio",
    "_ctrlAudDelay",
    "_frc",
};

} // namespace

class TestPyx12G : public QObject {
    Q_OBJECT

private slots:
    // The largest value of every setting, and the factory block; a read gives them back.
    void blockBothWays() {
        OfflineRig rig;
        M model(*rig.engine, 0, 0);
        QCOMPARE(Hex(Packed(model)), kZeroBlock);
        SetAllToMaximum(model);
        QCOMPARE(Hex(Packed(model)), kMaximumBlock);
    }

    // Values wider than their field keep their low bits; the stored value stays as given.
    void valuesCutToTheirField() {
        OfflineRig rig;
        M model(*rig.engine, 0, 0);
        model.setInCtrlColorRange(M::InCtrlColorRange(5));
        model.SetFRC(M::FrameRateConverter(6));
        QCOMPARE(Hex(Packed(model)), QString("01 00 00 00 00 00 00 00 00 00 02"));
        QCOMPARE(int(model.getInCtrlColorRange()), 5);
    }

    // The input scan and the audio delay never reach the block; the scan is left by the
    // factory reset and a preset, which has no key for it.
    void settingsOutsideTheBlock() {
        OfflineRig rig;
        M model(*rig.engine, 0, 0);
        model.SetInCtrlScan(M::kScanPsF);
        PresetFile file;
        {
            auto settings = file.open("PYX-12G");
            settings->setValue("_ctrlAudDelay", -56);
        }
        model.Load(*file.open("PYX-12G"));
        QCOMPARE(model.GetAudioDelay(), -56);
        QCOMPARE(model.GetInCtrlScan(), M::kScanPsF);
        QCOMPARE(Hex(Packed(model)), kZeroBlock);
        model.ClearToFactoryDefaults();
        QCOMPARE(model.GetInCtrlScan(), M::kScanPsF);
        QCOMPARE(model.GetAudioDelay(), 0);
    }

    // The factory reset clears the frame-rate converter like every other setting, HDMI freeze
    // among them.
    void factoryResetClearsEverySetting() {
        OfflineRig rig;
        M model(*rig.engine, 0, 0);
        SetAllToMaximum(model);
        model.ClearToFactoryDefaults();
        QCOMPARE(model.GetFRC(), M::kFrcOff);
        QCOMPARE(model.getHdmiFreeze(), false);
        QCOMPARE(Hex(Packed(model)), kZeroBlock);
    }

    // Save writes the 21 keys, and neither freeze nor scan; flags load as truth values.
    void presets() {
        OfflineRig rig;
        M model(*rig.engine, 0, 0);
        SetAllToMaximum(model);
        PresetFile file;
        {
            auto settings = file.open("PYX-12G");
            model.Save(*settings);
            QStringList saved = settings->childKeys();
            QStringList expected = kPresetKeys;
            saved.sort();
            expected.sort();
            QCOMPARE(saved, expected);
            QCOMPARE(settings->value("_pair1Mute").toInt(), 1);
            QCOMPARE(settings->value("_frc").toInt(), 2);
            settings->setValue("_pair2Mute", 7);
            settings->setValue("_ctrlEnableAnlgAudio", -1);
        }
        M loaded(*rig.engine, 0, 0);
        const M fresh(*rig.engine, 0, 0);
        loaded.setHdmiFreeze(true);
        loaded.Load(*file.open("PYX-12G"));
        // Flags of 7 and -1 are on: pair 2 muted (byte 6 bit 5), analog audio on (byte 8
        // bit 3).
        QCOMPARE(loaded.LastLoadKeys().refused, QStringList());
        QVERIFY(!fresh.getPair2Mute() && !fresh.getCtrlEnableAnlgAudio());
        QVERIFY(loaded.getPair2Mute());
        QVERIFY(loaded.getCtrlEnableAnlgAudio());
        QCOMPARE(loaded.getHdmiFreeze(), false);
        QCOMPARE(Hex(Packed(loaded)), QString("02 7F BA 13 00 00 F6 00 0B 00 02"));

        // An empty group gives the factory settings.
        PresetFile empty;
        loaded.Load(*empty.open("PYX-12G"));
        QCOMPARE(Hex(Packed(loaded)), kZeroBlock);
    }

    // A mute stored without its write goes out with the next one.
    void pairMutesShareOneWrite() {
        ModelSimRig<M> rig(kModulePyx12G, kZeroBlock);
        QCOMPARE(rig.connect(), 0);
        M* model = rig.model();
        QVERIFY(model);
        rig.sim.clearRecord();
        model->setPair1Mute(true, false);
        QCOMPARE(RequestCount(rig.sim, kWriteConfigDataCmd), 0);
        model->setPair4Mute(false, true);
        QCOMPARE(RequestCount(rig.sim, kWriteConfigDataCmd), 1);
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), QString("00 00 00 00 00 00 10 00 00 00 00"));
    }

    // A read-back unpacks the block; the input scan keeps its value.
    void readBack() {
        ModelSimRig<M> rig(kModulePyx12G, kMaximumBlock);
        QCOMPARE(rig.connect(), 0);
        M* model = rig.model();
        QVERIFY(model);
        model->SetInCtrlScan(M::kScanInterlaced);
        QCOMPARE(int(rig.engine->GetConfigData()), int(CCmdEngine::kSuccess));
        QCOMPARE(Hex(Packed(*model)), kMaximumBlock);
        QCOMPARE(model->GetInCtrlScan(), M::kScanInterlaced);
        QVERIFY(model->getPair3Mute());
        QCOMPARE(int(model->getOutCtrlEDIDOverride()), 31);
    }

    // The direct path writes the same eleven bytes to FPGA registers 4 to 14.
    void directPath() {
        ModelSimRig<M> rig(kModulePyx12G, kZeroBlock);
        QCOMPARE(rig.connect(), 0);
        M* model = rig.model();
        QVERIFY(model);
        SetAllToMaximum(*model);
        QVERIFY(model->SetFPGA());
        QCOMPARE(Hex(rig.sim.registers(kInterfaceSPIControl, 0, 4, 11)), kMaximumBlock);
    }
};

QTEST_GUILESS_MAIN(TestPyx12G)

#include "test_pyx12g.moc"
