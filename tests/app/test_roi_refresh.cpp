// The refresh of the region converters' panels (ZUN, TYV-DP, TYV-DVI, TYV-HDMI, TYV-SDI), each
// check a table over the five: across a new connection a refresh decides whether the input
// matches the stored format from the status registers read from the converter connected now,
// and waits for them, never from an earlier converter's registers or from a read that failed;
// the status shows every good read at once, while only its input change waits for that
// refresh; after a save the converter did not take, the page shows what the converter holds,
// and after another converter is connected, that converter's region.
// Every block the panel sends is checked byte for byte against the converter's own settings.
#include "held_clock.h"
#include "panel_rig.h"
#include "roi_panel_rig.h"
#include "roi_shared.h"
#include "screen_proxy.h"
#include "steady_ms.h"
#include "tyv_dp_panel.h"
#include "tyv_dp_status.h"
#include "tyv_dvi_panel.h"
#include "tyv_hdmi_panel.h"
#include "tyv_hdmi_status.h"
#include "tyv_sdi_panel.h"
#include "tyv_sdi_status.h"
#include "zun_panel.h"
#include "zun_status.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLoggingCategory>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

using namespace panel_rig;

namespace {

const char* const kOtherSerial = "SN000099";

// The first block address and the selection byte (the region selection and the output fit).
constexpr int kFirstAddress = 3;
constexpr int kSelectionAddress = 24;
// "Variable" with "Fixed Aspect - Matte", on every member of the family: the region is kept as
// read, and a refresh that took the input for gone would put both menus to Auto.
constexpr quint8 kVariableMatte = 0x11;
// The region switches: address 15, bit 0 the input region, bit 1 the output region.
constexpr int kRoiCtrlAddress = 15;
constexpr quint8 kRoiSwitches = 0x03;
// The input region's left and top edges: addresses 6 and 8 their bits 7-0, address 7 bits 7-4
// and 3-0 their bits 11-8.
constexpr int kInXAddress = 6;
constexpr int kInYAddress = 8;
// The output format (standard in bits 6-4, rate in bits 3-0); the delays' bits 7-0 (horizontal,
// vertical) and their high bits: address 35 bits 6-3 and bit 7, address 20 bit 7 (the
// genlock's byte), address 41 bits 7-6; the filters (bit 7 sharp blanking, bit 5 flicker
// filtering); the TYV-SDI's audio mutes (bit 6 analog, 5 SDI, 4 HDMI).
constexpr int kOutputAddress = 16;
constexpr int kGenlockAddress = 20;
constexpr int kHDelayAddress = 21;
constexpr int kVDelayAddress = 22;
constexpr int kFilterAddress = 23;
constexpr int kDelayHighAddress = 35;
constexpr int kDelayTopAddress = 41;
constexpr int kSdiMuteAddress = 43;
// The audio control byte of the ZUN, TYV-DP, TYV-DVI and TYV-HDMI (bit 1: the input's audio
// passed through).
constexpr int kAudioAddress = 39;

// What a converter's status decoder gives for the labels every region panel shows.
struct DecodedStatus {
    bool inputConnected = false;
    QString inputText;
    QString reference; // the picture's reference format
    QString genlock;   // beside the genlock menu
    QString pictureGenlock;
};

template <class Status>
DecodedStatus Decoded(const Status& s) {
    return {s.inputConnected, s.inputText, s.imageGenlockFormat.text, s.outGenlockStatus.text,
            s.imageSdiOutGenLock.text};
}

// The status registers a test sets: the input's connection (bit 7), the reference (bit 7: a
// reference is present), the genlock state (bits 5-4), the live input size (width bits 11-8 in
// the low nibble, its bits 7-0, height bits 7-0, its bits 11-8 in the high nibble) and the
// first of the two bytes of the input's horizontal total, which the model reads with the block
// (both 0: the converter measures no input timing).
struct StatusRegisters {
    int connected;
    int reference;
    int lock;
    int widthHigh;
    int widthLow;
    int heightLow;
    int heightHigh;
    int timing;
};
constexpr StatusRegisters kZunRegisters{43, 42, 53, 45, 46, 50, 51, 47};
constexpr StatusRegisters kTyvRegisters{58, 57, 68, 60, 61, 65, 66, 62};
constexpr StatusRegisters kTyvSdiRegisters{47, 46, 57, 49, 50, 54, 55, 51};

// A region converter: its type, the shipped example it is, the member's panel and form, its
// status registers and decoder.
struct RegionConverter {
    int type;
    const char* example;
    const char* name;
    const char* stem; // the panel's preference keys begin with it
    // The panel's refresh waits for a status read of the connection; a refresh has decided
    // from this connection's registers; the timer of the refresh deferred while no input timing
    // is measured.
    bool (*refreshWaits)(const Panel& panel);
    bool (*refreshed)(const Panel& panel);
    QTimer* (*retryTimer)(const Panel& panel);
    const char* inputLabel; // the picture's input label
    const char* roiLabel;   // the picture's selection size
    StatusRegisters registers;
    // The connection register with a 1280 x 720 input connected (the TYV-SDI's names its
    // standard and rate there: 720p60).
    quint8 input720;
    DecodedStatus (*decode)(const RegisterImage& image);
    // Every refresh stores the input format measured (the TYV-SDI): an input that did not match
    // matches from then on, and the next refresh applies the converter's selection again.
    bool refreshStoresFormat;
};

template <class P>
bool RefreshWaits(const Panel& panel) {
    return dynamic_cast<const P&>(panel).RefreshWaitsForRead();
}
template <class P>
bool Refreshed(const Panel& panel) {
    return dynamic_cast<const P&>(panel).RefreshedInConnection();
}
template <class P>
QTimer* RetryTimer(const Panel& panel) {
    return dynamic_cast<const P&>(panel).RetryTimer();
}
template <class P>
constexpr RegionConverter
Member(int type, const char* example, const char* name, const char* stem, const char* inputLabel,
       const char* roiLabel, StatusRegisters registers, quint8 input720,
       DecodedStatus (*decode)(const RegisterImage&), bool refreshStoresFormat = false) {
    return {type,
            example,
            name,
            stem,
            RefreshWaits<P>,
            Refreshed<P>,
            RetryTimer<P>,
            inputLabel,
            roiLabel,
            registers,
            input720,
            decode,
            refreshStoresFormat};
}

const RegionConverter kConverters[] = {
    Member<ZunPanel>(kModuleZun, "zun.json", "ZUN", "Zun", "mImageDviInEnabledLabel",
                     "mImageDviInRoiLabel", kZunRegisters, 0x80,
                     [](const RegisterImage& r) { return Decoded(DecodeZunStatus(r)); }),
    Member<TyvDpPanel>(kModuleTyvDp, "tyv_dp.json", "TYV-DP", "TyvDp", "mImageDviInEnabledLabel",
                       "mImageDviInRoiLabel", kTyvRegisters, 0x80,
                       [](const RegisterImage& r) { return Decoded(DecodeTyvDpStatus(r)); }),
    Member<TyvDviPanel>(kModuleTyvDvi, "tyv_dvi.json", "TYV-DVI", "TyvDvi",
                        "mImageDviInEnabledLabel", "mImageDviInRoiLabel", kTyvRegisters, 0x80,
                        [](const RegisterImage& r) { return Decoded(DecodeTyvDviStatus(r)); }),
    Member<TyvHdmiPanel>(kModuleTyvHdmi, "tyv_hdmi.json", "TYV-HDMI", "TyvHdmi",
                         "mImageHdmiInEnabledLabel", "mImageHdmiInRoiLabel", kTyvRegisters, 0x80,
                         [](const RegisterImage& r) { return Decoded(DecodeTyvHdmiStatus(r)); }),
    Member<TyvSdiPanel>(
        kModuleTyvSdi, "tyv_sdi.json", "TYV-SDI", "TyvSdi", "mImageHdmiInEnabledLabel",
        "mImageHdmiInRoiLabel", kTyvSdiRegisters, 0x91,
        [](const RegisterImage& r) { return Decoded(DecodeTyvSdiStatus(r, TyvSdiOrientation{})); },
        true),
};

// A byte of the example's block (addresses from 3) and of its registers, set alike.
void SetByte(SimSettings& s, int address, quint8 value) {
    QByteArray& block = s.configBlocks[{0, 0}];
    block[address - kFirstAddress] = char(value);
    s.registers[{kInterfaceSPIControl, 0, quint32(address)}] = value;
}

// The input region's left edge a block holds.
int InputX(const QByteArray& block) {
    return quint8(block[kInXAddress - kFirstAddress]) +
           (quint8(block[kInXAddress + 1 - kFirstAddress]) >> 4) * 256;
}

// The converter works out that its input matches the stored format (bit 6 of address 20) from
// the stored input timing beside the live one; the stored frame period's first byte (address
// 36) decides it here: the live one's, or another.
constexpr int kStoredPeriodAddress = 36;
// The stored input format: addresses 26-38.
constexpr int kStoredFormatFirst = 26;
constexpr int kStoredFormatCount = 13;
void SetFormatMatch(SimSettings& s, bool on) {
    if (s.computedFlags.empty())
        qFatal("The example works out no format match");
    const SimComputedFlag& flag = s.computedFlags.front();
    const int live = int(flag.live) + kStoredPeriodAddress - int(flag.stored);
    const quint8 measured = s.registers.value({kInterfaceSPIControl, 0, quint32(live)});
    SetByte(s, kStoredPeriodAddress, on ? measured : quint8(measured ^ 0x01));
}
// A block as a refresh of the row's converter leaves it: the input format measured stored, where
// its refresh stores it.
QByteArray WithFormatStored(const RegionConverter& row, const SimSettings& s, QByteArray block) {
    if (row.refreshStoresFormat) {
        SimSettings matching = s;
        SetFormatMatch(matching, true);
        block[kStoredPeriodAddress - kFirstAddress] =
            matching.configBlocks[{0, 0}][kStoredPeriodAddress - kFirstAddress];
    }
    return block;
}

// The simulator answers as another converter: another serial number, its input region
// elsewhere (nothing of the first converter's may go to it), its input matching the stored
// format or not.
void BecomeAnotherConverter(SimConverter& sim, bool matching) {
    sim.setSerial(kOtherSerial);
    SimSettings other = sim.settings();
    SetByte(other, kInXAddress, 0x20);
    if (!matching)
        SetFormatMatch(other, false);
    sim.setSettings(other);
}

// The shipped example of the row's converter, its region "Variable" and its fit "Fixed Aspect -
// Matte" over an input that matches the stored format.
SimSettings Example(const RegionConverter& row) {
    SimSettings s;
    if (!ReadExample(row.example, s))
        qFatal("The example %s does not read", row.example);
    SetByte(s, kSelectionAddress, kVariableMatte);
    SetFormatMatch(s, true);
    return s;
}

// A status register of the converter; one its block covers (the ZUN's reference and input
// flags) is set in the block too, so that a write of the block keeps it.
void SetStatus(SimSettings& s, int address, quint8 value) {
    const int length = s.configBlocks[{0, 0}].size();
    if (address >= kFirstAddress && address < kFirstAddress + length)
        SetByte(s, address, value);
    else
        s.registers[{kInterfaceSPIControl, 0, quint32(address)}] = value;
}
quint8 StatusOf(const SimSettings& s, int address) {
    return s.registers.value({kInterfaceSPIControl, 0, quint32(address)});
}

// The converter a search finds next, from what s holds: it measures no input timing (so its
// refresh is deferred), has no reference and its genlock is locking; with input, a 1280 x 720
// source that does not match the stored format, else none (its live size 0 x 0).
SimSettings FoundWithoutTiming(const RegionConverter& row, SimSettings s, bool input) {
    const StatusRegisters& r = row.registers;
    SetStatus(s, r.timing, 0);
    SetStatus(s, r.timing + 1, 0);
    SetStatus(s, r.reference, StatusOf(s, r.reference) & 0x7F);
    SetStatus(s, r.lock, StatusOf(s, r.lock) & ~0x30);
    SetFormatMatch(s, false);
    SetStatus(s, r.connected, input ? row.input720 : quint8(StatusOf(s, r.connected) & 0x7F));
    SetStatus(s, r.widthHigh, input ? 0x05 : 0x00);
    SetStatus(s, r.widthLow, 0x00);
    SetStatus(s, r.heightLow, input ? 0xD0 : 0x00);
    SetStatus(s, r.heightHigh, input ? 0x20 : 0x00);
    return s;
}

// A block (addresses from 3) with the input region r: width at 3, height at 5, left at 6, top at
// 8, their bits 11-8 in 4 (width 7-4, height 3-0) and 7 (left 7-4, top 3-0).
QByteArray WithInputRegion(QByteArray block, const QRect& r) {
    const int at = kFirstAddress;
    block[3 - at] = char(r.width() & 0xFF);
    block[4 - at] = char((r.width() >> 8) << 4 | (r.height() >> 8));
    block[5 - at] = char(r.height() & 0xFF);
    block[6 - at] = char(r.x() & 0xFF);
    block[7 - at] = char((r.x() >> 8) << 4 | (r.y() >> 8));
    block[8 - at] = char(r.y() & 0xFF);
    return block;
}
// The region a block (addresses from 3) holds: the input and output regions and their switches
// (3 to 15, bit 5 of 15 aside: Auto Bypass), the selection (24) and the stored input format (26
// to 38, bits 2-0 of 35).
QString RegionBytes(const QByteArray& block) {
    QByteArray region =
        block.mid(0, 13) + block.mid(24 - kFirstAddress, 1) + block.mid(26 - kFirstAddress, 13);
    region[15 - kFirstAddress] = char(quint8(region[15 - kFirstAddress]) & ~0x20);
    region[13 + 1 + 35 - 26] = char(quint8(region[13 + 1 + 35 - 26]) & 0x07);
    return Hex(region);
}
QRect InputRegionOf(const QByteArray& block) {
    const auto b = [&block](int address) { return int(quint8(block[address - kFirstAddress])); };
    return QRect(b(6) + (b(7) >> 4) * 256, b(8) + (b(7) & 0x0F) * 256, b(3) + (b(4) >> 4) * 256,
                 b(5) + (b(4) & 0x0F) * 256);
}
// The output region, laid out as the input region six addresses on.
QRect OutputRegionOf(const QByteArray& block) {
    return InputRegionOf(block.mid(6));
}

// Counts the debug line of an input change that puts the selection back to Auto, while it
// lives; the other debug lines of the panels are dropped.
class RevertCounter {
public:
    RevertCounter() {
        sCount = 0;
        QLoggingCategory::setFilterRules(QStringLiteral("dalvor.panel.debug=true"));
        sPrevious = qInstallMessageHandler(Handle);
    }
    ~RevertCounter() {
        qInstallMessageHandler(sPrevious);
        QLoggingCategory::setFilterRules(QString());
    }
    RevertCounter(const RevertCounter&) = delete;
    RevertCounter& operator=(const RevertCounter&) = delete;
    int Count() const { return sCount; }

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtDebugMsg && QLatin1String(context.category) == "dalvor.panel") {
            sCount += text == "Revert to auto mode" ? 1 : 0;
            return;
        }
        if (sPrevious != nullptr)
            sPrevious(type, context, text);
    }
    static inline int sCount = 0;
    static inline QtMessageHandler sPrevious = nullptr;
};

