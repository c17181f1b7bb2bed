// Number entry fields: what can be typed, and how their text reads as a number.
#include "number_entry.h"

#include <QLineEdit>
#include <QtTest>

class TestNumberEntry : public QObject {
    Q_OBJECT
private slots:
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
    // The slots named after it hide the function: it is called as ::textToDouble.
    void textToDouble() {
        QFETCH(QString, last);
        QFETCH(QString, typed);
        QFETCH(double, value);
        QFETCH(QString, field);
        QLineEdit edit;
        if (!last.isEmpty()) {
            edit.setText(last);
            ::textToDouble(&edit);
        }
        edit.setText(typed);
        const double read = ::textToDouble(&edit);
        QVERIFY2(qAbs(read - (value + 1e-9)) < 1e-12, qPrintable(QString::number(read, 'g', 17)));
        QCOMPARE(edit.text(), field);
    }

    void textToDoubleFeedsTheLuminanceRule() {
        // Callers multiply by 10000 and truncate: the added 1e-9 keeps 0.0003 at 3.
        QLineEdit edit("0.0003");
        QCOMPARE(int(::textToDouble(&edit) * 10000.0), 3);
        edit.setText("0.0005");
        QCOMPARE(int(::textToDouble(&edit) * 10000.0), 5);
    }

    void numberEntryTakesOnlyNumbers() {
        QLineEdit edit("0.5");
        InitNumberEntry(&edit);
        edit.setFocus();
        edit.end(false);
        QTest::keyClicks(&edit, ",7a-.9");
        QCOMPARE(edit.text(), QString("0.579"));
        edit.setText("1,5"); // set by program, past the validator
        QCOMPARE(::textToDouble(&edit), 0.5 + 1e-9);
        QCOMPARE(edit.text(), QString("0.5"));
    }
};

QTEST_MAIN(TestNumberEntry)

#include "test_number_entry.moc"
