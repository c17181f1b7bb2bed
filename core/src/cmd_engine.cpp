// The command engine: connection, identity, images, blocks, registers and the command log.
#include "cmd_engine.h"

#include "app_if.h"
#include "assemblies.h"
#include "assemblies_xml_if.h"
#include "catalogue_file.h"
#include "comm_protocol.h"
#include "config_block_if.h"
#include "log_categories.h"
#include "module_type.h"
#include "module_type_xml_if.h"
#include "module_types.h"
#include "serial_if.h"
#include "version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// The announced size of a boot-loader or control-application image is 16 bits.
constexpr unsigned int kMaxProcessorImageSize = 0xFFFF;

// A module whose serial number was never written reports eight 0xFF bytes.
const QString& UnsetSerial() {
    static const QString unset = [] {
        unsigned char field[kSerialIDWidth];
        std::fill(std::begin(field), std::end(field), 0xFF);
        return CCommProtocol::DecodeTextField(field, kSerialIDWidth);
    }();
    return unset;
}

// Fixed lookup-table locations used when the catalogue is not consulted.
constexpr unsigned int kFixedLUTRegisterAddress = 0x80100;
constexpr unsigned int kFixedLUTStartMode0 = 0x60000;
constexpr unsigned int kFixedLUTStartMode2 = 0x70000;

// A status or configuration read gives up on a module that keeps answering not-done-yet after
// this long, and the status shows as unknown; so does every other exchange but the images,
// which keep the long limit (a flash erase answers not-done-yet for minutes).
constexpr long long kReadBusyLimitMs = 2000;
// How long an identification, or a search's probe, whose read timed out listens for its late
// reply: a converter that answers within it is told as answering too late, not as no converter.
constexpr qint64 kLateReplyMs = 3000;
constexpr long long kImageBusyLimitMs = 10LL * 60 * 1000;

// The long not-done-yet limit for one image transfer, then the short one again.
class ImageBusyWait {
public:
    explicit ImageBusyWait(CCommProtocol& protocol)
        : m_protocol(protocol)
        , m_notDoneYet(protocol.NotDoneYetLimit()) {
        m_protocol.SetWaitLimits(kImageBusyLimitMs, m_protocol.EmptyDataLimit());
    }
    ~ImageBusyWait() { m_protocol.SetWaitLimits(m_notDoneYet, m_protocol.EmptyDataLimit()); }
    ImageBusyWait(const ImageBusyWait&) = delete;
    ImageBusyWait& operator=(const ImageBusyWait&) = delete;

private:
    CCommProtocol& m_protocol;
    const long long m_notDoneYet;
};

// Bounds the not-done-yet wait of the protocol for one read, then restores the limit.
class ShortBusyWait {
public:
    explicit ShortBusyWait(CCommProtocol& protocol)
        : m_protocol(protocol)
        , m_notDoneYet(protocol.NotDoneYetLimit()) {
        m_protocol.SetWaitLimits(std::min(m_notDoneYet, kReadBusyLimitMs),
                                 m_protocol.EmptyDataLimit());
    }
    ~ShortBusyWait() { m_protocol.SetWaitLimits(m_notDoneYet, m_protocol.EmptyDataLimit()); }
    ShortBusyWait(const ShortBusyWait&) = delete;
    ShortBusyWait& operator=(const ShortBusyWait&) = delete;

private:
    CCommProtocol& m_protocol;
    const long long m_notDoneYet;
};

// A block write's replies that come after their read window are waited for as long as an
// identification's late reply is listened for: a converter that stores slowly is not told as one
// that refused the write, and the link does not take its late reply for the next exchange's.
class LateReplyWait {
public:
    explicit LateReplyWait(CCommProtocol& protocol)
        : m_protocol(protocol)
        , m_late(protocol.LateReplyWait()) {
        m_protocol.SetLateReplyWait(kLateReplyMs);
    }
    ~LateReplyWait() { m_protocol.SetLateReplyWait(m_late); }
    LateReplyWait(const LateReplyWait&) = delete;
    LateReplyWait& operator=(const LateReplyWait&) = delete;

private:
    CCommProtocol& m_protocol;
    const long long m_late;
};

bool OnGuiThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

// One call carried to the link: whether its job has gone, and whether it ran.
struct LinkCall {
    std::mutex mutex;
    std::condition_variable changed;
    bool finished = false;
    bool ran = false;
};

// Marks the call finished when the job goes, run or dropped.
struct LinkCallEnd {
    std::shared_ptr<LinkCall> call;
    ~LinkCallEnd() {
        {
            std::lock_guard<std::mutex> lock(call->mutex);
            call->finished = true;
        }
        call->changed.notify_all();
    }
};

} // namespace

CCmdEngine::ResultCode CCmdEngine::MapResult(int cmdResult, Mapping mapping) {
    const bool image = mapping == Mapping::kImage || mapping == Mapping::kFPGAImage;
    switch (cmdResult) {
    case kOK:
        return kSuccess;
    case kWriteFailed:
        return kPortWriteFailed;
    case kUnknownCommand:
    case kBadCmdByteCount:
    case kWrongResponse:
        return kBadModuleResponse;
    case kTimedOut:
        return kModuleTimedOut;
    case kPacketSizeOfZero:
        return image ? kBadModuleResponse : kCommandFailed;
    case kCannotAllocateMemory:
        return image ? kNoMemory : kCommandFailed;
    case kCannotReadFromStream:
    case kBadByteCountFromStream:
        return image ? kImageStreamError : kCommandFailed;
    case kOpAborted:
        return image ? kTransferAborted : kCommandFailed;
    case kBadInterface:
        return mapping == Mapping::kRegister ? kIllegalInterface : kCommandFailed;
    case kBadFPGAID:
        return mapping == Mapping::kFPGAImage ? kIllegalFPGA : kCommandFailed;
    case kJtagTdoMismatch:
        return mapping == Mapping::kFPGAImage ? kFPGATdoMismatch : kCommandFailed;
    case kJtagUnknownInstruction:
        return mapping == Mapping::kFPGAImage ? kFPGAUnknownInstruction : kCommandFailed;
    default:
        return kCommandFailed;
    }
}

