// Values no control can show, in the window against the simulated converter with the shipped
// catalogue: a preset value no setting can hold never reaches the converter and the status line
// names its key; a block the converter holds with a value no combo item stands for shows that
// value as unknown.
#include "panel_rig.h"
#include "qyr_combo_box.h"

#include <QFile>
#include <QTemporaryDir>

using namespace panel_rig;

namespace {

// The two converters; an idle VOG-3D allows control (register 11 bit 1).
const PanelUnderTest kVog{kModuleVog3G, "VOG-3G", 4, Regs({})};
const PanelUnderTest kVog3d{kModuleVog3D, "VOG-3D", 3, Regs({{11, 0x02}})};

const PanelUnderTest& Converter(int type) {
    return type == kModuleVog3D ? kVog3d : kVog;
}

// A VOG-3G preset every key of which the model takes, each value 1.
const QByteArray kWholePreset = "[VOG-3G]\n_inputVideoFormat=1\n_inputVideoBitDepth=1\n"
                                "_inputVideoColor=1\n_inputVideoColorRange=1\n_input3G_BMode=1\n"
                                "_inputForceSingleLink=1\n_outputVideoFormat=1\n"
                                "_outputVideoBitDepth=1\n_outputVideoColorRange=1\n"
                                "_outputVideoMode=1\n_output2xHDChannel=1\n"
                                "_output2KCenterCutIsOn=1\n_outputHDMIAudioChannels=1\n"
                                "_outputAnalogAudio=1\n";

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestUnknownValues : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mHome;
    QTemporaryDir mConfig;
    QTemporaryDir mFiles;

private slots:
    void initTestCase() { QVERIFY(mFiles.isValid() && UsePrivateHome(mHome, mConfig)); }
    void init() { ClearUserSettings(); }

