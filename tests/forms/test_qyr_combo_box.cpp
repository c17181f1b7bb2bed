// Tests of the combo box class: both size hints are the box's current size.
#include "qyr_combo_box.h"
#include "test_main.h"

#include <QtTest>

namespace test_qyr_combo_box {

// Gives a QYRComboBox a size under a plain parent and checks that minimumSizeHint() and sizeHint()
// both report that size, whatever items it holds. Qt Test runs hintsFollowSize() once for each row
// that hintsFollowSize_data() adds; the last slot checks the class's place in Qt's meta-object
// system.
class TestQYRComboBox : public QObject {
    Q_OBJECT
private slots:
    void hintsFollowSize_data();
    void hintsFollowSize();
    void isComboBoxWithOwnMetaObject();
};

void TestQYRComboBox::hintsFollowSize_data() {
    QTest::addColumn<QSize>("created");
    // A default QSize() is (-1, -1) and so not valid: such a row skips the resize and expects the
    // created size.
    QTest::addColumn<QSize>("resized");
    QTest::addColumn<QStringList>("items");

    const QStringList longItems{"1920x1080p 59.94 Hz with an item far wider than its box",
                                "720x576i 50 Hz"};
    QTest::newRow("form size, long items") << QSize(120, 26) << QSize() << longItems;
    QTest::newRow("form size, no items") << QSize(175, 20) << QSize() << QStringList();
    QTest::newRow("resized after creation") << QSize(120, 26) << QSize(200, 30) << longItems;
    QTest::newRow("resized smaller") << QSize(120, 26) << QSize(40, 10) << longItems;
}

void TestQYRComboBox::hintsFollowSize() {
    QFETCH(QSize, created);
    QFETCH(QSize, resized);
    QFETCH(QStringList, items);

    QWidget parent;
    // The parent owns the box and deletes it, also when a failed QCOMPARE returns early.
    auto* box = new QYRComboBox(&parent);
    box->setGeometry(QRect(QPoint(10, 10), created));
    // Items go in after the geometry is set, so a hint computed from the long text would differ
    // from 120 x 26.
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

void TestQYRComboBox::isComboBoxWithOwnMetaObject() {
    QWidget parent;
    QYRComboBox box(&parent);
    QCOMPARE(box.metaObject()->className(), "QYRComboBox");
    QCOMPARE(box.metaObject()->superClass(), &QComboBox::staticMetaObject);
    // methodCount() includes inherited methods, so equal counts mean the class adds no signals,
    // slots or invokable methods.
    QCOMPARE(box.metaObject()->methodCount(), QComboBox::staticMetaObject.methodCount());
}

DALVOR_TEST_MAIN(test_qyr_combo_box, TestQYRComboBox)
} // namespace test_qyr_combo_box

#include "test_qyr_combo_box.moc"
