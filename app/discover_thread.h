// Search of the serial ports for converters that answer the protocol, run on the engine's link
// after the exchanges asked for before it.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <mutex>
#include <thread>
#include <vector>

class CCmdEngine;
struct PortProbe;
struct SerialOpenFailure;

// The port numbers of a search result, registered under this name for queued delivery.
using QIntList = QList<int>;

class DiscoverThread : public QObject {
    Q_OBJECT
public:
    DiscoverThread() = default;
    // Waits for the probes a search left running.
    ~DiscoverThread() override;
    void SetCmdEngine(CCmdEngine* engine) { mCmdEngine = engine; }
    // A quiet search posts no status texts but a device it cannot open, only its list; set
    // before start.
    void SetQuiet(bool quiet) { mQuiet = quiet; }
    // The serial number of the converter connected last, which the window chooses before any
    // other; set before start.
    void SetPreferredSerial(const QString& serial) { mPreferredSerial = serial; }
    // Queues the search on the engine's link.
    void start();
    // From start until the search has left the link and its list has reached the window.
    bool isRunning() const { return mRunning; }
    // From start until the search's whole list has reached the window, which may be after the
    // search has left the link (see PostDeviceAddedList).
    bool ListPending() const { return mListPending; }
    // While the whole list of a search that posted the converter connected last ahead of it is
    // delivered: the port of that converter, which the window has connected since; else -1.
    int ConnectedAhead() const { return mAheadPort; }
    // The window closes: the search's job was dropped or has ended.
    void Abandon();
    // Waits for the probes a search left running when it left the link; once the engine's link
    // is abandoned they end at their next exchange. Before the engine goes.
    void JoinProbes();

signals:
    void PostAppStatusMessage(QString text);
    // A device the program may not open, with the remedy: once for each device until it opens.
    void AccessRefused(QString text);
    // Selector texts "Port:%1 (%2)", port numbers, serial numbers (the port number as text
    // when the serial number cannot be read); one element per module found. When the
    // converter with the preferred serial number answers while other ports are still being
    // asked, nothing they say can change the window's choice: it is posted alone at once, from
    // the link, and the whole list follows when every port has ended, from the window's thread.
    void PostDeviceAddedList(QStringList names, QIntList ports, QStringList serials);
    // The search has left the link.
    void finished();

private:
    // The probes, on the link; false when it left probes running, whose list follows.
    bool run(bool quiet, const QString& preferred, unsigned long long search);
    // Notes and tells the devices that did not open; their texts.
    QStringList NoteOpenFailures(const std::vector<PortProbe>& probes);
    // Names a device that did not open, its cause and what mends it.
    static QString OpenFailureText(const SerialOpenFailure& failure);
    // Waits for the probes a search left running: their ports are free again.
    void JoinLeftProbes();

    CCmdEngine* mCmdEngine = nullptr;
    // The devices the last search could not open, with the error it named: a device is named
    // again only when its cause changes or after it opened or left the list. On the link only.
    QHash<QString, int> mOpenFailures;
    // The devices refused for lack of permission whose remedy was told and that have not opened
    // since. On the link only.
    QSet<QString> mAccessTold;
    bool mQuiet = false;
    QString mPreferredSerial;
    bool mRunning = false;
    bool mListPending = false;
    int mAheadPort = -1;
    // Counts the searches started, so that the list of one that a later search followed is
    // dropped. On the window's thread.
    unsigned long long mSearch = 0;
    // Waits for the probes a search left running and posts its whole list.
    std::mutex mLeftMutex;
    std::thread mLeft;
};
