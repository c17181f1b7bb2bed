// The command-log dumps: the log goes into both pages as the engine holds it, a "%" included,
// and each page is handed to the host's work-folder writer under the name given.
#include "command_log_dump.h"
#include "fake_host.h"
#include "vog3d.h"

#include <QtTest>

namespace {

// A host that keeps what it was asked to write and answers with a set result.
class RecordingHost : public FakeHost {
public:
    using FakeHost::FakeHost;
    bool WriteWorkFile(const QString& name, const QString& text) override {
        files << name;
        texts << text;
        return writable;
    }
    bool writable = true;
    QStringList files;
    QStringList texts;
};

} // namespace

class TestCommandLogDump : public QObject {
    Q_OBJECT
private slots:
    void pagesAndWrites() {
        ModelSimRig<CVog3d> rig(kModuleVog3D, "00 00 00");
        QCOMPARE(rig.connect(), 0);
        RecordingHost host(rig);
        const QString html = "<span class=\"cmd\">%1 50% %2</span>";
        const QString text = "%1\t50%\t%2\n";
        rig.engine->SetCollectLog(true);
        rig.engine->DebugCommandProtocol(html, text);

        const QString page = command_log_dump::HtmlPage(rig.engine.get());
        QVERIFY(page.startsWith("<!DOCTYPE html><html><head>"));
        QVERIFY(page.endsWith("</style></head><body><div>" + html + "</div></body></html>"));
        QCOMPARE(command_log_dump::TextPage(rig.engine.get()), "\t\tQYR Mirova Debug\n" + text);
        QCOMPARE(command_log_dump::TextPage(nullptr), QString("\t\tQYR Mirova Debug\n"));

        QVERIFY(command_log_dump::WriteHtml(host, "x.html"));
        host.writable = false;
        QVERIFY(!command_log_dump::WriteText(host, "x.txt"));
        QCOMPARE(host.files, QStringList({"x.html", "x.txt"}));
        QCOMPARE(host.texts, QStringList({page, "\t\tQYR Mirova Debug\n" + text}));
        // The engine keeps its log for the next dump.
        QCOMPARE(rig.engine->GetDebugString(), html);
    }
};

QTEST_MAIN(TestCommandLogDump)

#include "test_command_log_dump.moc"
