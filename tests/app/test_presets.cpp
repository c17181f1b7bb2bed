// Preset files against the simulated converter: round trip, file format, refusals; Revert,
// About and Manual.
#include "build_paths.h"
#include "file_faults.h"
#include "help_commands.h"
#include "panel_registry.h"
#include "panel_rig.h"
#include "preset_file.h"
#include "preset_files.h"
#include "shell_services_fixture.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

namespace {

// The shipped catalogue is the program's while it lives; then again the test's own.
class ShippedCatalogue {
public:
    explicit ShippedCatalogue(const QString& own)
        : mOwn(own.toUtf8()) {
        qputenv("DALVOR_RESOURCES", ShippedResources().toUtf8());
    }
    ~ShippedCatalogue() { qputenv("DALVOR_RESOURCES", mOwn); }
    ShippedCatalogue(const ShippedCatalogue&) = delete;
    ShippedCatalogue& operator=(const ShippedCatalogue&) = delete;

private:
    const QByteArray mOwn;
};

// What a page shows: its menus, numbers and switches (panel_rig::ControlValues) and the text of
// every field the form placed (the HDR tab's metadata among them), not a spin box's own.
QMap<QString, QVariant> PageShown(const QWidget* page) {
    QMap<QString, QVariant> shown = panel_rig::ControlValues(page);
    for (const QLineEdit* field : page->findChildren<QLineEdit*>())
        if (!field->objectName().startsWith(QLatin1String("qt_")))
            shown[field->objectName()] = field->text();
    return shown;
}

} // namespace

class TestPresets : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mConfig;
    CatalogueDir mResources;
    QTemporaryDir mFiles;
    QList<QUrl> mOpened;

    QString FilePath(const QString& name) const { return mFiles.path() + "/" + name; }
    static QByteArray Contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

public slots:
    // Stands in for the system's viewer.
    void openFile(const QUrl& url) { mOpened << url; }

