// The command engine: identifies the connected module, reads and writes its configuration
// blocks, moves firmware images, peeks and pokes registers and collects the command log.
// This is the link's side, whose exchanges run on the thread that calls them; the window and
// its panels queue work through its other face (engine_link.h).
#pragma once

#include "engine_link.h"
#include "link_worker.h"
#include "module_ids.h"
#include "progress_if.h"
#include "protocol_codes.h"

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <istream>
#include <memory>
#include <mutex>
#include <utility>

class CAppIF;
class CAssemblies;
class CCommProtocol;
class CConfigBlockIF;
class CErrorReportIF;
class CFPGAInfo;
class CLookupTableData;
class CModuleType;
class CModuleTypes;
class CSerialIF;
class CVersion;

class CCmdEngine : public QObject, public CProgressIF, public CEngineLink {
    Q_OBJECT
public:
    // Engine results: 0 success, failures negative. Values not listed are unused.
    enum ResultCode : int {
        kSuccess = 0,
        kUnknownDevice = -1,
        kProtocolMismatch = -2,
        kBadModuleTypeIDRead = -3,
        kNoModuleType = -4,
        kBadModuleType = -5,
        kNoModuleInformation = -6,
        kNotConnected = -7,
        kBadFPGAVersion = -8,
        kDataConfigDisabled = -9,
        kModuleTimedOut = -10,
        kCommandFailed = -11,
        kImageStreamError = -12,
        kBadModuleResponse = -13,
        kNoMemory = -14,
        kTransferAborted = -17,
        kIllegalInterface = -18,
        kIllegalFPGA = -19,
        kCSVParseError = -20,
        kTypeSupportNotInstalled = -21,
        kApplicationNotRunning = -22,
        kWrongModule = -23,
        kResetNotSupported = -24,
        kFPGATdoMismatch = -25,
        kFPGAUnknownInstruction = -26,
        // The image does not fit the 16-bit size of its announcement; nothing was sent.
        kImageTooLarge = -27,
        // The module description has no such lookup table; nothing was sent.
        kIllegalLUT = -28,
        // The protocol version's reply came, but after the read's time-out: the module answers
        // too slowly to be connected.
        kAnsweredTooLate = -29,
        kPortWriteFailed = -68,
    };

    // How a protocol result becomes an engine result: the standard mapping, or one of the
    // three with additions for images, FPGA images and register access.
    enum class Mapping { kStandard, kImage, kFPGAImage, kRegister };
    static ResultCode MapResult(int cmdResult, Mapping mapping = Mapping::kStandard);

    // Takes ownership of port (not null); selects type. The catalogue below the application's
    // resource folder is scanned once, before anything reads it: at once for a type other than
    // 0; for type 0 (the window's) by the first call that needs it (an identification, a type
    // change, the releases, the catalogue's problems, why the configuration cannot be read), on
    // the thread that makes it, type 0 being selected right after.
    CCmdEngine(CSerialIF* port, CErrorReportIF& reporter, CAppIF& app, ModuleTypeID type,
               QObject* parent = nullptr);
    // Deletes the port and the type directory; sends nothing.
    ~CCmdEngine() override;

    CCmdEngine(const CCmdEngine&) = delete;
    CCmdEngine& operator=(const CCmdEngine&) = delete;

    // --- The link: one thread runs every exchange, in the order asked ---
    // Once the link is started every exchange runs on it: an exchange method runs on the
    // thread that calls it, which is the link's (a job queued there), or any while no link
    // runs (the engine alone in tests). A call from the window's thread while the link runs is
    // a programming fault, which stops a debug build; otherwise it gives its failure value at
    // once, sends nothing and is counted in GuiThreadExchanges. A call from another thread is
    // a fault too: that thread carries its work to the link (RunOnLink, RunTransferOnLink).
    void StartLink();
    void Post(std::function<void()> work, QObject* context = nullptr,
              std::function<void()> done = {}) override;
    bool RunOnLink(std::function<void()> work) const override;
    bool RunTransferOnLink(std::function<void()> work) const override;
    // For tests of the refusal in a debug build: a GUI-thread call while the link runs is
    // refused without stopping the program.
    void SetGuiCallsFatal(bool fatal) { m_guiCallsFatal = fatal; }
    bool OnLink() const override { return m_link.OnWorker(); }
    int LinkPending() const override { return m_link.Pending(); }
    bool WaitLinkIdle(int ms) const override { return m_link.WaitIdle(ms); }
    void AbandonLink() override;
    // The link was abandoned: nothing more is sent.
    bool LinkAbandoned() const;

