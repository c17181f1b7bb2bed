// The forms' combo box: a value no item stands for shows on an item of its own, which cannot be
// chosen and goes when a real item is shown or chosen.
#include "qyr_combo_box.h"
#include "test_main.h"

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace test_qyr_combo_box {

namespace {

// "Auto", "HDMI", "DVI": a setting of three values.
void Fill(QYRComboBox& box) {
    box.addItems({"Auto", "HDMI", "DVI"});
}

} // namespace

class TestQyrComboBox : public QObject {
    Q_OBJECT
private slots:
    void unknownText_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("3") << 3 << "Unknown (0x03)";
        QTest::newRow("15") << 15 << "Unknown (0x0F)";
        QTest::newRow("255") << 255 << "Unknown (0xFF)";
        QTest::newRow("a 12-bit value") << 0xABC << "Unknown (0xABC)";
    }
    void unknownText() {
        QFETCH(int, value);
        QFETCH(QString, text);
        QYRComboBox box(nullptr);
        Fill(box);
        box.ShowValue(-1, value);
        QCOMPARE(box.currentText(), text);
        QCOMPARE(QYRComboBox::UnknownText(value), text);
    }

    // Past the last item, or no item at all: the unknown item, last, shown but not offered.
    void valueWithoutItem_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("past the items") << 3;
        QTest::newRow("no item (-1)") << -1;
    }
    void valueWithoutItem() {
        QFETCH(int, index);
        QYRComboBox box(nullptr);
        Fill(box);
        box.ShowValue(index, 7);
        QCOMPARE(box.count(), 4);
        QCOMPARE(box.UnknownIndex(), 3);
        QCOMPARE(box.currentIndex(), 3);
        QCOMPARE(box.currentText(), QString("Unknown (0x07)"));
        auto* items = qobject_cast<QStandardItemModel*>(box.model());
        QVERIFY(items != nullptr);
        QVERIFY(!items->item(3)->isEnabled());

        // Shown again: still one unknown item, now naming the new value.
        box.ShowValue(index, 6);
        QCOMPARE(box.count(), 4);
        QCOMPARE(box.currentText(), QString("Unknown (0x06)"));
    }

    // Showing a real item removes the unknown one; so does the user choosing a real item.
    void unknownItemGoes() {
        QYRComboBox box(nullptr);
        Fill(box);
        box.ShowValue(3, 3);
        box.ShowValue(1, 1);
        QCOMPARE(box.count(), 3);
        QCOMPARE(box.currentIndex(), 1);
        QCOMPARE(box.UnknownIndex(), -1);

        box.ShowValue(3, 3);
        QSignalSpy activated(&box, QOverload<int>::of(&QComboBox::activated));
        box.setCurrentIndex(2);
        emit box.activated(2);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(box.count(), 3);
        QCOMPARE(box.currentIndex(), 2);
        QCOMPARE(box.currentText(), QString("DVI"));
        QCOMPARE(box.UnknownIndex(), -1);
    }

    // The keys skip the unknown item: down from the last real item stays there; up from the
    // unknown item chooses the last real item, and the unknown item goes.
    void keysSkipTheUnknownItem() {
        QYRComboBox box(nullptr);
        Fill(box);
        box.ShowValue(9, 9);
        box.setCurrentIndex(2);
        QTest::keyClick(&box, Qt::Key_Down);
        QCOMPARE(box.currentIndex(), 2);

        box.ShowValue(9, 9);
        QTest::keyClick(&box, Qt::Key_Up);
        QCOMPARE(box.currentIndex(), 2);
        QCOMPARE(box.count(), 3);
    }
};

DALVOR_TEST_MAIN(test_qyr_combo_box, TestQyrComboBox)
} // namespace test_qyr_combo_box

#include "test_qyr_combo_box.moc"
