// Resource folder rule and the build's resource layout; the version text from the build.
#include "app_version.h"
#include "build_paths.h"
#include "catalogue_file.h"
#include "resource_folder.h"

#include <QtTest>

// Tests the resource folder rule first with every input passed in, over a table of folders made
// below mTemp, then through the functions that read the real environment and build. The table
// expects a set environment value to win, then a Resources folder beside the executable's folder,
// then share/dalvor beside it, and last the installed folder given as third argument. The later
// tests need the build tree, whose Resources entries must lead to the source folders.
class TestResourceFolder : public QObject {
    Q_OBJECT

private slots:
    void resolve_data();
    void resolve();
    void environmentWins();
    void buildTreeLayout();
    void version();

private:
    QTemporaryDir mTemp;
};

// QtTest calls this before the rows of resolve run, so the folders have to live in a member: a
// local temporary folder would be deleted on return.
void TestResourceFolder::resolve_data() {
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("executableFolder"); // below the temporary folder
    QTest::addColumn<QString>("expected");         // "@" stands for the temporary folder

    QVERIFY(mTemp.isValid());
    QVERIFY(QDir(mTemp.path()).mkpath("bundle/Contents/MacOS"));
    QVERIFY(QDir(mTemp.path()).mkpath("bundle/Contents/Resources"));
    QVERIFY(QDir(mTemp.path()).mkpath("usr/bin"));
    QVERIFY(QDir(mTemp.path()).mkpath("opt/y/bin"));
    QVERIFY(QDir(mTemp.path()).mkpath("opt/y/share/dalvor"));

    QTest::newRow("bundle") << ""
                            << "bundle/Contents/MacOS"
                            << "@/bundle/Contents/Resources";
    // Nothing creates usr/share/dalvor, so the lookup falls through to the third argument that
    // resolve passes.
    QTest::newRow("installed") << ""
                               << "usr/bin"
                               << "/opt/x/share/dalvor";
    QTest::newRow("installed under another prefix") << ""
                                                    << "opt/y/bin"
                                                    << "@/opt/y/share/dalvor";
    // The executable sits in a valid bundle here, which shows that the environment value beats a
    // folder that exists.
    QTest::newRow("environment") << "/srv/res"
                                 << "bundle/Contents/MacOS"
                                 << "/srv/res";
    // This path is only a marker: resolve recognises it and uses odd/bin instead.
    QTest::newRow("Resources is a file") << ""
                                         << "bundle/Contents/Resources/x"
                                         << "/opt/x/share/dalvor";
}

void TestResourceFolder::resolve() {
    QFETCH(QString, environment);
    QFETCH(QString, executableFolder);
    QFETCH(QString, expected);
    if (executableFolder == "bundle/Contents/Resources/x") {
        // a plain file named Resources next to the executable's folder does not count
        QVERIFY(QDir(mTemp.path()).mkpath("odd/bin"));
        // Opening for writing creates the empty file, exactly where the bundle lookup from odd/bin
        // ends up.
        QFile file(mTemp.path() + "/odd/Resources");
        QVERIFY(file.open(QIODevice::WriteOnly));
        executableFolder = "odd/bin";
    }
    expected.replace("@", mTemp.path());
    QCOMPARE(ResolveResourceFolder(environment, mTemp.path() + "/" + executableFolder,
                                   "/opt/x/share/dalvor"),
             expected);
}

void TestResourceFolder::environmentWins() {
    qputenv("DALVOR_RESOURCES", "/srv/dalvor-resources");
    QCOMPARE(ResourceFolder(), QString("/srv/dalvor-resources"));
    qputenv("DALVOR_RESOURCES", ""); // set but empty counts as unset
    // A null and an empty QString compare equal, so this asks for a non-empty path.
    QVERIFY(ResourceFolder() != QString());
    qunsetenv("DALVOR_RESOURCES");
    QVERIFY(InstalledResourceFolder().endsWith("/dalvor"));
}

void TestResourceFolder::buildTreeLayout() {
    // The program at build/<dir>/app/dalvor finds build/<dir>/Resources.
    const QString build = BuildPath();
    // Were the Resources folder missing from the build, the result would be /nowhere and the
    // comparison would fail.
    QCOMPARE(ResolveResourceFolder("", build + "/app", "/nowhere"), build + "/Resources");
    for (const char* dir : {"types", "documentation"}) {
        const QString source = SourcePath("resources/") + dir;
        // Canonical paths follow links, so a link to the source folder passes; a missing entry
        // gives an empty path and fails.
        if (QFileInfo(source).isDir())
            QCOMPARE(QFileInfo(build + "/Resources/" + dir).canonicalFilePath(),
                     QFileInfo(source).canonicalFilePath());
    }
    // The catalogue accepts the files it names there: their real place is inside the folder.
    QString error;
    QVERIFY2(!ResolveCatalogueFile(build + "/Resources", "types/vog/vog.xml", &error).isEmpty(),
             qPrintable(error));
}

void TestResourceFolder::version() {
    const QString version = AppVersion();
    QVERIFY2(QRegularExpression(R"(^\d+\.\d+\.\d+\.\d+$)").match(version).hasMatch(),
             qPrintable(version));
}

QTEST_GUILESS_MAIN(TestResourceFolder)

#include "test_resource_folder.moc"