    // A VOG-3G holding 30 06 80 28 (input 12 bit, 3G-B 2xHD, force single link, output range
    // full, centre cut off, analog pair 5+6) opens a preset.
    void presetValuesOutOfRange_data() {
        QTest::addColumn<QByteArray>("preset");
        QTest::addColumn<QString>("block"); // what the converter holds then; "" for no write
        QTest::addColumn<QString>("status");
        const QByteArray keys[] = {
            "_inputVideoFormat",        "_inputVideoBitDepth",  "_inputVideoColor",
            "_inputVideoColorRange",    "_input3G_BMode",       "_inputForceSingleLink",
            "_outputVideoFormat",       "_outputVideoBitDepth", "_outputVideoColorRange",
            "_outputVideoMode",         "_output2xHDChannel",   "_output2KCenterCutIsOn",
            "_outputHDMIAudioChannels", "_outputAnalogAudio"};
        const auto everyKey = [&keys](const QByteArray& value) {
            QByteArray file = "[VOG-3G]\n";
            for (const QByteArray& key : keys)
                file += key + "=" + value + "\n";
            return file;
        };
        // Every key refused, none of them a number: the preset is not loaded, nothing is
        // written, and the converter keeps every setting it had.
        const QString noNumber = "Preset not loaded, no key could be used: 14 keys not a whole "
                                 "number (_inputVideoFormat, _inputVideoBitDepth, "
                                 "_inputVideoColor, _inputVideoColorRange and 10 more)";
        QTest::newRow("abc everywhere") << everyKey("abc") << "" << noNumber;
        QTest::newRow("1.5 everywhere") << everyKey("1.5") << "" << noNumber;
        // A word in the switch, the file's only key: no number, not a value out of range.
        QTest::newRow("abc in the centre cut switch alone")
            << QByteArray("[VOG-3G]\n_output2KCenterCutIsOn=abc\n") << ""
            << "Preset not loaded, no key could be used: 1 key not a whole number "
               "(_output2KCenterCutIsOn), 13 missing (_inputVideoFormat, _inputVideoBitDepth, "
               "_inputVideoColor, _inputVideoColorRange and 9 more)";
        // Every key refused but the centre cut switch, which any number but 0 turns on (byte 3
        // bit 5 clear); the converter keeps every other setting it had.
        const QString allButTheSwitchRefused =
            "Preset: 13 keys out of range (_inputVideoFormat, _inputVideoBitDepth, "
            "_inputVideoColor, _inputVideoColorRange and 9 more)";
        QTest::newRow("-1 everywhere") << everyKey("-1") << "30068008" << allButTheSwitchRefused;
        QTest::newRow("99999999999 everywhere")
            << everyKey("99999999999") << "30068008" << allButTheSwitchRefused;
        // Four refused, each keeping its value; the rest written, the centre cut switch on.
        QTest::newRow("mixed")
            << QByteArray("[VOG-3G]\n_inputVideoFormat=1\n_inputVideoBitDepth=3\n"
                          "_inputVideoColor=2\n_inputVideoColorRange=1\n_input3G_BMode=-1\n"
                          "_inputForceSingleLink=0\n_outputVideoFormat=99999999999\n"
                          "_outputVideoBitDepth=1\n_outputVideoColorRange=abc\n"
                          "_outputVideoMode=2\n_output2xHDChannel=1\n"
                          "_output2KCenterCutIsOn=2\n_outputHDMIAudioChannels=1\n"
                          "_outputAnalogAudio=4\n")
            << "79029219"
            << "Preset: 3 keys out of range (_input3G_BMode, _outputVideoFormat, "
               "_outputAnalogAudio), 1 key not a whole number (_outputVideoColorRange)";
        // Cut in its fifth line: the keys after it take their factory values.
        QTest::newRow("truncated")
            << QByteArray("[VOG-3G]\n_inputVideoFormat=2\n_inputVideoBitDepth=2\n"
                          "_inputVideoColor=1\n_inputVideoColorR")
            << "26000000"
            << "Preset: 11 missing (_inputVideoColorRange, _input3G_BMode, "
               "_inputForceSingleLink, _outputVideoFormat and 7 more)";
        QTest::newRow("one refused, one missing")
            << QByteArray("[VOG-3G]\n_inputVideoFormat=3\n_inputVideoBitDepth=2\n"
                          "_inputVideoColor=1\n_inputVideoColorRange=0\n_input3G_BMode=1\n"
                          "_inputForceSingleLink=0\n_outputVideoFormat=1\n"
                          "_outputVideoBitDepth=1\n_outputVideoColorRange=1\n"
                          "_outputVideoMode=1\n_output2xHDChannel=0\n"
                          "_output2KCenterCutIsOn=1\n_outputHDMIAudioChannels=-2\n")
            << "27015500"
            << "Preset: 1 key out of range (_outputHDMIAudioChannels), 1 missing "
               "(_outputAnalogAudio)";
    }
    void presetValuesOutOfRange() {
        QFETCH(QByteArray, preset);
        QFETCH(QString, block);
        QFETCH(QString, status);
        Rig rig(kVog);
        rig.sim.setConfigBlock(0, 0, Bytes("30068028"));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const QString path = mFiles.filePath(QTest::currentDataTag());
        QVERIFY(WriteFile(path, preset));
        rig.sim.clearRecord();
        QVERIFY(w.Presets().OpenPreset(path));
        Refresh(w);
        // What the converter was sent and holds: nothing but values its fields hold.
        if (block.isEmpty()) {
            QCOMPARE(RequestCount(rig.sim, kWriteBlock), 0);
            QCOMPARE(rig.sim.configBlock(0, 0), Bytes("30068028"));
        } else {
            QCOMPARE(rig.LastDataPacket(), Bytes(block));
            QCOMPARE(rig.sim.configBlock(0, 0), Bytes(block));
        }
        QCOMPARE(rig.Status(), status);

        // A later load that takes every key takes the text away: it no longer holds. A text
        // said since stays.
        const QString clean = mFiles.filePath(QString("%1, clean").arg(QTest::currentDataTag()));
        QVERIFY(WriteFile(clean, kWholePreset));
        for (const QString& meanwhile : {QString(), QString("Looking for devices")}) {
            QVERIFY(w.Presets().OpenPreset(path));
            Refresh(w);
            QCOMPARE(rig.Status(), status);
            if (!meanwhile.isEmpty()) {
                w.PostAppStatusMessage(meanwhile);
            }
            rig.sim.clearRecord();
            QVERIFY(w.Presets().OpenPreset(clean));
            Refresh(w);
            QCOMPARE(RequestCount(rig.sim, kWriteBlock), 1);
            QCOMPARE(rig.Status(), meanwhile);
        }
    }