CCmdEngine::CCmdEngine(CSerialIF* port, CErrorReportIF& reporter, CAppIF& app, ModuleTypeID type,
                       QObject* parent)
    : QObject(parent)
    , m_port(port)
    , m_reporter(reporter)
    , m_app(app)
    , m_protocolHeld(std::make_unique<CCommProtocol>(*port, *this))
    , m_protocol(*m_protocolHeld)
    , m_moduleHeld(std::make_unique<CModuleType>())
    , m_module(*m_moduleHeld) {
    // Direct: a line is in the log when its exchange is over, whichever thread ran it.
    connect(&m_protocol, &CCommProtocol::CommandProtocol, this, &CCmdEngine::DebugCommandProtocol,
            Qt::DirectConnection);
    m_protocol.SetWaitLimits(kReadBusyLimitMs, m_protocol.EmptyDataLimit());
    m_types = std::make_unique<CModuleTypes>(m_app.GetResourcePath());
    m_types->StopReadingWhen(CatalogueReadStop());
    // The catalogue is scanned when it is first needed (in the window, by the first
    // identification, on the link), not while the window is being built and shown. A type to
    // describe now needs it at once; type 0, the window's, is selected right after the scan.
    if (type == kModuleUnknown)
        m_selectUnknownAfterScan = true;
    else
        ChangeModuleType(type, CVersion::GetNullVersion());
    PublishModule();
}

const CModuleTypes& CCmdEngine::Types() {
    bool scannedHere = false;
    std::call_once(m_scanned, [this, &scannedHere] {
        m_types->FindTypes();
        for (const auto& problem : m_types->Problems()) {
            ReportCatalogueProblem(problem.first, problem.second);
            m_scanProblems.append(QString("%1: %2").arg(
                CatalogueDisplayName(m_app.GetResourcePath(), problem.first), problem.second));
        }
        scannedHere = true;
    });
    // Outside the scan's once: the type announcement's receivers may ask for the catalogue.
    if (scannedHere && m_selectUnknownAfterScan)
        SelectType(kModuleUnknown, CVersion::GetNullVersion());
    return *m_types;
}

unsigned long long CCmdEngine::ExchangeCount() const {
    return m_protocol.ExchangeCount();
}

int CCmdEngine::FailedExchangeRun() const {
    return m_protocol.FailedExchangeRun();
}

CCmdEngine::~CCmdEngine() {
    // The link's last job ends before anything it uses goes.
    m_protocol.Abandon();
    m_link.Stop();
    m_link.Join();
    // The protocol refers to the port: stop its signal before the port goes.
    disconnect(&m_protocol, nullptr, this, nullptr);
    delete m_port;
    m_port = nullptr;
}

void CCmdEngine::SetProgress(float fraction) {
    m_progress.store(fraction);
}

float CCmdEngine::GetProgress() {
    return m_progress.load();
}

// ---------------------------------------------------------------------------------------------
// The link

void CCmdEngine::StartLink() {
    m_link.Start();
}

void CCmdEngine::Post(std::function<void()> work, QObject* context, std::function<void()> done) {
    m_link.Post(
        [this, work = std::move(work)] {
            work();
            PublishModule();
        },
        context, std::move(done));
}

bool CCmdEngine::OffLink() const {
    return m_link.Started() && !m_link.OnWorker();
}

bool CCmdEngine::RefusesGuiCall(std::atomic<unsigned int>& count) const {
    if (!OnGuiThread())
        return false;
    ++count;
    Q_ASSERT_X(!m_guiCallsFatal, "CCmdEngine",
               "the GUI thread waits on the link: queue the work (Post)");
    return true;
}

bool CCmdEngine::RefusesExchange() const {
    if (!OffLink())
        return false;
    if (!RefusesGuiCall(m_guiThreadExchanges))
        Q_ASSERT_X(false, "CCmdEngine", "an exchange off the link: run it there (RunOnLink)");
    return true;
}

bool CCmdEngine::RunOnLink(std::function<void()> work) const {
    if (!OffLink()) {
        work();
        return true;
    }
    if (RefusesGuiCall(m_guiThreadWaits))
        return false;
    if (!m_link.Running())
        return false; // abandoned: nothing more is sent
    auto call = std::make_shared<LinkCall>();
    // Made in place: a copy's end would mark the call finished.
    auto end = std::shared_ptr<LinkCallEnd>(new LinkCallEnd{call});
    m_link.Post([this, end, work = std::move(work)]() mutable {
        work();
        work = nullptr; // what work holds goes before the caller hears of the end
        PublishModule();
        std::lock_guard<std::mutex> lock(end->call->mutex);
        end->call->ran = true;
    });
    end.reset();
    std::unique_lock<std::mutex> lock(call->mutex);
    call->changed.wait(lock, [&] { return call->finished; });
    return call->ran;
}

bool CCmdEngine::RunTransferOnLink(std::function<void()> work) const {
    return RunOnLink(std::move(work));
}