    // Progress sink of the protocol: the fraction is stored whole, read from any thread.
    void SetProgress(float fraction) override;
    float GetProgress() override;

    // --- Module check and connection ---
    // Reads the protocol version: kSuccess, kUnknownDevice or kProtocolMismatch.
    ResultCode CheckModule() const;
    // True while connected (no exchange), else whether anything answers the version query.
    bool IsModule() const;
    // What a search learns of the module on one port.
    struct ModuleProbe {
        bool isModule = false; // the version query had its reply (any version)
        bool answered = false; // anything at all came back to it
        // A frame of the protocol came back to it, its reply or not: a converter busy with
        // other requests (not done yet, the replies of exchanges that timed out) sends these.
        bool framed = false;
        // Bytes came back and none was a frame of the protocol: a device of another kind.
        bool Foreign() const { return answered && !framed; }
        ResultCode nameResult = kNotConnected;
        QString name;
        ResultCode serialResult = kNotConnected;
        QString serial;
    };
    // What a probe takes from the engine: its wait limits, its clock and the name's width of
    // the module connected last. Taken on the link when a search starts, so that a probe reads
    // nothing the link's later jobs change and may outlive the search's job.
    struct ProbeTerms {
        long long notDoneYetMs = 0;
        long long emptyDataMs = 0;
        bool longName = false;
        std::function<long long()> clock; // the engine's (UseWindowClock)
    };
    ProbeTerms TermsOfProbes() const;
    // Asks the module on port (open, and used by nobody else meanwhile) what a search asks
    // through IsModule, GetModuleName and GetSerialID, with the same requests: the protocol
    // version and, when anything answered, the name and the serial number. Several threads may
    // each probe their own port at once, beside the link. The exchanges go to the command log;
    // nothing is asked once the link was abandoned.
    ModuleProbe ProbeModule(CSerialIF& port, const ProbeTerms& terms) const;
    // Identifies the module on the open port and reads its configuration: Identify, then,
    // when it succeeded, CompleteConnection.
    ResultCode Connect(QString expectedSerial);
    // The identification of a connection: the module's information, identity, type (which is
    // announced) and versions; kSuccess when identified. A non-empty expectedSerial must match
    // unless the module's serial number was never written. Any failed identification step
    // closes the port and leaves no module described: no type, no FPGAs, no attached model. A
    // failed serial number, release, board-assembly or type read gives that exchange's own
    // result (kModuleTimedOut, kBadModuleResponse, kCommandFailed or kPortWriteFailed), and
    // FailedIdentificationRead says which read it was. Any identification read whose reply
    // comes only after its read window gives kAnsweredTooLate, and FailedIdentificationRead
    // names the read (kNoFailedRead for the protocol version's).
    ResultCode Identify(QString expectedSerial);
    // The identity read that ended the last identification, kNoFailedRead when none did.
    enum IdentificationRead {
        kNoFailedRead,
        kSerialNumberRead,
        kReleaseVersionRead,
        kBoardAssemblyRead,
        kModuleTypeRead,
        kModuleInformationRead
    };
    IdentificationRead FailedIdentificationRead() const { return m_failedRead; }
    // The end of a connection Identify began, once the application has attached the model of
    // the announced type (the window does so on the link, after the announcement has reached
    // it): reads the attached configuration blocks of a module running its application
    // (kSuccess or kDataConfigDisabled; one in its boot loader reads nothing) and announces the
    // connection. kNotConnected, with nothing read or announced, when the connection was ended
    // meanwhile.
    ResultCode CompleteConnection();
    // Whether serial is what eight 0xFF bytes (a never written serial number) decode to.
    static bool IsUnset(const QString& serial);
    // Loads type's module type file for release into the description and announces type;
    // nothing for a type the catalogue does not list.
    void ChangeModuleType(ModuleTypeID type, const CVersion& release);
    // Fills list from type's assembly file; list unchanged for an unlisted type.
    void LoadAssemblyDefinitions(ModuleTypeID type, CAssemblies& list);
    // Attaches model (not owned) to the block of its FPGA and block id, when described; false
    // when the description lacks that block (GetConfigData then fails until the next detach).
    bool AddConfigBlock(CConfigBlockIF& model);
    bool AddConfigBlock(CConfigBlockIF* model);
    // Problems of the catalogue met since the last call, each file's once: "<file below the
    // resource folder>: <problem>" (also written to standard error when met). The folders the
    // scan left out are named again with every identification that finds the module's type
    // unsupported, which they may explain, for as long as the scan stands.
    QStringList TakeCatalogueProblems();
    // Why the module's configuration blocks cannot be read whatever the module answers, for the
    // user: the catalogue names no release of the module's, or no folder for its type; its
    // release or module type file is missing, broken or refused; or the type file describes no
    // block for the model. Empty while the description holds the blocks, so that a read that
    // failed may succeed later (a module still booting). Set by every identification, type
    // change and connection's read; read from any thread.
    QString UnreadableConfiguration();
    // Reads every FPGA and LUT version into the description; a failed FPGA read ends it.
    void ReadFPGAAndLUTVersions();
    // Reads every attached block: kSuccess or kDataConfigDisabled.
    ResultCode GetConfigData();
    // Tells the application, closes the port and clears the connected flag. From a thread
    // other than the link's the flag is cleared at once and the port closed in turn; once the
    // link was abandoned, at once when its last job has ended, else when the engine goes.
    void Disconnect();

