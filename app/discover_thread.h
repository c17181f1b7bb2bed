// Search of the serial ports for converters that answer the protocol, run on the engine's link
// after the exchanges asked for before it.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>

class CCmdEngine;
struct SerialOpenFailure;

// The port numbers of a search result, registered under this name for queued delivery.
using QIntList = QList<int>;

class DiscoverThread : public QObject {
    Q_OBJECT
public:
    DiscoverThread() = default;
    void SetCmdEngine(CCmdEngine* engine) { mCmdEngine = engine; }
    // A quiet search posts no status texts but a device it cannot open, only its list; set
    // before start.
    void SetQuiet(bool quiet) { mQuiet = quiet; }
    // Queues the search on the engine's link.
    void start();
    // From start until the search's list has reached the window.
    bool isRunning() const { return mRunning; }
    // The window closes: the search's job was dropped or has ended.
    void Abandon() { mRunning = false; }

signals:
    void PostAppStatusMessage(QString text);
    // A device the program may not open, with the remedy: once for each device until it opens.
    void AccessRefused(QString text);
    // Selector texts "Port:%1 (%2)", port numbers, serial numbers (the port number as text
    // when the serial number cannot be read); one element per module found.
    void PostDeviceAddedList(QStringList names, QIntList ports, QStringList serials);
    void finished();

private:
    // The probes, on the link.
    void run(bool quiet);
    // Names a device that did not open, its cause and what mends it.
    static QString OpenFailureText(const SerialOpenFailure& failure);

    CCmdEngine* mCmdEngine = nullptr;
    // The devices the last search could not open, with the error it named: a device is named
    // again only when its cause changes or after it opened or left the list. On the link only.
    QHash<QString, int> mOpenFailures;
    // The devices refused for lack of permission whose remedy was told and that have not opened
    // since. On the link only.
    QSet<QString> mAccessTold;
    bool mQuiet = false;
    bool mRunning = false;
};