void CCmdEngine::AbandonLink() {
    m_protocol.Abandon();
    m_link.Stop();
}

bool CCmdEngine::LinkAbandoned() const {
    return m_protocol.Abandoned();
}

// ---------------------------------------------------------------------------------------------
// Module check and connection

CCmdEngine::ResultCode CCmdEngine::CheckModule() const {
    if (RefusesExchange())
        return kUnknownDevice;
    return CheckModule(m_protocol);
}

CCmdEngine::ResultCode CCmdEngine::CheckModule(const CCommProtocol& protocol) {
    unsigned char version = 0;
    const CmdResultCode result = protocol.ReadProtocolVersion(version);
    if (result != kOK) {
        if (protocol.QuietFailures())
            qCDebug(lcProtocol, "ReadProtocolVersion failed %d", static_cast<int>(result));
        else
            qCWarning(lcProtocol, "ReadProtocolVersion failed %d", static_cast<int>(result));
        return kUnknownDevice;
    }
    return version == 1 ? kSuccess : kProtocolMismatch;
}

bool CCmdEngine::IsModule() const {
    if (m_connected)
        return true;
    return CheckModule() != kUnknownDevice;
}

CCmdEngine::ProbeTerms CCmdEngine::TermsOfProbes() const {
    return {m_protocol.NotDoneYetLimit(), m_protocol.EmptyDataLimit(), UsesLongModuleName(),
            m_protocol.WindowClock()};
}

CCmdEngine::ModuleProbe CCmdEngine::ProbeModule(CSerialIF& port, const ProbeTerms& terms) const {
    // A probe moves no transfer's progress.
    class NoProgress : public CProgressIF {
    public:
        void SetProgress(float) override {}
        float GetProgress() override { return 0; }
    };
    ModuleProbe probe;
    NoProgress progress;
    CCommProtocol protocol(port, progress);
    protocol.SetWaitLimits(terms.notDoneYetMs, terms.emptyDataMs);
    if (terms.clock)
        protocol.UseWindowClock(terms.clock);
    protocol.SetRefClock(m_protocol.RefClock());
    protocol.AbandonWith(m_protocol);
    connect(&protocol, &CCommProtocol::CommandProtocol, this, &CCmdEngine::DebugCommandProtocol,
            Qt::DirectConnection);
    if (m_protocol.Abandoned())
        return probe;
    // Most serial devices a search asks are no converter: their silence is no fault to print.
    protocol.SetQuietFailures(true);
    probe.isModule = CheckModule(protocol) != kUnknownDevice;
    probe.answered = protocol.BytesReceived() > 0;
    probe.framed = protocol.FramesReceived() > 0;
    if (!probe.isModule || m_protocol.Abandoned())
        return probe;
    // A reply that comes after its read's window is taken before the next request, or before
    // the port goes to the connection: read as the next request's reply, it would make a
    // converter answering late look like no converter.
    probe.nameResult = ReadModuleName(protocol, terms.longName, probe.name);
    if (probe.nameResult != kSuccess)
        protocol.LateReplyCame(kLateReplyMs);
    if (m_protocol.Abandoned())
        return probe;
    probe.serialResult = MapResult(protocol.ReadSerialID(probe.serial));
    if (probe.serialResult != kSuccess)
        protocol.LateReplyCame(kLateReplyMs);
    return probe;
}

bool CCmdEngine::IsUnset(const QString& serial) {
    return serial == UnsetSerial();
}

CCmdEngine::ResultCode CCmdEngine::Connect(QString expectedSerial) {
    if (RefusesExchange())
        return kNotConnected;
    const ResultCode identified = Identify(expectedSerial);
    return identified == kSuccess ? CompleteConnection() : identified;
}

