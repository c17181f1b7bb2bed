// Tests of the TOVOFull panel form, the TOVO form with its own differences: the colour-space
// and bit-depth rows in the Input tab's first column, "Auto" as the first frame-rate item,
// one-line sampling captions and the badge over the picture.
#include "tovo_form_test.h"
#include "ui_CTOVOFullUi.h"

#include <QTextDocument>

class TestTovoFullForm : public QObject {
    Q_OBJECT
private slots:
    // The badge is rich text: the model's name and "Full" in quotation marks, 18 pt, pink.
    void badge() {
        FormPageOf<Ui_CTOVOFullUi> form("mTOVOFullWidget");
        QLabel* badge = form.ui.label;
        QCOMPARE(badge->textFormat(), Qt::AutoText);
        QTextDocument shown;
        shown.setHtml(badge->text());
        QCOMPARE(shown.toPlainText(), QString("TOVO \"Full\""));
        QVERIFY(badge->text().contains("font-size:18pt"));
        QVERIFY(badge->text().contains("color:#ff2e93"));
        QVERIFY(!badge->testAttribute(Qt::WA_SetFont));
    }

    // The colour-space and bit-depth rows come enabled, and Tab leads through the Input tab's
    // combo boxes in creation order: bit depth before colour space.
    void inputRows() {
        FormPageOf<Ui_CTOVOFullUi> form("mTOVOFullWidget");
        Ui_CTOVOFullUi& ui = form.ui;
        for (QWidget* w : {static_cast<QWidget*>(ui.mInputColorSpaceComboBox),
                           static_cast<QWidget*>(ui.mInputBitDepthComboBox),
                           static_cast<QWidget*>(ui.mOutputColorSpaceComboBox),
                           static_cast<QWidget*>(ui.mOutputBitDepthComboBox)})
            QVERIFY(w->isEnabled());
        verifyTabOrder(&form.page,
                       {"mInputVideoSourceComboBox", "mInput2SIComboBox", "mInputBitDepthComboBox",
                        "mInputColorSpaceComboBox", "mInputScanComboBox"});
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TovoFormTest shared(
        {"CTOVOFullUi", "mTOVOFullWidget", "TOVOFull", true, setUpForm<Ui_CTOVOFullUi>});
    TestTovoFullForm own;
    return QTest::qExec(&shared, argc, argv) + QTest::qExec(&own, argc, argv);
}

#include "test_tovo_full_form.moc"
