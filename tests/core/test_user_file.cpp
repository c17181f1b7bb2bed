// Files the user keeps (a preset among them) are replaced whole or not at all, and only regular
// files, within their bound and not links to nothing, are read or replaced.
#include "engine_rig.h"
#include "file_faults.h"
#include "preset_file.h"
#include "user_file.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestUserFile : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mFolder;

    static QByteArray Contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static bool Write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    QStringList Entries() const {
        return QDir(mFolder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

private slots:
    void initTestCase() { QVERIFY(mFolder.isValid()); }
    void cleanup() {
        for (const QString& name : Entries()) {
            const QString path = mFolder.filePath(name);
            QVERIFY(QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path));
        }
    }

    void notRegular_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("refused");
        QTest::newRow("regular file") << "file" << false;
        QTest::newRow("nothing there") << "missing" << false;
        QTest::newRow("FIFO") << "fifo" << true;
        QTest::newRow("folder") << "folder" << true;
        QTest::newRow("character device") << "device" << true;
    }
    void notRegular() {
        QFETCH(QString, kind);
        QFETCH(bool, refused);
        QString path = mFolder.filePath("target");
        std::unique_ptr<FifoCatch> fifo;
        if (kind == "file") {
            QVERIFY(Write(path, "x"));
        } else if (kind == "fifo") {
            fifo = std::make_unique<FifoCatch>(path);
            QVERIFY(fifo->IsMade());
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == "device") {
            path = "/dev/null";
        }
        QCOMPARE(user_file::NotRegular(path), refused ? QString("Not a regular file") : QString());
        if (fifo) {
            QCOMPARE(fifo->Readers(), 0); // looked at, never opened
        }
    }

    // A file past its bound is refused by its size alone, and a link to nothing is named with
    // its target; a file at the bound, a link to a file and no file at all are taken.
    void sizeAndLink_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("tooLarge"); // %1: the bound
        QTest::addColumn<QString>("dangling"); // %1: the link's target
        QTest::newRow("at the bound") << "bound" << QString() << QString();
        QTest::newRow("one byte past the bound")
            << "past"
            << "File too large: 1001 bytes, where a test file holds at most 1000 bytes"
            << QString();
        QTest::newRow("nothing there") << "missing" << QString() << QString();
        QTest::newRow("a link to a file past the bound")
            << "link to past"
            << "File too large: 1001 bytes, where a test file holds at most 1000 bytes"
            << QString();
        QTest::newRow("a link to nothing")
            << "dangling" << QString() << "A link to %1, which does not exist";
        QTest::newRow("a folder") << "folder" << QString() << QString();
    }
    void sizeAndLink() {
        QFETCH(QString, kind);
        QFETCH(QString, tooLarge);
        QFETCH(QString, dangling);
        const QString path = mFolder.filePath("target");
        const QString file = mFolder.filePath("file");
        const QString missing = mFolder.filePath("moved/file");
        constexpr qint64 kBound = 1000;
        QVERIFY(Write(file, QByteArray(int(kind == "bound" ? kBound : kBound + 1), 'x')));
        if (kind == "bound" || kind == "past") {
            QVERIFY(QFile::rename(file, path));
        } else if (kind == "link to past") {
            QVERIFY(QFile::link(file, path));
        } else if (kind == "dangling") {
            QVERIFY(QFile::link(missing, path));
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        }
        QCOMPARE(user_file::TooLarge(path, kBound, "a test file"), tooLarge);
        QCOMPARE(user_file::DanglingLink(path),
                 dangling.isEmpty() ? QString() : dangling.arg(missing));
    }

    void replaceWritesWhole() {
        const QString path = mFolder.filePath("kept");
        user_file::Replaced replaced = user_file::Replace(path, "first");
        QVERIFY(replaced.written);
        QCOMPARE(Contents(path), QByteArray("first"));
        replaced = user_file::Replace(path, "2nd");
        QVERIFY(replaced.written);
        QVERIFY(replaced.error.isEmpty());
        QCOMPARE(Contents(path), QByteArray("2nd"));
        QCOMPARE(Entries(), QStringList{"kept"});
    }

    // A replacement that fails leaves the file as it was, byte for byte, and no temporary file
    // behind; what it says tells why.
    void failedReplaceKeepsTheFile_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("folderRefused"); // the folder is named as what refused
        // The system's reason for EFBIG.
        QTest::newRow("disk full") << "full" << true << "File too large" << false;
        QTest::newRow("folder not writable") << "read-only" << false << "Permission denied" << true;
        QTest::newRow("FIFO in its place") << "fifo" << false << "Not a regular file" << false;
        QTest::newRow("folder in its place") << "folder" << false << "Not a regular file" << false;
        QTest::newRow("folder missing")
            << "missing" << false << "No such file or directory" << false;
        // The link's own folder is there: the one it leads into is named (%1: the test's).
        QTest::newRow("a link into a missing folder")
            << "link" << false
            << "It is a link to %1/gone/kept, whose folder %1/gone does not exist" << false;
    }
    void failedReplaceKeepsTheFile() {
        QFETCH(QString, fault);
        QFETCH(bool, opened);
        QFETCH(QString, error);
        QFETCH(bool, folderRefused);
        QString path = mFolder.filePath("kept");
        const QByteArray old("the file as the user left it");
        const QByteArray fresh(4096, 'n');
        std::unique_ptr<FifoCatch> fifo;
        if (fault == "fifo") {
            fifo = std::make_unique<FifoCatch>(path);
            QVERIFY(fifo->IsMade());
        } else if (fault == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (fault == "missing") {
            path = mFolder.filePath("gone/kept");
        } else if (fault == "link") {
            QVERIFY(QFile::link(mFolder.filePath("gone/kept"), path));
        } else {
            QVERIFY(Write(path, old));
        }
        const QStringList before = Entries();

        user_file::Replaced replaced;
        {
            FileSizeLimit limit(fault == "full" ? 8 : RLIM_INFINITY);
            QVERIFY(limit.IsSet());
            std::unique_ptr<FolderRefusal> refusal;
            if (fault == "read-only") {
                refusal = std::make_unique<FolderRefusal>(mFolder.path());
                QVERIFY(refusal->IsSet());
            }
            replaced = user_file::Replace(path, fresh);
        }
        QVERIFY(!replaced.written);
        QCOMPARE(replaced.opened, opened);
        QCOMPARE(replaced.error, error.replace("%1", mFolder.path()));
        QCOMPARE(replaced.folder, folderRefused ? mFolder.path() : QString());
        QCOMPARE(Entries(), before);
        if (fault == "full" || fault == "read-only") {
            QCOMPARE(Contents(path), old);
        }
        if (fifo) {
            QVERIFY(fifo->StillThere());
            QCOMPARE(fifo->Readers(), 0);
        }
    }

    // A preset is written through QSettings, which takes a last write the disk cut short for a
    // whole one: a full disk leaves the preset as it was, whether the disk fills before the
    // settings are written (at QSettings' lock) or inside them; written, it loads as saved.
    void presetWrittenWholeOrNotAtAll_data() {
        QTest::addColumn<qint64>("limit"); // bytes a file may grow to; 0: no limit
        QTest::addColumn<QString>("error");
        QTest::newRow("written") << qint64(0) << QString();
        QTest::newRow("disk full before the settings")
            << qint64(8) << "The settings could not be written to a temporary file beside it";
        QTest::newRow("disk full inside the settings")
            << qint64(1500)
            << "The settings could not be written whole to a temporary file beside it";
    }
    void presetWrittenWholeOrNotAtAll() {
        QFETCH(qint64, limit);
        QFETCH(QString, error);
        QTemporaryDir resources; // an empty catalogue
        QVERIFY(QDir(resources.path()).mkpath("types"));
        TestAppIF app(resources.path());
        TestErrorReport reporter;
        CCmdEngine engine(app.GetSerialIF(), reporter, app, kModuleUnknown);
        // A block of 3000 bytes saves as one line of about 3000 characters.
        TestModel model(engine, 0, 0, 3000);
        for (int i = 0; i < model.bytes.size(); ++i) {
            model.bytes[i] = char(i * 7);
        }
        const QString path = mFolder.filePath("VOG-3G Setup");
        const QByteArray old("[VOG-3G]\n_bytes=@ByteArray(old)\n");
        QVERIFY(Write(path, old));

        user_file::Replaced written;
        if (limit == 0) {
            written = preset_file::WritePreset(model, "VOG-3G", path);
        } else {
            FileSizeLimit full(static_cast<rlim_t>(limit));
            QVERIFY(full.IsSet());
            written = preset_file::WritePreset(model, "VOG-3G", path);
        }
        QCOMPARE(written.error, error);
        QCOMPARE(written.written, error.isEmpty());
        QCOMPARE(Entries(), QStringList{"VOG-3G Setup"}); // nothing left beside it
        if (!written.written) {
            QVERIFY(written.opened); // the file is named as not written, not as unopened
            QCOMPARE(Contents(path), old);
            return;
        }
        QCOMPARE(QSettings(path, QSettings::IniFormat).childGroups(), QStringList{"VOG-3G"});
        const preset_file::Read read = preset_file::ReadPreset(path, "VOG-3G");
        QCOMPARE(read.result, preset_file::Read::kRead);
        TestModel loaded(engine, 0, 0, 16);
        preset_file::Load(loaded, *read.settings, "VOG-3G");
        QCOMPARE(loaded.bytes, model.bytes);
    }
};

QTEST_GUILESS_MAIN(TestUserFile)

#include "test_user_file.moc"
