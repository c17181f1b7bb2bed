// The catalogue's number rule, the shared attribute and element access, the checks of what a
// catalogue file may give and the refusal of texts the document parser must not see.
#include "common_xml.h"

#include <QDomDocument>
#include <QtTest>

#include <climits>

namespace {

// The text is set on the node directly and not through markup, so blanks and odd characters reach
// the reader exactly as a row gives them. The returned handle refers to the node in doc, and each
// caller passes a fresh document in which this element becomes the root.
QDomElement elementWith(QDomDocument& doc, const QString& attribute, const QString& text) {
    QDomElement element = doc.createElement("E");
    element.setAttribute(attribute, text);
    doc.appendChild(element);
    return element;
}

} // namespace

// Qt Test calls each slot in turn, and a slot with a partner ending in _data runs once for each
// row of that partner. Every test builds its own document, so none depends on another having run.
class TestCommonXml : public QObject {
    Q_OBJECT
private slots:
    // Only a text that begins with exactly "0x" is read in base 16; the rest is read in base 10.
    // What cannot be read, or does not fit an int, becomes 0. So "031" gives 3 * 10 + 1 = 31.
    void number_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("hex upper digits") << "0x1F" << 31;
        QTest::newRow("hex lower digits") << "0x1f" << 31;
        QTest::newRow("decimal") << "31" << 31;
        QTest::newRow("leading zero is not octal") << "031" << 31;
        QTest::newRow("capital X is decimal") << "0X1F" << 0;
        // The leading blank hides the prefix, so the text is tried as decimal and fails at the x.
        // A blank after the digits, as in the next row, does no harm.
        QTest::newRow("blank before 0x") << " 0x1F" << 0;
        QTest::newRow("blank after hex") << "0x1F " << 31;
        QTest::newRow("blanks around decimal") << " 31 " << 31;
        QTest::newRow("0x alone") << "0x" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("trailing letters") << "12abc" << 0;
        QTest::newRow("minus one") << "-1" << -1;
        QTest::newRow("plus") << "+5" << 5;
        QTest::newRow("hex at int max") << "0x7FFFFFFF" << INT_MAX;
        // This is 2147483648, one above INT_MAX. It must read as 0 and not wrap round to a
        // negative int.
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
        // No row expects 12345, so a row expecting 0 passes only if 0 was really stored.
        int read = 12345;
        // The result tells that the attribute is present, not that its text is a number: "12abc"
        // also returns true, with 0 stored.
        QVERIFY(CCommonXML().getValue(element, "n", read));
        QCOMPARE(read, value);
    }

    // Whether a number fits the field it goes into; a text that is no number reads as 0 and is
    // left to the number rule.
    void numberFits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("max");
        QTest::addColumn<bool>("fits");
        // The limits are copied into qint64 because the type streamed into a row must be the type
        // of its column.
        const qint64 byte = CCommonXML::kMax8Bit;
        const qint64 word = CCommonXML::kMax16Bit;
        const qint64 wide = CCommonXML::kMax32Bit;
        QTest::newRow("8-bit top") << "255" << byte << true;
        QTest::newRow("8-bit above") << "300" << byte << false;
        QTest::newRow("8-bit hex top") << "0xFF" << byte << true;
        QTest::newRow("8-bit hex above") << "0x1FF" << byte << false;
        QTest::newRow("blanks around") << " 300 " << byte << false;
        // 0x100 is 256, one above the 8-bit top, so the trailing blank must not hide the excess.
        QTest::newRow("blank after hex") << "0x100 " << byte << false;
        QTest::newRow("minus one") << "-1" << byte << false;
        QTest::newRow("minus zero") << "-0" << byte << true;
        QTest::newRow("plus") << "+5" << byte << true;
        QTest::newRow("16-bit top") << "65535" << word << true;
        QTest::newRow("16-bit above") << "70000" << word << false;
        QTest::newRow("32-bit top") << "0x7FFFFFFF" << wide << true;
        // The 32-bit limit is that of a signed int: 0x7FFFFFFF passes in the row above and the
        // next number up is refused.
        QTest::newRow("32-bit above int") << "0x80000000" << wide << false;
        QTest::newRow("decimal above int") << "2147483648" << wide << false;
        // A number too long even for 64 bits counts as out of range, not as a text that is no
        // number, which would pass.
        QTest::newRow("beyond 64 bits") << "99999999999999999999999" << wide << false;
        QTest::newRow("hex beyond 64 bits") << "0x123456789ABCDEF0123" << wide << false;
        QTest::newRow("no number") << "12abc" << byte << true;
        // With a capital X this is no hex number, so it reads as 0, which fits. Read as 511 it
        // would be refused.
        QTest::newRow("capital X") << "0X1FF" << byte << true;
        QTest::newRow("blank before 0x") << " 0x1FF" << byte << true;
        QTest::newRow("empty") << "" << byte << true;
    }
    void numberFits() {
        QFETCH(QString, text);
        QFETCH(qint64, max);
        QFETCH(bool, fits);
        QDomDocument doc;
        QVERIFY(doc.setContent(QByteArray("<R>\n<E/></R>")));
        QDomElement element = doc.documentElement().firstChildElement();
        element.setAttribute("n", text);
        QString problem;
        CCommonXML::CheckNumber(element, "n", max, problem);
        if (fits) {
            QCOMPARE(problem, QString());
        } else {
            // The message quotes the text as it stands, blanks included, so " 300 " appears with
            // both blanks and a limit of 255.
            QCOMPARE(problem,
                     QString("E n=\"%1\" at line 2 is out of range 0 to %2").arg(text).arg(max));
        }
        // A problem already found is kept; a missing attribute passes.
        QString earlier = "earlier";
        CCommonXML::CheckNumber(element, "n", max, earlier);
        QCOMPARE(earlier, QString("earlier"));
        QString none;
        CCommonXML::CheckNumber(element, "absent", max, none);
        QCOMPARE(none, QString());
    }

    // Texts refused before the document is built, and their neighbours that load.
    void parseDocument_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("message"); // empty: the text loads
        // Line and column are compared only for refused texts; rows that load carry 0 for both.
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        const auto nested = [](int levels, const QByteArray& head = QByteArray()) {
            return head + QByteArray("<a>").repeated(levels) + QByteArray("</a>").repeated(levels);
        };
        const QString deep = "elements nested deeper than 64 levels";
        const QString utf8 = "text is not valid UTF-8";
        // The 65th start tag ends after 65 * 3 characters.
        QTest::newRow("64 levels") << nested(64) << QString() << 0 << 0;
        QTest::newRow("65 levels") << nested(65) << deep << 1 << 195;
        QTest::newRow("200000 levels") << nested(200000) << deep << 1 << 195;
        // 200000 start tags of 3 characters make 600000, so the cut leaves no end tag at all. The
        // depth must be refused before the missing end tags matter.
        QTest::newRow("200000 levels, unclosed") << nested(200000).left(600000) << deep << 1 << 195;
        QTest::newRow("200000 levels after a declaration")
            << nested(200000, "<?xml version=\"1.0\"?>\n") << deep << 2 << 195;
        QTest::newRow("UTF-8 text")
            << QByteArray("<R a='\xC3\xA9\xE2\x82\xAC'/>") << QString() << 0 << 0;
        QTest::newRow("invalid byte") << QByteArray("<R>\n <S a='ab\xFF'/></R>") << utf8 << 2 << 10;
        // Columns count characters, not bytes. Seven characters and two accented letters come
        // before the bad byte, giving column 10, where a byte count would give 12.
        QTest::newRow("after accented text")
            << QByteArray("<R>\n <S a='\xC3\xA9\xC3\xA9\xC0\xAF'/></R>") << utf8 << 2 << 10;
        // These three bytes have the shape of a UTF-8 sequence but encode a surrogate, which UTF-8
        // forbids. The column is that of the first of them.
        QTest::newRow("surrogate") << QByteArray("<R a='\xED\xA0\x80'/>") << utf8 << 1 << 7;
        QTest::newRow("bad first byte") << QByteArray("\xFF\xFF<R/>\n") << utf8 << 1 << 1;
        QTest::newRow("cut short at the end") << QByteArray("<R/>\n\xC3") << utf8 << 2 << 1;
        QTest::newRow("declared UTF-8, bad byte late")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R>\n" +
                   QByteArray("<x a='hello'/>\n").repeated(5000) + "<y a='\xE9'/>\n</R>\n"
            << utf8 << 5003 << 7;
        // The byte refused in the row above is a letter in Latin-1, so the UTF-8 check must give
        // way to another declared encoding.
        QTest::newRow("declared Latin-1")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<R a='\xE9'/>")
            << QString() << 0 << 0;
    }
    void parseDocument() {
        QFETCH(QByteArray, data);
        QFETCH(QString, message);
        QFETCH(int, line);
        QFETCH(int, column);
        QDomDocument document;
        QString parserMessage;
        int parserLine = 0;
        int parserColumn = 0;
        const bool parsed =
            CCommonXML::ParseDocument(document, data, parserMessage, parserLine, parserColumn);
        QCOMPARE(parsed, message.isEmpty());
        if (parsed) {
            QVERIFY(!document.documentElement().isNull());
            return;
        }
        QCOMPARE(parserMessage, message);
        QCOMPARE(parserLine, line);
        QCOMPARE(parserColumn, column);
        // A refused text leaves the document without a root, so nothing half built can be used.
        QVERIFY(document.documentElement().isNull());
    }

    // An absent attribute gives false and leaves the variable alone, so a caller can set its
    // default first and ignore the result. A null element behaves like one without the attribute.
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

    // Only the exact text "YES" is true; case and blanks count, and any other text here reads as
    // false.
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
        // Starting from the opposite value shows that getValue stores false as well as true.
        bool read = !value;
        QVERIFY(CCommonXML().getValue(element, "f", read));
        QCOMPARE(read, value);
    }

    // The first matching descendant in document order, never the parent itself.
    void firstDescendant() {
        QDomDocument doc;
        // The root is itself named A, so a search that included it would return "root". The nested
        // A comes first in document order although "second" is nearer the root; a search level by
        // level would find that one.
        QVERIFY(doc.setContent(QByteArray("<A n='root'><B><A n='deep'/></B><A n='second'/></A>")));
        const CCommonXML xml;
        const QDomElement root = doc.documentElement();
        QCOMPARE(xml.getElement(root, "A").attribute("n"), QString("deep"));
        QVERIFY(xml.getElement(root, "C").isNull());
        QVERIFY(xml.getElement(QDomElement(), "A").isNull());
    }
};

// Nothing here needs an application object, so the main function creates none.
QTEST_APPLESS_MAIN(TestCommonXml)

#include "test_common_xml.moc"
