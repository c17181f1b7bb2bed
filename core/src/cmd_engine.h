// The command engine: identifies the connected module, reads and writes its configuration
// blocks, moves firmware images, peeks and pokes registers and collects the command log.
#pragma once

#include "comm_protocol.h"
#include "module_ids.h"
#include "module_type.h"
#include "progress_if.h"
#include "version.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <istream>
#include <memory>

class CAppIF;
class CAssemblies;
class CConfigBlockIF;
class CErrorReportIF;
class CModuleTypes;
class CSerialIF;

class CCmdEngine : public QObject, public CProgressIF {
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
        kPortWriteFailed = -68,
    };

    // How a protocol result becomes an engine result: the standard mapping, or one of the
    // three with additions for images, FPGA images and register access.
    enum class Mapping { kStandard, kImage, kFPGAImage, kRegister };
    static ResultCode MapResult(int cmdResult, Mapping mapping = Mapping::kStandard);

    // Takes ownership of port (not null); scans the catalogue below the application's
    // resource folder and selects type.
    CCmdEngine(CSerialIF* port, CErrorReportIF& reporter, CAppIF& app, ModuleTypeID type,
               QObject* parent = nullptr);
    // Deletes the port and the type directory; sends nothing.
    ~CCmdEngine() override;

    CCmdEngine(const CCmdEngine&) = delete;
    CCmdEngine& operator=(const CCmdEngine&) = delete;

    // Progress sink of the protocol: the fraction is stored whole, read from any thread.
    void SetProgress(float fraction) override;
    float GetProgress() override;

    // --- Module check and connection ---
    // Reads the protocol version: kSuccess, kUnknownDevice or kProtocolMismatch.
    ResultCode CheckModule() const;
    // True while connected (no exchange), else whether anything answers the version query.
    bool IsModule() const;
    // Identifies the module on the open port. A non-empty expectedSerial must match unless
    // the module's serial number was never written.
    ResultCode Connect(QString expectedSerial);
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
    // Reads every FPGA and LUT version into the description; a failed FPGA read ends it.
    void ReadFPGAAndLUTVersions();
    // Reads every attached block: kSuccess or kDataConfigDisabled.
    ResultCode GetConfigData();
    // Tells the application, closes the port and clears the connected flag.
    void Disconnect();

    bool IsConnected() const { return m_connected; }
    bool IsConfigHeaderValid() const { return m_configHeaderValid; }
    ModuleTypeID GetModuleTypeID() const;
    // The engine's own description of the connected module.
    CModuleType* GetModuleType() { return &m_module; }
    const CModuleType* GetModuleType() const { return &m_module; }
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
    // described or the write failed; true when written or when no model is attached.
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
    void ResetDebugString();
    QString GetDebugString() const;
    QString GetDebugStringTxt() const;

public slots:
    // Receives one log line from the protocol; kept only while collection is on.
    void DebugCommandProtocol(const QString& html, const QString& text);

private:
    bool UsesLongModuleName() const;
    // Reads the FPGA and LUT versions; the first failed read's result, kOK when none failed.
    int ReadVersions();
    // One version read (0x84 of an FPGA's revision, 0xA2 of one of its LUTs); the version
    // is stored only when the read succeeds.
    CmdResultCode ReadFPGARevision(const CFPGAInfo& fpga, unsigned char& major,
                                   unsigned char& minor);
    CmdResultCode ReadLUTRevision(const CFPGAInfo& fpga, unsigned char lutID,
                                  CLookupTableData& lut);
    // Writes every attached block; the first failed write's protocol result, else kOK.
    int WriteAllBlocks();

    CSerialIF* m_port;
    CErrorReportIF& m_reporter;
    CAppIF& m_app;
    CCommProtocol m_protocol;
    CModuleType m_module;
    std::unique_ptr<CModuleTypes> m_types;
    // Written by whichever thread connects or disconnects (the GUI thread, the reconnect and
    // configuration header threads of an update) and read by the window's timers meanwhile.
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_configHeaderValid{false};
    std::atomic<float> m_progress{0.0f};

    // Command log: appended on the engine's thread, switched, reset and read from any.
    mutable QMutex m_logMutex;
    QString m_htmlLog;
    QString m_textLog;
    bool m_collectLog = false;
};
