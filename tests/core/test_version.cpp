// Two-byte versions: text parsing and the texts a catalogue may write, text form, set/null
// rules, order and byte intake.
#include "version.h"

#include <QtTest>

class TestVersion : public QObject {
    Q_OBJECT
private slots:
    void parse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("versionText"); // what a catalogue file may write
        QTest::newRow("plain") << "1.2" << 1 << 2 << true;
        QTest::newRow("leading zero") << "1.02" << 1 << 2 << true;
        QTest::newRow("top of the range") << "255.255" << 255 << 255 << true;
        QTest::newRow("nothing after point") << "1." << 1 << 0 << false;
        QTest::newRow("nothing before point") << ".5" << 0 << 5 << false;
        QTest::newRow("three parts") << "1.2.3" << 0 << 0 << false;
        QTest::newRow("one part") << "12" << 0 << 0 << false;
        QTest::newRow("empty") << "" << 0 << 0 << false;
        QTest::newRow("letters") << "a.b" << 0 << 0 << false;
        QTest::newRow("letter minor") << "1.x" << 1 << 0 << false;
        QTest::newRow("low byte kept") << "256.1" << 0 << 1 << false;
        QTest::newRow("negative") << "-1.0" << 255 << 0 << false;
        QTest::newRow("no hexadecimal") << "0x10.1" << 0 << 1 << false;
        QTest::newRow("blanks around") << " 3 . 4 " << 3 << 4 << true;
        QTest::newRow("beyond 32 bits") << "99999999999.7" << 0 << 7 << false;
    }
    void parse() {
        QFETCH(QString, text);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(bool, versionText);
        CVersion version(9, 9); // always overwritten
        version.SetVersion(text);
        QCOMPARE(int(version.GetMajorVersion()), major);
        QCOMPARE(int(version.GetMinorVersion()), minor);
        QCOMPARE(CVersion::IsVersionText(text), versionText);
    }

    void text_data() {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("set");
        QTest::newRow("0.0") << 0 << 0 << "None" << false;
        QTest::newRow("255.255") << 255 << 255 << "None" << false;
        QTest::newRow("0.1") << 0 << 1 << "0.1" << true;
        QTest::newRow("1.0") << 1 << 0 << "1.0" << true;
        QTest::newRow("1.5") << 1 << 5 << "1.5" << true;
        QTest::newRow("2.10") << 2 << 10 << "2.10" << true;
        QTest::newRow("255.0") << 255 << 0 << "255.0" << true;
        QTest::newRow("254.0") << 254 << 0 << "Pending" << true;
        QTest::newRow("3.255") << 3 << 255 << "Pending" << true;
    }
    void text() {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QString, text);
        QFETCH(bool, set);
        const CVersion version(static_cast<unsigned char>(major),
                               static_cast<unsigned char>(minor));
        QCOMPARE(version.GetVersionStr(), text);
        QCOMPARE(version.IsSet(), set);
        QCOMPARE(version.IsNullVersion(), !set);
    }

    void order() {
        QCOMPARE(CVersion(1, 10).GetSortValue(), static_cast<unsigned short>(266));
        QCOMPARE(CVersion(1, 9).GetSortValue(), static_cast<unsigned short>(265));
        QVERIFY(CVersion(1, 10) > CVersion(1, 9));
        QVERIFY(!(CVersion(1, 9) > CVersion(1, 10)));
        QVERIFY(CVersion(2, 0) > CVersion(1, 255));
        QVERIFY(!(CVersion(2, 0) > CVersion(2, 0)));
        QVERIFY(CVersion(1, 2) == CVersion(1, 2));
        QVERIFY(CVersion(1, 2) != CVersion(2, 1));
    }

    void defaultsAndNull() {
        const CVersion version;
        QCOMPARE(int(version.GetMajorVersion()), 0);
        QCOMPARE(int(version.GetMinorVersion()), 0);
        QCOMPARE(int(CVersion::GetNullVersion().GetMajorVersion()), 255);
        QCOMPARE(int(CVersion::GetNullVersion().GetMinorVersion()), 255);
    }

    void streamIn() {
        const unsigned char bytes[] = {3, 4, 5};
        CVersion version(7, 8);
        QCOMPARE(version.StreamIn(bytes, 1), 0u);
        QVERIFY(version == CVersion(7, 8));
        QCOMPARE(version.StreamIn(bytes, 0), 0u);
        QVERIFY(version == CVersion(7, 8));
        QCOMPARE(version.StreamIn(bytes, 3), 2u);
        QVERIFY(version == CVersion(3, 4));
    }
};

QTEST_APPLESS_MAIN(TestVersion)

#include "test_version.moc"
