// Status labels: the colour rule, placement next to a label's text, the lamp setters and the
// SDI input label.
#include "dalvor_forms.h"
#include "drawn_picture.h"
#include "event_counter.h"
#include "form_font_size.h"
#include "status_codes.h"
#include "status_widgets.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QtTest>

namespace {

const QString k2 = "  "; // the two blanks before a 3G level suffix

} // namespace

class TestStatusWidgets : public QObject {
    Q_OBJECT
private slots:
    // The lamp pictures are those the forms library embeds.
    void initTestCase() { InitDalvorImages(); }

    // --- Status colour and placement ---

    void statusColor_data() {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<QString>("style");
        QTest::newRow("forced, not ok") << false << false << "color: black";
        QTest::newRow("forced, ok") << true << false << "color: black";
        QTest::newRow("auto, ok") << true << true << "color: rgb(0,0,220)";
        QTest::newRow("auto, not ok") << false << true << "color: rgb(153,0,0)";
    }
    void statusColor() {
        QFETCH(bool, ok);
        QFETCH(bool, automatic);
        QFETCH(QString, style);
        QLabel label;
        label.setStyleSheet("font: bold; color: green");
        SetStatusColor(&label, ok, automatic);
        QCOMPARE(label.styleSheet(), style); // replaced, not merged
        // The same colour again is not applied again: the poll repeats it every second.
        label.ensurePolished(); // as shown: a polished widget is styled again on each set
        EventCounter changes(&label, QEvent::StyleChange);
        SetStatusColor(&label, ok, automatic);
        QCOMPARE(changes.count, 0);
        SetEnableColor(&label, false);
        QCOMPARE(label.styleSheet(), QString("color: gray"));
        QCOMPARE(changes.count, 1); // a new colour is applied
        SetEnableColor(&label, true);
        QCOMPARE(label.styleSheet(), QString("color: black"));
    }

    // Two texts set side by side as the pictures' status lines set them (the forms' font,
    // right-aligned beside a right-aligned anchor or left-aligned after a left-aligned one) stay
    // the asked gap apart on screen: the blank columns between their lettering are counted.
    void positionNextToText_data() {
        QTest::addColumn<bool>("left");
        QTest::addColumn<QString>("anchorText");
        QTest::addColumn<QString>("targetText");
        QTest::newRow("format left of protocol") << true << "HDMI"
                                                 << "3840x2160p59.94";
        QTest::newRow("space left of depth") << true << "10 Bit"
                                             << "422 YCbCr";
        QTest::newRow("crop left of dither") << true << "Dither:Off"
                                             << "Crop:Off";
        QTest::newRow("rate right of standard") << false << "1920x1080i"
                                                << "59.94";
        QTest::newRow("range right of space") << false << "RGB 444"
                                              << "SMPTE";
    }
    void positionNextToText() {
        QFETCH(bool, left);
        QFETCH(QString, anchorText);
        QFETCH(QString, targetText);
        const int gap = 4;
        QWidget parent;
        QPalette palette;
        palette.setColor(QPalette::WindowText, Qt::black);
        parent.setPalette(palette);
        QLabel anchor(anchorText, &parent);
        QLabel target(targetText, &parent);
        for (QLabel* label : {&anchor, &target}) {
            label->setFont(FormFont(11, QStringLiteral("Lucida Grande")));
            label->setAlignment((left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        }
        anchor.setGeometry(left ? 170 : 40, 10, 81, 15);
        target.setGeometry(0, 10, 121, 15);
        if (left) {
            PositionToLeftOfText(&anchor, &target, gap);
        } else {
            PositionToRightOfText(&anchor, &target, gap);
        }
        QCOMPARE(target.size(), QSize(121, 15));

        // The columns each label inks on its own, in the parent's coordinates.
        const auto inked = [](QLabel& label) {
            QImage image(label.size(), QImage::Format_RGB32);
            image.fill(Qt::white);
            label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            QVector<int> columns;
            for (int x = 0; x < image.width(); ++x) {
                for (int y = 0; y < image.height(); ++y) {
                    if (qGray(image.pixel(x, y)) < 160) {
                        columns << label.x() + x;
                        break;
                    }
                }
            }
            return columns;
        };
        const QVector<int> anchorInk = inked(anchor);
        const QVector<int> targetInk = inked(target);
        QVERIFY(!anchorInk.isEmpty() && !targetInk.isEmpty());
        // The space a text's advance leaves beside its first and last letter counts as gap.
        const int blank = left ? anchorInk.first() - targetInk.last() - 1
                               : targetInk.first() - anchorInk.last() - 1;
        QVERIFY2(blank >= gap, qPrintable(QStringLiteral("%1 blank columns").arg(blank)));
        QVERIFY2(blank <= gap + 4, qPrintable(QStringLiteral("%1 blank columns").arg(blank)));
    }

    // --- Lamps and SDI input label ---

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
                    SetLEDStatusIcon_3GQX_QXA(&lamp, code, flag);
                    break;
                case LampRow::Vog4kFamily:
                    SetLEDStatusIconVog4kDerivatives(&lamp, code, flag);
                    break;
                case LampRow::Embedder12G:
                    SetLEDStatusIcon_12GQX_QXA(&lamp, code, flag);
                    break;
                }
                const QString path = LampPicture(LampRow(row), code, flag);
                const QImage expected = PictureFile(path);
                QVERIFY2(!expected.isNull(), qPrintable(path + " is not embedded"));
                QCOMPARE(Picture(&lamp), expected);
            }
        }
    }

    void lampSetOnChangeOnly() {
        // A lamp set to the picture it shows is left alone: setting a picture repaints the
        // label, and the status poll sets every lamp every second. Another picture is shown,
        // and so is the same one once the lamp was cleared.
        const QString red = LampPicture(LampRow::Embedder3G, 0, true);
        const QString green = LampPicture(LampRow::Embedder3G, 1, true);
        QVERIFY(red != green);
        QLabel lamp;
        lamp.resize(40, 40);
        lamp.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lamp));
        ShowPicture(&lamp, red);
        QTRY_COMPARE(Picture(&lamp), PictureFile(red));
        // Read as the forms read their pictures: a drawing stays at one byte a pixel.
        QCOMPARE(lamp.pixmap(Qt::ReturnByValue).toImage().format(), QImage::Format_Indexed8);
        QTest::qWait(50);
        EventCounter paints(&lamp, QEvent::Paint);
        ShowPicture(&lamp, red);
        QTest::qWait(50);
        QCOMPARE(paints.count, 0);
        ShowPicture(&lamp, green);
        QCOMPARE(Picture(&lamp), PictureFile(green));
        QTRY_VERIFY(paints.count > 0);
        lamp.clear();
        ShowPicture(&lamp, green);
        QCOMPARE(Picture(&lamp), PictureFile(green));
    }

    void kvLampSetter() {
        for (int code = -2; code <= 7; ++code) {
            const QStringList pictures = KvLampPictures(code);
            QLabel sd;
            QLabel hd;
            SetLEDStatusIcon_KV(&sd, &hd, code);
            QCOMPARE(Picture(&sd), PictureFile(pictures[0]));
            QCOMPARE(Picture(&hd), PictureFile(pictures[1]));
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
                            SetSdiInputStatusVog4kDerivatives(input, &label, selection, locked,
                                                              is3GB, 2, hd, format);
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
};

QTEST_MAIN(TestStatusWidgets)

#include "test_status_widgets.moc"
