// The helpers the model panels share: lamps, audio selectors, SDI input status, delay and
// region limits, rounding and number entry.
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
    const QPixmap* pixmap = label.pixmap();
    return pixmap != nullptr ? pixmap->toImage() : QImage();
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

    // --- Status lamps ---

    void lampPictures_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QString>("picture");
        using R = MainWindow::LampRow;
        const int e3 = int(R::Embedder3G), v4 = int(R::Vog4kFamily), e12 = int(R::Embedder12G);
        QTest::newRow("3G 0 red") << e3 << 0 << false << "ledred";
        QTest::newRow("3G 1 green right") << e3 << 1 << true << "ledgreenright";
        QTest::newRow("3G 2 amber") << e3 << 2 << false << "ledamber";
        QTest::newRow("3G 3 no input") << e3 << 3 << false << "ledoff";
        QTest::newRow("3G 5") << e3 << 5 << true << "ledoffright";
        QTest::newRow("3G negative") << e3 << -1 << false << "ledoff";
        QTest::newRow("4K 0 off") << v4 << 0 << true << "ledoffright";
        QTest::newRow("4K 1 green") << v4 << 1 << false << "ledgreen";
        QTest::newRow("4K 2 red right") << v4 << 2 << true << "ledredright";
        QTest::newRow("4K 3 amber") << v4 << 3 << false << "ledamber";
        QTest::newRow("4K 6") << v4 << 6 << false << "ledoff";
        QTest::newRow("12G 0 red") << e12 << 0 << true << "ledreddot";
        QTest::newRow("12G 1 green") << e12 << 1 << true << "ledgreendot";
        QTest::newRow("12G 2 amber") << e12 << 2 << true << "ledamberdot";
        QTest::newRow("12G 3 off") << e12 << 3 << true << "ledoffdot";
        QTest::newRow("12G 4 purple") << e12 << 4 << true << "ledpurpledot";
        QTest::newRow("12G 5 blue") << e12 << 5 << true << "ledbluedot";
        QTest::newRow("12G 6 no input") << e12 << 6 << true << "ledoffdot";
        QTest::newRow("12G 1 disabled") << e12 << 1 << false << "ledoffdot";
        QTest::newRow("12G 4 disabled") << e12 << 4 << false << "ledoffdot";
    }
    void lampPictures() {
        QFETCH(int, row);
        QFETCH(int, code);
        QFETCH(bool, flag);
        QFETCH(QString, picture);
        const QString path = ":/media/images/" + picture + ".png";
        QCOMPARE(MainWindow::LampPicture(MainWindow::LampRow(row), code, flag), path);

        // The setter of the row shows that picture.
        QLabel lamp;
        switch (MainWindow::LampRow(row)) {
        case MainWindow::LampRow::Embedder3G:
            MainWindow::SetLEDStatusIcon_3GQX_QXA(&lamp, code, flag);
            break;
        case MainWindow::LampRow::Vog4kFamily:
            MainWindow::SetLEDStatusIconVog4kDerivatives(&lamp, code, flag);
            break;
        case MainWindow::LampRow::Embedder12G:
            MainWindow::SetLEDStatusIcon_12GQX_QXA(&lamp, code, flag);
            break;
        }
        const QImage expected = QPixmap(path).toImage();
        QVERIFY2(!expected.isNull(), qPrintable(path + " is not embedded"));
        QCOMPARE(PictureOf(lamp), expected);
    }

    void kvLampPair_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("0 lights HD") << 0 << "ledoffdot"
                                     << "ledgreendot";
        QTest::newRow("1 lights SD") << 1 << "ledgreendot"
                                     << "ledoffdot";
        QTest::newRow("2 lights both") << 2 << "ledgreendot"
                                       << "ledgreendot";
        QTest::newRow("3 no input") << 3 << "ledoffdot"
                                    << "ledoffdot";
        QTest::newRow("7") << 7 << "ledoffdot"
                           << "ledoffdot";
        QTest::newRow("negative") << -2 << "ledoffdot"
                                  << "ledoffdot";
    }
    void kvLampPair() {
        QFETCH(int, code);
        QFETCH(QString, first);
        QFETCH(QString, second);
        const QString a = ":/media/images/" + first + ".png";
        const QString b = ":/media/images/" + second + ".png";
        QCOMPARE(MainWindow::KvLampPictures(code), (QStringList{a, b}));
        QLabel sd;
        QLabel hd;
        MainWindow::SetLEDStatusIcon_KV(&sd, &hd, code);
        QCOMPARE(PictureOf(sd), QPixmap(a).toImage());
        QCOMPARE(PictureOf(hd), QPixmap(b).toImage());
    }

    // --- Audio source selectors ---

    void audioSplit_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("sdi");
        QTest::addColumn<int>("group");
        QTest::newRow("0") << 0 << 0 << 0;
        QTest::newRow("1") << 1 << 0 << 1;
        QTest::newRow("2") << 2 << 1 << 0;
        QTest::newRow("5") << 5 << 2 << 1;
        QTest::newRow("6") << 6 << 3 << 0;
        QTest::newRow("7") << 7 << 3 << 1;
        QTest::newRow("8") << 8 << 0 << 0;
        QTest::newRow("9") << 9 << 0 << 0;
        QTest::newRow("-1") << -1 << 0 << 0;
        QTest::newRow("-3") << -3 << 0 << 0;
    }
    void audioSplit() {
        QFETCH(int, index);
        QFETCH(int, sdi);
        QFETCH(int, group);
        QCOMPARE(MainWindow::GetAudioSDISrcVog4kDerivatives(index), sdi);
        QCOMPARE(MainWindow::GetAudioChannelSrcVog4kDerivatives(index), group);
    }

    void audioJoin_data() {
        QTest::addColumn<int>("sdi");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("index");
        QTest::newRow("2/1") << 2 << 1 << 5;
        QTest::newRow("3/0") << 3 << 0 << 6;
        QTest::newRow("0/1") << 0 << 1 << 1;
        QTest::newRow("4/1 taken as 0") << 4 << 1 << 1;
        QTest::newRow("-1/0 taken as 0") << -1 << 0 << 0;
        QTest::newRow("1/any non-zero group") << 1 << 7 << 3;
    }
    void audioJoin() {
        QFETCH(int, sdi);
        QFETCH(int, group);
        QFETCH(int, index);
        QCOMPARE(MainWindow::GetInputAudioSDISrcVog4kDerivatives(sdi, group), index);
    }

    // --- SDI input status ---

    void sdiInputStatus_data() {
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("selection");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("is3GB");
        QTest::addColumn<int>("link");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        const QString hd = "1920x1080i59.94" + k2;
        const QString sd = "1280x720p59.94" + k2;
        QTest::newRow("single SDI1") << 1 << 4 << true << false << 0 << hd << hd << "Select SDI1 ";
        QTest::newRow("single SDI1 unlocked")
            << 1 << 4 << false << false << 0 << hd << hd << "Select SDI1 (Mismatch)";
        QTest::newRow("single SDI4 DS2")
            << 4 << 7 << true << true << 3 << sd << sd << "Select SDI4 DS2";
        QTest::newRow("single, other input")
            << 1 << 5 << true << false << 0 << hd << hd << "Disabled";
        QTest::newRow("4x4K invalid fmt")
            << 3 << 1 << true << false << 0 << sd << sd << "Select-4x4K (Invalid Fmt)";
        QTest::newRow("4x4K DS1") << 3 << 1 << true << true << 2 << hd << hd << "Select-4x4K DS1";
        QTest::newRow("4x4K mismatch") << 2 << 1 << true << true << 2 << hd << "1920x1080p25"
                                       << "Select-4x4K (Mismatch)";
        QTest::newRow("4x4K no link shown")
            << 4 << 1 << true << false << 2 << hd << hd << "Select-4x4K ";
        QTest::newRow("4x4K unknown link")
            << 1 << 1 << true << true << 9 << hd << hd << "Select-4x4K ";
        QTest::newRow("4x4K input 5") << 5 << 1 << true << true << 0 << hd << hd << "";
        QTest::newRow("2x4K input 3") << 3 << 2 << true << true << 0 << hd << hd << "Disabled";
        QTest::newRow("2x4K needs 3Gb")
            << 1 << 2 << true << false << 0 << hd << hd << "Select-2x4K (Require 3Gb)";
        QTest::newRow("2x4K DL") << 2 << 2 << true << true << 0 << hd << hd << "Select-2x4K DL";
        QTest::newRow("HD-DL mismatch")
            << 2 << 3 << true << false << 0 << hd << sd << "Select HD-DL (Mismatch)";
        QTest::newRow("HD-DL matched")
            << 1 << 3 << true << false << 0 << sd << sd << "Select HD-DL ";
        QTest::newRow("HD-DL input 4") << 4 << 3 << true << false << 0 << hd << hd << "Disabled";
        QTest::newRow("selection 0") << 1 << 0 << true << false << 0 << hd << hd << "Disabled";
        QTest::newRow("selection 8") << 1 << 8 << true << false << 0 << hd << hd << "Disabled";
    }
    void sdiInputStatus() {
        QFETCH(int, input);
        QFETCH(int, selection);
        QFETCH(bool, locked);
        QFETCH(bool, is3GB);
        QFETCH(int, link);
        QFETCH(QString, reference);
        QFETCH(QString, format);
        QFETCH(QString, text);
        QLabel label("old");
        label.setStyleSheet("color: red");
        MainWindow::SetSdiInputStatusVog4kDerivatives(input, &label, selection, locked, is3GB, link,
                                                      reference, format);
        QCOMPARE(label.text(), text);
        QCOMPARE(label.styleSheet(), QString("color: black"));
    }

    void sdiInStatusSuffix() {
        QCOMPARE(MainWindow::GetSdiInStatusVog4kDerivatives(false, false, true, 1),
                 QString("(Invalid Fmt)"));
        QCOMPARE(MainWindow::GetSdiInStatusVog4kDerivatives(true, false, true, 1),
                 QString("(Mismatch)"));
        QCOMPARE(MainWindow::GetSdiInStatusVog4kDerivatives(true, true, true, 1), QString("DS"));
        QCOMPARE(MainWindow::GetSdiInStatusVog4kDerivatives(true, true, true, -1), QString());
        QCOMPARE(MainWindow::GetSdiInStatusVog4kDerivatives(true, true, false, 1), QString());
    }

    // --- Delay and region limits ---

    void delayLimit_data() {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("result");
        QTest::newRow("above the maximum") << 2000 << 1124 << 1124;
        QTest::newRow("below") << 500 << 1124 << 500;
        QTest::newRow("at") << 1124 << 1124 << 1124;
        QTest::newRow("negative passes") << -5 << 1124 << -5;
        QTest::newRow("no maximum") << 500 << -1 << 0;
        QTest::newRow("maximum 0") << 500 << 0 << 0;
    }
    void delayLimit() {
        QFETCH(int, requested);
        QFETCH(int, maximum);
        QFETCH(int, result);
        QCOMPARE(MainWindow::LimitDelay(requested, maximum), result);
    }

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

    void clipRoi_data() {
        QTest::addColumn<QRect>("in");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("out");
        QTest::addColumn<bool>("changed");
        QTest::newRow("moved left")
            << QRect(1800, 0, 200, 100) << QSize(1920, 1080) << QRect(1720, 0, 200, 100) << true;
        QTest::newRow("shrunk") << QRect(10, 20, 2000, 1200) << QSize(1920, 1080)
                                << QRect(0, 0, 1920, 1080) << true;
        QTest::newRow("inside") << QRect(100, 100, 720, 480) << QSize(1920, 1080)
                                << QRect(100, 100, 720, 480) << false;
        QTest::newRow("negative left")
            << QRect(-5, 0, 100, 100) << QSize(720, 480) << QRect(0, 0, 100, 100) << true;
        QTest::newRow("moved up") << QRect(0, 450, 100, 100) << QSize(720, 480)
                                  << QRect(0, 380, 100, 100) << true;
        QTest::newRow("exact fit")
            << QRect(0, 0, 720, 480) << QSize(720, 480) << QRect(0, 0, 720, 480) << false;
    }
    void clipRoi() {
        QFETCH(QRect, in);
        QFETCH(QSize, frame);
        QFETCH(QRect, out);
        QFETCH(bool, changed);
        int left = in.x(), top = in.y(), width = in.width(), height = in.height();
        QCOMPARE(MainWindow::ClipRoi(left, top, width, height, frame.width(), frame.height()),
                 changed);
        QCOMPARE(QRect(left, top, width, height), out);
    }

    void roundOff_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("result");
        QTest::newRow("2.5") << 2.5 << 3;
        QTest::newRow("2.4999") << 2.4999 << 2;
        QTest::newRow("-2.5") << -2.5 << -2;
        QTest::newRow("-2.6") << -2.6 << -3;
        QTest::newRow("7") << 7.0 << 7;
    }
    void roundOff() {
        QFETCH(double, value);
        QFETCH(int, result);
        QCOMPARE(MainWindow::RoundOffDouble(value), result);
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
