// The work folder ("QYR Dalvor" in the home folder) and the files the program writes there: the
// update log, the debug dumps and the KAVELO's sector files.
#pragma once

#include <QObject>
#include <QString>

class WorkFiles : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The folder; the window creates it when it is missing.
    static QString Folder();
    static QString Path(const QString& name);
    // Replaces a file with the text as UTF-8, whole or not at all, from any thread; false, and
    // Unwritten told, when it could not be written.
    bool Write(const QString& name, const QString& text);

signals:
    // A file could not be written; the message names it and why.
    void Unwritten(QString message);
};
