// The catalogue's module type and interface name tables and their lookups.
#include "module_type.h"

#include <QtTest>

// Checks the lookups between names and ids for module types and interfaces. Names must match
// exactly, in case and blanks too. The two tables mark a miss differently: an unlisted type name
// gives 0, the id of "Unknown", while an unlisted interface name gives -1, since 0 is I2C.
class TestCatalogueNames : public QObject {
    Q_OBJECT
private slots:
    void typeByName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");
        QTest::newRow("KAVELO") << "KAVELO" << 12;
        QTest::newRow("lower case") << "kavelo" << 0;
        QTest::newRow("trailing blank") << "KAVELO " << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("Unknown") << "Unknown" << 0;
        QTest::newRow("unknown") << "unknown" << 0;
        // With TYV-SDI below, shows that whole names are compared: TYV is 5 and TYV-SDI is 29,
        // though one begins with the other.
        QTest::newRow("TYV is the ZUN") << "TYV" << 5;
        QTest::newRow("TYV-SDI") << "TYV-SDI" << 29;
        QTest::newRow("ZUDERA-R") << "ZUDERA-R" << 30;
        QTest::newRow("TOVOF") << "TOVOF" << 39;
        QTest::newRow("last") << "12G-QX" << 41;
    }
    void typeByName() {
        QFETCH(QString, name);
        QFETCH(int, id);
        QCOMPARE(int(CModuleType::GetModuleTypeID(name)), id);
    }

    // Every name maps back to its own id: the table has no duplicates and no gaps.
    void typeNamesRoundTrip() {
        // Starts at 1 because 0 is also the answer for a name not found and would prove nothing.
        for (int id = 1; id < kModuleTypeCount; ++id) {
            const QString name = CModuleType::GetModuleTypeIDName(static_cast<ModuleTypeID>(id));
            QVERIFY2(!name.isEmpty(), qPrintable(QString::number(id)));
            QCOMPARE(int(CModuleType::GetModuleTypeID(name)), id);
            // Each entry must stand at the index equal to its id, so a new type has to be inserted
            // at its own position.
            QCOMPARE(int(CModuleType::_moduleTypeIDNames[id].id), id);
        }
    }

    void typeName_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "Unknown";
        QTest::newRow("1") << 1 << "VOG-3G";
        QTest::newRow("8") << 8 << "Q6DIGITL";
        QTest::newRow("41") << 41 << "12G-QX";
        // One past the last id, 41; like -1 below, it must give an empty text, not "Unknown".
        QTest::newRow("42") << 42 << "";
        QTest::newRow("-1") << -1 << "";
    }
    void typeName() {
        QFETCH(int, id);
        QFETCH(QString, name);
        QCOMPARE(CModuleType::GetModuleTypeIDName(static_cast<ModuleTypeID>(id)), name);
    }

    void interfaceByName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");
        QTest::newRow("I2C") << "I2C" << 0;
        QTest::newRow("SPI Control") << "SPI Control" << 1;
        QTest::newRow("SPI Config") << "SPI Config" << 2;
        QTest::newRow("JTAG") << "JTAG" << 3;
        QTest::newRow("lower case") << "spi config" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void interfaceByName() {
        QFETCH(QString, name);
        QFETCH(int, id);
        QCOMPARE(int(CModuleType::GetInterfaceID(name)), id);
    }

    // Tests both edges: ids 0 to 3 are legal, their neighbours -1 and 4 are not.
    void legalInterfaces() {
        QVERIFY(!IsLegalInterface(-1));
        for (int id = 0; id < 4; ++id)
            QVERIFY(IsLegalInterface(id));
        QVERIFY(!IsLegalInterface(4));
    }
};

QTEST_APPLESS_MAIN(TestCatalogueNames)

#include "test_catalogue_names.moc"