    bool IsConnected() const override { return m_connected; }
    // Exchanges with the module so far, and how many of the last ones in a row failed.
    unsigned long long ExchangeCount() const;
    int FailedExchangeRun() const;
    // Block writes through Set, Flush or SetFPGA that did not reach the module, so far.
    unsigned int FailedBlockWrites() const override { return m_failedBlockWrites.load(); }
    // Those sent whole and never confirmed, and those written with replies that came late.
    unsigned int UnconfirmedBlockWrites() const override { return m_unconfirmedBlockWrites.load(); }
    unsigned int LateBlockWrites() const override { return m_lateBlockWrites.load(); }
    // Work the window's thread queues (Post) is not counted.
    unsigned int GuiThreadExchanges() const override { return m_guiThreadExchanges.load(); }
    unsigned int GuiThreadWaits() const override { return m_guiThreadWaits.load(); }
    bool IsConfigHeaderValid() const { return m_configHeaderValid; }
    // The last connection read the configuration blocks; unlike IsConfigHeaderValid, later
    // reads leave it as the connection found it.
    bool ConfigReadAtConnection() const { return m_configReadAtConnection; }
    ModuleTypeID GetModuleTypeID() const override;
    // The engine's own description of the connected module, which the link alone writes: for
    // the link's jobs and the engine alone (no link started).
    CModuleType* GetModuleType();
    const CModuleType* GetModuleType() const;
    std::shared_ptr<const CModuleType> ModuleSnapshot() const override;
    // The engine's serial port, still owned by the engine.
    CSerialIF* GetSerialIF() { return m_port; }

    // --- Identity writes and reads ---
    ResultCode SetModuleType(ModuleTypeID type, const CVersion& release);
    ResultCode SetReleaseVersion(unsigned char major, unsigned char minor);
    ResultCode SetModuleName(QString name);
    ResultCode GetModuleName(QString& name) const;
    ResultCode UpdateModuleName();
    ResultCode SetBoardAssemblyID(QString id);
    ResultCode SetSerialID(QString serial);
    ResultCode GetSerialID(QString& serial) const;
    // Sends the configuration header built from the description.
    ResultCode InitConfigStorage();
    ResultCode ResetModule();

