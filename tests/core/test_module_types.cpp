// Module type directory: the scan of the catalogue's type folders.
#include "catalogue_files.h"
#include "common_xml.h"
#include "module_types.h"

#include <QLoggingCategory>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/inotify.h>
#include <unistd.h>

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

    // A type's assembly file is opened once, to be loaded, and what is wrong with it is told
    // from that reading; one larger than the bound is not opened, and told with its size. One
    // of the bound's size is read. (A malformed file was read and parsed again to word its
    // problem.)
    void fileOpenedOnce_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<int>("opens");
        QTest::addColumn<QString>("problem"); // empty: listed
        const QByteArray valid = AssemblyFileXml("VOG-3G", "<Assembly id=\"1\"/>");
        QTest::newRow("malformed") << QByteArray("<Module") << 1 << "XML error at line 1, column ";
        QTest::newRow("of another format")
            << QByteArray("<R><Module version='0.2' type='TOVO'/></R>") << 1
            << "Expected data format version";
        QTest::newRow("as large as the bound")
            << PaddedXml(valid, CCommonXML::kMaxFileBytes) << 1 << QString();
        QTest::newRow("one byte larger")
            << PaddedXml(valid, CCommonXML::kMaxFileBytes + 1) << 0
            << "File too large: 1048577 bytes, where a catalogue file holds at most 1048576 bytes";
    }
    void fileOpenedOnce() {
        QFETCH(QByteArray, contents);
        QFETCH(int, opens);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.path() + "/types/vog/assembly.xml";
        QVERIFY(WriteTestFile(file, contents));
        // Each opening of the file is an event of the watch, queued as the file is opened; its
        // closing is watched too, or two openings in a row would be told as one.
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        const auto close = qScopeGuard([watch] { ::close(watch); });
        QVERIFY(inotify_add_watch(watch, QFile::encodeName(file).constData(), IN_OPEN | IN_CLOSE) >=
                0);

        CModuleTypes types(dir.path());
        types.FindTypes();

        int opened = 0;
        alignas(inotify_event) char events[4096];
        for (ssize_t got; (got = ::read(watch, events, sizeof events)) > 0;) {
            for (char* at = events; at < events + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                opened += (event->mask & IN_OPEN) != 0;
                at += sizeof(inotify_event) + event->len;
            }
        }
        QCOMPARE(opened, opens);
        QCOMPARE(types.IsModuleTypeIDInList(kModuleVog3G), problem.isEmpty());
        QCOMPARE(types.Problems().size(), size_t(problem.isEmpty() ? 0 : 1));
        if (!problem.isEmpty())
            QVERIFY2(types.Problems().front().second.startsWith(problem),
                     qPrintable(types.Problems().front().second));
    }

    // A scan told to stop (the program ends) reads no further than the chunk under way: it lists
    // what it found before, and names no problem of the file it stopped in. Here it is told so
    // as the second type's file is about to be read.
    void scanStops() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(writeType(dir.path(), "a", "VOG-3G"));
        QVERIFY(writeType(dir.path(), "b", "KAVELO"));
        QVERIFY(writeType(dir.path(), "c", "QUM"));
        CModuleTypes types(dir.path());
        int asks = 0;
        types.StopReadingWhen([&asks] { return ++asks >= 2; });
        types.FindTypes();
        QVERIFY(types.IsModuleTypeIDInList(kModuleVog3G));
        QVERIFY(!types.IsModuleTypeIDInList(kModuleKavelo));
        QVERIFY(!types.IsModuleTypeIDInList(kModuleQum));
        QVERIFY(types.Problems().empty());
    }
};

QTEST_APPLESS_MAIN(TestModuleTypes)

#include "test_module_types.moc"
