// The helpers the model panels share: lamp setters, SDI input label, output delay of the shown
// panel and number entry.
#include "status_codes.h"
#include "window_rig.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

const QString k2 = "  "; // the two blanks before a 3G level suffix

QImage PictureOf(const QLabel& label) {
    return label.pixmap(Qt::ReturnByValue).toImage();
}

} // namespace

class TestPanelHelpers : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mConfig;
    std::unique_ptr<MainWindow> mWindow;

private slots:
    void initTestCase() {
        QVERIFY(UsePrivateConfig(mConfig));
        mWindow = OpenWindow(0);
    }
    void cleanupTestCase() { mWindow.reset(); }

    // --- Lamp setters and SDI input label ---

    void lampSetters_data() {
        QTest::addColumn<int>("row");
        QTest::newRow("3G") << int(LampRow::Embedder3G);
        QTest::newRow("4K") << int(LampRow::Vog4kFamily);
        QTest::newRow("12G") << int(LampRow::Embedder12G);
    }
    void lampSetters() {
        QFETCH(int, row);
        // The setter of the row shows the picture LampPicture names, for every code.
        for (int code = -1; code <= 6; ++code) {
            for (bool flag : {false, true}) {
                QLabel lamp;
                switch (LampRow(row)) {
                case LampRow::Embedder3G:
                    MainWindow::SetLEDStatusIcon_3GQX_QXA(&lamp, code, flag);
                    break;
                case LampRow::Vog4kFamily:
                    MainWindow::SetLEDStatusIconVog4kDerivatives(&lamp, code, flag);
                    break;
                case LampRow::Embedder12G:
                    MainWindow::SetLEDStatusIcon_12GQX_QXA(&lamp, code, flag);
                    break;
                }
                const QString path = LampPicture(LampRow(row), code, flag);
                const QImage expected = QPixmap(path).toImage();
                QVERIFY2(!expected.isNull(), qPrintable(path + " is not embedded"));
                QCOMPARE(PictureOf(lamp), expected);
            }
        }
    }

    void kvLampSetter() {
        for (int code = -2; code <= 7; ++code) {
            const QStringList pictures = KvLampPictures(code);
            QLabel sd;
            QLabel hd;
            MainWindow::SetLEDStatusIcon_KV(&sd, &hd, code);
            QCOMPARE(PictureOf(sd), QPixmap(pictures[0]).toImage());
            QCOMPARE(PictureOf(hd), QPixmap(pictures[1]).toImage());
        }
    }

    void sdiInputLabel() {
        // The label shows the status text in black, whatever it showed before.
        const QString hd = "1920x1080i59.94" + k2;
        const QString sd = "1280x720p59.94" + k2;
        for (int selection = 0; selection <= 8; ++selection) {
            for (int input = 0; input <= 5; ++input) {
                for (bool locked : {false, true}) {
                    for (bool is3GB : {false, true}) {
                        for (const QString& format : {hd, sd}) {
                            QLabel label("old");
                            label.setStyleSheet("color: red");
                            MainWindow::SetSdiInputStatusVog4kDerivatives(
                                input, &label, selection, locked, is3GB, 2, hd, format);
                            QCOMPARE(label.text(),
                                     SdiInputStatusTextVog4kDerivatives(input, selection, locked,
                                                                        is3GB, 2, hd, format));
                            QCOMPARE(label.styleSheet(), QString("color: black"));
                        }
                    }
                }
            }
        }
    }

    // --- Output delay ---

    void delayWithoutKnownMaximum() {
        // Panels without a delay table, and the region-of-interest panels for an output
        // their table lacks: 0.
        for (int type : {1, 0, 42, 5, 14, 18, 19, 29}) {
            mWindow->SelectDeviceUi(type);
            QCOMPARE(mWindow->ValidateVDelay(500), 0);
            QCOMPARE(mWindow->ValidateHDelay(500), 0);
        }
        mWindow->SelectDeviceUi(42);
    }

    // --- Number entry ---

    void textToDouble_data() {
        QTest::addColumn<QString>("last");  // the field's last good text
        QTest::addColumn<QString>("typed"); // then this
        QTest::addColumn<double>("value");  // without the 1e-9
        QTest::addColumn<QString>("field"); // what the field shows afterwards
        QTest::newRow("0.0050") << ""
                                << "0.0050" << 0.005 << "0.0050";
        QTest::newRow("6.5535") << ""
                                << "6.5535" << 6.5535 << "6.5535";
        QTest::newRow("12.5") << ""
                              << "12.5" << 12.5 << "12.5";
        QTest::newRow(".5") << ""
                            << ".5" << 0.5 << ".5";
        QTest::newRow("5") << ""
                           << "5" << 5.0 << "5";
        QTest::newRow("5.") << ""
                            << "5." << 5.0 << "5.";
        QTest::newRow("empty") << ""
                               << "" << 0.0 << "";
        QTest::newRow("comma rejected") << "0.5"
                                        << "1,5" << 0.5 << "0.5";
        QTest::newRow("letters rejected") << "2"
                                          << "abc" << 2.0 << "2";
        QTest::newRow("two points rejected") << "0.25"
                                             << "1.2.3" << 0.25 << "0.25";
        QTest::newRow("sign rejected") << "3"
                                       << "-1" << 3.0 << "3";
        QTest::newRow("blank rejected") << "1"
                                        << " 1" << 1.0 << "1";
        QTest::newRow("no good text yet") << ""
                                          << "x" << 0.0 << "";
    }
    void textToDouble() {
        QFETCH(QString, last);
        QFETCH(QString, typed);
        QFETCH(double, value);
        QFETCH(QString, field);
        QLineEdit edit;
        if (!last.isEmpty()) {
            edit.setText(last);
            mWindow->textToDouble(&edit);
        }
        edit.setText(typed);
        const double read = mWindow->textToDouble(&edit);
        QVERIFY2(qAbs(read - (value + 1e-9)) < 1e-12, qPrintable(QString::number(read, 'g', 17)));
        QCOMPARE(edit.text(), field);
    }

    void textToDoubleFeedsTheLuminanceRule() {
        // Callers multiply by 10000 and truncate: the added 1e-9 keeps 0.0003 at 3.
        QLineEdit edit("0.0003");
        QCOMPARE(int(mWindow->textToDouble(&edit) * 10000.0), 3);
        edit.setText("0.0005");
        QCOMPARE(int(mWindow->textToDouble(&edit) * 10000.0), 5);
    }

    void numberEntryTakesOnlyNumbers() {
        QLineEdit edit("0.5");
        MainWindow::InitNumberEntry(&edit);
        edit.setFocus();
        edit.end(false);
        QTest::keyClicks(&edit, ",7a-.9");
        QCOMPARE(edit.text(), QString("0.579"));
        edit.setText("1,5"); // set by program, past the validator
        QCOMPARE(mWindow->textToDouble(&edit), 0.5 + 1e-9);
        QCOMPARE(edit.text(), QString("0.5"));
    }
};

QTEST_MAIN(TestPanelHelpers)
#include "test_panel_helpers.moc"