CCmdEngine::ResultCode CCmdEngine::Identify(QString expectedSerial) {
    if (RefusesExchange())
        return kNotConnected;
    Types();
    m_configReadAtConnection = false;
    m_failedRead = kNoFailedRead;
    SetUnreadableConfiguration(QString());
    // A converter that answers, only too late, is told apart from one that never does: the
    // reply to a read that timed out is listened for a while longer (and taken, so that it is
    // not read as the next reply). The search that found it heard it in time, so a converter
    // silent here is rare. A reply that came, wrong or refusing, is told at once.
    const auto answeredLate = [this](IdentificationRead which) {
        if (!m_protocol.LateReplyCame(kLateReplyMs))
            return false;
        m_failedRead = which;
        return true;
    };
    const ResultCode check = CheckModule(m_protocol);
    if (check != kSuccess)
        return FailIdentification(answeredLate(kNoFailedRead) ? kAnsweredTooLate : check);

    unsigned char info[kModuleInfoPayloadLength] = {};
    if (m_protocol.ReadModuleInfo(info) != kOK) {
        return FailIdentification(answeredLate(kModuleInformationRead) ? kAnsweredTooLate
                                                                       : kNoModuleInformation);
    }
    m_module.StreamIn(info, kModuleInfoPayloadLength);

    m_configHeaderValid = false;

    if (m_module.IsCNCAppRunning()) {
        // Every identification read must succeed: a module known only in part would be shown,
        // and written, as the one connected before it. The attempt ends with the failed
        // exchange's own result (time-out, refused or wrong reply, port write failure).
        const auto failedRead = [this, &answeredLate](IdentificationRead which,
                                                      CmdResultCode read) {
            if (answeredLate(which))
                return FailIdentification(kAnsweredTooLate);
            m_failedRead = which;
            return FailIdentification(read == kCannotAllocateMemory ? kNoMemory : MapResult(read));
        };
        QString serial;
        if (const CmdResultCode read = m_protocol.ReadSerialID(serial); read != kOK)
            return failedRead(kSerialNumberRead, read);
        if (!expectedSerial.isEmpty() && expectedSerial != serial && !IsUnset(serial))
            return FailIdentification(kWrongModule);

        unsigned char major = 255;
        unsigned char minor = 255;
        if (const CmdResultCode read = m_protocol.ReadReleaseVersion(major, minor); read != kOK)
            return failedRead(kReleaseVersionRead, read);

        QString assembly;
        if (const CmdResultCode read = m_protocol.ReadBoardAssemblyID(assembly); read != kOK)
            return failedRead(kBoardAssemblyRead, read);

        ModuleTypeID type = kModuleUnknown;
        if (const CmdResultCode read = m_protocol.ReadModuleTypeID(type); read != kOK)
            return failedRead(kModuleTypeRead, read);

        ModuleTypeID unlisted = kModuleUnknown;
        if (type != kModuleUnknown && !m_types->IsModuleTypeIDInList(type)) {
            if (!m_app.IsManufacturingMode() && !m_app.IsDevelopmentMode())
                return FailIdentification(type >= kModuleTypeCount ? kBadModuleType
                                                                   : kTypeSupportNotInstalled);
            unlisted = type;
            type = kModuleUnknown;
        }
        m_module.SetSerial(serial);
        m_module.SetReleaseVersion(major, minor);
        m_module.SetBoardAssembly(assembly);
        m_connected = true;
        // A module reporting type 0 is described as type 0 too, so that the previous
        // module's type and panel are not carried over to it.
        m_module.SetModuleTypeID(type);
        ChangeModuleType(type, CVersion(major, minor));
        // Described as type 0 with nothing of its own: the type it reports is the reason.
        if (unlisted != kModuleUnknown && !m_types->IsModuleTypeIDInList(kModuleUnknown)) {
            SetUnreadableConfiguration(tr("the catalogue describes no module type %1")
                                           .arg(CModuleType::GetModuleTypeIDName(unlisted)));
        }

        QString name;
        m_protocol.ReadModuleName8(name);
        m_module.SetModuleName(name);

        // The FPGAs of a module still booting may not answer yet; the window reads the
        // versions again later, so a failed read here does not end the connection.
        ReadFPGAAndLUTVersions();
    } else {
        m_connected = true;
        ForgetModule();
    }
    PublishModule();
    return kSuccess;
}

CCmdEngine::ResultCode CCmdEngine::CompleteConnection() {
    if (RefusesExchange())
        return kNotConnected;
    // The search before it, or the window, may have ended the connection meanwhile.
    if (!m_connected)
        return kNotConnected;
    // A module in its boot loader has nothing more to read.
    ResultCode result = kSuccess;
    if (m_module.IsCNCAppRunning()) {
        result = GetConfigData();
        m_configReadAtConnection = result == kSuccess;
        // A type file that loaded without the model's block: no read can attach it.
        if (result != kSuccess && m_module.ModelRefused() && UnreadableConfiguration().isEmpty()) {
            SetUnreadableConfiguration(
                tr("%1: describes no configuration block for the %2's settings")
                    .arg(CatalogueDisplayName(m_app.GetResourcePath(), m_typeFile),
                         CModuleType::GetModuleTypeIDName(m_module.GetModuleTypeID())));
        }
    }
    PublishModule();
    m_app.NewConnection();
    return result;
}

void CCmdEngine::ForgetModule() {
    m_module.SetBoardAssembly(QString());
    m_module.SetModuleName(QString());
    m_module.SetReleaseVersion(0, 0);
    m_module.SetSerial(QString());
    if (m_types->IsModuleTypeIDInList(kModuleUnknown)) {
        ChangeModuleType(kModuleUnknown, CVersion::GetNullVersion());
        return;
    }
    // Nothing of the previous type may remain: its FPGAs, blocks and attached models.
    m_module.ClearModuleTypeDefinition();
    m_module.SetModuleTypeID(kModuleUnknown);
    PublishModule();
    m_app.ChangeModuleType();
}

CCmdEngine::ResultCode CCmdEngine::FailIdentification(ResultCode result) {
    if (result == kTypeSupportNotInstalled) {
        // A folder the scan left out may be the module's type: named with every such outcome.
        QMutexLocker lock(&m_logMutex);
        for (const QString& problem : m_scanProblems) {
            if (!m_catalogueProblems.contains(problem))
                m_catalogueProblems.append(problem);
        }
    }
    m_connected = false;
    m_configHeaderValid = false;
    ForgetModule();
    if (m_port)
        m_port->CloseSerialPort();
    return result;
}

void CCmdEngine::ChangeModuleType(ModuleTypeID type, const CVersion& release) {
    Types();
    SelectType(type, release);
}