// What a region page shows of the status and of the input's connection.
struct StatusShown {
    bool refreshed = false; // a refresh had decided from this connection's registers
    int reverts = 0;        // input changes that had put the selection back to Auto
    QString input;
    QString inputStyle;
    QString reference;
    QString genlock;
    QString pictureGenlock;
    bool online = false; // the input view
    bool selection = false;
    bool fullScreen = false;
    bool fit = false;
    bool outputFormat = false;
    QString caption; // the picture's version and serial number
    // The status picture's labels that every region page shows, each visible; the controls
    // outside the region that every region page has, each enabled.
    bool pictureShown = false;
    bool settingsLive = false;
    QStringList preferences; // the remembered regions
};

// The input and output regions the panels remember, as kept in the preferences.
QStringList RegionPreferences() {
    const QSettings s(QSettings::UserScope, "QYR", "QYR Dalvor");
    QStringList values;
    for (const char* region : {"PrefRoi", "PrefFit"})
        for (const char* part : {"X", "Y", "W", "H"})
            values << QString("%1%2=%3").arg(region, part,
                                             s.value(QString(region) + part).toString());
    return values;
}

// The status picture's labels every region page has, besides its input label, and controls
// that are live with the panel whatever the input.
const char* const kPictureLabels[] = {"mImageSdiOutFormat", "mImageSdiOutFitLabel",
                                      "mImageGenlockFormatLabel", "mImageSdiOutGenLock",
                                      "mOutGenlockComboBoxStatusLabel"};
const char* const kSettingControls[] = {"mOutColorButton", "mSharpBlankingCheckBox",
                                        "mFlickerFilteringCheckBox", "mOutGenlockComboBox"};

// A user's edit of the page, the same on every member: the input region two steps of 4 to the
// right in its X box.
void MoveInputRight(QWidget& page) {
    auto* x = page.findChild<QSpinBox*>("mInXOffsetSpinner");
    QVERIFY(x != nullptr);
    x->setValue(x->value() + 4);
    Settle(&page);
    x->setValue(x->value() + 4);
}

// The blocks a panel sent since the record was cleared, in order: the data of each direct write
// of the whole block into the registers ("direct") and of each configuration block ("saved").
struct SentBytes {
    QStringList direct;
    QStringList saved;
    // Each kind's blocks in order, one of each run of the same: how often a save's wait let
    // one block go out is the clock's, what goes out is not.
    QStringList Changes() const {
        QStringList changes;
        for (const auto& [kind, blocks] : {std::pair{"direct ", &direct}, {"saved ", &saved}})
            for (const QString& block : *blocks)
                if (changes.isEmpty() || changes.last() != kind + block)
                    changes << kind + block;
        return changes;
    }
};

SentBytes Sent(const SimConverter& sim, int length) {
    SentBytes sent;
    for (const QByteArray& r : sim.requests()) {
        if (r.size() > 10 && quint8(r[0]) == kPoke && quint8(r[8]) == kFirstAddress &&
            quint8(r[9]) == length)
            sent.direct << Hex(r.mid(10, length));
        if (!r.isEmpty() && quint8(r[0]) == kDataPacket)
            sent.saved << Hex(r.mid(5));
    }
    return sent;
}

// The blocks a panel sent since the record was cleared, direct writes and configuration blocks
// alike, in the order they were sent.
QList<QByteArray> BlocksInOrder(const SimConverter& sim, int length) {
    QList<QByteArray> blocks;
    for (const QByteArray& r : sim.requests()) {
        if (r.size() > 10 && quint8(r[0]) == kPoke && quint8(r[8]) == kFirstAddress &&
            quint8(r[9]) == length)
            blocks << r.mid(10, length);
        if (!r.isEmpty() && quint8(r[0]) == kDataPacket)
            blocks << r.mid(5);
    }
    return blocks;
}

// The blocks a converter whose refresh stores the input format measured was sent over an input
// that did not match: first the block expected (the region switched off, the format stored),
// then, the input matching from then on, its own selection applied again: the last block
// holds the format stored and the region switched on, and the converter stores it.
void CheckSelectionAppliedAgain(const SimConverter& sim, const QByteArray& expected) {
    const QList<QByteArray> blocks = BlocksInOrder(sim, expected.size());
    QVERIFY(blocks.size() >= 2);
    QCOMPARE(Hex(blocks.first()), Hex(expected));
    const QByteArray last = blocks.last();
    const int stored = kStoredPeriodAddress - kFirstAddress;
    QCOMPARE(Hex(last.mid(stored, 1)), Hex(expected.mid(stored, 1)));
    QCOMPARE(quint8(last[kRoiCtrlAddress - kFirstAddress]) & kRoiSwitches, kRoiSwitches);
    QCOMPARE(Hex(sim.configBlock(0, 0)), Hex(last));
}

// The register reads a converter was sent before the first status read, which starts at
// register 0; -1 without one.
int LiveReadsBeforeTheStatus(const SimConverter& sim) {
    int reads = 0;
    for (const QByteArray& r : sim.requests()) {
        if (r.size() < 10 || quint8(r[0]) != kPeek)
            continue;
        if (r.mid(5, 4) == QByteArray(4, '\0'))
            return reads;
        ++reads;
    }
    return -1;
}

// While it lives, a timer gets none of its time-outs from the event loop: it stays due until
// the test fires it (FirePanelTimer), however long the machine takes meanwhile.
class TicksHeld : public QObject {
public:
    explicit TicksHeld(QTimer* timer)
        : mTimer(timer) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    bool eventFilter(QObject* object, QEvent* event) override {
        return event->type() == QEvent::Timer && object == mTimer;
    }

private:
    QPointer<QTimer> mTimer;
};

// A window connected to a region converter: its page shown from what the connection read,
// and every save the connection set going written.
class RegionRig : public WindowRig {
public:
    RegionRig(const RegionConverter& row, const SimSettings& converter)
        : WindowRig(converter)
        , mRow(row) {}

    bool Start() { return WindowRig::Start(0) && Settled(); }
    // The window's first connection, watch connected to the window before its search begins;
    // true once the search has connected.
    bool StartWatched(const std::function<void(MainWindow&)>& watch) {
        if (!StartSimulator(sim))
            return false;
        window = NewWindow(0);
        watch(*window);
        return WaitForSearch(*window) && LinkOf(*window).IsConnected();
    }
    // The status reads and the panel's timers are the test's from here on.
    void TakeTheReads() {
        window->StopStatusTimer();
        window->Panels().StopPanelTimers();
        // The deferred refresh's retry too, which every deferred refresh starts again: the test
        // fires it (RunDeferredRefresh).
        mRetryHeld = std::make_unique<TicksHeld>(mRow.retryTimer(Shown()));
        Settle(window.get());
    }
    // The window connected to a converter of the row's type (not by a search the test asked
    // for), its settings read.
    bool Connected() {
        MainWindow& w = *window;
        const bool connected = QTest::qWaitFor(
            [&] {
                return w.Link()->IsConnected() && !w.Connection().IsDiscovering() &&
                       w.CurrentDeviceUi() == mRow.type && w.ConfigValid();
            },
            15000);
        Settle(&w);
        return connected;
    }
    Panel& Shown() const { return window->Panels().PanelFor(mRow.type); }
    QWidget& Page() const { return *(window->MainUi().*(PanelRegistry::Row(mRow.type).page)); }
    QComboBox& Selection() const { return *Page().findChild<QComboBox*>("mInConstraintsComboBox"); }
    QComboBox& Fit() const { return *Page().findChild<QComboBox*>("mOutFitComboBox"); }
    QSpinBox& InX() const { return *Page().findChild<QSpinBox*>("mInXOffsetSpinner"); }
    int BlockLength() const { return sim.configBlock(0, 0).size(); }
    int Register(int address) const {
        return quint8(sim.registers(kInterfaceSPIControl, 0, quint32(address), 1)[0]);
    }

    // The converter connected after a search (F5): its page shown from what was read once the
    // status it waited for has been read, and what it set going written, saves among them.
    bool Reconnect() {
        window->Refresh();
        return WaitForSearch(*window) && window->CurrentDeviceUi() == mRow.type && Settled();
    }
    // The refresh shown, the link idle, and every save written now rather than at the end of
    // its wait: a few rounds, as a write's refresh may set another going.
    bool Settled() {
        const auto shown = [this] {
            Settle(window.get());
            return window->ConfigValid() && !mRow.refreshWaits(Shown());
        };
        if (!QTest::qWaitFor(shown, 15000))
            return false;
        for (int round = 0; round < 5; ++round) {
            ShowStatus(*window);
            if (!SaveWaits())
                return true;
            window->Panels().FlushSaves(10000);
        }
        return !SaveWaits();
    }
    bool SaveWaits() const {
        for (QTimer* timer : window->Panels().SaveTimers())
            if (timer->isActive())
                return true;
        return false;
    }
    // What the page shows now; reverts is the count so far.
    StatusShown Now(int reverts) const {
        const auto label = [this](const char* name) { return Page().findChild<QLabel*>(name); };
        StatusShown shown;
        shown.refreshed = mRow.refreshed(Shown());
        shown.reverts = reverts;
        shown.input = label(mRow.inputLabel)->text();
        shown.inputStyle = label(mRow.inputLabel)->styleSheet();
        shown.reference = label("mImageGenlockFormatLabel")->text();
        shown.genlock = label("mOutGenlockComboBoxStatusLabel")->text();
        shown.pictureGenlock = label("mImageSdiOutGenLock")->text();
        shown.online = Page().findChild<ScreenProxy*>("mInScreeProxy")->GetOnlineState();
        shown.selection = Selection().isEnabled();
        shown.fullScreen = FullScreen().isEnabled();
        shown.fit = Fit().isEnabled();
        shown.outputFormat = OutputFormat().isEnabled();
        shown.caption = label("mImageSerialNumberLabel")->text();
        // Not hidden: a label on a tab not shown is not visible either.
        shown.pictureShown = !label(mRow.inputLabel)->isHidden();
        for (const char* name : kPictureLabels)
            shown.pictureShown = shown.pictureShown && !label(name)->isHidden();
        shown.preferences = RegionPreferences();
        shown.settingsLive = true;
        for (const char* name : kSettingControls)
            shown.settingsLive =
                shown.settingsLive && Page().findChild<QWidget*>(name)->isEnabled();
        return shown;
    }
    QComboBox& OutputFormat() const {
        return *Page().findChild<QComboBox*>("mOutVideoFormatComboBox");
    }
    QPushButton& FullScreen() const { return *Page().findChild<QPushButton*>("mInAllButton"); }
    // Lets the deferred refresh run: its timer fired at once, each time it waits, until a
    // refresh has decided from this connection's registers; then the status that follows it.
    bool RunDeferredRefresh() {
        for (int round = 0; round < 5 && !mRow.refreshed(Shown()); ++round) {
            QTimer* retry = mRow.retryTimer(Shown());
            if (retry->isActive())
                FirePanelTimer(retry);
            Settle(window.get());
        }
        if (!mRow.refreshed(Shown()))
            return false;
        ShowStatus(*window);
        return true;
    }

private:
    const RegionConverter& mRow;
    std::unique_ptr<TicksHeld> mRetryHeld;
};

// The region panels' write throttles (RoiShared) on a clock the test holds: a path taken stays
// closed, however long the machine takes, until the test moves the clock on.
class ThrottlesHeld {
public:
    explicit ThrottlesHeld(MainWindow& window)
        : mThrottles(RoiShared::Of(&window)) {
        mClock.Hold();
        mThrottles.UseClock([this] { return qint64(mClock.Now()); });
    }
    ~ThrottlesHeld() {
        mThrottles.UseClock([] { return qint64(SteadyMs()); });
    }
    ThrottlesHeld(const ThrottlesHeld&) = delete;
    ThrottlesHeld& operator=(const ThrottlesHeld&) = delete;

