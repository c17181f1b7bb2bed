// Module type directory: the scan of the catalogue's type folders.
#include "catalogue_files.h"
#include "module_types.h"

#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>

class TestModuleTypes : public QObject {
    Q_OBJECT
private:
    static bool writeType(const QString& resource, const QString& folder, const QByteArray& type) {
        return WriteTestFile(resource + "/types/" + folder + "/assembly.xml",
                             AssemblyFileXml(type, "<Assembly id=\"1\"/>"));
    }

private slots:
    void missingTypesFolder() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        CModuleTypes types(dir.path());
        QLoggingCategory::setFilterRules("dalvor.catalogue.debug=true"); // off by default
        QTest::ignoreMessage(QtDebugMsg,
                             qPrintable("CModuleTypes::FindTypes - ERROR - Failed to locate "
                                        "resource director  \"" +
                                        dir.path() + "/types\""));
        types.FindTypes();
        for (int id = -1; id <= kModuleTypeCount; ++id) {
            QVERIFY(!types.IsModuleTypeIDInList(static_cast<ModuleTypeID>(id)));
            QVERIFY(types.GetPath(static_cast<ModuleTypeID>(id)).isEmpty());
        }
    }

    void scan() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString resource = dir.path();
        QVERIFY(writeType(resource, "b", "VOG-3G"));
        QVERIFY(writeType(resource, "A", "VOG-3G"));
        QVERIFY(writeType(resource, "kavelo", "KAVELO"));
        QVERIFY(writeType(resource, "mystery", "NOT-A-TYPE"));
        QVERIFY(writeType(resource, "unrecognised", "Unknown"));
        QVERIFY(writeType(resource, ".hidden", "SARN"));
        QVERIFY(QDir().mkpath(resource + "/types/empty"));
        QVERIFY(WriteTestFile(resource + "/types/broken/assembly.xml", "<Module"));
        QVERIFY(WriteTestFile(resource + "/types/oldformat/assembly.xml",
                              "<R><Module version='0.2' type='TOVO'/></R>"));
        QVERIFY(WriteTestFile(resource + "/types/assembly.xml",
                              AssemblyFileXml("QUM", ""))); // a file, not a folder

        CModuleTypes types(resource);
        QVERIFY(!types.IsModuleTypeIDInList(kModuleVog3G)); // nothing before the scan
        types.FindTypes();

        // Sorted without regard to case: A, then b; the later one wins.
        QCOMPARE(types.GetPath(kModuleVog3G), resource + "/types/b/");
        QCOMPARE(types.GetPath(kModuleKavelo), resource + "/types/kavelo/");
        QVERIFY(QFile::exists(types.GetPath(kModuleKavelo) + "assembly.xml"));
        // The table's own row 0 lists as 0; a name outside the table is left out and named.
        QCOMPARE(types.GetPath(kModuleUnknown), resource + "/types/unrecognised/");
        QVERIFY(!types.IsModuleTypeIDInList(kModuleSarn)); // hidden folder
        QVERIFY(!types.IsModuleTypeIDInList(kModuleTovo)); // wrong data-format version
        QVERIFY(!types.IsModuleTypeIDInList(kModuleQum));  // not in a folder
        QVERIFY(types.GetPath(kModuleSarn).isEmpty());

        // What was left out, in scan order, each with its problem.
        const std::vector<std::pair<QString, QString>> problems = {
            {resource + "/types/broken/assembly.xml", "XML error at line 1, column "},
            {resource + "/types/empty/assembly.xml", "missing"},
            {resource + "/types/mystery/assembly.xml",
             "Module type=\"NOT-A-TYPE\" at line 3 is not a module type name"},
            {resource + "/types/oldformat/assembly.xml", "Expected data format version"},
        };
        QCOMPARE(types.Problems().size(), problems.size());
        for (size_t i = 0; i < problems.size(); ++i) {
            QCOMPARE(types.Problems()[i].first, problems[i].first);
            QVERIFY2(types.Problems()[i].second.startsWith(problems[i].second),
                     qPrintable(types.Problems()[i].second));
        }
    }
};

QTEST_APPLESS_MAIN(TestModuleTypes)

#include "test_module_types.moc"
