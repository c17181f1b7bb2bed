// Command log lines: HTML spans and tab-separated text with fixed-width columns.
#include "command_log.h"

#include "protocol_codes.h"

namespace {

// The unit is part of the returned text, so it counts towards the padded column: 1234 becomes
// "1234ms", six characters, and gets four blanks in a column of ten.
QString Stamp(long long timestampMs) {
    return QString::number(timestampMs) + QLatin1String("ms");
}

// Lower-case hexadecimal without leading zeros: 133 gives "0x85", 5 gives "0x5".
QString Code(int code) {
    return QLatin1String("0x") + QString::number(code, 16);
}

} // namespace

CommandLogLine MakeCommandLogLine(long long timestampMs, int code) {
    const QString ts = Stamp(timestampMs);
    const QString cmd = Code(code);
    const QString name = CommandCodeName(code);
    CommandLogLine line;
    // The multi-argument arg fills the markers in one pass, so a "%1" inside a name is not
    // replaced in turn.
    line.html = QStringLiteral("<span class=\"cmd\"><span class=\"ts\">%1</span>"
                               "<span class=\"cmdCode\">%2</span>"
                               "<span class=\"cmdStr\">%3</span></span><br/>")
                    .arg(ts, cmd, name);
    // QString::leftJustified pads to the width and never cuts a longer text.
    line.text = QStringLiteral("%1\t%2\t%3\n")
                    .arg(ts.leftJustified(10), cmd.leftJustified(10), name.leftJustified(40));
    return line;
}

// The code is looked up and shown as passed in, with no mapping from a reply code back to its
// request code. The result appears in decimal, unlike the code.
CommandLogLine MakeReplyLogLine(long long timestampMs, int code, int result) {
    const QString ts = Stamp(timestampMs);
    const QString cmd = Code(code);
    const QString name = CommandCodeName(code);
    const QString res = QString::number(result);
    const QString resName = ResultCodeName(result);
    CommandLogLine line;
    line.html = QStringLiteral("<span class=\"response\"><span class=\"ts\">%1</span>"
                               "<span class=\"cmdCode\">%2</span>"
                               "<span class=\"cmdStr\">%3</span>"
                               "<span class=\"resCode\">%4</span>"
                               "<span class=\"resStr\">%5</span></span><br/>")
                    .arg(ts, cmd, name, res, resName);
    // The first three columns match the widths in MakeCommandLogLine, so request and reply lines
    // align. The result name ends the line and needs no padding.
    line.text = QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                    .arg(ts.leftJustified(10), cmd.leftJustified(10), name.leftJustified(40),
                         res.leftJustified(10), resName);
    return line;
}