    // The fit path open, or closed until the clock moves on.
    void SetFitOpen(bool open) {
        if (!mThrottles.mResizeAllowed)
            mThrottles.allowResize();
        if (!open)
            mThrottles.TakeResize();
    }
    // The clock a throttle on: the paths taken open at their timers' next time-outs.
    void MoveOn() { mClock.MoveOn(RoiShared::kThrottleMs); }

private:
    RoiShared& mThrottles;
    HeldClock mClock;
};

} // namespace

Q_DECLARE_METATYPE(const RegionConverter*)

namespace {

// A row for each region converter.
void AddConverterRows() {
    QTest::addColumn<const RegionConverter*>("converter");
    for (const RegionConverter& row : kConverters)
        QTest::newRow(row.name) << &row;
}

// Every converter twice, with a switch column: off (named whenOff after the converter's name)
// and on (whenOn).
void AddConverterRows(const char* column, const char* whenOff, const char* whenOn) {
    QTest::addColumn<const RegionConverter*>("converter");
    QTest::addColumn<bool>(column);
    for (const RegionConverter& row : kConverters)
        for (const bool on : {false, true})
            QTest::newRow(qPrintable(QString("%1, %2").arg(row.name, on ? whenOn : whenOff)))
                << &row << on;
}

// The key after the stem of the selection the panel remembers (the ZUN's menu is its own).
QString ConstraintPreference(const RegionConverter& row) {
    return QString(row.stem) +
           (row.type == kModuleZun ? "SelectRoiConstraintsIndex" : "SelectRoiConstraintTypeIndex");
}

} // namespace

class TestRoiRefresh : public RoiPanelTest {
    Q_OBJECT
private slots:

    // The status read before a search failed, or the converter found then is another: the
    // refresh of the new connection waits for this converter's registers and decides from them.
    // With an input that matches, nothing is written that the converter does not hold; where the
    // converter connected now has no matching input, the region switches go off and the rest of
    // what it holds stays.
    void reconnection_data() {
        QTest::addColumn<const RegionConverter*>("converter");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const struct {
            const char* before; // what the status read before the search met, or the removal
            const char* after;  // the converter the search finds
        } cases[] = {
            {"refused read", "same converter"},
            {"two missed replies", "same converter"},
            {"refused read", "another converter"},
            {"unplugged", "same converter put back"},
            {"removed", "same converter put back"},
            {"unplugged", "another converter"},
            {"good read", "another converter without input"},
            {"good read ending after the search began", "another converter without input"},
        };
        for (const RegionConverter& row : kConverters)
            for (const auto& c : cases)
                QTest::newRow(qPrintable(QString("%1, %2, %3").arg(row.name, c.before, c.after)))
                    << &row << QString(c.before) << QString(c.after);
    }
    void reconnection() {
        QFETCH(const RegionConverter*, converter);
        QFETCH(QString, before);
        QFETCH(QString, after);
        RegionRig rig(*converter, Example(*converter));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        QCOMPARE(rig.Selection().currentIndex(), 1);
        QCOMPARE(rig.Fit().currentIndex(), 1);
        rig.TakeTheReads();
        const int length = rig.BlockLength();

        if (before == "refused read") {
            rig.sim.addFault(Fault(SimFaultKind::Status, kPeek, 0x05));
            ShowStatus(w);
        } else if (before == "two missed replies") {
            rig.sim.addFault(Fault(SimFaultKind::Silence, kPeek, 0, 2));
            ShowStatus(w);
            ShowStatus(w);
        } else if (before == "unplugged") {
            UnplugSimulator(rig.sim);
            ShowStatus(w);
        } else if (before == "removed") {
            // The system tells of the removal: the panel's first refresh is due again.
            UnplugSimulator(rig.sim);
            w.Connection().DeviceRemoved();
            QVERIFY(WaitForSearch(w));
        } else if (before == "good read") {
            ShowStatus(w);
        } else {
            // The read has ended on the link; the window hears of it once the search began.
            w.Status().UpdateStatusUi();
            QVERIFY(LinkOf(w).WaitLinkIdle(10000));
        }
        if (after.startsWith("another converter"))
            BecomeAnotherConverter(rig.sim, !after.endsWith("without input"));
        if (!rig.sim.isRunning())
            QVERIFY(StartSimulator(rig.sim));
        const QByteArray held = rig.sim.configBlock(0, 0);
        rig.sim.clearRecord();
        QVERIFY(rig.Reconnect());

        // What the converter connected now holds, and with no matching input its region
        // switched off.
        const bool matching = !after.endsWith("without input");
        QByteArray expected = WithFormatStored(*converter, rig.sim.settings(), held);
        if (!matching)
            expected[kRoiCtrlAddress - kFirstAddress] =
                char(quint8(held[kRoiCtrlAddress - kFirstAddress]) & ~kRoiSwitches);
        const SentBytes sent = Sent(rig.sim, length);
        // A converter that stores the input format measured matches it at the next refresh.
        const bool appliedAgain = !matching && converter->refreshStoresFormat;
        if (appliedAgain) {
            CheckSelectionAppliedAgain(rig.sim, expected);
            if (QTest::currentTestFailed())
                return;
        } else {
            for (const QString& block : sent.direct + sent.saved)
                QCOMPARE(block, Hex(expected));
            QCOMPARE(Hex(rig.sim.configBlock(0, 0)), Hex(expected));
        }
        if (!matching)
            QVERIFY(!sent.saved.isEmpty());
        QCOMPARE(rig.Selection().currentIndex(), matching || appliedAgain ? 1 : 0);
        QCOMPARE(rig.Fit().currentIndex(), matching || appliedAgain ? 1 : 0);
        // The region is the converter's connected now, not the last one's (in Auto the boxes
        // show the live input).
        if (matching)
            QCOMPARE(rig.InX().value(), InputX(expected));
        QVERIFY(rig.Dialogs().requests.isEmpty());
    }

    // Two converters of a type, their input regions apart, both inputs matching the stored
    // format: after the selector picks the other one, or the one connected is unplugged and F5
    // finds the other, the region boxes show the region of the converter connected now.
    void regionOfTheConverterConnected_data() {
        AddConverterRows("unplugged", "the selector", "unplugged, F5");
    }
    void regionOfTheConverterConnected() {
        QFETCH(const RegionConverter*, converter);
        QFETCH(bool, unplugged);
        RegionRig rig(*converter, Example(*converter));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        SimConverter other(rig.sim.settings());
        BecomeAnotherConverter(other, true);
        QVERIFY(StartSimulators({&rig.sim, &other}));
        QVERIFY(rig.Reconnect());
        QComboBox* selector = w.MainUi().mGlobalDeviceComboBox;
        QCOMPARE(selector->count(), 2);
        const auto connected = [&]() -> SimConverter& {
            return w.Connection().LastConnectedSerialNumber() == kOtherSerial ? other : rig.sim;
        };
        QCOMPARE(rig.InX().value(), InputX(connected().configBlock(0, 0)));
        for (int pick = 0; pick < 2; ++pick) {
            SimConverter* before = &connected();
            if (unplugged) {
                UnplugSimulator(*before);
                QVERIFY(rig.Reconnect());
            } else {
                Choose(selector, 1 - selector->currentIndex());
                QVERIFY(rig.Connected());
                QVERIFY(rig.Settled());
            }
            QVERIFY(&connected() != before);
            QCOMPARE(rig.InX().value(), InputX(connected().configBlock(0, 0)));
            if (unplugged)
                QVERIFY(StartSimulators({&rig.sim, &other}));
        }
        QVERIFY(rig.Dialogs().requests.isEmpty());
    }

    // The first status read of a connection fast, slow (answered "not done yet" for half a
    // second, each reply well within the read's window) or late (its reply never comes; the next
    // read is answered), then the same edit of the region: the converter is sent the same bytes
    // each time, and holds the region moved 8 to the right and the rest of what it held.
    void firstStatusRead_data() { AddConverterRows(); }
    void firstStatusRead() {
        QFETCH(const RegionConverter*, converter);
        QMap<QString, QStringList> sentBy;
        // The register reads of the connection before its first status read (the live bytes
        // read with the block), as the fast connection made them.
        int liveReads = -1;
        for (const QString first : {"fast", "slow", "late"}) {
            SimSettings s = Example(*converter);
            SimFault fault = Fault(SimFaultKind::Silence, kPeek);
            if (first == "slow") {
                fault = Fault(SimFaultKind::NotDoneYet, kPeek, 5);
                fault.intervalMs = 100;
            }
            fault.after = liveReads;
            if (first != "fast")
                s.faults.push_back(fault);
            RegionRig rig(*converter, s);
            const QByteArray held = s.configBlocks[{0, 0}];
            QVERIFY2(rig.Start(), qPrintable(first));
            if (first == "fast")
                liveReads = LiveReadsBeforeTheStatus(rig.sim);
            QVERIFY(liveReads >= 0);
            MoveInputRight(rig.Page());
            QVERIFY(rig.Settled());
            const SentBytes sent = Sent(rig.sim, held.size());
            sentBy[first] = sent.Changes();

            QByteArray expected = held;
            expected[kInXAddress - kFirstAddress] =
                char(quint8(held[kInXAddress - kFirstAddress]) + 8);
            QCOMPARE(Hex(rig.sim.configBlock(0, 0)), Hex(expected));
        }
        QCOMPARE(sentBy["slow"].join("\n"), sentBy["fast"].join("\n"));
        QCOMPARE(sentBy["late"].join("\n"), sentBy["fast"].join("\n"));
    }

    // A converter connected by a search (F5, the selector, put back after an unplug, found
    // again after it was lost) that measures no input timing: its refresh is deferred (the
    // TYV-SDI's twice by 10 s). Its first good status read shows at once what its decoder gives,
    // not the last converter's labels nor "??", and the input and output region controls are
    // live exactly while an input is connected; without one, Full Screen writes no empty input
    // region. Only the input change (here an input that does not match the stored format, which
    // puts the selection back to Auto) waits: the first status after the refresh makes it, once.
    void statusBeforeTheRefresh_data() {
        QTest::addColumn<const RegionConverter*>("converter");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("input");
        for (const RegionConverter& row : kConverters)
            for (const char* search : {"F5", "another converter in the selector",
                                       "unplugged, put back, F5", "lost, found again"})
                for (const bool input : {false, true})
                    QTest::newRow(qPrintable(
                        QString("%1, %2, %3")
                            .arg(row.name, search, input ? "another input" : "no input")))
                        << &row << QString(search) << input;
    }
    void statusBeforeTheRefresh() {
        QFETCH(const RegionConverter*, converter);
        QFETCH(QString, search);
        QFETCH(bool, input);
        RegionRig rig(*converter, Example(*converter));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.TakeTheReads();
        QVERIFY(rig.FullScreen().isEnabled());

        SimSettings found = FoundWithoutTiming(*converter, rig.sim.settings(), input);
        // Its input region elsewhere than the one shown.
        SetByte(found, kInXAddress, 0x20);
        SimConverter other(found);
        SimConverter& next = search == "another converter in the selector" ? other : rig.sim;
        if (&next == &other) {
            other.setSerial(kOtherSerial);
            QVERIFY(StartSimulators({&rig.sim, &other}));
            QVERIFY(rig.Reconnect());
            QCOMPARE(w.MainUi().mGlobalDeviceComboBox->count(), 2);
            rig.TakeTheReads();
        }
        const QByteArray heldRegion = found.configBlocks[{0, 0}].left(6);
        const QStringList preferences = RegionPreferences();

        RevertCounter reverts;
        std::optional<StatusShown> first;
        QObject hook;
        QObject::connect(&w.Status(), &StatusPoller::Shown, &hook, [&](bool) {
            if (first || !w.Status().ImageValid() || !w.Link()->IsConnected() || !w.ConfigValid() ||
                w.ConfigBlock() == nullptr || w.CurrentDeviceUi() != converter->type)
                return;
            first = rig.Now(reverts.Count());
            // Without an input there is no raster to fill: a click finds the button dead.
            if (!input)
                rig.FullScreen().click();
        });
        if (search == "F5") {
            rig.sim.setSettings(found);
            QVERIFY(rig.Reconnect());
        } else if (&next == &other) {
            QComboBox* selector = w.MainUi().mGlobalDeviceComboBox;
            Choose(selector, 1 - selector->currentIndex());
            QVERIFY(rig.Connected());
        } else if (search == "unplugged, put back, F5") {
            UnplugSimulator(rig.sim);
            ShowStatus(w);
            rig.sim.setSettings(found);
            QVERIFY(StartSimulator(rig.sim));
            QVERIFY(rig.Reconnect());
        } else {
            UnplugSimulator(rig.sim);
            for (int poll = 0; poll < 5 && !w.Connection().ConnectionIsLost(); ++poll)
                ShowStatus(w);
            QVERIFY(w.Connection().ConnectionIsLost());
            rig.sim.setSettings(found);
            QVERIFY(StartSimulator(rig.sim));
            // Found again by the window's own quiet search.
            QVERIFY(rig.Connected());
        }

        // The first good read of the connection, shown before its refresh: no input change
        // made yet.
        QVERIFY(first.has_value());
        QCOMPARE(first->reverts, 0);
        RegisterImage image{};
        const QByteArray registers = next.registers(kInterfaceSPIControl, 0, 0, int(image.size()));
        std::copy(registers.begin(), registers.end(), image.begin());
        const DecodedStatus decoded = converter->decode(image);
        QCOMPARE(decoded.inputConnected, input);
        QCOMPARE(first->input, input ? decoded.inputText : QString("Disconnected"));
        QCOMPARE(first->inputStyle, QString(input ? kBlue : kDarkRed));
        QCOMPARE(first->reference, decoded.reference);
        QCOMPARE(first->genlock, decoded.genlock);
        QCOMPARE(first->pictureGenlock, decoded.pictureGenlock);
        QCOMPARE(first->online, input);
        QCOMPARE(first->selection, input);
        QCOMPARE(first->fullScreen, input);
        QCOMPARE(first->fit, input);
        QCOMPARE(first->outputFormat, input);
        // The status picture shows, and the settings outside the region are live: only the
        // region waits for the refresh.
        QVERIFY(first->pictureShown);
        QVERIFY(first->settingsLive);
        // Showing the regions the converter holds is no choice of them to remember.
        QCOMPARE(first->preferences, preferences);
        // Which converter it is shows with it, not the last one's serial number.
        QVERIFY2(
            first->caption.endsWith("Sn: " + QString::fromLatin1(next.settings().identity.serial)),
            qPrintable(first->caption));
        QVERIFY(!first->refreshed);

        // The refresh, and the input change after it; a later status makes no other. No
        // refresh leaves the region's menus live without an input until the next status read.
        QStringList liveWithoutInput;
        QObject::connect(&w.Refresher(), &PanelRefresh::Shown, &hook, [&] {
            if (w.CurrentDeviceUi() != converter->type || w.ConfigBlock() == nullptr)
                return;
            const StatusShown now = rig.Now(reverts.Count());
            if (!input && (now.selection || now.fit || now.outputFormat))
                liveWithoutInput << QString("selection %1, fit %2, output format %3")
                                        .arg(now.selection)
                                        .arg(now.fit)
                                        .arg(now.outputFormat);
        });
        // The fit the refresh asks for is held by its throttle until the status read after the
        // refresh has been shown; then it runs, and leaves the region as live as that read.
        // Without an input the refresh runs no fit: the region shows as the converter holds it.
        const RoiShared& throttles = RoiShared::Of(&w);
        ThrottlesHeld held(w);
        held.SetFitOpen(false);
        QVERIFY(rig.RunDeferredRefresh());
        QCOMPARE(reverts.Count(), input ? 1 : 0);
        QCOMPARE(throttles.FitPending(), input);
        held.MoveOn();
        QTRY_VERIFY(!throttles.FitPending());
        QCOMPARE(rig.Fit().isEnabled(), input);
        QCOMPARE(rig.OutputFormat().isEnabled(), input);
        QCOMPARE(rig.Selection().isEnabled(), input);
        ShowStatus(w);
        QCOMPARE(reverts.Count(), input ? 1 : 0);
        Refresh(w);
        const StatusShown after = rig.Now(reverts.Count());
        QCOMPARE(after.online, input);
        QCOMPARE(after.selection, input);
        QCOMPARE(after.fit, input);
        QCOMPARE(after.outputFormat, input);
        QVERIFY(after.pictureShown);
        QVERIFY(after.settingsLive);
        QCOMPARE(after.input, first->input);
        // With an input that does not match, Auto; without one the converter's "Variable". No
        // input timing is measured: a converter whose refresh stores the input format measured
        // keeps the one it holds (an empty one would never match a source again), and shows
        // Auto as the others do.
        QCOMPARE(rig.Selection().currentIndex(), input ? 0 : 1);
        QVERIFY2(liveWithoutInput.isEmpty(), qPrintable(liveWithoutInput.join('\n')));

        // Nothing wrote an empty input region, nor an empty input format: the converter holds
        // the region and the format it held.
        QVERIFY(rig.Settled());
        QCOMPARE(Hex(next.registers(kInterfaceSPIControl, 0, kFirstAddress, 6)), Hex(heldRegion));
        QCOMPARE(Hex(next.configBlock(0, 0).left(6)), Hex(heldRegion));
        const int formatAt = kStoredFormatFirst - kFirstAddress;
        QCOMPARE(Hex(next.configBlock(0, 0).mid(formatAt, kStoredFormatCount)),
                 Hex(found.configBlocks[{0, 0}].mid(formatAt, kStoredFormatCount)));
        QVERIFY(rig.Dialogs().requests.isEmpty());
    }

