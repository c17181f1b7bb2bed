// The forms' combo box: both size hints are the box's current size; its popup, built when first
// shown, looks as a plain combo box's does; a value no item stands for shows on an item of its own,
// which cannot be chosen and goes when a real item is shown or chosen.
#include "qyr_combo_box.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// "Auto", "HDMI", "DVI": a setting of three values.
void Fill(QYRComboBox& box) {
    box.addItems({"Auto", "HDMI", "DVI"});
}

} // namespace

class TestQyrComboBox : public QObject {
    Q_OBJECT
private slots:
    void hintsFollowSize_data();
    void hintsFollowSize();
    void isComboBoxWithOwnMetaObject();
    void popupBuiltWhenShown_data();
    void popupBuiltWhenShown();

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

void TestQyrComboBox::hintsFollowSize_data() {
    QTest::addColumn<QSize>("created");
    QTest::addColumn<QSize>("resized");
    QTest::addColumn<QStringList>("items");

    const QStringList longItems{"1920x1080p 59.94 Hz with an item far wider than its box",
                                "720x576i 50 Hz"};
    QTest::newRow("form size, long items") << QSize(120, 26) << QSize() << longItems;
    QTest::newRow("form size, no items") << QSize(175, 20) << QSize() << QStringList();
    QTest::newRow("resized after creation") << QSize(120, 26) << QSize(200, 30) << longItems;
    QTest::newRow("resized smaller") << QSize(120, 26) << QSize(40, 10) << longItems;
}

void TestQyrComboBox::hintsFollowSize() {
    QFETCH(QSize, created);
    QFETCH(QSize, resized);
    QFETCH(QStringList, items);

    QWidget parent;
    auto* box = new QYRComboBox(&parent);
    box->setGeometry(QRect(QPoint(10, 10), created));
    box->insertItems(0, items);
    QCOMPARE(box->parentWidget(), &parent);
    QSize expected = created;
    if (resized.isValid()) {
        box->resize(resized);
        expected = resized;
    }
    QCOMPARE(box->minimumSizeHint(), expected);
    QCOMPARE(box->sizeHint(), expected);
    // Through the base class too: layouts and styles ask a QWidget.
    const QWidget* asWidget = box;
    QCOMPARE(asWidget->sizeHint(), expected);
    QCOMPARE(asWidget->minimumSizeHint(), expected);
}

void TestQyrComboBox::isComboBoxWithOwnMetaObject() {
    QWidget parent;
    QYRComboBox box(&parent);
    QCOMPARE(box.metaObject()->className(), "QYRComboBox");
    QCOMPARE(box.metaObject()->superClass(), &QComboBox::staticMetaObject);
    QCOMPARE(box.metaObject()->methodCount(), QComboBox::staticMetaObject.methodCount());
}

void TestQyrComboBox::popupBuiltWhenShown_data() {
    QTest::addColumn<QString>("formSheet");
    QTest::addColumn<QString>("boxSheet");
    QTest::addColumn<int>("boxPixels"); // 0: no font of the box's own
    QTest::addColumn<bool>("shownBeforeChange");

    QTest::newRow("box font, no sheets") << QString() << QString() << 11 << false;
    QTest::newRow("form sheet") << "font: 13px;" << QString() << 0 << false;
    QTest::newRow("form and box sheets") << "font: 13px;"
                                         << "font: 9px; color: darkred;" << 11 << false;
    QTest::newRow("font changed after the popup was shown") << QString() << QString() << 15 << true;
}

// A box set up and styled as a form does, beside a plain combo box set up alike: the box builds
// no popup until it shows one, and its popup then has the plain box's font and delegate.
void TestQyrComboBox::popupBuiltWhenShown() {
    QFETCH(QString, formSheet);
    QFETCH(QString, boxSheet);
    QFETCH(int, boxPixels);
    QFETCH(bool, shownBeforeChange);

    QWidget form;
    form.setStyleSheet(formSheet);
    auto* box = new QYRComboBox(&form);
    auto* plain = new QComboBox(&form);
    const auto showPopup = [](QComboBox* combo) {
        combo->showPopup();
        QTRY_VERIFY(combo->view()->isVisible());
        combo->hidePopup();
    };
    const auto change = [&](QComboBox* combo) {
        combo->setStyleSheet(boxSheet);
        if (boxPixels > 0) {
            QFont font;
            font.setPixelSize(boxPixels);
            font.setBold(true);
            combo->setFont(font);
        }
    };
    for (QComboBox* combo : {static_cast<QComboBox*>(box), plain}) {
        combo->setGeometry(10, 10, 175, 20);
        combo->insertItems(0, {"Auto", "1080p 59.94 Hz", "720p 50 Hz"});
        if (!shownBeforeChange) {
            change(combo);
        }
    }
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(box->findChild<QAbstractItemView*>(), nullptr);
    // Not a case the plain box passes by itself: its styling built its popup.
    QCOMPARE(plain->findChild<QAbstractItemView*>() != nullptr, !shownBeforeChange);

    if (shownBeforeChange) {
        showPopup(box);
        showPopup(plain);
        change(box);
        change(plain);
    }
    showPopup(box);
    showPopup(plain);
    QCOMPARE(box->view()->font(), plain->view()->font());
    QCOMPARE(box->view()->window()->font(), plain->view()->window()->font());
    QCOMPARE(box->itemDelegate()->metaObject()->className(),
             plain->itemDelegate()->metaObject()->className());
    if (boxPixels > 0 && boxSheet.isEmpty() && formSheet.isEmpty()) {
        QCOMPARE(box->view()->font().pixelSize(), boxPixels);
    }
}

QTEST_MAIN(TestQyrComboBox)

#include "test_qyr_combo_box.moc"