void CCmdEngine::SelectType(ModuleTypeID type, const CVersion& release) {
    if (!m_types->IsModuleTypeIDInList(type)) {
        SetUnreadableConfiguration(type == kModuleUnknown
                                       ? tr("the converter reports no module type")
                                       : tr("the catalogue describes no module type %1")
                                             .arg(CModuleType::GetModuleTypeIDName(type)));
        return;
    }

    // Whatever leaves the description without this type's blocks is said as the reason.
    CAssemblies list;
    QString unreadable = ReadAssemblies(type, list);
    bool loaded = false;
    const CAssembly* assembly = list.GetAssembly(release);
    if (unreadable.isEmpty() && assembly == nullptr) {
        // Said after the connected module, which the window names as its panel does (a ZUN
        // reports the TYV's type): the type is not named again.
        const QString file =
            CatalogueDisplayName(m_app.GetResourcePath(), m_types->GetPath(type) + "assembly.xml");
        unreadable = release.IsSet()
                         ? tr("the catalogue names no release %1 for its type (%2)")
                               .arg(release.GetVersionStr(), file)
                         : tr("the catalogue names no release for its type (%1)").arg(file);
    }
    if (assembly != nullptr) {
        std::unique_ptr<CModuleTypeXMLIF> reader(m_app.GetModuleTypeXMLObject());
        if (reader) {
            reader->StopReadingWhen(CatalogueReadStop());
            // A name that is absolute or leads out of the resource folder is refused and
            // treated as a missing file.
            QString refused;
            const QString path = ResolveCatalogueFile(m_app.GetResourcePath(),
                                                      assembly->GetModuleTypeFilename(), &refused);
            if (!path.isEmpty()) {
                const QString error = m_module.LoadModuleTypeDefinition(*reader, path);
                if (!error.isEmpty())
                    unreadable = ReportCatalogueProblem(path, CatalogueProblem(path, error));
                m_typeFile = path;
                loaded = true;
            } else {
                unreadable =
                    ReportCatalogueProblem(m_types->GetPath(type) + "assembly.xml",
                                           tr("module type file refused: %1").arg(refused));
            }
        } else {
            unreadable = tr("no reader of module type files");
        }
    }
    // Without a description for this type nothing of the previous type may remain:
    // its FPGAs, blocks and the models attached to them.
    if (!loaded)
        m_module.ClearModuleTypeDefinition();
    SetUnreadableConfiguration(unreadable);

    m_module.SetModuleTypeID(type);
    PublishModule();
    m_app.ChangeModuleType();
}

void CCmdEngine::LoadAssemblyDefinitions(ModuleTypeID type, CAssemblies& list) {
    if (Types().IsModuleTypeIDInList(type))
        ReadAssemblies(type, list);
}

QString CCmdEngine::ReadAssemblies(ModuleTypeID type, CAssemblies& list) {
    const QString file = m_types->GetPath(type) + tr("assembly.xml");
    std::unique_ptr<CAssembliesXMLIF> reader(m_app.GetAssembliesXMLObject());
    if (!reader)
        return tr("no reader of release files");
    reader->StopReadingWhen(CatalogueReadStop());
    QString problem;
    if (!reader->load(tr(""), file))
        problem = ReportCatalogueProblem(file, CatalogueProblem(file, reader->TakeError()));
    list.LoadDefinitions(*reader);
    return problem;
}

QString CCmdEngine::CatalogueProblem(const QString& path, const QString& readerError) const {
    if (QFileInfo::exists(path))
        return CatalogueFileProblem(path, readerError);
    return tr("missing from the resource folder %1")
        .arg(QDir::toNativeSeparators(QDir(m_app.GetResourcePath()).absolutePath()));
}

std::function<bool()> CCmdEngine::CatalogueReadStop() const {
    return [this] { return m_protocol.Abandoned(); };
}

QString CCmdEngine::ReportCatalogueProblem(const QString& path, const QString& problem) {
    const QString file = CatalogueDisplayName(m_app.GetResourcePath(), path);
    const QString text = QString("%1: %2").arg(file, problem);
    QMutexLocker lock(&m_logMutex);
    // The program ends: a reading it stopped is no problem of the file.
    if (m_reportedFiles.contains(file) || m_protocol.Abandoned())
        return text;
    m_reportedFiles.insert(file);
    qCWarning(lcCatalogue).noquote() << "Catalogue:" << text;
    m_catalogueProblems.append(text);
    return text;
}

void CCmdEngine::SetUnreadableConfiguration(const QString& reason) {
    QMutexLocker lock(&m_logMutex);
    m_unreadableConfiguration = reason;
}

QString CCmdEngine::UnreadableConfiguration() {
    Types();
    QMutexLocker lock(&m_logMutex);
    return m_unreadableConfiguration;
}

QStringList CCmdEngine::TakeCatalogueProblems() {
    Types();
    QMutexLocker lock(&m_logMutex);
    QStringList problems;
    problems.swap(m_catalogueProblems);
    return problems;
}

bool CCmdEngine::AddConfigBlock(CConfigBlockIF& model) {
    return m_module.AddConfigBlock(model);
}

bool CCmdEngine::AddConfigBlock(CConfigBlockIF* model) {
    return model != nullptr && m_module.AddConfigBlock(*model);
}

CmdResultCode CCmdEngine::ReadFPGARevision(const CFPGAInfo& fpga, unsigned char& major,
                                           unsigned char& minor) {
    return m_protocol.ReadFPGAFirmwareRevision(fpga.GetInterfaceID(), fpga.GetDeviceID(),
                                               fpga.GetFPGAFirmware()->GetVersionStartAddress(),
                                               major, minor);
}

CmdResultCode CCmdEngine::ReadLUTRevision(const CFPGAInfo& fpga, unsigned char lutID,
                                          CLookupTableData& lut) {
    unsigned char major = 0;
    unsigned char minor = 0;
    const CmdResultCode read = m_protocol.ReadLUTFirmwareRevision(
        fpga.GetInterfaceID(), fpga.GetDeviceID(), lutID, lut.GetStartAddress() + 1, major, minor);
    if (read == kOK)
        lut.GetVersion()->SetVersion(major, minor);
    return read;
}

