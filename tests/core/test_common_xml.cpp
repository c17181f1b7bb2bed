// The catalogue's number rule and the shared attribute and element access.
#include "common_xml.h"
#include "test_main.h"

#include <QDomDocument>
#include <QtTest>

#include <climits>

namespace {

QDomElement elementWith(QDomDocument& doc, const QString& attribute, const QString& text) {
    QDomElement element = doc.createElement("E");
    element.setAttribute(attribute, text);
    doc.appendChild(element);
    return element;
}

} // namespace

class TestCommonXml : public QObject {
    Q_OBJECT
private slots:
    void number_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("hex upper digits") << "0x1F" << 31;
        QTest::newRow("hex lower digits") << "0x1f" << 31;
        QTest::newRow("decimal") << "31" << 31;
        QTest::newRow("leading zero is not octal") << "031" << 31;
        QTest::newRow("capital X is decimal") << "0X1F" << 0;
        QTest::newRow("blank before 0x") << " 0x1F" << 0;
        QTest::newRow("blank after hex") << "0x1F " << 31;
        QTest::newRow("blanks around decimal") << " 31 " << 31;
        QTest::newRow("0x alone") << "0x" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("trailing letters") << "12abc" << 0;
        QTest::newRow("minus one") << "-1" << -1;
        QTest::newRow("plus") << "+5" << 5;
        QTest::newRow("hex at int max") << "0x7FFFFFFF" << INT_MAX;
        QTest::newRow("hex above int range") << "0x80000000" << 0;
        QTest::newRow("hex all ones") << "0xFFFFFFFF" << 0;
        QTest::newRow("decimal above int range") << "2147483648" << 0;
        QTest::newRow("huge decimal") << "99999999999999999999999" << 0;
        QTest::newRow("huge hex") << "0x123456789ABCDEF0123" << 0;
    }
    void number() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QDomDocument doc;
        const QDomElement element = elementWith(doc, "n", text);
        int read = 12345;
        QVERIFY(CCommonXML().getValue(element, "n", read));
        QCOMPARE(read, value);
    }

    void missingAttributesLeaveValues() {
        QDomDocument doc;
        const QDomElement element = elementWith(doc, "present", "YES");
        const CCommonXML xml;
        int number = 77;
        bool flag = true;
        QString text = "kept";
        QVERIFY(!xml.getValue(element, "absent", number));
        QVERIFY(!xml.getValue(element, "absent", flag));
        QVERIFY(!xml.GetValue(element, "absent", text));
        QVERIFY(!xml.getValue(QDomElement(), "present", number));
        QCOMPARE(number, 77);
        QCOMPARE(flag, true);
        QCOMPARE(text, QString("kept"));
    }

    void flags_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("value");
        QTest::newRow("YES") << "YES" << true;
        QTest::newRow("yes") << "yes" << false;
        QTest::newRow("YES blank") << "YES " << false;
        QTest::newRow("1") << "1" << false;
    }
    void flags() {
        QFETCH(QString, text);
        QFETCH(bool, value);
        QDomDocument doc;
        const QDomElement element = elementWith(doc, "f", text);
        bool read = !value;
        QVERIFY(CCommonXML().getValue(element, "f", read));
        QCOMPARE(read, value);
    }

    // The first matching descendant in document order, never the parent itself.
    void firstDescendant() {
        QDomDocument doc;
        QVERIFY(doc.setContent(QByteArray("<A n='root'><B><A n='deep'/></B><A n='second'/></A>")));
        const CCommonXML xml;
        const QDomElement root = doc.documentElement();
        QCOMPARE(xml.getElement(root, "A").attribute("n"), QString("deep"));
        QVERIFY(xml.getElement(root, "C").isNull());
        QVERIFY(xml.getElement(QDomElement(), "A").isNull());
    }
};

DALVOR_TEST_APPLESS_MAIN(test_common_xml, TestCommonXml)
#include "test_common_xml.moc"
