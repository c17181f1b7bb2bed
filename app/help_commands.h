// The Help menu's commands: the About box and the converter manuals.
#pragma once

#include <QObject>
#include <QString>

class CEngineLink;
class UserDialogs;

class HelpCommands : public QObject {
    Q_OBJECT
public:
    // link: whether a module is connected, and its type; appVersion: the version text the
    // application interface gives; resourcePath: the folder the manuals' folder is in.
    HelpCommands(const CEngineLink& link, UserDialogs& dialogs, const QString& appVersion,
                 const QString& resourcePath, QObject* parent);

    // The version text the About box shows.
    const QString& AppVersion() const { return mAppVersion; }
    // The rich text of the About box for the current version.
    QString AboutText() const;
    // The manual of a module type below the resource folder; empty for a type without one.
    QString ManualPath(int type) const;

    // The About box; always true.
    bool About();
    // Opens the connected module's manual in the system's viewer, or says why it cannot;
    // always true.
    bool Manual();

private:
    const CEngineLink& mLink;
    UserDialogs& mDialogs;
    QString mAppVersion;
    QString mResourcePath;
};
