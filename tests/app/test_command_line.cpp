// The command line as a table: arguments in, run mode, exit and printed text out; and the
// program's own output for the lines that end it at once.
#include "build_paths.h"
#include "command_line.h"

#include <QProcess>
#include <QtTest>

#include <string>
#include <vector>

// Checks command line handling at two levels. Table rows pass argument lists through Parse to
// ParseCommandLine inside the test process and compare every field of the result; a second,
// shorter table starts the built program and compares the bytes on its standard output with the
// message followed by the usage text. Qt Test runs each _data method before the test of the same
// name, which fetches one row at a time. The metatype declaration lets a vector of strings be a
// column of such a table.
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

// The pointers in argv borrow from args, which outlives the call. No null pointer ends the array,
// so the parser has to go by the count.
CommandLineResult Parse(const std::vector<std::string>& args) {
    // Stands in the program name's place, so a row lists only what follows it.
    std::vector<const char*> argv{"dalvor"};
    for (const std::string& a : args) {
        argv.push_back(a.c_str());
    }
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data());
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void usageText() {
        const QByteArray usage = UsageText();
        const QList<QByteArray> lines = usage.split('\n');
        QCOMPARE(lines.size(), 9); // eight lines, the last empty, plus what follows the last \n
        QCOMPARE(lines[0], QByteArray("usage:  dalvor [switches]"));
        QCOMPARE(lines[1], QByteArray("  -d             Developer mode"));
        QCOMPARE(lines[6], QByteArray("  -h -?          help"));
        QCOMPARE(lines[7], QByteArray());
        // The description column starts at the nineteenth character.
        QCOMPARE(lines[2].indexOf("End"), 17);
    }

    void parse_data() {
        QTest::addColumn<std::vector<std::string>>("args");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("exitNow");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<bool>("usage");
        using V = std::vector<std::string>;
        QTest::newRow("none") << V{} << 0 << false << QByteArray() << false;
        QTest::newRow("-d") << V{"-d"} << 3 << false << QByteArray() << false;
        QTest::newRow("-E upper case") << V{"-E"} << 1 << false << QByteArray() << false;
        QTest::newRow("-m") << V{"-m"} << 2 << false << QByteArray() << false;
        // The later mode switch wins: -u puts back the 0 that -d had changed to 3, and the next
        // row shows the reverse.
        QTest::newRow("-d then -u") << V{"-d", "-u"} << 0 << false << QByteArray() << false;
        QTest::newRow("-u then -d") << V{"-u", "-d"} << 3 << false << QByteArray() << false;
        // Only the first letter after the dash counts, in either case: this row and -Dx both give
        // 3, as -d does.
        QTest::newRow("-developer") << V{"-developer"} << 3 << false << QByteArray() << false;
        QTest::newRow("-Dx") << V{"-Dx"} << 3 << false << QByteArray() << false;
        QTest::newRow("-g alone") << V{"-g"} << 4 << true << QByteArray() << false;
        QTest::newRow("-d then -g") << V{"-d", "-g"} << 4 << true << QByteArray() << false;
        // A later mode switch also takes back the immediate exit that -g alone asks for.
        QTest::newRow("-g then -d") << V{"-g", "-d"} << 3 << false << QByteArray() << false;
        QTest::newRow("-h") << V{"-h"} << 0 << true << QByteArray() << true;
        QTest::newRow("-? after -m") << V{"-m", "-?"} << 2 << true << QByteArray() << true;
        // Help ends the parsing, so "file" is never reported as a bad parameter.
        QTest::newRow("-H stops before a bad one")
            << V{"-H", "file"} << 0 << true << QByteArray() << true;
        QTest::newRow("--help") << V{"--help"} << 0 << true << QByteArray() << true;
        QTest::newRow("--help after -d") << V{"-d", "--help"} << 3 << true << QByteArray() << true;
        QTest::newRow("bad parameter")
            << V{"file.txt"} << 0 << true << QByteArray("error: bad parameter file.txt\n") << true;
        // Unlike the bad parameter message, this one ends without a newline.
        QTest::newRow("invalid switch")
            << V{"-x"} << 0 << true << QByteArray("Error: Invalid switch x") << true;
        QTest::newRow("process serial number")
            << V{"-psn_0_12345"} << 0 << false << QByteArray() << false;
        // The psn prefix is matched with its case, and the message keeps the letter as typed.
        QTest::newRow("-P is no psn")
            << V{"-Psn"} << 0 << true << QByteArray("Error: Invalid switch P") << true;
        // The switch takes YES with it, which would otherwise be a bad parameter; -m after it
        // still sets mode 2.
        QTest::newRow("revisions debug with value")
            << V{"-NSDocumentRevisionsDebugMode", "YES", "-m"} << 2 << false << QByteArray()
            << false;
        QTest::newRow("revisions debug last")
            << V{"-NSDocumentRevisionsDebugMode"} << 0 << false << QByteArray() << false;
        // The name must match whole; one letter more and it is judged by its first letter, N.
        QTest::newRow("revisions debug longer")
            << V{"-NSDocumentRevisionsDebugModeX", "YES"} << 0 << true
            << QByteArray("Error: Invalid switch N") << true;
        // The character after the dash is the string's terminating zero, and it goes into the
        // message. It is appended separately because a QByteArray built from a literal stops at
        // the first zero.
        QTest::newRow("lone dash")
            << V{"-"} << 0 << true << QByteArray("Error: Invalid switch ") + '\0' << true;
    }
    void parse() {
        QFETCH(std::vector<std::string>, args);
        QFETCH(int, mode);
        QFETCH(bool, exitNow);
        QFETCH(QByteArray, message);
        QFETCH(bool, usage);
        const CommandLineResult r = Parse(args);
        QCOMPARE(r.runMode, mode);
        QCOMPARE(r.exitNow, exitNow);
        // Zero for every row, the rejected command lines included.
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.message, message);
        QCOMPARE(r.usage, usage);
    }

    // The program itself: what it writes to standard output for a command line that ends it
    // at once, and its exit code.
    void programOutput_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("output");
        const QByteArray usage = UsageText();
        QTest::newRow("-h") << QStringList{"-h"} << usage;
        QTest::newRow("bad parameter")
            << QStringList{"file.txt"} << QByteArray("error: bad parameter file.txt\n") + usage;
        // With no newline in the message, the usage text starts on the same line, right after the
        // x.
        QTest::newRow("invalid switch")
            << QStringList{"-x"} << QByteArray("Error: Invalid switch x") + usage;
        QTest::newRow("-g") << QStringList{"-g"} << QByteArray();
    }
    void programOutput() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, output);
        QProcess program;
        // Keeps standard error out of the bytes compared below.
        program.setProcessChannelMode(QProcess::SeparateChannels);
        program.start(BuildPath("app/dalvor"), args);
        // Also fails when the program could not be started; the error string tells which.
        QVERIFY2(program.waitForFinished(60000), qPrintable(program.errorString()));
        // Checked before the exit code, which means nothing after a crash.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(program.readAllStandardOutput(), output);
    }
};

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestCommandLine)

#include "test_command_line.moc"