    // --- Images ---
    // Control application and boot loader: at most 65535 bytes (16-bit announced size).
    ResultCode CNCAppFirmwareUpdate(std::istream& image, unsigned int size);
    ResultCode ZevaZadaFirmwareUpdate(std::istream& image, unsigned int size);
    // Sends an FPGA image where the description places that FPGA's firmware; a non-zero
    // packetSize replaces the module's. Refuses an FPGA whose firmware is not described.
    ResultCode FPGAFirmwareUpdate(unsigned char fpgaID, std::istream& image, unsigned int size,
                                  unsigned short packetSize);
    // Sends a lookup-table image to the described table. With useCatalogue false the fixed
    // locations of mode 0 and 2 are used instead.
    ResultCode LookupTableUpdate(unsigned char fpgaID, unsigned char lutID, std::istream& image,
                                 unsigned int size, bool useCatalogue, int mode);
    void checkFPGAReleaseVersion();
    // Sum of major and minor of the last FPGA version read, modulo 256; 0 when none.
    unsigned char ReadFPGAVersion();

    // --- Configuration blocks ---
    // Write the block through its attached model: false when the FPGA or block is not
    // described or the write failed; true when written, when no model is attached, or when
    // the block went whole and its end was never answered (UnconfirmedBlockWrites). A reply
    // that comes after its read window is waited for a while (LateBlockWrites).
    bool Set(unsigned char fpgaID, unsigned char blockID);
    bool Flush(unsigned char fpgaID, unsigned char blockID);
    bool SetFPGA(unsigned char fpgaID, unsigned char blockID);

    // --- Registers (at most 255 bytes per exchange) ---
    ResultCode PeekDataBuffer(InterfaceDefinition iface, unsigned char device, unsigned int address,
                              unsigned char* buffer, unsigned char count);
    ResultCode PokeDataBuffer(InterfaceDefinition iface, unsigned char device, unsigned int address,
                              unsigned char* buffer, unsigned char count);
    ResultCode PeekData(InterfaceDefinition iface, unsigned char device, unsigned int address,
                        unsigned char& value);
    ResultCode PokeData(InterfaceDefinition iface, unsigned char device, unsigned int address,
                        unsigned char value);

    // --- Command log ---
    void SetCollectLog(bool on);
    // Time origin of the log's stamps, milliseconds since the epoch.
    void SetRefClock(long long msSinceEpoch);
    // The clock the read window of a reply on this engine's port, and the waits through a busy
    // converter's replies, are counted by, in ms (a test's); the steady clock by default.
    void UseWindowClock(std::function<long long()> clock);
    void ResetDebugString();
    QString GetDebugString() const override;
    QString GetDebugStringTxt() const override;

public slots:
    // Receives one log line from the protocol; kept only while collection is on.
    void DebugCommandProtocol(const QString& html, const QString& text);

private:
    // The link runs and the calling thread is not it.
    bool OffLink() const;
    // A call of the window's thread that the link would have to run: a programming fault,
    // counted in count and refused (see StartLink).
    bool RefusesGuiCall(std::atomic<unsigned int>& count) const;
    // An exchange asked for off the link while it runs: refused (see StartLink).
    bool RefusesExchange() const;
    bool WriteBlock(unsigned char fpgaID, unsigned char blockID, bool fpga);