int CCmdEngine::ReadVersions() {
    int firstFailure = kOK;
    std::vector<unsigned char> fpgaIDs;
    m_module.GetFPGAIDList(fpgaIDs);
    for (unsigned char fpgaID : fpgaIDs) {
        CFPGAInfo* fpga = m_module.GetFPGAInfo(fpgaID);
        if (!fpga)
            continue;
        unsigned char major = 0;
        unsigned char minor = 0;
        const CmdResultCode read = ReadFPGARevision(*fpga, major, minor);
        if (read != kOK)
            return firstFailure == kOK ? read : firstFailure;
        fpga->GetVersion()->SetVersion(major, minor);

        std::vector<unsigned char> lutIDs;
        fpga->GetLUTIDList(lutIDs);
        for (unsigned char lutID : lutIDs) {
            CLookupTableData* lut = fpga->GetLUT(lutID);
            if (!lut)
                continue;
            const CmdResultCode lutRead = ReadLUTRevision(*fpga, lutID, *lut);
            if (lutRead != kOK && firstFailure == kOK)
                firstFailure = lutRead;
        }
    }
    return firstFailure;
}

void CCmdEngine::ReadFPGAAndLUTVersions() {
    if (RefusesExchange())
        return;
    const ShortBusyWait bounded(m_protocol);
    ReadVersions();
}

CCmdEngine::ResultCode CCmdEngine::GetConfigData() {
    if (RefusesExchange())
        return kDataConfigDisabled;
    const ShortBusyWait bounded(m_protocol);
    const bool valid = m_module.GetConfigDataFromModule(m_protocol);
    m_configHeaderValid = valid;
    return valid ? kSuccess : kDataConfigDisabled;
}

void CCmdEngine::Disconnect() {
    m_app.DisConnection();
    m_connected = false;
    if (OffLink()) {
        // Closed in turn: after the exchanges asked for before, never under one.
        if (m_link.Running()) {
            m_link.Post([this] {
                if (m_port)
                    m_port->CloseSerialPort();
                m_connected = false;
            });
            return;
        }
        // Abandoned: once its last job has ended, the link runs no other, and the port is let
        // go at once (the program is closing). Else it goes with the engine.
        if (!m_link.WaitIdle(0))
            return;
    }
    if (m_port)
        m_port->CloseSerialPort();
}

ModuleTypeID CCmdEngine::GetModuleTypeID() const {
    return OffLink() ? ModuleSnapshot()->GetModuleTypeID() : m_module.GetModuleTypeID();
}

CModuleType* CCmdEngine::GetModuleType() {
    Q_ASSERT_X(!OffLink(), "CCmdEngine::GetModuleType",
               "off the link, read the published description (ModuleSnapshot)");
    return &m_module;
}

const CModuleType* CCmdEngine::GetModuleType() const {
    Q_ASSERT_X(!OffLink(), "CCmdEngine::GetModuleType",
               "off the link, read the published description (ModuleSnapshot)");
    return &m_module;
}

// Copies leave the models behind: a copy points to nothing the link changes.
std::shared_ptr<const CModuleType> CCmdEngine::ModuleSnapshot() const {
    if (!OffLink())
        return std::make_shared<const CModuleType>(m_module.WithoutModels());
    std::lock_guard<std::mutex> lock(m_publishedMutex);
    return m_published;
}

void CCmdEngine::PublishModule() const {
    auto copy = std::make_shared<const CModuleType>(m_module.WithoutModels());
    std::lock_guard<std::mutex> lock(m_publishedMutex);
    m_published = std::move(copy);
}

// ---------------------------------------------------------------------------------------------
// Identity

CCmdEngine::ResultCode CCmdEngine::SetModuleType(ModuleTypeID type, const CVersion& release) {
    if (RefusesExchange())
        return kModuleTimedOut;
    if (!m_module.IsCNCAppRunning())
        return kApplicationNotRunning;

    const CmdResultCode written = m_protocol.WriteModuleTypeID(type);
    if (written != kOK)
        return MapResult(written);

    // Every later step runs whatever the one before gave; the first failure is the result.
    ResultCode result = SetReleaseVersion(release.GetMajorVersion(), release.GetMinorVersion());
    m_module.SetModuleTypeID(type);
    ChangeModuleType(type, release);

    unsigned char info[kModuleInfoPayloadLength] = {};
    if (m_protocol.ReadModuleInfo(info) != kOK)
        return kNoModuleInformation;
    m_module.StreamIn(info, kModuleInfoPayloadLength);

    const ResultCode header = InitConfigStorage();
    if (result == kSuccess)
        result = header;
    const int versions = ReadVersions();
    if (result == kSuccess)
        result = MapResult(versions);
    const int blocks = WriteAllBlocks();
    if (result == kSuccess)
        result = MapResult(blocks);
    return result;
}

CCmdEngine::ResultCode CCmdEngine::SetReleaseVersion(unsigned char major, unsigned char minor) {
    if (RefusesExchange())
        return kModuleTimedOut;
    const CmdResultCode result = m_protocol.WriteReleaseVersion(major, minor);
    if (result == kOK)
        m_module.SetReleaseVersion(major, minor);
    return MapResult(result);
}

bool CCmdEngine::UsesLongModuleName() const {
    const CVersion* app = m_module.GetCNCAppVersion();
    const double v = app->GetMajorVersion() + app->GetMinorVersion() / 100.0;
    return v > 0.39 && v < 1.0;
}

CCmdEngine::ResultCode CCmdEngine::SetModuleName(QString name) {
    if (RefusesExchange())
        return kModuleTimedOut;
    m_module.SetModuleName(name);
    return MapResult(UsesLongModuleName() ? m_protocol.WriteModuleName16(name)
                                          : m_protocol.WriteModuleName8(name));
}