    // The first connection of the window, to a converter without a source (no input timing
    // measured, so the region logic is deferred): the first status read shows what the
    // connection read, not the form's samples. The output format, the fit caption, the delays,
    // the filter switches, the auto bypass box and the audio mutes show the converter's block,
    // with the status picture and the settings outside the region live; the region waits, and
    // nothing is written.
    void firstConnectionWithoutASource_data() { AddConverterRows(); }
    void firstConnectionWithoutASource() {
        QFETCH(const RegionConverter*, converter);
        SimSettings s = FoundWithoutTiming(*converter, Example(*converter), false);
        // 1280x720p59.94 out (standard 1, rate 2); "Variable" with "Full Screen".
        constexpr quint8 kOutput720p5994 = 0x12;
        SetByte(s, kOutputAddress, kOutput720p5994);
        SetByte(s, kSelectionAddress, 0x21);
        // Delays of 40 pixels and 5 lines: their bits 7-0, the others clear.
        SetByte(s, kHDelayAddress, 40);
        SetByte(s, kVDelayAddress, 5);
        const QByteArray block = s.configBlocks[{0, 0}];
        const auto byte = [&block](int address) { return quint8(block[address - kFirstAddress]); };
        SetByte(s, kDelayHighAddress, byte(kDelayHighAddress) & 0x07);
        SetByte(s, kGenlockAddress, byte(kGenlockAddress) & 0x7F);
        SetByte(s, kDelayTopAddress, byte(kDelayTopAddress) & 0x3F);
        // Raster edge filtering off (sharp blanking on), flicker filtering off.
        SetByte(s, kFilterAddress, quint8((byte(kFilterAddress) | 0x80) & ~0x20));
        // The TYV family's auto bypass on (the save-region flag clear). The TYV-SDI's HDMI
        // output muted, its analog and SDI outputs not; the others' input audio passed through
        // (bit 1).
        SetByte(s, kRoiCtrlAddress, byte(kRoiCtrlAddress) & ~0x20);
        const bool sdi = converter->type == kModuleTyvSdi;
        if (sdi)
            SetByte(s, kSdiMuteAddress, quint8((byte(kSdiMuteAddress) & ~0x70) | 0x10));
        else
            SetByte(s, kAudioAddress, byte(kAudioAddress) | 0x02);
        RegionRig rig(*converter, s);
        const QByteArray held = s.configBlocks[{0, 0}];

        std::optional<StatusShown> first;
        QMap<QString, QString> texts;
        QMap<QString, bool> checked;
        int h = -1;
        int v = -1;
        QRect output;
        QString outputText;
        QObject hook;
        QVERIFY(rig.StartWatched([&](MainWindow& w) {
            QObject::connect(&w.Status(), &StatusPoller::Shown, &hook, [&](bool) {
                if (first || !w.Status().ImageValid() || !w.Link()->IsConnected() ||
                    !w.ConfigValid() || w.ConfigBlock() == nullptr ||
                    w.CurrentDeviceUi() != converter->type)
                    return;
                first = rig.Now(0);
                for (auto* label : rig.Page().findChildren<QLabel*>())
                    if (!label->isHidden())
                        texts[label->objectName()] = label->text();
                for (auto* box : rig.Page().findChildren<QAbstractButton*>())
                    checked[box->objectName()] = box->isChecked();
                h = rig.Page().findChild<QSpinBox*>("mOutHDelaySpinner")->value();
                v = rig.Page().findChild<QSpinBox*>("mOutVDelaySpinner")->value();
                output = rig.OutputFormat().currentData().toRect();
                outputText = rig.OutputFormat().currentText();
                // The region stays deferred from here on.
                w.StopStatusTimer();
                w.Panels().StopPanelTimers();
            });
        }));
        QTRY_VERIFY_WITH_TIMEOUT(first.has_value(), 15000);
        Settle(rig.window.get());

        QVERIFY(!first->refreshed);
        QVERIFY(first->pictureShown);
        QVERIFY(first->settingsLive);
        QVERIFY(!first->selection && !first->fit && !first->outputFormat);
        QCOMPARE(QPoint(output.x(), output.y()), QPoint(1, 2));
        QCOMPARE(texts.value("mImageSdiOutFormat"), outputText);
        QCOMPARE(texts.value("mImageSdiOutFitLabel"), QString("Full Screen"));
        QCOMPARE(rig.Fit().currentText(), QString("Full Screen"));
        QCOMPARE(h, 40);
        QCOMPARE(v, 5);
        QCOMPARE(checked.value("mSharpBlankingCheckBox"), false);
        QCOMPARE(checked.value("mFlickerFilteringCheckBox"), false);
        if (rig.Page().findChild<QCheckBox*>("mSaveRoiCheckBox") != nullptr)
            QCOMPARE(checked.value("mSaveRoiCheckBox"), true);
        if (sdi) {
            // The picture's audio labels and the mute boxes: the HDMI output alone muted.
            QCOMPARE(texts.value("mAudioHdmiStatus"), QString("Audio:\nMute"));
            for (const char* name : {"mAudioSdiStatus", "mAudioAnalogStatus"})
                QVERIFY2(!texts.value(name).contains("mute", Qt::CaseInsensitive),
                         qPrintable(name + (": " + texts.value(name))));
            QCOMPARE(checked.value("mMuteHdmiCheckBox"), true);
            QCOMPARE(checked.value("mMuteAnalogCheckBox"), false);
            QCOMPARE(checked.value("mMuteEmbeddedCheckBox"), false);
        } else {
            QCOMPARE(checked.value("mAudioHDMIConvRadio2"), true);
        }
        // Nothing written while the region waits: the boxes the refresh turned ran no write.
        SentBytes sent = Sent(rig.sim, held.size());
        QVERIFY2(sent.direct.isEmpty() && sent.saved.isEmpty(),
                 qPrintable(sent.Changes().join('\n')));
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), Hex(held));

        // The wait's next refresh (its timer due) shows the same, before the status read after
        // it: the picture's selection without an input reads "Sel: 0x0", not the region held.
        // It writes nothing either, and the region still waits.
        auto* roi = rig.Page().findChild<QLabel*>(converter->roiLabel);
        QVERIFY(roi != nullptr);
        QString selection;
        QObject::connect(&rig.window->Refresher(), &PanelRefresh::Shown, &hook, [&] {
            selection = roi->text();
            rig.window->Panels().StopPanelTimers();
        });
        FirePanelTimer(converter->retryTimer(rig.Shown()));
        Settle(rig.window.get());
        QCOMPARE(selection, QString("Sel: 0x0"));
        QVERIFY(!converter->refreshed(rig.Shown()));
        sent = Sent(rig.sim, held.size());
        QVERIFY2(sent.direct.isEmpty() && sent.saved.isEmpty(),
                 qPrintable(sent.Changes().join('\n')));
    }

    // The TYV family's monitor matrix is a setting outside the region, live without an input:
    // its Apply, which sets the selection, leaves the region's menus as dead as the status
    // read before it left them.
    void matrixApplyWithoutAnInput_data() {
        QTest::addColumn<const RegionConverter*>("converter");
        for (const RegionConverter& row : kConverters)
            if (row.type != kModuleZun)
                QTest::newRow(row.name) << &row;
    }
    void matrixApplyWithoutAnInput() {
        QFETCH(const RegionConverter*, converter);
        RegionRig rig(*converter, Example(*converter));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.TakeTheReads();
        SimSettings unplugged = rig.sim.settings();
        const int input = converter->registers.connected;
        SetStatus(unplugged, input, StatusOf(unplugged, input) & 0x7F);
        rig.sim.setSettings(unplugged);
        ShowStatus(w);
        QVERIFY(!rig.Selection().isEnabled());
        auto* apply = rig.Page().findChild<QPushButton*>("mMonitorMatrixApplyPushButton");
        QVERIFY(apply != nullptr && apply->isEnabled());
        apply->click();
        QVERIFY(!rig.Selection().isEnabled());
        QVERIFY(!rig.Fit().isEnabled());
        QVERIFY(!rig.OutputFormat().isEnabled());
        QVERIFY(!rig.FullScreen().isEnabled());
    }

    // The input region moved in its X box and then its Y box while a search holds the port:
    // just after F5; while the converter is slow to identify itself (its module information
    // answered "not done yet" for 0.4 s, well within the identification's wait); or while the
    // connection reads the settings slowly, the converter found named already. The same
    // converter found again: the edits reach its registers and its stored block after the
    // search, and every block sent is the one it held with both. Another converter found:
    // nothing of them goes to it, the page shows what it holds, and a box names the change and
    // both converters. Once the converter was removed (the panel has forgotten what it held),
    // the boxes show the region again and the status line says why; the converter put back gets
    // nothing of them.
    void regionEditDuringASearch_data() {
        QTest::addColumn<const RegionConverter*>("converter");
        QTest::addColumn<QString>("moment");
        QTest::addColumn<QString>("found");
        const struct {
            const char* moment;
            const char* found;
        } cases[] = {
            {"F5", "same converter"},
            {"F5", "another converter"},
            {"slow identification", "same converter"},
            {"slow identification", "another converter"},
            {"slow settings read", "same converter"},
            {"slow settings read", "another converter"},
            {"converter removed", "same converter"},
        };
        for (const RegionConverter& row : kConverters)
            for (const auto& c : cases)
                QTest::newRow(qPrintable(QString("%1, %2, %3").arg(row.name, c.moment, c.found)))
                    << &row << QString(c.moment) << QString(c.found);
    }
    void regionEditDuringASearch() {
        QFETCH(const RegionConverter*, converter);
        QFETCH(QString, moment);
        QFETCH(QString, found);
        RegionRig rig(*converter, Example(*converter));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const QString serial = QString::fromLatin1(rig.sim.settings().identity.serial);
        auto* x = rig.Page().findChild<QSpinBox*>("mInXOffsetSpinner");
        auto* y = rig.Page().findChild<QSpinBox*>("mInYOffsetSpinner");
        QVERIFY(x != nullptr && y != nullptr);
        const int xBefore = x->value();
        const int yBefore = y->value();
        const bool kept = moment != "converter removed";
        QByteArray expected = rig.sim.configBlock(0, 0);
        if (found == "another converter") {
            BecomeAnotherConverter(rig.sim, true);
            expected = rig.sim.configBlock(0, 0);
        } else if (kept) {
            expected[kInXAddress - kFirstAddress] =
                char(quint8(expected[kInXAddress - kFirstAddress]) + 4);
            expected[kInYAddress - kFirstAddress] =
                char(quint8(expected[kInYAddress - kFirstAddress]) + 2);
        }
        constexpr quint8 kModuleInfo = 0x81;
        const quint8 slowCommand = moment == "slow identification" ? kModuleInfo : kReadBlock;
        if (moment.startsWith("slow")) {
            SimFault slow = Fault(SimFaultKind::NotDoneYet, slowCommand, 4, -1);
            slow.intervalMs = 100;
            rig.sim.addFault(slow);
        }
        rig.sim.clearRecord();
        if (moment == "converter removed") {
            UnplugSimulator(rig.sim);
            w.Connection().DeviceRemoved();
        } else {
            w.Refresh();
        }
        if (moment.startsWith("slow"))
            QVERIFY(rig.sim.waitForRequest(slowCommand, 10000));
        if (moment == "slow settings read")
            QTRY_COMPARE(w.Connection().LastConnectedSerialNumber(),
                         found == "another converter" ? QString(kOtherSerial) : serial);
        QVERIFY(w.Connection().IsDiscovering());
        x->setValue(xBefore + 4);
        y->setValue(yBefore + 2);
        if (!kept) {
            QCOMPARE(x->value(), xBefore);
            QCOMPARE(y->value(), yBefore);
            QCOMPARE(rig.Status(),
                     QString("No converter is connected: the region was not changed"));
            QVERIFY(WaitForSearch(w));
            QVERIFY(StartSimulator(rig.sim));
            QVERIFY(rig.Reconnect());
        } else {
            QCOMPARE(x->value(), xBefore + 4);
            QVERIFY(WaitForSearch(w));
            QVERIFY(rig.Settled());
        }

        const SentBytes sent = Sent(rig.sim, expected.size());
        for (const QString& block : sent.direct + sent.saved)
            QCOMPARE(block, Hex(expected));
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), Hex(expected));
        // The regions, addresses 3 to 14, in the registers.
        QCOMPARE(Hex(rig.sim.registers(kInterfaceSPIControl, 0, kFirstAddress, 12)),
                 Hex(expected.left(12)));
        // The boxes show the edges as the converter holds them: bits 7-0 at their address, the
        // high bits in address 7 (X bits 7-4, Y bits 3-0).
        const quint8 high = quint8(expected[kInXAddress + 1 - kFirstAddress]);
        const int xHeld = quint8(expected[kInXAddress - kFirstAddress]) + (high >> 4) * 256;
        const int yHeld = quint8(expected[kInYAddress - kFirstAddress]) + (high & 0x0F) * 256;
        QCOMPARE(x->value(), xHeld);
        QCOMPARE(y->value(), yHeld);
        if (found == "same converter") {
            if (kept)
                QVERIFY(!sent.saved.isEmpty());
            Refresh(w);
            QCOMPARE(x->value(), xHeld);
            QCOMPARE(y->value(), yHeld);
            QVERIFY2(rig.Dialogs().requests.isEmpty(),
                     qPrintable(rig.Dialogs().Texts().join('\n')));
            return;
        }
        QTRY_COMPARE(rig.Dialogs().requests.size(), 1);
        const DialogRequest told = rig.Dialogs().requests.front();
        QCOMPARE(told.kind, DialogRequest::kWarning);
        QVERIFY2(told.text.contains("input region") && told.text.contains(serial),
                 qPrintable(told.text));
        QVERIFY2(told.informative.contains(kOtherSerial), qPrintable(told.informative));
    }

    // A converter whose block holds an output fit code the fit menu does not hold (5 to 15,
    // written by something else), whatever fit the user chose last: the menu and the caption
    // show Auto, and no refresh, status read (the input unplugged and back among them) or save
    // that follows changes anything in it.
    void fitCodeOutsideTheMenu_data() {
        QTest::addColumn<const RegionConverter*>("converter");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("preferred");
        for (const RegionConverter& row : kConverters)
            for (const int code : {5, 9, 15})
                for (const int preferred : {1, 2})
                    QTest::newRow(qPrintable(QString("%1, code %2, fit chosen last %3")
                                                 .arg(row.name)
                                                 .arg(code)
                                                 .arg(preferred)))
                        << &row << code << preferred;
    }
    void fitCodeOutsideTheMenu() {
        QFETCH(const RegionConverter*, converter);
        QFETCH(int, code);
        QFETCH(int, preferred);
        QSettings(QSettings::UserScope, "QYR", "QYR Dalvor")
            .setValue(QString(converter->stem) + "SelectRoiFitIndex", preferred);
        SimSettings s = Example(*converter);
        // The fit in bits 7-4, "Variable" in bits 3-0.
        SetByte(s, kSelectionAddress, quint8(code << 4 | 0x01));
        RegionRig rig(*converter, s);
        const QByteArray held = s.configBlocks[{0, 0}];
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        auto* caption = rig.Page().findChild<QLabel*>("mImageSdiOutFitLabel");
        QVERIFY(caption != nullptr);
        const int input = converter->registers.connected;
        const quint8 plugged = rig.sim.registers(kInterfaceSPIControl, 0, input, 1)[0];
        for (int round = 0; round < 3; ++round) {
            // The second time the input is unplugged and plugged again: the converter's
            // selection applied again as the status read sees the input back.
            if (round == 1) {
                rig.sim.setRegisters(kInterfaceSPIControl, 0, input,
                                     QByteArray(1, char(plugged & ~0x80)));
                ShowStatus(w);
                rig.sim.setRegisters(kInterfaceSPIControl, 0, input, QByteArray(1, char(plugged)));
            }
            ShowStatus(w);
            Refresh(w);
            for (QTimer* timer : w.Panels().SaveTimers())
                if (timer->isActive())
                    FirePanelTimer(timer);
            QVERIFY(rig.Settled());
            QCOMPARE(rig.Fit().currentText(), QString("Auto"));
            QCOMPARE(caption->text(), QString("Auto Scale"));
        }
        // A refresh of its own may write the block again (the TYV-SDI stores the measured input
        // format), as the converter holds it.
        const SentBytes sent = Sent(rig.sim, held.size());
        for (const QString& block : sent.direct + sent.saved)
            QCOMPARE(block, Hex(held));
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), Hex(held));
    }

    // A converter whose input no longer matches the stored format: the refresh puts the region
    // off, which the save after it writes. Nobody chose that: when the converter does not take
    // the save, the status line says it was the panel applying the converter's own settings
    // again, and the page shows what the converter holds.
    void ownSaveNotTaken_data() { AddConverterRows(); }
    void ownSaveNotTaken() {
        QFETCH(const RegionConverter*, converter);
        RegionRig rig(*converter, Example(*converter));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        SimSettings mismatched = rig.sim.settings();
        SetFormatMatch(mismatched, false);
        rig.sim.setSettings(mismatched);
        const QByteArray held = rig.sim.configBlock(0, 0);
        {
            // The save waits for the refusal, however long the status read and the refresh
            // before it take.
            const SaveTicksHeld saveHeld(rig.window);
            ShowStatus(w);
            Refresh(w);
            QCOMPARE(rig.Selection().currentIndex(), 0);
            QVERIFY(rig.SaveWaits());
            rig.sim.addFault(Fault(SimFaultKind::Status, kWriteBlock, 0x05));
        }
        // Then it falls due in its own time, as the panel's last change set it, rather than
        // flushed at once ahead of work the refresh set going.
        QTRY_VERIFY_WITH_TIMEOUT(!rig.SaveWaits(), 15000);
        QVERIFY(rig.Settled());
        QCOMPARE(rig.Status(), QString("The converter's own region settings, which the panel "
                                       "applies again, could not be written to it"));
        const QByteArray now = rig.sim.configBlock(0, 0);
        if (converter->refreshStoresFormat) {
            // The input matches the format the refresh stored from then on: the converter's
            // own selection applies again, and a later save stores it.
            const int stored = kStoredPeriodAddress - kFirstAddress;
            QCOMPARE(Hex(now.mid(stored, 1)),
                     Hex(WithFormatStored(*converter, rig.sim.settings(), held).mid(stored, 1)));
            QCOMPARE(quint8(now[kRoiCtrlAddress - kFirstAddress]) & kRoiSwitches, kRoiSwitches);
            QCOMPARE(rig.Selection().currentIndex(), 1);
        } else {
            QCOMPARE(Hex(now), Hex(held));
        }
        QVERIFY(rig.Dialogs().requests.isEmpty());
    }

    // A preset saved, the input region moved and saved, the preset opened: the converter holds
    // the preset's region, and the region boxes show it, not the edit the preset replaced.
    void presetShowsItsRegion_data() { AddConverterRows(); }
    void presetShowsItsRegion() {
        QFETCH(const RegionConverter*, converter);
        RegionRig rig(*converter, Example(*converter));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        QTemporaryDir folder;
        const QString preset = folder.filePath("region preset");
        const QByteArray held = rig.sim.configBlock(0, 0);
        QVERIFY(w.Presets().SavePreset(preset));
        MoveInputRight(rig.Page());
        QVERIFY(rig.Settled());
        QCOMPARE(InputX(rig.sim.configBlock(0, 0)), InputX(held) + 8);
        QCOMPARE(rig.InX().value(), InputX(held) + 8);
        QVERIFY(w.Presets().OpenPreset(preset));
        QVERIFY(rig.Settled());
        QCOMPARE(InputX(rig.sim.configBlock(0, 0)), InputX(held));
        QCOMPARE(rig.InX().value(), InputX(held));
    }

    // The input region moved, then Revert to Factory Settings or a preset opened before the
    // edit's 2 s save: the block the command wrote replaces the edit, and nothing of the edit goes
    // out after it, neither at the search that follows (F5) nor once the converter is unplugged
    // and found again. The converter keeps the input region of the command's block (a preset's
    // in its registers too, where it goes before the window writes the block), the page shows
    // what it showed after the command, and no box tells of changes not saved: the user
    // replaced them.
    void editVoidAfterRevertOrPreset_data() {
        QTest::addColumn<const RegionConverter*>("converter");
        QTest::addColumn<bool>("preset");
        QTest::addColumn<bool>("unplugged");
        for (const RegionConverter& row : kConverters)
            for (const bool preset : {false, true})
                for (const bool unplugged : {false, true})
                    QTest::newRow(
                        qPrintable(QString("%1, %2, then %3")
                                       .arg(row.name, preset ? "Open Preset" : "Revert",
                                            unplugged ? "unplugged and found again" : "F5")))
                        << &row << preset << unplugged;
    }
    void editVoidAfterRevertOrPreset() {
        QFETCH(const RegionConverter*, converter);
        QFETCH(bool, preset);
        QFETCH(bool, unplugged);
        QTemporaryDir files;
        QVERIFY(files.isValid());
        const QString path = files.filePath("setup");
        RegionRig rig(*converter, Example(*converter));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.TakeTheReads();
        const QByteArray held = rig.sim.configBlock(0, 0);
        if (preset)
            QVERIFY(w.Presets().SavePreset(path));
        const SaveTicksHeld saveHeld(rig.window);
        MoveInputRight(rig.Page());
        Settle(&w);
        QVERIFY(rig.SaveWaits());
        const int edited = InputX(held) + 8;
        QCOMPARE(rig.InX().value(), edited);

        QVERIFY(preset ? w.Presets().OpenPreset(path) : w.Presets().Revert());
        Settle(&w);
        ShowStatus(w);
        const QRect chosen = InputRegionOf(rig.sim.configBlock(0, 0));
        const auto live = [&rig, &held] {
            return InputRegionOf(
                rig.sim.registers(kInterfaceSPIControl, 0, kFirstAddress, held.size()));
        };
        if (preset) {
            QCOMPARE(chosen, InputRegionOf(held));
            QCOMPARE(live(), chosen);
        }
        QVERIFY(chosen.x() != edited);
        const int shown = rig.InX().value();
        QVERIFY(shown != edited);

        if (unplugged) {
            UnplugSimulator(rig.sim);
            for (int poll = 0; poll < 5 && !w.Connection().ConnectionIsLost(); ++poll)
                ShowStatus(w);
            QVERIFY(w.Connection().ConnectionIsLost());
            QVERIFY(StartSimulator(rig.sim));
        }
        QVERIFY(rig.Reconnect());
        QCOMPARE(InputRegionOf(rig.sim.configBlock(0, 0)), chosen);
        if (preset)
            QCOMPARE(live(), chosen);
        QCOMPARE(rig.InX().value(), shown);
        QVERIFY(rig.Dialogs().requests.isEmpty());
    }

    // The input region moved, then the converter unplugged: its 2 s save goes out before the
    // status has found it gone, and no reply comes. The change is kept for the converter: put
    // back, the search that finds it writes the change to it; else the close names the change
    // that was not saved.
    void saveLostWithTheConverter_data() { AddConverterRows("putBack", "closed", "put back, F5"); }
    void saveLostWithTheConverter() {
        QFETCH(const RegionConverter*, converter);
        QFETCH(bool, putBack);
        RegionRig rig(*converter, Example(*converter));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.TakeTheReads();
        const SaveTicksHeld saveHeld(rig.window);
        const QByteArray held = rig.sim.configBlock(0, 0);
        MoveInputRight(rig.Page());
        Settle(&w);
        QVERIFY(rig.SaveWaits());
        UnplugSimulator(rig.sim);
        for (QTimer* timer : w.Panels().SaveTimers())
            if (timer->isActive())
                FirePanelTimer(timer);
        for (int poll = 0; poll < 5 && !w.Connection().ConnectionIsLost(); ++poll)
            ShowStatus(w);
        QVERIFY(w.Connection().ConnectionIsLost());
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), Hex(held));
        if (putBack) {
            QVERIFY(StartSimulator(rig.sim));
            QVERIFY(rig.Reconnect());
            QCOMPARE(InputX(rig.sim.configBlock(0, 0)), InputX(held) + 8);
            QCOMPARE(rig.InX().value(), InputX(held) + 8);
            QVERIFY(rig.Dialogs().requests.isEmpty());
            return;
        }
        w.close();
        Settle(&w);
        QStringList told;
        for (const DialogRequest& request : rig.Dialogs().requests)
            told << request.text;
        QVERIFY2(told.join("\n").contains("input region"), qPrintable(told.join("\n")));
    }

    // A switch's or the input region's edit goes to the registers at once; the 2 s save after
    // it comes with no edit open, and the converter refuses it or never acknowledges it, with a
    // status read queued behind it or not. The user is told, the page shows what the converter
    // holds (the edit never reached its settings), and nothing sent later carries the edit.
    void failedSaveShowsTheConverter_data() {
        QTest::addColumn<const RegionConverter*>("converter");
        QTest::addColumn<bool>("region");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("readBehind");
        for (const RegionConverter& row : kConverters)
            for (const bool region : {false, true})
                for (const bool refused : {true, false})
                    for (const bool readBehind : {false, true})
                        QTest::newRow(
                            qPrintable(QString("%1, %2, %3%4")
                                           .arg(row.name, region ? "input X" : "flicker filtering",
                                                refused ? "refused" : "not acknowledged",
                                                readBehind ? ", a status read behind it" : "")))
                            << &row << region << refused << readBehind;
    }
    void failedSaveShowsTheConverter() {
        QFETCH(const RegionConverter*, converter);
        QFETCH(bool, region);
        QFETCH(bool, refused);
        QFETCH(bool, readBehind);
        RegionRig rig(*converter, Example(*converter));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        // The save goes when the test fires it, after the fault is set, however long the edit's
        // own write took.
        const SaveTicksHeld saveHeld(rig.window);
        const QByteArray held = rig.sim.configBlock(0, 0);
        auto* flicker = rig.Page().findChild<QCheckBox*>("mFlickerFilteringCheckBox");
        QVERIFY(flicker != nullptr);
        const bool shown = flicker->isChecked();
        QCOMPARE(rig.InX().value(), InputX(held));
        if (region)
            MoveInputRight(rig.Page());
        else
            flicker->setChecked(!shown);
        Settle(&w);
        QVERIFY(rig.SaveWaits());
        rig.sim.addFault(refused ? Fault(SimFaultKind::Status, kWriteBlock, 0x05)
                                 : Fault(SimFaultKind::Silence, kWriteBlock));
        for (QTimer* timer : w.Panels().SaveTimers())
            if (timer->isActive())
                FirePanelTimer(timer);
        if (readBehind)
            w.Status().UpdateStatusUi();
        Settle(&w);
        QCOMPARE(rig.Status(), QString("The setting could not be written to the converter"));
        QCOMPARE(flicker->isChecked(), shown);
        QCOMPARE(rig.InX().value(), InputX(held));
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), Hex(held));
        QVERIFY(rig.Settled());
        Refresh(w);
        QCOMPARE(flicker->isChecked(), shown);
        QCOMPARE(rig.InX().value(), InputX(held));
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), Hex(held));
    }

    // A converter whose source is unplugged, connected first or found again by F5: the page
    // shows the region it holds, its selection and fit, and nothing of its region is written
    // (switches, selection, fit, regions, the stored input format), nor by the save after the
    // refresh: what it stored stays for the source's return. Once the source is back, matching
    // the stored format, the region is applied again as stored.
    void connectionWithoutSource_data() {
        AddConverterRows("search", "first connection", "source unplugged, F5");
    }
    void connectionWithoutSource() {
        QFETCH(const RegionConverter*, converter);
        QFETCH(bool, search);
        const SimSettings example = Example(*converter);
        RegionRig rig(*converter,
                      search ? example : FoundWithoutTiming(*converter, example, false));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const SimSettings plugged = search ? rig.sim.settings() : example;
        if (search) {
            rig.TakeTheReads();
            rig.sim.setSettings(FoundWithoutTiming(*converter, plugged, false));
            rig.sim.clearRecord();
            QVERIFY(rig.Reconnect());
        }
        const QByteArray held = rig.sim.configBlock(0, 0);
        QVERIFY(rig.RunDeferredRefresh());
        QVERIFY(rig.Settled());
        QVERIFY(!rig.SaveWaits());

        const SentBytes sent = Sent(rig.sim, held.size());
        for (const QString& block : sent.direct + sent.saved)
            QCOMPARE(block, Hex(held));
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), Hex(held));
        // The regions and switches, addresses 3 to 15, and the selection byte in the registers.
        QCOMPARE(Hex(rig.sim.registers(kInterfaceSPIControl, 0, kFirstAddress, 13)),
                 Hex(held.left(13)));
        QCOMPARE(rig.Register(kSelectionAddress), int(kVariableMatte));
        QCOMPARE(rig.Selection().currentIndex(), 1);
        QCOMPARE(rig.Fit().currentIndex(), 1);

        // The source back: the input change applies the region the converter kept.
        rig.sim.setSettings(plugged);
        const QByteArray stored = rig.sim.configBlock(0, 0);
        rig.sim.clearRecord();
        ShowStatus(w);
        QVERIFY(rig.Settled());
        const SentBytes after = Sent(rig.sim, stored.size());
        for (const QString& block : after.direct + after.saved)
            QCOMPARE(block, Hex(stored));
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), Hex(stored));
        QCOMPARE(rig.Selection().currentIndex(), 1);
        QCOMPARE(rig.Fit().currentIndex(), 1);
        QVERIFY(rig.Dialogs().requests.isEmpty());
    }

    // A converter holding a fit code the fit menu does not hold (5, 9, 15), "Variable", and a
    // remembered fit of Full Screen: a typed width, or Full Screen, writes the input region the
    // user changed and nothing else; the converter keeps its fit, switches and output region,
    // and after the save's read-back the page shows what it holds.
    void regionEditKeepsTheHeldFit_data() {
        QTest::addColumn<const RegionConverter*>("converter");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("edit");
        for (const RegionConverter& row : kConverters)
            for (const int code : {5, 9, 15})
                for (const char* edit : {"width typed", "Full Screen"})
                    QTest::newRow(
                        qPrintable(QString("%1, code %2, %3").arg(row.name).arg(code).arg(edit)))
                        << &row << code << QString(edit);
    }
    void regionEditKeepsTheHeldFit() {
        QFETCH(const RegionConverter*, converter);
        QFETCH(int, code);
        QFETCH(QString, edit);
        QSettings(QSettings::UserScope, "QYR", "QYR Dalvor")
            .setValue(QString(converter->stem) + "SelectRoiFitIndex", 2);
        SimSettings s = Example(*converter);
        SetByte(s, kSelectionAddress, quint8(code << 4 | 0x01));
        RegionRig rig(*converter, s);
        const QByteArray held = s.configBlocks[{0, 0}];
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        QVERIFY(rig.Settled());
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), Hex(held));
        rig.sim.clearRecord();
        QRect region = InputRegionOf(held);
        auto* width = rig.Page().findChild<QSpinBox*>("mInWidthSpinner");
        QVERIFY(width != nullptr);
        QVERIFY(width->isEnabled());
        if (edit == "width typed") {
            region.setWidth(region.width() - 64);
            width->setValue(region.width());
        } else {
            // The whole input the converter measures.
            const StatusRegisters& r = converter->registers;
            region =
                QRect(0, 0, rig.Register(r.widthLow) + (rig.Register(r.widthHigh) & 0x0F) * 256,
                      rig.Register(r.heightLow) + (rig.Register(r.heightHigh) >> 4) * 256);
            rig.FullScreen().click();
        }
        QVERIFY(rig.Settled());
        const QByteArray expected = WithInputRegion(held, region);
        const SentBytes sent = Sent(rig.sim, held.size());
        QVERIFY(!sent.saved.isEmpty());
        for (const QString& block : sent.direct + sent.saved)
            QCOMPARE(block, Hex(expected));
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), Hex(expected));
        QCOMPARE(Hex(rig.sim.registers(kInterfaceSPIControl, 0, kFirstAddress, 13)),
                 Hex(expected.left(13)));
        auto* caption = rig.Page().findChild<QLabel*>("mImageSdiOutFitLabel");
        QVERIFY(caption != nullptr);
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(rig.Selection().currentIndex(), 1);
            QCOMPARE(rig.Fit().currentText(), QString("Auto"));
            QCOMPARE(caption->text(), QString("Auto Scale"));
            QCOMPARE(width->value(), region.width());
            Refresh(w);
        }
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), Hex(expected));
        QVERIFY(rig.Dialogs().requests.isEmpty());
    }

    // The width typed while a search has the converter away, or just before a slow search
    // (the converter is slow to identify itself) with its save falling due while the converter
    // is away; another converter found. The box names the change the user made, not the output
    // region and fit that follow it, and the model as the user knows it. The fit throttle is
    // open when the width is typed, so that the fit follows at once.
    void notSavedBoxNamesTheChange_data() {
        AddConverterRows("beforeTheSearch", "typed during the search",
                         "typed before a slow search, its save due during it");
    }
    void notSavedBoxNamesTheChange() {
        QFETCH(const RegionConverter*, converter);
        QFETCH(bool, beforeTheSearch);
        RegionRig rig(*converter, Example(*converter));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        const SaveTicksHeld saveHeld(rig.window);
        const QString serial = QString::fromLatin1(rig.sim.settings().identity.serial);
        auto* width = rig.Page().findChild<QSpinBox*>("mInWidthSpinner");
        QVERIFY(width != nullptr);
        RoiShared& roi = RoiShared::Of(rig.window.get());
        const auto typeWidth = [&] {
            // The throttle's wait over now.
            if (!roi.mResizeAllowed)
                roi.allowResize();
            width->setValue(width->value() - 64);
        };
        if (beforeTheSearch) {
            typeWidth();
            Settle(&w);
            QVERIFY(rig.SaveWaits());
        }
        BecomeAnotherConverter(rig.sim, true);
        const QByteArray other = rig.sim.configBlock(0, 0);
        constexpr quint8 kModuleInfo = 0x81;
        if (beforeTheSearch) {
            SimFault slow = Fault(SimFaultKind::NotDoneYet, kModuleInfo, 4, -1);
            slow.intervalMs = 100;
            rig.sim.addFault(slow);
        }
        w.Refresh();
        QVERIFY(w.Connection().IsDiscovering());
        if (beforeTheSearch) {
            QVERIFY(rig.sim.waitForRequest(kModuleInfo, 10000));
            for (QTimer* timer : w.Panels().SaveTimers())
                FirePanelTimer(timer);
        } else {
            typeWidth();
        }
        QVERIFY(WaitForSearch(w));
        QVERIFY(rig.Settled());
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), Hex(other));
        QTRY_COMPARE(rig.Dialogs().requests.size(), 1);
        QCOMPARE(rig.Dialogs().requests.front().text,
                 QString("Changes on the %1 panel were not saved in the converter with serial "
                         "number %2: input region.")
                     .arg(converter->name, serial));
    }

    // The input region moved in its X box while a search has the converter away, the same
    // converter found: the edit ends with the write that carries it after the search. Once the
    // converter holds another region (another program moved it), the input change that reads
    // its block again shows that region and writes the edit no more, and a later edit of the Y
    // box goes out with the converter's X.
    void editDuringASearchEndsWithItsWrite_data() { AddConverterRows(); }
    void editDuringASearchEndsWithItsWrite() {
        QFETCH(const RegionConverter*, converter);
        RegionRig rig(*converter, Example(*converter));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        auto* x = rig.Page().findChild<QSpinBox*>("mInXOffsetSpinner");
        auto* y = rig.Page().findChild<QSpinBox*>("mInYOffsetSpinner");
        QVERIFY(x != nullptr && y != nullptr);
        const int xBefore = x->value();
        w.Refresh();
        QVERIFY(w.Connection().IsDiscovering());
        x->setValue(xBefore + 4);
        QVERIFY(WaitForSearch(w));
        QVERIFY(rig.Settled());
        QCOMPARE(InputRegionOf(rig.sim.configBlock(0, 0)).x(), xBefore + 4);
        QCOMPARE(x->value(), xBefore + 4);

        // Another program moves the region 16 to the side, in the block and the registers.
        SimSettings moved = rig.sim.settings();
        QRect region = InputRegionOf(moved.configBlocks[{0, 0}]);
        region.moveLeft(region.x() + (region.x() >= 16 ? -16 : 16));
        const QByteArray movedBlock = WithInputRegion(moved.configBlocks[{0, 0}], region);
        for (int address = 3; address <= 8; ++address)
            SetByte(moved, address, quint8(movedBlock[address - kFirstAddress]));
        rig.sim.setSettings(moved);
        rig.sim.clearRecord();
        // The input unplugged and back, matching the stored format: the block read again.
        const int input = converter->registers.connected;
        const quint8 plugged = quint8(rig.Register(input));
        rig.sim.setRegisters(kInterfaceSPIControl, 0, input, QByteArray(1, char(plugged & ~0x80)));
        ShowStatus(w);
        rig.sim.setRegisters(kInterfaceSPIControl, 0, input, QByteArray(1, char(plugged)));
        ShowStatus(w);
        QVERIFY(rig.Settled());
        QCOMPARE(x->value(), region.x());
        QCOMPARE(InputRegionOf(rig.sim.configBlock(0, 0)), region);
        SentBytes sent = Sent(rig.sim, movedBlock.size());
        for (const QString& block : sent.direct + sent.saved)
            QCOMPARE(InputRegionOf(QByteArray::fromHex(block.toLatin1())), region);

        rig.sim.clearRecord();
        Nudge(y, 2);
        region.moveTop(y->value());
        QVERIFY(rig.Settled());
        QCOMPARE(x->value(), region.x());
        QCOMPARE(InputRegionOf(rig.sim.configBlock(0, 0)), region);
        sent = Sent(rig.sim, movedBlock.size());
        QVERIFY(!sent.saved.isEmpty());
        for (const QString& block : sent.direct + sent.saved)
            QCOMPARE(InputRegionOf(QByteArray::fromHex(block.toLatin1())).x(), region.x());
        QVERIFY(rig.Dialogs().requests.isEmpty());
    }

    // A converter whose input stops matching the stored format: the refresh switches its
    // region off, held for the save 2 s later. F5 before that save, the same converter found
    // again: the save is kept across the search as a user's edits are, and written to it, so
    // that the converter holds the region off that the page shows, and the rest as it held.
    void ownEditsKeptAcrossASearch_data() { AddConverterRows(); }
    void ownEditsKeptAcrossASearch() {
        QFETCH(const RegionConverter*, converter);
        RegionRig rig(*converter, Example(*converter));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.TakeTheReads();
        SimSettings mismatched = rig.sim.settings();
        SetFormatMatch(mismatched, false);
        rig.sim.setSettings(mismatched);
        const QByteArray held = rig.sim.configBlock(0, 0);
        QByteArray expected = WithFormatStored(*converter, mismatched, held);
        expected[kRoiCtrlAddress - kFirstAddress] =
            char(quint8(held[kRoiCtrlAddress - kFirstAddress]) & ~kRoiSwitches);
        rig.sim.clearRecord();
        {
            // The save falls due only after the search has begun.
            const SaveTicksHeld saveHeld(rig.window);
            ShowStatus(w);
            Refresh(w);
            QCOMPARE(rig.Selection().currentIndex(), 0);
            QVERIFY(rig.SaveWaits());
            QVERIFY(rig.Reconnect());
        }
        QVERIFY(rig.Settled());
        const SentBytes sent = Sent(rig.sim, held.size());
        QVERIFY(!sent.saved.isEmpty());
        if (converter->refreshStoresFormat) {
            // It matches the format it stored at the next refresh.
            CheckSelectionAppliedAgain(rig.sim, expected);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(rig.Selection().currentIndex(), 1);
            QCOMPARE(rig.Fit().currentIndex(), 1);
            QVERIFY(rig.Dialogs().requests.isEmpty());
            return;
        }
        for (const QString& block : sent.direct + sent.saved)
            QCOMPARE(block, Hex(expected));
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), Hex(expected));
        QCOMPARE(rig.Register(kRoiCtrlAddress),
                 int(quint8(expected[kRoiCtrlAddress - kFirstAddress])));
        QCOMPARE(rig.Selection().currentIndex(), 0);
        QCOMPARE(rig.Fit().currentIndex(), 0);
        QVERIFY(rig.Dialogs().requests.isEmpty());
    }
    // A converter whose input stops matching the stored format: the refresh switches its
    // region off, held for the save 2 s later, and asks for the fit, which runs at once or is
    // held by its throttle until the status has seen the source unplugged. The source is
    // unplugged before that save: then the save falls due, or the window closes (which writes
    // the saves waiting). Nothing of the region goes out without the input: every block sent
    // from then on holds the region the converter runs, and the page shows what the converter
    // holds. The source back, the input change switches the region off again.
    void ownRegionEditsGoWithTheInput_data() {
        QTest::addColumn<const RegionConverter*>("converter");
        QTest::addColumn<bool>("fitHeld");
        QTest::addColumn<bool>("closed");
        for (const RegionConverter& row : kConverters)
            for (const bool fitHeld : {false, true})
                for (const bool closed : {false, true})
                    QTest::newRow(qPrintable(
                        QString("%1, the fit %2, then %3")
                            .arg(row.name, fitHeld ? "held past the status" : "run at once",
                                 closed ? "the window closes" : "the save falls due")))
                        << &row << fitHeld << closed;
    }
    void ownRegionEditsGoWithTheInput() {
        QFETCH(const RegionConverter*, converter);
        QFETCH(bool, fitHeld);
        QFETCH(bool, closed);
        RegionRig rig(*converter, Example(*converter));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.TakeTheReads();
        SimSettings mismatched = rig.sim.settings();
        SetFormatMatch(mismatched, false);
        rig.sim.setSettings(mismatched);
        const int length = rig.BlockLength();
        const SaveTicksHeld saveHeld(rig.window);
        const RoiShared& throttles = RoiShared::Of(&w);
        ThrottlesHeld held(w);
        held.SetFitOpen(!fitHeld);
        ShowStatus(w);
        Refresh(w);
        QCOMPARE(throttles.FitPending(), fitHeld);
        QCOMPARE(rig.Selection().currentIndex(), 0);
        QVERIFY(rig.SaveWaits());

        // The source unplugged: no connection, size or timing measured.
        const StatusRegisters& r = converter->registers;
        const int input[] = {r.connected,  r.widthHigh, r.widthLow,  r.heightLow,
                             r.heightHigh, r.timing,    r.timing + 1};
        SimSettings unplugged = rig.sim.settings();
        for (const int address : input)
            SetStatus(unplugged, address,
                      address == r.connected ? StatusOf(unplugged, address) & 0x7F : 0);
        rig.sim.setSettings(unplugged);
        const QString running =
            RegionBytes(rig.sim.registers(kInterfaceSPIControl, 0, kFirstAddress, length));
        const QString stored = RegionBytes(rig.sim.configBlock(0, 0));
        rig.sim.clearRecord();
        ShowStatus(w);
        held.MoveOn();
        QTRY_VERIFY(!throttles.FitPending());
        if (closed) {
            w.close();
            Settle(&w);
        } else {
            for (QTimer* timer : w.Panels().SaveTimers())
                if (timer->isActive())
                    FirePanelTimer(timer);
            QVERIFY(rig.Settled());
        }
        for (const QByteArray& block : BlocksInOrder(rig.sim, length))
            QCOMPARE(RegionBytes(block), running);
        const QByteArray now = rig.sim.configBlock(0, 0);
        QVERIFY2(RegionBytes(now) == stored || RegionBytes(now) == running,
                 qPrintable(RegionBytes(now)));
        QVERIFY(rig.Dialogs().requests.isEmpty());
        if (closed)
            return;
        // Where the switches went off with the input there, the page keeps the selection
        // byte's menus (left alone here).
        if ((quint8(now[kRoiCtrlAddress - kFirstAddress]) & kRoiSwitches) != 0) {
            QCOMPARE(rig.Selection().currentIndex(), 1);
            QCOMPARE(rig.Fit().currentIndex(), 1);
        }

        // The source back, its format still not the one the converter stored before (where the
        // refresh stores the format measured, the source matches that one: the converter's own
        // selection applies again).
        SimSettings back = rig.sim.settings();
        for (const int address : input)
            SetStatus(back, address, StatusOf(mismatched, address));
        rig.sim.setSettings(back);
        ShowStatus(w);
        for (QTimer* timer : w.Panels().SaveTimers())
            if (timer->isActive())
                FirePanelTimer(timer);
        QVERIFY(rig.Settled());
        const bool matches = converter->refreshStoresFormat;
        QCOMPARE(rig.Selection().currentIndex(), matches ? 1 : 0);
        QCOMPARE(quint8(rig.sim.configBlock(0, 0)[kRoiCtrlAddress - kFirstAddress]) & kRoiSwitches,
                 matches ? kRoiSwitches : 0);
    }

    // The user chooses a fit (its regions and the input format it measures go out at once, the
    // save 2 s later) and flicker filtering; the source is unplugged and F5 runs before the save.
    // The save kept across the search goes to the converter found again, which measures no
    // input now: the user's fit and flicker filtering are stored, with the input format measured
    // when the fit was chosen, never the empty timing measured without a source.
    void keptSaveWithoutAnInput_data() { AddConverterRows(); }
    void keptSaveWithoutAnInput() {
        QFETCH(const RegionConverter*, converter);
        RegionRig rig(*converter, Example(*converter));
        QVERIFY(rig.Start());
        rig.TakeTheReads();
        QByteArray held;
        // The example's stored format is the timing its source shows: the one the fit stores.
        const QByteArray measured = rig.sim.configBlock(0, 0);
        {
            const SaveTicksHeld saveHeld(rig.window);
            Choose(&rig.Fit(), 2);
            // The fit runs once its throttle lets it, with the source there.
            QTRY_VERIFY(!RoiShared::Of(rig.window.get()).FitPending());
            auto* flicker = rig.Page().findChild<QCheckBox*>("mFlickerFilteringCheckBox");
            QVERIFY(flicker != nullptr);
            flicker->click();
            Settle(rig.window.get());
            QVERIFY(rig.SaveWaits());
            const SimSettings unplugged = FoundWithoutTiming(*converter, rig.sim.settings(), false);
            rig.sim.setSettings(unplugged);
            held = unplugged.configBlocks.at({0, 0});
            rig.sim.clearRecord();
            QVERIFY(rig.Reconnect());
        }
        QVERIFY(rig.Settled());
        const QByteArray stored = rig.sim.configBlock(0, 0);
        QVERIFY(!Sent(rig.sim, stored.size()).saved.isEmpty());
        // The fit in bits 7-4 of the selection byte.
        QCOMPARE(quint8(stored[kSelectionAddress - kFirstAddress]) >> 4, 2);
        QCOMPARE(quint8(stored[kFilterAddress - kFirstAddress]) & 0x20,
                 quint8(held[kFilterAddress - kFirstAddress] ^ 0x20) & 0x20);
        const int formatAt = kStoredFormatFirst - kFirstAddress;
        QCOMPARE(Hex(stored.mid(formatAt, kStoredFormatCount)),
                 Hex(measured.mid(formatAt, kStoredFormatCount)));
    }

    // A preset saved with "Variable" and "Fixed Aspect - Matte" over a matching input, Revert
    // to Factory Settings (Auto: the factory's stored format does not match the input), then
    // the preset opened: whenever the save the Revert's refresh set going falls due (written
    // before the Open, under way on the link as the Open comes, or due only after it), and with
    // or without a status read on the link as the Open comes (it reads the registers before the
    // preset's write). Once the preset's write, its read back and the status read after them
    // are done, the menus follow the file; no block sent from the preset's on has the region
    // switched off; and after the save the converter holds the file's selection, fit and
    // region switches.
    void presetAfterRevert_data() {
        QTest::addColumn<const RegionConverter*>("converter");
        QTest::addColumn<QString>("save");
        QTest::addColumn<bool>("readOnTheLink");
        for (const RegionConverter& row : kConverters)
            for (const char* save :
                 {"written before the Open", "under way as the Open comes", "due after the Open"})
                for (const bool read : {false, true})
                    QTest::newRow(qPrintable(
                        QString("%1, the Revert's save %2%3")
                            .arg(row.name, save, read ? ", a status read on the link" : "")))
                        << &row << QString(save) << read;
    }
    void presetAfterRevert() {
        QFETCH(const RegionConverter*, converter);
        QFETCH(QString, save);
        QFETCH(bool, readOnTheLink);
        QTemporaryDir files;
        QVERIFY(files.isValid());
        const QString path = files.filePath("setup");
        RegionRig rig(*converter, Example(*converter));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.TakeTheReads();
        const QByteArray saved = rig.sim.configBlock(0, 0);
        QVERIFY(w.Presets().SavePreset(path));
        Settle(&w);
        const SaveTicksHeld saveHeld(rig.window);
        const auto fireSaves = [&w] {
            for (QTimer* timer : w.Panels().SaveTimers())
                if (timer->isActive())
                    FirePanelTimer(timer);
        };
        QVERIFY(w.Presets().Revert());
        Settle(&w);
        ShowStatus(w);
        QCOMPARE(rig.Selection().currentIndex(), 0);
        QCOMPARE(rig.Fit().currentIndex(), 0);
        if (save == "written before the Open") {
            fireSaves();
            Settle(&w);
            ShowStatus(w);
        } else if (save == "under way as the Open comes") {
            fireSaves();
        }
        if (readOnTheLink)
            w.Status().UpdateStatusUi();
        rig.sim.clearRecord();
        QVERIFY(w.Presets().OpenPreset(path));
        Settle(&w);
        ShowStatus(w);
        QCOMPARE(rig.Selection().currentIndex(), 1);
        QCOMPARE(rig.Fit().currentIndex(), 1);

        fireSaves();
        QVERIFY(rig.Settled());
        ShowStatus(w);
        QVERIFY(rig.Settled());
        QCOMPARE(rig.Selection().currentIndex(), 1);
        QCOMPARE(rig.Fit().currentIndex(), 1);
        // The preset's first block, and every one after it.
        const QList<QByteArray> blocks = BlocksInOrder(rig.sim, saved.size());
        int first = 0;
        while (first < blocks.size() &&
               quint8(blocks[first][kSelectionAddress - kFirstAddress]) != kVariableMatte)
            ++first;
        QVERIFY(first < blocks.size());
        for (int i = first; i < blocks.size(); ++i)
            QCOMPARE(quint8(blocks[i][kRoiCtrlAddress - kFirstAddress]) & kRoiSwitches,
                     int(kRoiSwitches));
        const QByteArray held = rig.sim.configBlock(0, 0);
        QCOMPARE(int(quint8(held[kSelectionAddress - kFirstAddress])), int(kVariableMatte));
        QCOMPARE(quint8(held[kRoiCtrlAddress - kFirstAddress]) & kRoiSwitches, int(kRoiSwitches));
        QCOMPARE(rig.Register(kSelectionAddress), int(kVariableMatte));
        QCOMPARE(rig.Register(kRoiCtrlAddress) & kRoiSwitches, int(kRoiSwitches));
        QVERIFY(rig.Dialogs().requests.isEmpty());
    }

    // A converter holding its region switches on under Auto and Auto, as its factory block
    // does, found without a source; the source is plugged in, and before the refresh that waits
    // for it runs, the user leaves Auto in one menu. The other menu follows from the
    // preferences ("Variable", "Full Screen") as it does from switches off: the converter holds
    // both with the switches on at once, and nothing the panel sends after that (the refresh
    // that waited, the save, the refresh after a search) holds another selection or the
    // switches off.
    void leavingAutoOverSwitchesOn_data() {
        QTest::addColumn<const RegionConverter*>("converter");
        QTest::addColumn<QString>("menu");
        for (const RegionConverter& row : kConverters)
            for (const char* menu : {"the fit", "the selection"})
                QTest::newRow(qPrintable(QString("%1, %2 chosen").arg(row.name, menu)))
                    << &row << QString(menu);
    }
    void leavingAutoOverSwitchesOn() {
        QFETCH(const RegionConverter*, converter);
        QFETCH(QString, menu);
        constexpr quint8 kVariableFullScreen = 0x21;
        {
            QSettings preferences(QSettings::UserScope, "QYR", "QYR Dalvor");
            preferences.setValue(QString(converter->stem) + "SelectRoiFitIndex", 2);
            preferences.setValue(ConstraintPreference(*converter), 1);
        }
        SimSettings plugged = Example(*converter);
        SetByte(plugged, kSelectionAddress, 0x00);
        const quint8 control =
            quint8(plugged.configBlocks[{0, 0}][kRoiCtrlAddress - kFirstAddress]);
        SetByte(plugged, kRoiCtrlAddress, control | kRoiSwitches);
        RegionRig rig(*converter, FoundWithoutTiming(*converter, plugged, false));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        // The refresh deferred without a source waits: the test runs it.
        rig.TakeTheReads();
        rig.sim.setSettings(plugged);
        ShowStatus(w);
        QCOMPARE(rig.Selection().currentIndex(), 0);
        QCOMPARE(rig.Fit().currentIndex(), 0);
        QVERIFY(rig.Selection().isEnabled());
        QVERIFY(rig.Fit().isEnabled());
        rig.sim.clearRecord();
        {
            const SaveTicksHeld saveHeld(rig.window);
            if (menu == "the fit")
                Choose(&rig.Fit(), 2);
            else
                Choose(&rig.Selection(), 1);
            QTRY_VERIFY(!RoiShared::Of(rig.window.get()).FitPending());
            Settle(&w);
            QCOMPARE(rig.Selection().currentIndex(), 1);
            QCOMPARE(rig.Fit().currentIndex(), 2);
            QCOMPARE(rig.Register(kSelectionAddress), int(kVariableFullScreen));
            QCOMPARE(rig.Register(kRoiCtrlAddress) & kRoiSwitches, int(kRoiSwitches));
            Refresh(w);
        }
        QVERIFY(rig.Settled());
        QVERIFY(rig.Reconnect());
        QVERIFY(rig.Settled());
        const QByteArray held = rig.sim.configBlock(0, 0);
        const QList<QByteArray> blocks = BlocksInOrder(rig.sim, held.size());
        QVERIFY(!blocks.isEmpty());
        for (const QByteArray& block : blocks) {
            QCOMPARE(int(quint8(block[kSelectionAddress - kFirstAddress])),
                     int(kVariableFullScreen));
            QCOMPARE(quint8(block[kRoiCtrlAddress - kFirstAddress]) & kRoiSwitches,
                     int(kRoiSwitches));
        }
        QCOMPARE(int(quint8(held[kSelectionAddress - kFirstAddress])), int(kVariableFullScreen));
        QCOMPARE(quint8(held[kRoiCtrlAddress - kFirstAddress]) & kRoiSwitches, int(kRoiSwitches));
        QCOMPARE(rig.Register(kSelectionAddress), int(kVariableFullScreen));
        QCOMPARE(rig.Register(kRoiCtrlAddress) & kRoiSwitches, int(kRoiSwitches));
        QCOMPARE(rig.Selection().currentIndex(), 1);
        QCOMPARE(rig.Fit().currentIndex(), 2);
        QVERIFY(rig.Dialogs().requests.isEmpty());
    }

    // A converter holding Auto and Auto with its region off; the user chooses a fit, and the
    // selection follows from the preferences ("Variable", over a remembered region of another
    // shape than the one the converter holds). The output region goes with the input region
    // the selection leaves: "None - Matte/Clip" is that region's size centred in the raster,
    // "Fixed Aspect - Matte" the largest of its shape centred in the raster. The save, the
    // refresh after it and the refresh of a new connection find nothing to fit again: every
    // block the panel sends holds the output region the choice wrote.
    void fitLeavingAutoFollowsTheNewRegion_data() {
        QTest::addColumn<const RegionConverter*>("converter");
        QTest::addColumn<int>("fit");
        for (const RegionConverter& row : kConverters)
            for (const int fit : {1, 3})
                QTest::newRow(qPrintable(QString("%1, fit %2").arg(row.name).arg(fit)))
                    << &row << fit;
    }
    void fitLeavingAutoFollowsTheNewRegion() {
        QFETCH(const RegionConverter*, converter);
        QFETCH(int, fit);
        // The examples' output standard (address 16, bits 6-4: 0) has this raster.
        const QSize raster(1920, 1080);
        {
            QSettings preferences(QSettings::UserScope, "QYR", "QYR Dalvor");
            preferences.setValue(ConstraintPreference(*converter), 1);
            for (const auto& [key, value] : {std::pair{"PrefRoiX", 64},
                                             {"PrefRoiY", 32},
                                             {"PrefRoiW", 1024},
                                             {"PrefRoiH", 400}})
                preferences.setValue(key, value);
        }
        SimSettings s = Example(*converter);
        SetByte(s, kSelectionAddress, 0x00);
        const quint8 control = quint8(s.configBlocks[{0, 0}][kRoiCtrlAddress - kFirstAddress]);
        SetByte(s, kRoiCtrlAddress, control & ~kRoiSwitches);
        QCOMPARE((quint8(s.configBlocks[{0, 0}][kOutputAddress - kFirstAddress]) >> 4) & 7, 0);
        RegionRig rig(*converter, s);
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        QVERIFY(rig.Settled());
        QCOMPARE(rig.Fit().currentIndex(), 0);
        rig.sim.clearRecord();
        QRect out;
        {
            const SaveTicksHeld saveHeld(rig.window);
            Choose(&rig.Fit(), fit);
            QTRY_VERIFY(!RoiShared::Of(rig.window.get()).FitPending());
            Settle(&w);
            QCOMPARE(rig.Fit().currentIndex(), fit);
            QCOMPARE(rig.Selection().currentIndex(), 1);
            const QByteArray live =
                rig.sim.registers(kInterfaceSPIControl, 0, kFirstAddress, rig.BlockLength());
            QCOMPARE(quint8(live[kRoiCtrlAddress - kFirstAddress]) & kRoiSwitches,
                     int(kRoiSwitches));
            const QRect in = InputRegionOf(live);
            QVERIFY(in.size() != InputRegionOf(s.configBlocks[{0, 0}]).size());
            out = OutputRegionOf(live);
            if (fit == 3) {
                const QSize size = in.size().boundedTo(raster);
                QCOMPARE(out, QRect(QPoint((raster.width() - size.width()) / 2,
                                           (raster.height() - size.height()) / 2),
                                    size));
            } else {
                // Of the input region's shape, within a pixel's rounding, filling the raster's
                // width or height, centred.
                QVERIFY2(qAbs(out.width() * in.height() - out.height() * in.width()) <=
                             qMax(in.width(), in.height()),
                         qPrintable(QString("%1 x %2 out of %3 x %4")
                                        .arg(out.width())
                                        .arg(out.height())
                                        .arg(in.width())
                                        .arg(in.height())));
                QVERIFY(out.width() == raster.width() || out.height() == raster.height());
                QCOMPARE(out.x(), (raster.width() - out.width()) / 2);
                QCOMPARE(out.y(), (raster.height() - out.height()) / 2);
            }
            Refresh(w);
        }
        QVERIFY(rig.Settled());
        QVERIFY(rig.Reconnect());
        QVERIFY(rig.Settled());
        const QByteArray held = rig.sim.configBlock(0, 0);
        const QList<QByteArray> blocks = BlocksInOrder(rig.sim, held.size());
        QVERIFY(!blocks.isEmpty());
        for (const QByteArray& block : blocks)
            QCOMPARE(OutputRegionOf(block), out);
        QCOMPARE(OutputRegionOf(held), out);
        QCOMPARE(OutputRegionOf(
                     rig.sim.registers(kInterfaceSPIControl, 0, kFirstAddress, rig.BlockLength())),
                 out);
        QCOMPARE(rig.Fit().currentIndex(), fit);
        QVERIFY(rig.Dialogs().requests.isEmpty());
    }

    // The first converter connected has no source: its refresh shows the selection it holds
    // ("Variable") and applies none; its source is plugged in and the status sees it. Then
    // another converter of the type with a source, holding "Variable" too with its input
    // region elsewhere, is picked in the selector, or found by F5 after the first is unplugged:
    // the region boxes show that converter's region, and are live.
    void regionAfterAConverterWithoutSource_data() {
        AddConverterRows("unplugged", "the selector", "unplugged, F5");
    }
    void regionAfterAConverterWithoutSource() {
        QFETCH(const RegionConverter*, converter);
        QFETCH(bool, unplugged);
        const SimSettings example = Example(*converter);
        RegionRig rig(*converter, FoundWithoutTiming(*converter, example, false));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        SimConverter other(example);
        BecomeAnotherConverter(other, true);
        QVERIFY(StartSimulators({&rig.sim, &other}));
        QVERIFY(rig.Reconnect());
        QComboBox* selector = w.MainUi().mGlobalDeviceComboBox;
        QCOMPARE(selector->count(), 2);
        QVERIFY(w.Connection().LastConnectedSerialNumber() != QString(kOtherSerial));
        QCOMPARE(rig.Selection().currentIndex(), 1);
        rig.sim.setSettings(example);
        ShowStatus(w);
        if (unplugged) {
            UnplugSimulator(rig.sim);
            QVERIFY(rig.Reconnect());
        } else {
            Choose(selector, 1 - selector->currentIndex());
            QVERIFY(rig.Connected());
            QVERIFY(rig.Settled());
        }
        QCOMPARE(w.Connection().LastConnectedSerialNumber(), QString(kOtherSerial));
        QCOMPARE(rig.Selection().currentIndex(), 1);
        QCOMPARE(rig.InX().value(), InputX(other.configBlock(0, 0)));
        QVERIFY(rig.InX().isEnabled());
        QVERIFY(rig.Dialogs().requests.isEmpty());
    }

    // The input region moved and saved, then a preset holding the region before the move is
    // opened, and the converter refuses the block write: it keeps its stored block and its
    // registers run what they ran (the preset reaches neither), the user is told, and the page
    // shows the region the converter holds, which a later edit carries.
    void refusedPresetLeavesTheConverter_data() { AddConverterRows(); }
    void refusedPresetLeavesTheConverter() {
        QFETCH(const RegionConverter*, converter);
        QTemporaryDir files;
        QVERIFY(files.isValid());
        const QString path = files.filePath("setup");
        RegionRig rig(*converter, Example(*converter));
        QVERIFY(rig.Start());
        MainWindow& w = *rig.window;
        rig.TakeTheReads();
        QVERIFY(w.Presets().SavePreset(path));
        MoveInputRight(rig.Page());
        QVERIFY(rig.Settled());
        const QByteArray held = rig.sim.configBlock(0, 0);
        const auto live = [&rig, &held] {
            return rig.sim.registers(kInterfaceSPIControl, 0, kFirstAddress, held.size());
        };
        const QByteArray running = live();
        QCOMPARE(InputRegionOf(running), InputRegionOf(held));
        rig.sim.addFault(Fault(SimFaultKind::Status, kWriteBlock, 0x05));
        QVERIFY(w.Presets().OpenPreset(path));
        QVERIFY(rig.Settled());
        ShowStatus(w);
        QCOMPARE(rig.Status(), QString("The settings could not be written to the converter"));
        QCOMPARE(Hex(rig.sim.configBlock(0, 0)), Hex(held));
        QCOMPARE(Hex(live()), Hex(running));
        QCOMPARE(rig.InX().value(), InputX(held));
        QCOMPARE(rig.Selection().currentIndex(), 1);
        QVERIFY(rig.Dialogs().requests.isEmpty());
    }
};

QTEST_MAIN(TestRoiRefresh)

#include "test_roi_refresh.moc"