    // The link publishes its description for the other threads.
    void PublishModule() const;
    bool UsesLongModuleName() const;
    // The version query and the name read, through a protocol on the engine's port or on one
    // a search probes.
    static ResultCode CheckModule(const CCommProtocol& protocol);
    static ResultCode ReadModuleName(const CCommProtocol& protocol, bool longName, QString& name);
    // What stops the catalogue's readings: the link abandoned (the program ends).
    std::function<bool()> CatalogueReadStop() const;
    // The catalogue's directory, scanned on the first call, whichever thread makes it (the
    // others wait for the scan); its problems are reported then.
    const CModuleTypes& Types();
    // ChangeModuleType once the catalogue is scanned.
    void SelectType(ModuleTypeID type, const CVersion& release);
    // Describes no module: no identity, no type, no FPGAs or blocks; announces the type.
    void ForgetModule();
    // Ends a connection attempt: disconnected, nothing described, the port closed.
    ResultCode FailIdentification(ResultCode result);
    // Reads the FPGA and LUT versions; the first failed read's result, kOK when none failed.
    int ReadVersions();
    // One version read (0x84 of an FPGA's revision, 0xA2 of one of its LUTs); the version
    // is stored only when the read succeeds.
    CmdResultCode ReadFPGARevision(const CFPGAInfo& fpga, unsigned char& major,
                                   unsigned char& minor);
    CmdResultCode ReadLUTRevision(const CFPGAInfo& fpga, unsigned char lutID,
                                  CLookupTableData& lut);
    // Notes a problem of a catalogue file the first time that file has one; gives the text it
    // notes, "<file below the resource folder>: <problem>".
    QString ReportCatalogueProblem(const QString& path, const QString& problem);
    // What is wrong with a catalogue file that did not load, naming the resource folder
    // searched when the file is missing.
    QString CatalogueProblem(const QString& path, const QString& readerError) const;
    // Fills list from type's assembly file (a listed type); the file's problem, reported, when
    // it did not load, else empty.
    QString ReadAssemblies(ModuleTypeID type, CAssemblies& list);
    void SetUnreadableConfiguration(const QString& reason);
    // Counts a block write that did not reach the module; gives written back.
    bool CountWrite(bool written);
    // Writes every attached block; the first failed write's protocol result, else kOK.
    int WriteAllBlocks();

    CSerialIF* m_port;
    CErrorReportIF& m_reporter;
    CAppIF& m_app;
    // The protocol on the engine's port, and the engine's own description of the module (held
    // by pointer, so that the header needs neither class).
    const std::unique_ptr<CCommProtocol> m_protocolHeld;
    CCommProtocol& m_protocol;
    const std::unique_ptr<CModuleType> m_moduleHeld;
    CModuleType& m_module;
    // The last description the link published, with no model attached (under
    // m_publishedMutex).
    mutable std::mutex m_publishedMutex;
    mutable std::shared_ptr<const CModuleType> m_published;
    std::unique_ptr<CModuleTypes> m_types;
    std::once_flag m_scanned;
    // Built for type 0: selected once the catalogue is scanned.
    bool m_selectUnknownAfterScan = false;
    // Written by whichever thread connects or disconnects (the GUI thread, the reconnect and
    // configuration header threads of an update) and read by the window's timers meanwhile.
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_configHeaderValid{false};
    std::atomic<bool> m_configReadAtConnection{false};
    std::atomic<float> m_progress{0.0f};
    std::atomic<unsigned int> m_failedBlockWrites{0};
    std::atomic<unsigned int> m_unconfirmedBlockWrites{0};
    std::atomic<unsigned int> m_lateBlockWrites{0};
    std::atomic<IdentificationRead> m_failedRead{kNoFailedRead};

    // Command log: appended on the engine's thread, switched, reset and read from any.
    mutable QMutex m_logMutex;
    QString m_htmlLog;
    QString m_textLog;
    bool m_collectLog = false;
    // Catalogue files already reported, and the reports not yet taken (under m_logMutex).
    QSet<QString> m_reportedFiles;
    QStringList m_catalogueProblems;
    // What the scan of the types folder left out, for as long as the scan stands.
    QStringList m_scanProblems;
    // Why the configuration cannot be read (under m_logMutex), and the module type file the
    // description was loaded from (the link's).
    QString m_unreadableConfiguration;
    QString m_typeFile;
    mutable std::atomic<unsigned int> m_guiThreadExchanges{0};
    mutable std::atomic<unsigned int> m_guiThreadWaits{0};
    bool m_guiCallsFatal = true;
    // The link thread; jobs run on it in order.
    mutable CLinkWorker m_link;
};
