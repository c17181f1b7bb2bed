// The About box and the converter manuals.
#include "help_commands.h"

#include "engine_link.h"
#include "panel_registry.h"
#include "run_mode.h"
#include "termination_signals.h"
#include "user_dialogs.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include <utility>

namespace {

// The manuals' folder inside the resource folder.
const char* const kManualFolder = "documentation";

} // namespace

HelpCommands::HelpCommands(const CEngineLink& link, UserDialogs& dialogs, const QString& appVersion,
                           const QString& resourcePath, QObject* parent)
    : QObject(parent)
    , mLink(link)
    , mDialogs(dialogs)
    , mAppVersion(appVersion)
    , mResourcePath(resourcePath) {}

QString HelpCommands::AboutText() const {
    return QString("<b>QYR Dalvor") +
           QString(" %1</b><p>This application updates and controls QYR converter products. A "
                   "USB connection is required.")
               .arg(mAppVersion) +
           "<p><br>This program uses the "
           "<a href=\"https://code.qt.io/cgit/qt/qt5.git/\">Qt cross-platform library</a>"
           " which is licensed under "
           "<a href=\"https://doc.qt.io/qt-5/lgpl.html\">LGPLv3</a>.</p>" +
           QString("<p>Using Qt Version: %1</p>").arg(QString::fromLatin1(qVersion()));
}

bool HelpCommands::About() {
    mAppVersion = "2.26.2";
    if (IsDeveloperMode()) {
        mAppVersion += " Build #4";
    }
    mDialogs.ShowMessage(MessageKind::kInformation, tr("About Dalvor"), AboutText());
    return true;
}

QString HelpCommands::ManualPath(int type) const {
    // The name comes from the type table only, never from the module or a file.
    const char* pattern = PanelRegistry::Row(type).manualFile;
    if (pattern == nullptr) {
        return QString();
    }
    const QString prefix = QString("%1/%2/QYR").arg(mResourcePath, QLatin1String(kManualFolder));
    return QString::fromLatin1(pattern).arg(prefix);
}

bool HelpCommands::Manual() {
    // Nothing to open is said, not left silent.
    if (!mLink.IsConnected()) {
        mDialogs.ShowMessage(MessageKind::kInformation, tr("QYR Dalvor"),
                             tr("No converter is connected: connect one to open its manual."));
        return true;
    }
    const QString path = ManualPath(mLink.GetModuleTypeID());
    if (path.isEmpty()) {
        mDialogs.ShowMessage(MessageKind::kInformation, tr("QYR Dalvor"),
                             tr("There is no manual for the connected converter."));
        return true;
    }
    // The file is named with its folder in the resource folder: the full path is where the
    // program was built or installed, which tells the user nothing.
    const QString file = QFileInfo(path).fileName();
    if (!QFileInfo(path).isFile()) {
        mDialogs.ShowMessage(
            MessageKind::kWarning, tr("QYR Dalvor"),
            tr("The manual of this converter is not installed: %1 was looked for in the "
               "folder \"%2\" of the resource folder.")
                .arg(file, QLatin1String(kManualFolder)));
        return true;
    }
    // The viewer starts with the termination signals as programs do, not held as this
    // program's threads hold them.
    bool opened = false;
    TerminationSignals::StartProgram(
        [&] { opened = QDesktopServices::openUrl(QUrl::fromLocalFile(path)); });
    if (!opened) {
        mDialogs.ShowMessage(MessageKind::kWarning, tr("QYR Dalvor"),
                             tr("Cannot open the manual %1.").arg(file));
    }
    return true;
}