    // A converter whose block is all ones holds values some combos have no item for: each
    // shows it as unknown. Choosing a real item writes it and the unknown item goes.
    void unknownValueShown_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("written");
        // VOG-3G: 2-bit fields of three items read 3. Bits no field holds go out as 0.
        QTest::newRow("VOG-3G 3G-B mode") << int(kModuleVog3G) << "mInput3gbModeComboBox"
                                          << "Unknown (0x03)" << 1 << "7f05ff3f";
        QTest::newRow("VOG-3G output range") << int(kModuleVog3G) << "mOutputColorRangeComboBox"
                                             << "Unknown (0x03)" << 0 << "7f073f3f";
        QTest::newRow("VOG-3G HDMI/DVI") << int(kModuleVog3G) << "mOutputProtocolComboBox"
                                         << "Unknown (0x03)" << 1 << "7f07fd3f";
        QTest::newRow("VOG-3G HDMI audio") << int(kModuleVog3G) << "mOutputHdmiAudioComboBox"
                                           << "Unknown (0x03)" << 2 << "7f07ff3e";
        // VOG-3D: the 3D mode's four bits read 15; 2-bit fields of three items read 3.
        QTest::newRow("VOG-3D 3D mode") << int(kModuleVog3D) << "mVideo3dModeComboBox"
                                        << "Unknown (0x0F)" << 1 << "3dfff7";
        QTest::newRow("VOG-3D protocol") << int(kModuleVog3D) << "mVideoHdmiProtocolComboBox"
                                         << "Unknown (0x03)" << 2 << "fffef7";
        QTest::newRow("VOG-3D RGB range") << int(kModuleVog3D) << "mVideoHdmiColorRangeComboBox"
                                          << "Unknown (0x03)" << 1 << "ffdff7";
        QTest::newRow("VOG-3D HDMI audio") << int(kModuleVog3D) << "mAudioHdmiSelectComboBox"
                                           << "Unknown (0x03)" << 0 << "ffff37";
    }
    void unknownValueShown() {
        QFETCH(int, type);
        QFETCH(QString, combo);
        QFETCH(QString, shown);
        QFETCH(int, chosen);
        QFETCH(QString, written);
        const PanelUnderTest& converter = Converter(type);
        Rig rig(converter);
        rig.sim.setConfigBlock(0, 0, QByteArray(converter.blockLength, '\xFF'));
        QVERIFY(rig.Start());
        auto* box = rig.Find<QYRComboBox>(combo);
        QVERIFY(box != nullptr);
        const int items = box->count() - 1;
        QCOMPARE(box->currentText(), shown);
        QCOMPARE(box->UnknownIndex(), items);
        QCOMPARE(box->currentIndex(), items);
        // Shown, not offered.
        const auto* model = box->model();
        QVERIFY(!(model->flags(model->index(items, 0)) & Qt::ItemIsEnabled));

        // Another refresh keeps one unknown item.
        Refresh(*rig.window);
        QCOMPARE(box->count(), items + 1);
        QCOMPARE(box->currentText(), shown);

        rig.sim.clearRecord();
        Choose(box, chosen);
        QCOMPARE(rig.sim.configBlock(0, 0), Bytes(written));
        QCOMPARE(box->count(), items);
        QCOMPARE(box->currentIndex(), chosen);
        QCOMPARE(box->UnknownIndex(), -1);

        // The converter holding the unknown value again shows it again.
        rig.sim.setConfigBlock(0, 0, QByteArray(converter.blockLength, '\xFF'));
        Refresh(*rig.window);
        QCOMPARE(box->currentText(), shown);
        QCOMPARE(box->count(), items + 1);
    }
};

int main(int argc, char* argv[]) {
    return RunPanelTest<TestUnknownValues>(argc, argv);
}

#include "test_unknown_values.moc"