private slots:
    void initTestCase() {
        QVERIFY(mConfig.isValid() && mResources.isValid() && mFiles.isValid());
        QVERIFY(UsePrivateConfig(mConfig));
        qputenv("DALVOR_RESOURCES", mResources.root().toUtf8());
        QVERIFY(shell_fixture::WriteCatalogue(mResources));
        QDesktopServices::setUrlHandler("file", this, "openFile");
    }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("file"); }
    void init() { ClearUserSettings(); }

    void saveWritesOneGroupAndOpenRestores() {
        SimWindow s;
        QVERIFY(s.Start(0));
        TwoSettingModel* model = s.AttachModel();
        QVERIFY(s.window->Menus().mSaveAct->isEnabled());
        QVERIFY(s.window->Menus().mOpenAct->isEnabled());
        QVERIFY(s.window->Menus().mRevertAct->isEnabled());

        QVERIFY(s.ChangeModel<TwoSettingModel>([](TwoSettingModel& m) {
            m.gain = 42;
            m.mode = 3;
        }));
        // Saved over a file of another converter's settings: the file holds the one group.
        const QString path = FilePath("VOG-3G Setup");
        WriteFile(path, "[WEM2]\n_gain=9\n");
        QVERIFY(s.window->Presets().SavePreset(path));
        QCOMPARE(Contents(path), QByteArray("[VOG-3G]\n_gain=42\n_mode=3\n"));
        {
            QSettings file(path, QSettings::IniFormat);
            QCOMPARE(file.childGroups(), QStringList{"VOG-3G"});
            QCOMPARE(file.childKeys(), QStringList{});
            QStringList keys = file.allKeys();
            keys.sort();
            QCOMPARE(keys, (QStringList{"VOG-3G/_gain", "VOG-3G/_mode"}));
            QCOMPARE(file.value("VOG-3G/_gain").toInt(), 42);
            QCOMPARE(file.value("VOG-3G/_mode").toInt(), 3);
        }

        // The module holds other values; opening the file writes the saved ones to it.
        s.sim.setConfigBlock(0, 0, QByteArray(TwoSettingModel::kLength, '\x05'));
        Refresh(*s.window);
        QCOMPARE(model->gain, 5);
        QVERIFY(s.window->Presets().OpenPreset(path));
        Settle(s.window.get()); // the load, the write and the read back on the link
        QCOMPARE(model->gain, 42);
        QCOMPARE(model->mode, 3);
        const QByteArray block = s.sim.configBlock(0, 0);
        QCOMPARE(int(block[0]), 42);
        QCOMPARE(int(block[1]), 3);

        // A missing key keeps its factory value.
        const QString partial = FilePath("partial");
        WriteFile(partial, "[VOG-3G]\n_gain=9\n");
        QVERIFY(s.window->Presets().OpenPreset(partial));
        Settle(s.window.get());
        QCOMPARE(model->gain, 9);
        QCOMPARE(model->mode, 1);
        QCOMPARE(int(s.sim.configBlock(0, 0)[1]), 1);
    }

    // Open asks for a file from no folder in particular, Save proposes "<type> Setup" in the
    // home folder; neither filters the files. Cancelled, nothing happens; a file chosen is
    // written or read.
    void menuEntriesAskForAFile() {
        SimWindow s;
        QVERIFY(s.Start(0));
        TwoSettingModel* model = s.AttachModel();
        ScriptedDialogs& dialogs = s.Dialogs();
        s.window->Presets().Open();
        QVERIFY(!s.window->Presets().Save());
        QCOMPARE(dialogs.Titles(),
                 (QStringList{"Select Setup File", "Save Device Settings to File"}));
        QCOMPARE(dialogs.requests[0].kind, DialogRequest::kOpenFile);
        QCOMPARE(dialogs.requests[0].folder, QString());
        QCOMPARE(dialogs.requests[0].filters, QString());
        QCOMPARE(dialogs.requests[1].kind, DialogRequest::kSaveFile);
        QCOMPARE(dialogs.requests[1].folder, QDir::homePath() + "/VOG-3G Setup");
        QCOMPARE(dialogs.requests[1].filters, QString());

        QVERIFY(s.ChangeModel<TwoSettingModel>([](TwoSettingModel& m) { m.gain = 42; }));
        const QString path = FilePath("chosen");
        dialogs.AnswerFile(path);
        QVERIFY(s.window->Presets().Save());
        Settle(s.window.get());
        QCOMPARE(QSettings(path, QSettings::IniFormat).value("VOG-3G/_gain").toInt(), 42);
        WriteFile(path, "[VOG-3G]\n_gain=9\n");
        dialogs.AnswerFile(path);
        s.window->Presets().Open();
        Settle(s.window.get());
        QCOMPARE(model->gain, 9);
        QCOMPARE(int(s.sim.configBlock(0, 0)[0]), 9);
        QCOMPARE(dialogs.requests.size(), 4); // the two files, and no box
    }

    void openOfAnotherTypeChangesNothing() {
        SimWindow s;
        QVERIFY(s.Start(0));
        TwoSettingModel* model = s.AttachModel();
        s.sim.setConfigBlock(0, 0, QByteArray(TwoSettingModel::kLength, '\x05'));
        Refresh(*s.window);

        const QString path = FilePath("WEM2 Setup");
        WriteFile(path, "[WEM2]\n_gain=9\n_mode=2\n");
        s.sim.clearRecord();
        ScriptedDialogs& boxes = s.Dialogs();
        QVERIFY(!s.window->Presets().OpenPreset(path));
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(boxes.requests[0].kind, DialogRequest::kWarning);
        QCOMPARE(boxes.requests[0].title, QString("QYR Dalvor"));
        QCOMPARE(boxes.requests[0].text,
                 QString("The file %1 holds no settings for a VOG-3G converter; nothing was "
                         "changed.")
                     .arg(path));
        QCOMPARE(model->gain, 5);
        QCOMPARE(s.sim.configBlock(0, 0), QByteArray(TwoSettingModel::kLength, '\x05'));
        QCOMPARE(RequestCount(s.sim, 0x8B), 0);

        // Not an INI file of any group at all: the same.
        const QString other = FilePath("notes.txt");
        WriteFile(other, "gain 9\n");
        QVERIFY(!s.window->Presets().OpenPreset(other));
        QCOMPARE(boxes.requests.size(), 2);
        QCOMPARE(RequestCount(s.sim, 0x8B), 0);
    }

    void openAndSaveOfUnusableFiles() {
        SimWindow s;
        QVERIFY(s.Start(0));
        s.AttachModel();
        ScriptedDialogs& boxes = s.Dialogs();
        const QString missing = FilePath("nowhere/none");
        QVERIFY(!s.window->Presets().OpenPreset(missing));
        QVERIFY(!s.window->Presets().SavePreset(missing));
        QCOMPARE(boxes.requests.size(), 2);
        for (const DialogRequest& box : boxes.requests) {
            QCOMPARE(box.kind, DialogRequest::kWarning);
            QCOMPARE(box.title, QString("QYR Dalvor"));
            QVERIFY2(box.text.startsWith(QString("Cannot open file %1:\n").arg(missing)),
                     qPrintable(box.text));
        }
    }

    // A save that cannot be finished leaves the preset as it was, byte for byte, and says so in
    // a box: on a full disk, in a folder the user may not write (the preset is written to a new
    // file beside it: the folder refuses, not the file, which is named), and where a FIFO has
    // the preset's name (not written over, and not opened: opening it would wait for a reader
    // for good).
    void failedSaveKeepsThePreset_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("text"); // %1: the path, %2: its folder
        QTest::newRow("disk full")
            << "full"
            << "Cannot write file %1:\nThe settings could not be written to a temporary file "
               "beside it.\n\nThe file was left as it was.";
        QTest::newRow("folder not writable")
            << "folder"
            << "Cannot write file %1:\nNo new file can be made in its folder %2: Permission "
               "denied. The file is saved through a new file beside it, so its folder must be "
               "writable.\n\nThe file was left as it was.";
        QTest::newRow("FIFO in its place") << "fifo"
                                           << "Cannot open file %1:\nNot a regular file.";
        // The link's own folder is there; the one it leads into is not.
        QTest::newRow("a link into a missing folder")
            << "link"
            << "Cannot open file %1:\nIt is a link to %2/gone/VOG-3G Setup, whose folder %2/gone "
               "does not exist.";
    }
    void failedSaveKeepsThePreset() {
        QFETCH(QString, fault);
        QFETCH(QString, text);
        SimWindow s;
        QVERIFY(s.Start(0));
        s.AttachModel();
        QVERIFY(s.ChangeModel<TwoSettingModel>([](TwoSettingModel& m) { m.gain = 42; }));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath("VOG-3G Setup");
        const QByteArray old("[VOG-3G]\n_gain=9\n_mode=2\n");
        std::unique_ptr<FifoCatch> fifo;
        if (fault == "fifo") {
            fifo = std::make_unique<FifoCatch>(path);
            QVERIFY(fifo->IsMade());
        } else if (fault == "link") {
            QVERIFY(QFile::link(folder.filePath("gone/VOG-3G Setup"), path));
        } else {
            WriteFile(path, old);
        }
        ScriptedDialogs& boxes = s.Dialogs();
        {
            FileSizeLimit full(fault == "full" ? 8 : RLIM_INFINITY);
            QVERIFY(full.IsSet());
            std::unique_ptr<FolderRefusal> refusal;
            if (fault == "folder") {
                refusal = std::make_unique<FolderRefusal>(folder.path());
                QVERIFY(refusal->IsSet());
                QVERIFY(QFile(path).open(QIODevice::Append)); // the file itself is writable
            }
            QVERIFY(!s.window->Presets().SavePreset(path));
        }
        QCOMPARE(boxes.Texts(), QStringList{QString(text).replace("%2", folder.path()).arg(path)});
        QCOMPARE(boxes.requests[0].kind, DialogRequest::kWarning);
        QCOMPARE(boxes.requests[0].title, QString("QYR Dalvor"));
        QCOMPARE(
            QDir(folder.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{"VOG-3G Setup"}); // no temporary file left beside it
        if (fifo) {
            QVERIFY(fifo->StillThere());
            QCOMPARE(fifo->Readers(), 0);
        } else if (fault == "link") {
            QVERIFY(QFileInfo(path).isSymLink() && !QFileInfo::exists(path));
        } else {
            QCOMPARE(Contents(path), old);
        }
    }

    // A preset that is no regular file is refused unopened, at once: a FIFO would hold the
    // window for good. One past the bound is refused unread: read whole, 200 MB held the window
    // for seconds (and a file of that size, holding no group, would be said to hold no
    // settings). Nothing goes to the converter.
    void openOfAnUnusableFileIsRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a FIFO") << "fifo"
                                << "Not a regular file";
        QTest::newRow("too large") << "large"
                                   << QString("File too large: %1 bytes, where a preset file "
                                              "holds at most 1048576 bytes")
                                          .arg(preset_file::kPresetFileMax + 1);
    }
    void openOfAnUnusableFileIsRefused() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        SimWindow s;
        QVERIFY(s.Start(0));
        TwoSettingModel* model = s.AttachModel();
        const QString path = FilePath(kind + ".ini");
        std::unique_ptr<FifoCatch> fifo;
        if (kind == "fifo") {
            fifo = std::make_unique<FifoCatch>(path);
            QVERIFY(fifo->IsMade());
        } else {
            // A preset of the group, made one byte too long by its trailing zeros.
            WriteFile(path, "[VOG-3G]\n_gain=9\n");
            QFile file(path);
            QVERIFY(file.resize(preset_file::kPresetFileMax + 1));
        }
        const auto remove = qScopeGuard([&path] { QFile::remove(path); });
        s.sim.clearRecord();
        ScriptedDialogs& boxes = s.Dialogs();
        QVERIFY(!s.window->Presets().OpenPreset(path));
        QCOMPARE(boxes.Texts(),
                 QStringList{QString("Cannot open file %1:\n%2.").arg(path, reason)});
        QCOMPARE(boxes.requests[0].kind, DialogRequest::kWarning);
        Settle(s.window.get());
        QCOMPARE(RequestCount(s.sim, 0x8B), 0);
        QCOMPARE(model->gain, 0);
        if (fifo) {
            QCOMPARE(fifo->Readers(), 0);
        }
    }

    void withoutModelOrModulePresetsAreRefused() {
        SimWindow s;
        QVERIFY(s.Start(0));
        // A connected type without a model (the VOG-3G's taken away): the three entries are
        // disabled and refuse.
        s.window->Connection().ReplaceConfigBlock(nullptr);
        Refresh(*s.window);
        QVERIFY(s.window->ConfigBlock() == nullptr);
        QVERIFY(!s.window->Menus().mOpenAct->isEnabled());
        QVERIFY(!s.window->Menus().mSaveAct->isEnabled());
        QVERIFY(!s.window->Menus().mRevertAct->isEnabled());
        const QString kept = FilePath("kept");
        WriteFile(kept, "[VOG-3G]\n_gain=9\n");
        QVERIFY(!s.window->Presets().SavePreset(kept));
        QVERIFY(!s.window->Presets().OpenPreset(kept));
        QVERIFY(s.window->Presets().Revert());
        QCOMPARE(Contents(kept), QByteArray("[VOG-3G]\n_gain=9\n"));
        // The menu entries refuse before asking for a file.
        s.window->Presets().Open();
        QVERIFY(!s.window->Presets().Save());
        QCOMPARE(s.Dialogs().requests.size(), 0);
        QCOMPARE(s.window->MainUi().mGlobalStatusLabel->text(),
                 QString("No converter with settings connected"));

        // A model, but no module connected: Save leaves the chosen file as it was.
        TwoSettingModel* model = s.AttachModel();
        s.window->Disconnect();
        Refresh(*s.window);
        QVERIFY(!s.window->Menus().mSaveAct->isEnabled());
        QVERIFY(!s.window->Presets().SavePreset(kept));
        QCOMPARE(Contents(kept), QByteArray("[VOG-3G]\n_gain=9\n"));
        QVERIFY(!s.window->Presets().OpenPreset(kept));
        QCOMPARE(model->gain, 0); // as last read from the module
    }

    void openAndRevertRefusedWhileChainRuns() {
        SimWindow s;
        QVERIFY(s.Start(0));
        TwoSettingModel* model = s.AttachModel();
        const QString path = FilePath("busy");
        WriteFile(path, "[VOG-3G]\n_gain=9\n_mode=2\n");
        QVERIFY(s.ChangeModel<TwoSettingModel>([](TwoSettingModel& m) { m.gain = 30; }));

        QThread idle;
        for (int phase = 0; phase < 2; ++phase) {
            if (phase == 0) {
                s.window->Firmware().MarkUpdateInProgress(true);
            } else {
                s.window->Firmware().HoldChain({&idle}); // queued, not yet running
            }
            s.sim.clearRecord();
            QVERIFY(!s.window->Presets().OpenPreset(path));
            QVERIFY(s.window->Presets().Revert());
            QCOMPARE(model->gain, 30);
            QCOMPARE(RequestCount(s.sim, 0x8B), 0);
            // Saving only reads the model: still allowed.
            QVERIFY(s.window->Presets().SavePreset(FilePath("busy-save")));
            s.window->Firmware().MarkUpdateInProgress(false);
            s.window->Firmware().HoldChain({});
        }
        QVERIFY(s.window->Presets().OpenPreset(path));
        Settle(s.window.get());
        QCOMPARE(model->gain, 9);
        QCOMPARE(int(s.sim.configBlock(0, 0)[0]), 9);
    }

    // A module that refuses the block write: Open says so once the write has ended, Revert too.
    void refusedWriteIsReported() {
        SimWindow s;
        QVERIFY(s.Start(0));
        TwoSettingModel* model = s.AttachModel();
        const QString path = FilePath("refused");
        WriteFile(path, "[VOG-3G]\n_gain=9\n_mode=2\n");
        s.sim.addFault(Fault(SimFaultKind::Status, 0x8B, 0x05, -1));

        QVERIFY(s.window->Presets().OpenPreset(path));
        Settle(s.window.get());
        QCOMPARE(s.Status(), QString("The settings could not be written to the converter"));
        // The refresh shows what the module still holds.
        QCOMPARE(s.sim.configBlock(0, 0), QByteArray(TwoSettingModel::kLength, '\0'));
        QCOMPARE(model->gain, 0);

        s.window->PostAppStatusMessage(QString());
        QVERIFY(s.window->Presets().Revert());
        Settle(s.window.get());
        QCOMPARE(s.Status(), QString("The settings could not be written to the converter"));
        QCOMPARE(s.sim.configBlock(0, 0), QByteArray(TwoSettingModel::kLength, '\0'));
    }

    void revertWritesFactorySettings() {
        SimWindow s;
        QVERIFY(s.Start(0));
        TwoSettingModel* model = s.AttachModel();
        s.sim.setConfigBlock(0, 0, QByteArray(TwoSettingModel::kLength, '\x05'));
        Refresh(*s.window);
        QCOMPARE(model->gain, 5);
        QVERIFY(s.window->Presets().Revert());
        Settle(s.window.get());
        QCOMPARE(model->gain, 7);
        QCOMPARE(model->mode, 1);
        const QByteArray block = s.sim.configBlock(0, 0);
        QCOMPARE(int(block[0]), 7);
        QCOMPARE(int(block[1]), 1);
    }

    // While the link works on the model (a refresh under way), Save, Open and Revert queue
    // behind it instead of being refused, and then run in the order asked.
    void presetsQueueBehindTheLink() {
        SimWindow s;
        QVERIFY(s.Start(0));
        TwoSettingModel* model = s.AttachModel();
        s.sim.setConfigBlock(0, 0, QByteArray(TwoSettingModel::kLength, '\x05'));
        const QString path = FilePath("queued");
        WriteFile(path, "[VOG-3G]\n_gain=9\n_mode=2\n");
        const QString saved = FilePath("saved");
        const QString status = s.Status();
        {
            LinkHold hold(*s.window);
            s.window->UpdateUi();
            QVERIFY(s.window->Writer().Pending() > 0);
            QVERIFY(s.window->Menus().mOpenAct->isEnabled());
            QVERIFY(s.window->Presets().SavePreset(saved));
            QVERIFY(s.window->Presets().OpenPreset(path));
            QVERIFY(s.window->Presets().Revert());
            QCOMPARE(model->gain, 0);
            QCOMPARE(RequestCount(s.sim, 0x8B), 0);
        }
        // Each queued action goes after the one before: a busy machine may take a while over
        // the hops.
        QTRY_COMPARE_WITH_TIMEOUT(RequestCount(s.sim, 0x8B), 2, 10000);
        Settle(s.window.get());
        // The save holds what the refresh read; the preset was loaded, then the factory
        // settings over it.
        QCOMPARE(QSettings(saved, QSettings::IniFormat).value("VOG-3G/_gain").toInt(), 5);
        QCOMPARE(RequestCount(s.sim, 0x8B), 2);
        QCOMPARE(model->gain, 7);
        QCOMPARE(int(s.sim.configBlock(0, 0)[0]), 7);
        QCOMPARE(s.Status(), status); // nothing refused
    }

    // A switch's preset value of any number but 0 turns it on, on every model (the shipped
    // example converters, the switch off): the preset is taken without a word about the key,
    // the converter's block has the switch's bit as on, and the preset saved again holds 1.
    void switchOnForAnyNumber_data() {
        QTest::addColumn<QString>("example"); // the simulated converter's file
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("byte"); // of the block, and the switch's bit in it
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("on"); // the bit when on
        QTest::newRow("ZUN flicker filtering 77") << "zun.json"
                                                  << "TYV"
                                                  << "_flickerFiltering"
                                                  << "77" << 23 - 3 << 0x20 << 0x20;
        QTest::newRow("QUM 3:2 pulldown 77") << "qum.json"
                                             << "QUM"
                                             << "_add32Pulldown"
                                             << "77" << 0 << 0x08 << 0x08;
        QTest::newRow("VOG-3G centre cut -1, its bit set when off") << "vog.json"
                                                                    << "VOG-3G"
                                                                    << "_output2KCenterCutIsOn"
                                                                    << "-1" << 3 << 0x20 << 0;
        QTest::newRow("PAVOR dithering 2") << "pavor.json"
                                           << "PAVOR"
                                           << "_outputVideoDitherMode"
                                           << "2" << 4 << 0x10 << 0x10;
        QTest::newRow("TYV-SDI embedded mute 99999999999")
            << "tyv_sdi.json"
            << "TYV-SDI"
            << "_muteEmbedded"
            << "99999999999" << 43 - 3 << 0x20 << 0x20;
    }
    void switchOnForAnyNumber() {
        QFETCH(QString, example);
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(int, byte);
        QFETCH(int, mask);
        QFETCH(int, on);
        const ShippedCatalogue shipped(mResources.root());
        SimSettings converter;
        QVERIFY(panel_rig::ReadExample(example, converter));
        QByteArray& block = converter.configBlocks[{0, 0}];
        block[byte] = char((block[byte] & ~mask) | (on ^ mask));
        WindowRig rig(converter);
        QVERIFY(rig.Start(0));
        MainWindow& w = *rig.window;
        QVERIFY(QTest::qWaitFor([&] { return w.ConfigValid(); }));
        const QString path = FilePath(QString("switch %1").arg(QTest::currentDataTag()));
        WriteFile(path, QString("[%1]\n%2=%3\n").arg(group, key, value).toLatin1());
        QVERIFY(w.Presets().OpenPreset(path));
        Refresh(w);
        QCOMPARE(rig.sim.configBlock(0, 0)[byte] & mask, on);
        const QString status = w.MainUi().mGlobalStatusLabel->text();
        QVERIFY2(!status.contains("out of range"), qPrintable(status));

        const QString saved = FilePath(QString("saved %1").arg(QTest::currentDataTag()));
        QVERIFY(w.Presets().SavePreset(saved));
        QSettings file(saved, QSettings::IniFormat);
        QCOMPARE(file.value(group + "/" + key).toString(), QString("1"));
    }

    // Every model's converter refuses the block a Revert or a preset opened sends: the converter
    // keeps what it stored, the user is told, and the page shows what the converter holds, not
    // the refused block. The preset holds the example's settings, opened over the factory block.
    void refusedBlockLeavesThePage_data() {
        QTest::addColumn<QString>("example");
        QTest::addColumn<bool>("preset");
        QDir folder(SourcePath("tools/converter_sim/examples"));
        for (const QString& name : folder.entryList({"*.json"}, QDir::Files, QDir::Name)) {
            SimSettings settings;
            const QString path = folder.filePath(name);
            if (!panel_rig::ReadExample(path, settings))
                continue;
            const int type = settings.identity.moduleType;
            if (type >= PanelRegistry::RowCount() || !PanelRegistry::Row(type).HasPanel())
                continue;
            for (const bool preset : {false, true})
                QTest::newRow(qPrintable(name + (preset ? ", Open Preset" : ", Revert")))
                    << path << preset;
        }
    }
    void refusedBlockLeavesThePage() {
        QFETCH(QString, example);
        QFETCH(bool, preset);
        const ShippedCatalogue shipped(mResources.root());
        SimSettings converter;
        QVERIFY(panel_rig::ReadExample(example, converter));
        WindowRig rig(converter);
        QVERIFY(rig.Start(0));
        MainWindow& w = *rig.window;
        QVERIFY(QTest::qWaitFor([&] { return w.ConfigValid(); }));
        QWidget* page = w.MainUi().*(PanelRegistry::Row(converter.identity.moduleType).page);
        // The page and the converter as they stand once every save the panel set going is
        // written.
        const auto settled = [&w] {
            Settle(&w);
            w.Panels().FlushSaves(10000);
            Refresh(w);
        };
        settled();
        const QString path = FilePath(QString("refused %1").arg(QTest::currentDataTag()));
        if (preset) {
            QVERIFY(w.Presets().SavePreset(path));
            QVERIFY(w.Presets().Revert());
            settled();
        }
        const QByteArray held = rig.sim.configBlock(0, 0);
        const QMap<QString, QVariant> shown = PageShown(page);
        w.PostAppStatusMessage(QString());
        rig.sim.addFault(Fault(SimFaultKind::Status, 0x8B, 0x05));
        QVERIFY(preset ? w.Presets().OpenPreset(path) : w.Presets().Revert());
        settled();
        // The HDR panels, which write a preset themselves, say it of the setting.
        QVERIFY2(rig.Status().contains(
                     QRegularExpression("^The settings? could not be written to the converter$")),
                 qPrintable(rig.Status()));
        QCOMPARE(rig.sim.configBlock(0, 0).toHex(' '), held.toHex(' '));
        const QMap<QString, QVariant> now = PageShown(page);
        for (auto it = shown.begin(); it != shown.end(); ++it)
            QVERIFY2(now.value(it.key()) == it.value(),
                     qPrintable(QString("%1 shows %2; the converter holds %3")
                                    .arg(it.key(), now.value(it.key()).toString(),
                                         it.value().toString())));
    }

    // Open Preset on a converter whose release the shipped catalogue does not list: its
    // settings cannot be read, and the preset is written to no model, also where the panel
    // writes a loaded preset itself (the HDR models): nothing is sent and the status line says
    // so. A row per model family.
    void openOnAnUnlistedReleaseIsTold_data() {
        QTest::addColumn<QString>("example"); // the simulated converter's file
        const struct {
            const char* family;
            const char* example;
        } rows[] = {
            {"VOG-4K", "vog4k.json"},
            {"VOG-4K-P", "vog4k_plus.json"},
            {"VOG-12G", "vog12g.json"},
            {"VOG-3G", "vog.json"},
            {"WEM", "wem2.json"},
            {"VOG-3D", "vog3d.json"},
            {"QUM", "qum.json"},
            {"PAVOR", "pavor.json"},
            {"Q6", "q6digital.json"},
            {"PYX-PLUS", "pyx_plus.json"},
            {"VOG-PLUS", "vog_plus.json"},
            {"KAVELO", "kavelo.json"},
            {"3G embedder", "3g_qxa.json"},
            {"12G embedder", "12g_qx.json"},
            {"region", "zun.json"},
            {"PYX-4K", "pyx4k.json"},
            {"QUENNA", "quenna.json"},
            {"TOVO", "tovo.json"},
            {"PYX-12G", "pyx12g.json"},
            {"DOVRIN", "dovrin.json"},
            {"ZUDERA-R", "zudera_r.json"},
            {"JV-T-SDI", "jv_t_sdi.json"},
        };
        for (const auto& row : rows)
            QTest::newRow(row.family) << row.example;
    }
    void openOnAnUnlistedReleaseIsTold() {
        QFETCH(QString, example);
        const ShippedCatalogue shipped(mResources.root());
        SimSettings converter;
        QVERIFY(panel_rig::ReadExample(example, converter));
        converter.identity.release = {9, 9};
        WindowRig rig(converter);
        QVERIFY(rig.Start(0));
        MainWindow& w = *rig.window;
        Settle(&w);
        QVERIFY(!w.ConfigValid());
        const QString path = FilePath("unlisted " + example);
        QVERIFY(w.Presets().SavePreset(path));
        rig.sim.clearRecord();
        w.PostAppStatusMessage(QString());
        QVERIFY(w.Presets().OpenPreset(path));
        Settle(&w);
        QCOMPARE(RequestCount(rig.sim, 0x8B), 0); // no block
        QCOMPARE(RequestCount(rig.sim, 0x9D), 0); // and no register
        QCOMPARE(w.MainUi().mGlobalStatusLabel->text(),
                 QString("The settings could not be written to the converter"));
    }

    void aboutVersion_data() {
        QTest::addColumn<int>("runMode");
        QTest::addColumn<QString>("version");
        QTest::newRow("end user") << 0 << "2.26.2";
        QTest::newRow("manufacturing") << 2 << "2.26.2";
        QTest::newRow("developer") << 3 << "2.26.2 Build #4";
    }
    void aboutVersion() {
        QFETCH(int, runMode);
        QFETCH(QString, version);
        SimWindow s;
        QVERIFY(s.Start(runMode));
        ScriptedDialogs& boxes = s.Dialogs();
        QVERIFY(s.window->Help().About());
        QCOMPARE(s.window->Help().AppVersion(), version);
        QCOMPARE(boxes.Titles(), QStringList{"About Dalvor"});
        QCOMPARE(boxes.requests[0].kind, DialogRequest::kInformation);
        const QString text = boxes.requests[0].text;
        QVERIFY(text.contains(QString(" %1</b><p>This application").arg(version)));
        QVERIFY(text.contains(QString("<p>Using Qt Version: %1</p>").arg(qVersion())));
    }

    void manualPaths_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("file");
        QTest::newRow("VOG-3G") << 1 << "QYR_Vog-3G_Manual_v2.2r2.pdf";
        QTest::newRow("TYV-DP") << 14 << "QYR_TYV-Series_Manual_v1.7.pdf";
        QTest::newRow("TYV-SDI") << 29 << "QYR_TYV-Series_Manual_v1.7.pdf";
        QTest::newRow("SARN") << 40 << "QYR_TOVO_Manual_v1.10.pdf";
        QTest::newRow("PYX-PLUS lower case") << 10 << "QYR_PYX-Plus_manual_v1.7.pdf";
        QTest::newRow("unknown") << 0 << "";
        QTest::newRow("DIDARIVA") << 27 << "";
        QTest::newRow("no type") << 42 << "";
        QTest::newRow("negative") << -3 << "";
    }
    void manualPaths() {
        QFETCH(int, type);
        QFETCH(QString, file);
        SimWindow s;
        QVERIFY(s.Start(0));
        const QString expected =
            file.isEmpty() ? QString() : mResources.root() + "/documentation/" + file;
        QCOMPARE(s.window->Help().ManualPath(type), expected);
    }

    void manualOpensOrWarns() {
        SimWindow s;
        QVERIFY(s.Start(0));
        const QString manual = mResources.root() + "/documentation/QYR_Vog-3G_Manual_v2.2r2.pdf";
        ScriptedDialogs& boxes = s.Dialogs();

        // Not installed: a warning naming the file and its folder in the resource folder, not
        // where the program happens to be; nothing opened.
        mOpened.clear();
        QVERIFY(s.window->Help().Manual());
        QVERIFY(mOpened.isEmpty());
        QCOMPARE(boxes.requests.size(), 1);
        QCOMPARE(boxes.requests[0].kind, DialogRequest::kWarning);
        QCOMPARE(boxes.requests[0].text,
                 QString("The manual of this converter is not installed: "
                         "QYR_Vog-3G_Manual_v2.2r2.pdf was looked for in the folder "
                         "\"documentation\" of the resource folder."));

        QDir(mResources.root()).mkpath("documentation");
        WriteFile(manual, "%PDF-1.4\n");
        QVERIFY(s.window->Help().Manual());
        QCOMPARE(mOpened, QList<QUrl>{QUrl::fromLocalFile(manual)});
        QCOMPARE(boxes.requests.size(), 1);
        QFile::remove(manual);

        // Without a module nothing opens, and the box says why.
        s.window->Disconnect();
        mOpened.clear();
        QVERIFY(s.window->Help().Manual());
        QVERIFY(mOpened.isEmpty());
        QCOMPARE(boxes.requests.size(), 2);
        QCOMPARE(boxes.requests[1].kind, DialogRequest::kInformation);
        QCOMPARE(boxes.requests[1].text,
                 QString("No converter is connected: connect one to open its manual."));
    }
};

QTEST_MAIN(TestPresets)

#include "test_presets.moc"
