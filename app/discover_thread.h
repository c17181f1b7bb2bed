// Search of the serial ports for converters that answer the protocol, run on the engine's link
// after the exchanges asked for before it.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class CCmdEngine;
class SettingWriter;
struct PortProbe;
struct SerialOpenFailure;

// The port numbers of a search result, registered under this name for queued delivery.
using QIntList = QList<int>;

class DiscoverThread : public QObject {
    Q_OBJECT
public:
    // How a search connects the converter it chooses: within its own job on the link, at once,
    // with no round trip through the window's thread.
    struct Connector {
        // The port of the entry chosen before the search (-1 for none).
        int rememberedPort = -1;
        // Connects a port, on the link.
        std::function<void(int port)> connect;
        // On the window's thread after the search's job, when it connected.
        std::function<void()> ended;
    };

    DiscoverThread() = default;
    // Waits for the probes a search left running.
    ~DiscoverThread() override;
    // The engine whose link the search runs on, and the writer that queues it there (its end
    // shows the model a connection made); null for none.
    void SetLink(CCmdEngine* engine, SettingWriter* writer) {
        mCmdEngine = engine;
        mWriter = writer;
    }
    // A quiet search posts no status texts but a device it cannot open, only its list; set
    // before start.
    void SetQuiet(bool quiet) { mQuiet = quiet; }
    // The serial number of the converter the search chooses before any other (the one
    // connected last, or the one an update's reconnection waits for); set before start. The
    // window chooses from the search's lists by it too.
    void SetPreferredSerial(const QString& serial) { mPreferredSerial = serial; }
    const QString& PreferredSerial() const { return mPreferredSerial; }
    // The search connects its choice itself; set before start, for that search only.
    void SetConnector(Connector connector) { mConnector = std::move(connector); }
    // Which serial devices (by path) a search asks: those asks accepts; null for every one.
    // Set before start, for that search only.
    using Asks = std::function<bool(const QString& device)>;
    void SetAsked(Asks asks) { mAsks = std::move(asks); }
    // The search under way connects nothing it has not begun to connect (another follows it).
    void DropConnection() { mConnectWanted = false; }
    // The entry of a search's list the window chooses: the converter connected last wherever
    // it is, else the one on the port chosen before, else the first; -1 for an empty list.
    static int Choice(const QIntList& ports, const QStringList& serials, int rememberedPort,
                      const QString& lastSerial);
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
    // connecting: the port the search connects next on the link (Connector), else -1.
    void PostDeviceAddedList(QStringList names, QIntList ports, QStringList serials,
                             int connecting);
    // The serial devices a search listed, in port order; those it asked, and among them those
    // that answered as something other than a converter (bytes, none of them a frame of the
    // protocol). Before the search's whole list.
    void PortsSeen(QStringList devices, QStringList asked, QStringList foreign);
    // The search has left the link.
    void finished();

private:
    // What a search's job on the link did.
    struct Outcome {
        bool listed = true;     // false: it left probes running, whose list follows
        bool connected = false; // it connected its choice (Connector)
    };
    // The probes, then the connection of the choice, on the link.
    Outcome run(bool quiet, const QString& preferred, const Connector& connector, const Asks& asks,
                unsigned long long search);
    // The port run connects after posting a list with entry chosen (-1: none), else -1.
    int PortToConnect(const QIntList& ports, int entry, const Connector& connector) const;
    // Notes and tells the devices that did not open; their texts.
    QStringList NoteOpenFailures(const std::vector<PortProbe>& probes);
    // Tells which devices were listed and asked, and how they answered.
    void TellPortsSeen(const std::vector<PortProbe>& probes);
    // Names a device that did not open, its cause and what mends it.
    static QString OpenFailureText(const SerialOpenFailure& failure);
    // Waits for the probes a search left running: their ports are free again.
    void JoinLeftProbes();

    CCmdEngine* mCmdEngine = nullptr;
    SettingWriter* mWriter = nullptr;
    // The devices the last search could not open, with the error it named: a device is named
    // again only when its cause changes or after it opened or left the list. On the link only.
    QHash<QString, int> mOpenFailures;
    // The devices refused for lack of permission whose remedy was told and that have not opened
    // since. On the link only.
    QSet<QString> mAccessTold;
    bool mQuiet = false;
    QString mPreferredSerial;
    Connector mConnector;
    Asks mAsks;
    std::atomic<bool> mConnectWanted{false};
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
