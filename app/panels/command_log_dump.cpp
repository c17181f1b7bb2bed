// The command-log dumps of the developer Debug tabs.
#include "command_log_dump.h"

#include "engine_link.h"
#include "panel.h"

namespace command_log_dump {

QString HtmlPage(const CEngineLink* link) {
    const QString head = QString("<!DOCTYPE html><html><head><meta http-equiv=") +
                         "\"Content-Type\" content=\"text/html; charset=UTF-8\"" +
                         "><title>QYR Mirova Debug</title>";
    const QString style =
        "<style> body{ background-color: black; } span {float: left;} .cmd{ color: white;} "
        ".response{ color: #67b1d4;} .ts{width:160px;} .cmdCode{width:80px;} "
        ".cmdStr{width:300px;} .resCode{width:30px;} .resStr{width:150px;} </style></head>";
    const QString log = link != nullptr ? link->GetDebugString() : QString();
    // One multi-argument fill, so that a "%" in the log is never taken for a placeholder.
    return QString("%1%2<body><div>%3</div></body></html>").arg(head, style, log);
}

QString TextPage(const CEngineLink* link) {
    const QString log = link != nullptr ? link->GetDebugStringTxt() : QString();
    return QString("\t\tQYR Mirova Debug\n%1").arg(log);
}

bool WriteHtml(PanelHost& host, const QString& fileName) {
    return host.WriteWorkFile(fileName, HtmlPage(host.Link()));
}

bool WriteText(PanelHost& host, const QString& fileName) {
    return host.WriteWorkFile(fileName, TextPage(host.Link()));
}

} // namespace command_log_dump
