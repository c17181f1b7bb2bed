// The engine's command log as the developer Debug tabs dump it: an HTML page and a text page,
// each written to a file of the work folder.
#pragma once

#include <QString>

class CEngineLink;
class PanelHost;

namespace command_log_dump {

// The HTML command log in a page of its own: commands in white, replies in light blue, one
// column width per span class. Without an engine the page holds an empty log.
QString HtmlPage(const CEngineLink* link);
// A title line, then the tab-separated command log.
QString TextPage(const CEngineLink* link);

// Writes the page into the work-folder file fileName through the host, which names a file it
// cannot write in a box; false then. The engine keeps its log.
bool WriteHtml(PanelHost& host, const QString& fileName);
bool WriteText(PanelHost& host, const QString& fileName);

} // namespace command_log_dump
