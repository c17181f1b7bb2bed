// Catalogue file names stay inside the resource folder.
#include "catalogue_file.h"
#include "catalogue_files.h"

#include <QTemporaryDir>
#include <QtTest>

// Checks that ResolveCatalogueFile turns a catalogue name into an absolute path below the resource
// folder and refuses names that lead out of it. initTestCase builds the folders and links once,
// and resolve then runs for each row. An empty expected path means refusal, with an empty result
// and an error text.
class TestCatalogueFile : public QObject {
    Q_OBJECT
private:
    // Holds the resource folder one level down, so that there is a real place outside it to reach.
    QTemporaryDir m_outer;
    QString m_resource;

private slots:
    void initTestCase() {
        QVERIFY(m_outer.isValid());
        m_resource = m_outer.filePath("resources");
        QVERIFY(WriteTestFile(m_resource + "/fw/app.bin", "image"));
        QVERIFY(WriteTestFile(m_outer.filePath("secret.bin"), "secret"));
        // The link's target comes first: resources/escape points to the parent folder, which makes
        // secret.bin reachable by a name without "..".
        QVERIFY(QFile::link(m_outer.path(), m_resource + "/escape"));
        QVERIFY(QFile::link(m_resource + "/fw", m_resource + "/inside"));
    }

    void resolve_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path"); // relative to the resource folder; empty: refused
        QTest::newRow("plain") << "fw/app.bin"
                               << "fw/app.bin";
        QTest::newRow("not yet there") << "types/vog/vog.xml"
                                       << "types/vog/vog.xml";
        QTest::newRow("dot segment") << "./fw/app.bin"
                                     << "fw/app.bin";
        QTest::newRow("up and back in") << "fw/../fw/app.bin"
                                        << "fw/app.bin";
        // The link is accepted because it ends inside, and the result keeps the link's name.
        QTest::newRow("link inside") << "inside/app.bin"
                                     << "inside/app.bin";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("absolute") << "/etc/passwd"
                                  << "";
        QTest::newRow("backslash rooted") << "\\etc\\passwd"
                                          << "";
        QTest::newRow("parent") << "../x"
                                << "";
        QTest::newRow("parent, existing") << "../secret.bin"
                                          << "";
        // Cleans to ../x, although the name starts with a folder below.
        QTest::newRow("down then out") << "a/../../x"
                                       << "";
        QTest::newRow("the folder itself") << "."
                                           << "";
        // The sibling's path begins with the same letters as the resource folder's, so comparing
        // prefixes without the separator would let it through.
        QTest::newRow("sibling prefix") << "../resources-other/x"
                                        << "";
        QTest::newRow("link outside") << "escape/secret.bin"
                                      << "";
    }
    void resolve() {
        QFETCH(QString, name);
        QFETCH(QString, path);
        // Preset so that both outcomes must overwrite it: cleared on success, replaced on refusal.
        QString error = "stale";
        const QString resolved = ResolveCatalogueFile(m_resource, name, &error);
        if (path.isEmpty()) {
            QVERIFY2(resolved.isEmpty(), qPrintable(resolved));
            QVERIFY(!error.isEmpty());
            QVERIFY(error != "stale");
        } else {
            QCOMPARE(resolved, QDir::cleanPath(QDir(m_resource).absolutePath()) + "/" + path);
            QVERIFY(error.isEmpty());
        }
        // The error pointer may be null without changing the answer.
        QVERIFY(ResolveCatalogueFile(m_resource, name, nullptr) == resolved);
    }
};

QTEST_APPLESS_MAIN(TestCatalogueFile)

#include "test_catalogue_file.moc"
