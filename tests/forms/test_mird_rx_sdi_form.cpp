// Tests of the ZUDERA-R panel form: page, tabs, every combo box's items, the settings of its
// mute switch, packet size and fields, the Debug tab's texts, and the overlay over the picture
// with its stacking.
#include "dalvor_forms.h"
#include "panel_form_test.h"
#include "ui_MirdRxSdiUi.h"

#include <QtTest>

namespace {

using FormOnPage = FormPageOf<Ui_MirdRxSdiUi>;

} // namespace

class TestMirdRxSdiForm : public FormTablesTest {
    Q_OBJECT

protected:
    // The Debug tab is current after set-up.
    FormFacts formFacts() const override {
        FormFacts f;
        f.formName = "MirdRxSdiUi";
        f.pageName = "mMirdRxSdiWidget";
        f.setUp = setUpForm<Ui_MirdRxSdiUi>;
        f.tabPages =
            QStringList{"mMirdRxSdiInputTab",  "mMirdRxSdiOutputTab", "mMirdRxSdiAudioTab",
                        "mMirdRxSdiUpdateTab", "mMirdRxSdiInfoTab",   "mMirdRxSdiDebugTab"};
        f.tabTitles = QStringList{"Input", "Output", "Audio", "Update", "Info", "Debug"};
        f.initialTab = 5;
        f.pictureSize = QSize(440, 294);
        f.pictureAt = QRect(128, 0, 441, 290);
        return f;
    }

    void comboRows() override {
        const QStringList range = {"Auto", "SMPTE", "Full"};
        const QStringList offOn = {"Off", "On"};
        QTest::newRow("input range") << "mInputRGBRangeComboBox" << range;
        QTest::newRow("output range") << "mOutputRGBRangeComboBox" << range;
        QTest::newRow("colour space") << "mOutputColorSpaceComboBox"
                                      << QStringList{"Auto", "422 YCbCr", "444 RGB", "444 YCbCr"};
        QTest::newRow("DA") << "mOutputDaFunctionComboBox" << offOn;
        QTest::newRow("down-convert") << "mOutputDcvComboBox" << offOn;
        QTest::newRow("PsF") << "mOutputEnablePtoPsFComboBox" << offOn;
        QTest::newRow("3G") << "mOutput3GSDIModeComboBox" << QStringList{"Level A", "Level B"};
        QTest::newRow("genlock") << "mGenlockComboBox"
                                 << QStringList{"HDBaseT Input", "Ext. Reference"};
        QTest::newRow("LFR") << "mOutputLFRComboBox"
                             << QStringList{"Quad 1.5 Gbps", "Dual 3.0 Gbps", "Single 6.0 Gbps"};
        QTest::newRow("mapping") << "mOutputMappingComboBox" << QStringList{"Quadrant", "2SI"};
        QTest::newRow("HFR") << "mOutputFdropComboBox"
                             << QStringList{"Pass Through", "1080p 25/29", "1080i 25/29"};
        QTest::newRow("insertion") << "mAudioSuppressComboBox" << QStringList{"Insert", "Suppress"};
    }

    // The settings the form gives its mute switch, packet size and fields.
    QList<WidgetSpec> settingRows() const override {
        WidgetTable t;
        addTick(t, "mMuteCh12CheckBox", "QCheckBox", "Mute Channels 1/2", 0);
        t.row("mMuteCh12CheckBox").properties = {{"layoutDirection", int(Qt::RightToLeft)}};
        addPacketSize(t);
        addVersionAndInfoFields(t);
        addDebugText(t, "mMirdRxSdiDebugTextEdit");
        return t.rows;
    }

private slots:
    void debugTexts() {
        FormOnPage f;
        QCOMPARE(f.ui.mMirdRxSdiDebugFpgaUpdate->text(), QString("FPGA Up"));
        QCOMPARE(f.ui.mTempDebugLabel->text(), QString::fromUtf8("Board Temp (\u00baC):"));
    }

    // The labels over the picture, where the panel's texts fit them.
    void overlays_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("protocol") << "mImageHbInProtocolLabel" << QRect(92, 10, 141, 15);
        QTest::newRow("reference") << "mMirdRxSdiExtRefLabel" << QRect(60, 197, 141, 15);
        QTest::newRow("hdmi format") << "mImageHdmiOutFormatLabel" << QRect(462, 26, 141, 15);
        QTest::newRow("sdi 4 colour") << "mImageSdiOut4ColorSpaceLabel" << QRect(488, 179, 168, 15);
        QTest::newRow("link lamp") << "mImageLinkLed" << QRect(268, 45, 10, 13);
        QTest::newRow("lock lamp") << "mImageLockLed" << QRect(263, 214, 10, 13);
    }
    void overlays() {
        QFETCH(QString, label);
        QFETCH(QRect, geometry);
        verifyPictureLabel(FormOnPage(), label, geometry);
    }

    // The picture lies under everything; the tab widget covers it and lies under the lamps and
    // the texts beside the outputs and the reference.
    void stacking() {
        FormOnPage f;
        QStringList order;
        for (QObject* child : f.page.children())
            order << child->objectName();
        QCOMPARE(order.first(), QString("mImageMainLabel"));
        QVERIFY(order.indexOf("mGroupBox") > order.indexOf("mImageLedIconLabel"));
        QVERIFY(order.indexOf("mGroupBox") < order.indexOf("mImageLinkLed"));
        QCOMPARE(order.last(), QString("mMirdRxSdiExtRefValidLabel"));
    }
};

QTEST_MAIN(TestMirdRxSdiForm)

#include "test_mird_rx_sdi_form.moc"