CCmdEngine::ResultCode CCmdEngine::GetModuleName(QString& name) const {
    if (RefusesExchange())
        return kModuleTimedOut;
    return ReadModuleName(m_protocol, UsesLongModuleName(), name);
}

CCmdEngine::ResultCode CCmdEngine::ReadModuleName(const CCommProtocol& protocol, bool longName,
                                                  QString& name) {
    return MapResult(longName ? protocol.ReadModuleName16(name) : protocol.ReadModuleName8(name));
}

CCmdEngine::ResultCode CCmdEngine::UpdateModuleName() {
    if (RefusesExchange())
        return kModuleTimedOut;
    QString name;
    const ResultCode result = GetModuleName(name);
    if (result == kSuccess)
        m_module.SetModuleName(name);
    return result;
}

CCmdEngine::ResultCode CCmdEngine::SetBoardAssemblyID(QString id) {
    if (RefusesExchange())
        return kModuleTimedOut;
    m_module.SetBoardAssembly(id);
    return MapResult(m_protocol.WriteBoardAssemblyID(id));
}

CCmdEngine::ResultCode CCmdEngine::SetSerialID(QString serial) {
    if (RefusesExchange())
        return kModuleTimedOut;
    m_module.SetSerial(serial);
    return MapResult(m_protocol.WriteSerialID(serial));
}

CCmdEngine::ResultCode CCmdEngine::GetSerialID(QString& serial) const {
    if (RefusesExchange())
        return kModuleTimedOut;
    return MapResult(m_protocol.ReadSerialID(serial));
}

CCmdEngine::ResultCode CCmdEngine::InitConfigStorage() {
    if (RefusesExchange())
        return kModuleTimedOut;
    QByteArray header;
    m_module.StreamOut(header);
    return MapResult(m_protocol.WriteModuleInfo(header));
}

CCmdEngine::ResultCode CCmdEngine::ResetModule() {
    if (RefusesExchange())
        return kModuleTimedOut;
    const CmdResultCode result = m_protocol.ResetModule();
    return result == kUnknownCommand ? kResetNotSupported : MapResult(result);
}

// ---------------------------------------------------------------------------------------------
// Images

CCmdEngine::ResultCode CCmdEngine::CNCAppFirmwareUpdate(std::istream& image, unsigned int size) {
    if (RefusesExchange())
        return kTransferAborted;
    if (size > kMaxProcessorImageSize)
        return kImageTooLarge;
    const ImageBusyWait busy(m_protocol);
    return MapResult(m_protocol.CNCAppFirmwareUpdate(image, size), Mapping::kImage);
}

CCmdEngine::ResultCode CCmdEngine::ZevaZadaFirmwareUpdate(std::istream& image, unsigned int size) {
    if (RefusesExchange())
        return kTransferAborted;
    if (size > kMaxProcessorImageSize)
        return kImageTooLarge;
    const ImageBusyWait busy(m_protocol);
    return MapResult(m_protocol.ZevaZadaFirmwareUpdate(image, size), Mapping::kImage);
}

CCmdEngine::ResultCode CCmdEngine::FPGAFirmwareUpdate(unsigned char fpgaID, std::istream& image,
                                                      unsigned int size,
                                                      unsigned short packetSize) {
    if (RefusesExchange())
        return kTransferAborted;
    CFPGAInfo* fpga = m_module.GetFPGAInfo(fpgaID);
    // An FPGA, or firmware location, that the description lacks would be flashed at
    // interface 0xFF, address 0: refuse it instead.
    if (!fpga || !IsLegalInterface(fpga->GetFPGAFirmware()->GetInterface()))
        return kIllegalFPGA;

    const CFPGAFirmware* firmware = fpga->GetFPGAFirmware();
    const ImageBusyWait busy(m_protocol);
    const CmdResultCode sent =
        m_protocol.FPGAFirmwareUpdate(firmware->GetInterface(), firmware->GetDeviceID(),
                                      firmware->GetStartAddress(), image, size, packetSize);
    if (sent != kOK)
        return MapResult(sent, Mapping::kFPGAImage);

    unsigned char major = 0;
    unsigned char minor = 0;
    if (ReadFPGARevision(*fpga, major, minor) == kOK)
        fpga->GetVersion()->SetVersion(major, minor);
    return kSuccess;
}

CCmdEngine::ResultCode CCmdEngine::LookupTableUpdate(unsigned char fpgaID, unsigned char lutID,
                                                     std::istream& image, unsigned int size,
                                                     bool useCatalogue, int mode) {
    if (RefusesExchange())
        return kTransferAborted;
    const ImageBusyWait busy(m_protocol);
    if (!useCatalogue) {
        const unsigned int start = mode == 2 ? kFixedLUTStartMode2 : kFixedLUTStartMode0;
        return MapResult(m_protocol.LUTFirmwareUpdate(kInterfaceSPIControl, 0, 1,
                                                      kFixedLUTRegisterAddress, start, image, size),
                         Mapping::kImage);
    }

    CFPGAInfo* fpga = m_module.GetFPGAInfo(fpgaID);
    if (!fpga || !IsLegalInterface(fpga->GetInterfaceID()))
        return kIllegalFPGA;
    CLookupTableData* lut = fpga->GetLUT(lutID);
    if (!lut)
        return kIllegalLUT;

    const CmdResultCode sent = m_protocol.LUTFirmwareUpdate(
        fpga->GetInterfaceID(), fpga->GetDeviceID(), lut->GetDeviceID(), fpga->GetLUTRegAddress(),
        lut->GetStartAddress(), image, size);
    if (sent != kOK)
        return MapResult(sent, Mapping::kImage);

    ReadLUTRevision(*fpga, lutID, *lut);
    return kSuccess;
}

