// Builds the command log lines of the protocol, each in an HTML and a tab-separated text form.
#pragma once

#include <QString>

struct CommandLogLine {
    QString html; // spans, ends with "<br/>", no line end
    QString text; // tab-separated, fixed-width columns, ends with "\n"
};

// Line for a written request: time stamp in ms since the reference clock, request code byte.
CommandLogLine MakeCommandLogLine(long long timestampMs, int code);
// Line for a reply header read: time stamp, reply code byte, result of that header.
CommandLogLine MakeReplyLogLine(long long timestampMs, int code, int result);
