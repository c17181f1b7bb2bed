// Background search of the serial ports for converters that answer the protocol.
#pragma once

#include <QList>
#include <QStringList>
#include <QThread>

class CCmdEngine;

// The port numbers of a search result, registered under this name for queued delivery.
using QIntList = QList<int>;

class DiscoverThread : public QThread {
    Q_OBJECT
public:
    DiscoverThread() = default;
    void SetCmdEngine(CCmdEngine* engine) { mCmdEngine = engine; }
    // A quiet search posts no status texts, only its list; set before start.
    void SetQuiet(bool quiet) { mQuiet = quiet; }

signals:
    void PostAppStatusMessage(QString text);
    // Selector texts "Port:%1 (%2)", port numbers, serial numbers (the port number as text
    // when the serial number cannot be read); one element per module found.
    void PostDeviceAddedList(QStringList names, QIntList ports, QStringList serials);

protected:
    void run() override;

private:
    CCmdEngine* mCmdEngine = nullptr;
    bool mQuiet = false;
};