void CCmdEngine::checkFPGAReleaseVersion() {
    if (RefusesExchange())
        return;
    const ShortBusyWait bounded(m_protocol);
    ReadVersions();
}

unsigned char CCmdEngine::ReadFPGAVersion() {
    if (RefusesExchange())
        return 0;
    unsigned char sum = 0;
    std::vector<unsigned char> fpgaIDs;
    m_module.GetFPGAIDList(fpgaIDs);
    for (unsigned char fpgaID : fpgaIDs) {
        const CFPGAInfo* fpga = m_module.GetFPGAInfo(fpgaID);
        if (!fpga)
            continue;
        unsigned char major = 0;
        unsigned char minor = 0;
        if (ReadFPGARevision(*fpga, major, minor) != kOK)
            break;
        sum = static_cast<unsigned char>(major + minor);
    }
    return sum;
}

// ---------------------------------------------------------------------------------------------
// Configuration blocks

bool CCmdEngine::Set(unsigned char fpgaID, unsigned char blockID) {
    return WriteBlock(fpgaID, blockID, false);
}

bool CCmdEngine::Flush(unsigned char fpgaID, unsigned char blockID) {
    return WriteBlock(fpgaID, blockID, false);
}

bool CCmdEngine::SetFPGA(unsigned char fpgaID, unsigned char blockID) {
    return WriteBlock(fpgaID, blockID, true);
}

bool CCmdEngine::WriteBlock(unsigned char fpgaID, unsigned char blockID, bool fpga) {
    if (RefusesExchange())
        return false;
    const LateReplyWait late(m_protocol);
    const unsigned long long lateBefore = m_protocol.LateReplies();
    const unsigned long long endsBefore = m_protocol.UnansweredTransferEnds();
    const bool written = fpga ? m_module.PutConfigDataToModuleFPGA(m_protocol, fpgaID, blockID)
                              : m_module.PutConfigDataToModule(m_protocol, fpgaID, blockID);
    // Sent whole, its end never answered: the module may have stored the block, and nothing
    // may undo it as if it had refused it.
    if (!written && m_protocol.UnansweredTransferEnds() != endsBefore) {
        ++m_unconfirmedBlockWrites;
        return true;
    }
    if (written && m_protocol.LateReplies() != lateBefore)
        ++m_lateBlockWrites;
    return CountWrite(written);
}

bool CCmdEngine::CountWrite(bool written) {
    if (!written)
        ++m_failedBlockWrites;
    return written;
}

int CCmdEngine::WriteAllBlocks() {
    int firstFailure = kOK;
    m_module.WriteAttachedBlocks([&](CConfigBlockIF& model) {
        const int result = model.StreamOut(m_protocol);
        if (firstFailure == kOK)
            firstFailure = result;
    });
    return firstFailure;
}

// ---------------------------------------------------------------------------------------------
// Registers

CCmdEngine::ResultCode CCmdEngine::PeekDataBuffer(InterfaceDefinition iface, unsigned char device,
                                                  unsigned int address, unsigned char* buffer,
                                                  unsigned char count) {
    if (RefusesExchange())
        return kModuleTimedOut;
    // The protocol refuses an interface outside 0 to 3 before sending (register mapping).
    const ShortBusyWait bounded(m_protocol);
    return MapResult(m_protocol.ReadDeviceDataImmediate(iface, device, address, buffer, count),
                     Mapping::kRegister);
}

CCmdEngine::ResultCode CCmdEngine::PokeDataBuffer(InterfaceDefinition iface, unsigned char device,
                                                  unsigned int address, unsigned char* buffer,
                                                  unsigned char count) {
    if (RefusesExchange())
        return kModuleTimedOut;
    return MapResult(m_protocol.WriteDeviceDataImmediate(iface, device, address, buffer, count),
                     Mapping::kRegister);
}

CCmdEngine::ResultCode CCmdEngine::PeekData(InterfaceDefinition iface, unsigned char device,
                                            unsigned int address, unsigned char& value) {
    return PeekDataBuffer(iface, device, address, &value, 1);
}

CCmdEngine::ResultCode CCmdEngine::PokeData(InterfaceDefinition iface, unsigned char device,
                                            unsigned int address, unsigned char value) {
    return PokeDataBuffer(iface, device, address, &value, 1);
}

// ---------------------------------------------------------------------------------------------
// Command log

void CCmdEngine::DebugCommandProtocol(const QString& html, const QString& text) {
    QMutexLocker lock(&m_logMutex);
    if (!m_collectLog)
        return;
    m_htmlLog += html;
    m_textLog += text;
}

void CCmdEngine::SetCollectLog(bool on) {
    QMutexLocker lock(&m_logMutex);
    m_collectLog = on;
}

void CCmdEngine::SetRefClock(long long msSinceEpoch) {
    m_protocol.SetRefClock(msSinceEpoch);
}

void CCmdEngine::UseWindowClock(std::function<long long()> clock) {
    m_protocol.UseWindowClock(std::move(clock));
}

void CCmdEngine::ResetDebugString() {
    QMutexLocker lock(&m_logMutex);
    m_htmlLog.clear();
    m_textLog.clear();
}

QString CCmdEngine::GetDebugString() const {
    QMutexLocker lock(&m_logMutex);
    return m_htmlLog;
}

QString CCmdEngine::GetDebugStringTxt() const {
    QMutexLocker lock(&m_logMutex);
    return m_textLog;
}
