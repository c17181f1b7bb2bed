// Status labels: the colour rule, placement next to a label's text, the lamp setters and the
// SDI input label.
#include "dalvor_forms.h"
#include "status_codes.h"
#include "status_widgets.h"
#include "test_main.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QtTest>

namespace {

const QString k2 = "  "; // the two blanks before a 3G level suffix

QImage PictureOf(const QLabel& label) {
    return label.pixmap(Qt::ReturnByValue).toImage();
}

} // namespace

// Counts the style changes a widget receives (one per style sheet set).
class StyleChangeCounter : public QObject {
public:
    explicit StyleChangeCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::StyleChange) {
            ++count;
        }
        return false;
    }
};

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
        StyleChangeCounter changes(&label);
        SetStatusColor(&label, ok, automatic);
        QCOMPARE(changes.count, 0);
        SetEnableColor(&label, false);
        QCOMPARE(label.styleSheet(), QString("color: gray"));
        QCOMPARE(changes.count, 1); // a new colour is applied
        SetEnableColor(&label, true);
        QCOMPARE(label.styleSheet(), QString("color: black"));
    }

    void positionNextToText() {
        QWidget parent;
        QLabel anchor(&parent);
        QLabel target(&parent);
        anchor.setGeometry(10, 20, 200, 16);
        target.setGeometry(0, 50, 40, 16);
        anchor.setText(QString());
        PositionToRightOfText(&anchor, &target, 4);
        QCOMPARE(target.pos(), QPoint(14, 50));
        PositionToLeftOfText(&anchor, &target, 4);
        QCOMPARE(target.pos(), QPoint(10 + 200 - 40 - 4, 50));

        anchor.setText("1080p59.94");
        const int width = QFontMetrics(anchor.font()).boundingRect(anchor.text()).width();
        QVERIFY(width > 0);
        PositionToRightOfText(&anchor, &target, 4);
        QCOMPARE(target.pos(), QPoint(14 + width, 50));
        PositionToLeftOfText(&anchor, &target, 0);
        QCOMPARE(target.pos(), QPoint(10 + 200 - width - 40, 50));
        QCOMPARE(target.size(), QSize(40, 16));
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
            SetLEDStatusIcon_KV(&sd, &hd, code);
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

DALVOR_TEST_MAIN(test_status_widgets, TestStatusWidgets)
#include "test_status_widgets.moc"
