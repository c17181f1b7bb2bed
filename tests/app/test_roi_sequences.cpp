// Random sequences of what a user and the converters do to a region panel (ZUN, TYV-DP, TYV-DVI,
// TYV-HDMI, TYV-SDI), seeded and repeatable, against two simulated converters of the model on
// the test's clock. After every step the wire and the page are held to the user's promises:
// (a) every write is a change the user made on this converter (the block of a Revert or a
// preset is the user's until the converter's registers hold it), or a step of the region logic
// taken with an input present, and the panel's writes of the step carried a user's change or
// a step it names (a write that carried neither is none of them); (b) nothing of the region
// (regions, enables, constraint, fit, stored input format) is decided while the converter has no
// input: written then, it is the user's own change, or the configuration storing what the
// registers already run (a region taken while the input was there, saved after it went), or the
// registers taking what the configuration stores; (c) once
// the save and its read-back are done, the page shows what the converter holds; (d) every change
// the user made is on the converter it was made for, or the user was told, or the user replaced
// it there with a Revert or a preset before it was saved (nothing of it may go out after that);
// (e) no sample text of the form shows on a connected panel. A failure names the seed and the
// shortest sequence it reduces to.
//
// The CI rows run a fixed set of seeds for each model. By hand (scripts/roi_sequences.sh):
// DALVOR_ROI_SEQUENCES="seeds=FIRST-LAST" or "seconds=N" (seeds from 1000 on until then), and
// "steps=N" for the length of each sequence, "promises=abcde" for those checked (a known finding
// set aside), comma-separated; a run by hand reports every finding.
#include "panel_rig.h"
#include "roi_panel_rig.h"
#include "tyv_dp_panel.h"
#include "tyv_dvi_panel.h"
#include "tyv_hdmi_panel.h"
#include "tyv_sdi_panel.h"
#include "zun_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QSpinBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <vector>

using namespace panel_rig;

namespace {

constexpr int kFirstAddress = 3;
constexpr int kRegisterCount = 128;

// The status registers a sequence sets for the input: the connection (bit 7), the live size
// (width bits 11-8 in the low nibble, bits 7-0; height bits 7-0, bits 11-8 in the high nibble)
// and the two bytes of the input's horizontal total (both 0: no input timing is measured).
struct InputRegisters {
    int connected;
    int widthHigh;
    int widthLow;
    int heightLow;
    int heightHigh;
    int timing;
};

// A region converter: its type, its shipped example, its panel's facts the sequences wait on,
// its input registers, the addresses of its block that are the converter's own status (its
// reference and input flags, which the ZUN's block covers), whether its constraint menu stands
// for the family's TYV codes (else the code is the menu's index), and the panel's count of the
// writes it made by who made what they carried.
struct Member {
    int type;
    const char* example;
    const char* name;
    const char* stem;
    InputRegisters input;
    std::vector<int> ownAddresses;
    bool tyvCodes;
    bool (*refreshWaits)(const Panel&);
    bool (*refreshed)(const Panel&);
    bool (*editsPending)(const Panel&);
    bool (*writePosted)(const Panel&);
    QTimer* (*retryTimer)(const Panel&);
    RoiWrites (*writes)(const Panel&);
};

template <class P>
constexpr Member Row(int type, const char* example, const char* name, const char* stem,
                     InputRegisters input, std::vector<int> own, bool tyvCodes) {
    return {type,
            example,
            name,
            stem,
            input,
            std::move(own),
            tyvCodes,
            [](const Panel& p) { return dynamic_cast<const P&>(p).RefreshWaitsForRead(); },
            [](const Panel& p) { return dynamic_cast<const P&>(p).RefreshedInConnection(); },
            [](const Panel& p) { return dynamic_cast<const P&>(p).EditsPending(); },
            [](const Panel& p) { return dynamic_cast<const P&>(p).BlockWritePosted(); },
            [](const Panel& p) { return dynamic_cast<const P&>(p).RetryTimer(); },
            [](const Panel& p) { return dynamic_cast<const P&>(p).State().Own().Writes(); }};
}

const std::vector<Member>& Members() {
    static const std::vector<Member> members = {
        Row<ZunPanel>(kModuleZun, "zun.json", "ZUN", "Zun", {43, 45, 46, 50, 51, 47}, {42, 43},
                      false),
        Row<TyvDpPanel>(kModuleTyvDp, "tyv_dp.json", "TYV-DP", "TyvDp", {58, 60, 61, 65, 66, 62},
                        {}, true),
        Row<TyvDviPanel>(kModuleTyvDvi, "tyv_dvi.json", "TYV-DVI", "TyvDvi",
                         {58, 60, 61, 65, 66, 62}, {}, true),
        Row<TyvHdmiPanel>(kModuleTyvHdmi, "tyv_hdmi.json", "TYV-HDMI", "TyvHdmi",
                          {58, 60, 61, 65, 66, 62}, {}, true),
        Row<TyvSdiPanel>(kModuleTyvSdi, "tyv_sdi.json", "TYV-SDI", "TyvSdi",
                         {47, 49, 50, 54, 55, 51}, {}, true),
    };
    return members;
}

// The bits of a block address that are the region: the input and output regions (3 to 14),
// the region control byte but the save-region flag (bit 5 of 15: Auto Bypass), the constraint
// and fit (24) and the stored input format (26 to 34, bits 2-0 of 35, 36 to 38).
quint8 RegionBits(int address) {
    if (address >= 3 && address <= 14)
        return 0xFF;
    if (address == 15)
        return 0xDF;
    if (address == 24)
        return 0xFF;
    if ((address >= 26 && address <= 34) || (address >= 36 && address <= 38))
        return 0xFF;
    if (address == 35)
        return 0x07;
    return 0;
}
// The bits the converter keeps of its own, whatever is written: the input's format match (bit 6
// of 20) and the apply bit the follow-up write sets in 23 (bit 4).
quint8 OwnBits(const Member& m, int address) {
    if (std::find(m.ownAddresses.begin(), m.ownAddresses.end(), address) != m.ownAddresses.end())
        return 0xFF;
    if (address == 20)
        return 0x40;
    if (address == 23)
        return 0x10;
    return 0;
}

// The TYV family's constraint codes and the selection menu's item each stands for (Auto,
// Variable, Fixed Aspect, Fixed Size, SDI Out), with the aspect or size item.
struct ConstraintItem {
    int menu;
    int sub;
};
ConstraintItem TyvConstraint(int code) {
    static const ConstraintItem items[16] = {
        {0, 0}, {1, 0}, {2, 2}, {4, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 1},
        {2, 3}, {4, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {0, 0},
    };
    return items[code & 15];
}

// The names of who made what a write carried, in the order of RoiEditStep.
const char* const kMakers[] = {"the user",        "the refresh",     "a constraint step",
                               "a fit step",      "an input change", "the block read again",
                               "a preset's block"};
static_assert(std::size(kMakers) == kRoiEditStepCount);

const char* const kFitCaptions[] = {"Auto Scale", "Scale Aspect", "Full Screen", "No Scale",
                                    "Variable"};

// What a sequence does, one step at a time.
enum class Act {
    AnotherConverter, // the other converter chosen in the selector
    Unplug,           // the connected converter unplugged, the status polls until it is lost
    PlugBack,         // an unplugged converter plugged in again
    F5,               // a search
    InputAppears,     // the connected converter's source plugged in, a status poll
    InputGoes,        // its source unplugged, a status poll
    EditIn,           // an input region spin box: a = X, Y, W, H; b = the step
    EditOut,          // an output region spin box
    Constraint,       // the selection menu: a = item, b = aspect or size item
    Fit,              // the fit menu: a = item
    FullScreen,
    Center,
    OutCenter,
    Flicker, // a setting outside the region: flicker filtering
    Revert,  // Revert to Factory Settings
    SavePreset,
    OpenPreset,
    Save,             // two seconds: the save after the edits
    Time,             // a seconds
    SlowReply,        // the converter slow to acknowledge its next block write
    RefusedReply,     // a = 0: its next block write refused; 1: its next status read refused
    EditDuringSearch, // a search (a = 0: F5; 1: the other converter chosen), an X edit made
                      // while it runs
    Close,            // the window closed and opened again
};

struct Step {
    Act act;
    int a = 0;
    int b = 0;
};

QString Describe(const Step& s) {
    static const char* const parts[] = {"X", "Y", "W", "H"};
    switch (s.act) {
    case Act::AnotherConverter:
        return "another converter in the selector";
    case Act::Unplug:
        return "unplug the converter";
    case Act::PlugBack:
        return "plug a converter back in";
    case Act::F5:
        return "F5";
    case Act::InputAppears:
        return "an input appears";
    case Act::InputGoes:
        return "the input goes";
    case Act::EditIn:
        return QString("input %1 %2%3").arg(parts[s.a & 3], s.b < 0 ? "" : "+").arg(s.b);
    case Act::EditOut:
        return QString("output %1 %2%3").arg(parts[s.a & 3], s.b < 0 ? "" : "+").arg(s.b);
    case Act::Constraint:
        return QString("constraint item %1 (sub-item %2)").arg(s.a).arg(s.b);
    case Act::Fit:
        return QString("fit item %1").arg(s.a);
    case Act::FullScreen:
        return "Full Screen";
    case Act::Center:
        return "Center";
    case Act::OutCenter:
        return "output Center";
    case Act::Flicker:
        return "flicker filtering clicked";
    case Act::Revert:
        return "Revert to Factory Settings";
    case Act::SavePreset:
        return "Save Preset";
    case Act::OpenPreset:
        return "Open Preset";
    case Act::Save:
        return "2 s: the save";
    case Act::Time:
        return QString("%1 s pass").arg(s.a);
    case Act::SlowReply:
        return "the next block write acknowledged slowly";
    case Act::RefusedReply:
        return s.a == 0 ? "the next block write refused" : "the next status read refused";
    case Act::EditDuringSearch:
        return QString("input X %1%2 during %3")
            .arg(s.b < 0 ? "" : "+")
            .arg(s.b)
            .arg(s.a == 0 ? "F5" : "a switch to the other converter");
    case Act::Close:
        return "close the window, open it again";
    }
    return "?";
}

// The converters' start and the steps of a seed.
struct Sequence {
    quint8 selection = 0x11; // the constraint and fit both converters hold
    bool inputA = true;
    bool inputB = true;
    int preferredFit = 1; // the fit the user chose last, in the preferences
    std::vector<Step> steps;
};

Sequence Generate(quint32 seed, int length) {
    QRandomGenerator random(seed);
    Sequence s;
    // Variable with each fit of the menu, fit codes outside the menu, Fixed Aspect, Auto.
    const quint8 selections[] = {0x11, 0x21, 0x31, 0x41, 0x51, 0x91, 0xF1, 0x14, 0x00};
    s.selection = selections[random.bounded(int(sizeof selections))];
    s.inputA = random.bounded(10) < 7;
    s.inputB = random.bounded(10) < 7;
    s.preferredFit = 1 + random.bounded(2);
    // Weights of the acts, in the order of Act.
    const std::pair<Act, int> weights[] = {
        {Act::AnotherConverter, 4},
        {Act::Unplug, 2},
        {Act::PlugBack, 4},
        {Act::F5, 4},
        {Act::InputAppears, 4},
        {Act::InputGoes, 3},
        {Act::EditIn, 12},
        {Act::EditOut, 3},
        {Act::Constraint, 5},
        {Act::Fit, 5},
        {Act::FullScreen, 4},
        {Act::Center, 3},
        {Act::OutCenter, 1},
        {Act::Flicker, 2},
        {Act::Revert, 2},
        {Act::SavePreset, 2},
        {Act::OpenPreset, 3},
        {Act::Save, 10},
        {Act::Time, 4},
        {Act::SlowReply, 2},
        {Act::RefusedReply, 2},
        {Act::EditDuringSearch, 2},
        {Act::Close, 1},
    };
    int total = 0;
    for (const auto& w : weights)
        total += w.second;
    for (int i = 0; i < length; ++i) {
        int pick = random.bounded(total);
        Act act = Act::Save;
        for (const auto& w : weights) {
            if (pick < w.second) {
                act = w.first;
                break;
            }
            pick -= w.second;
        }
        Step step{act};
        switch (act) {
        case Act::EditIn:
        case Act::EditOut:
            step.a = random.bounded(4);
            step.b = (random.bounded(2) ? 1 : -1) * (4 + 4 * random.bounded(16));
            break;
        case Act::Constraint:
            step.a = random.bounded(5);
            step.b = random.bounded(5);
            break;
        case Act::Fit:
            step.a = random.bounded(5);
            break;
        case Act::Time:
            step.a = 1 + random.bounded(12);
            break;
        case Act::RefusedReply:
            step.a = random.bounded(2);
            break;
        case Act::EditDuringSearch:
            step.a = random.bounded(2);
            step.b = (random.bounded(2) ? 1 : -1) * (4 + 4 * random.bounded(8));
            break;
        default:
            break;
        }
        s.steps.push_back(step);
    }
    return s;
}

// The window's timers, held to the test's clock: their ticks from the event loop are swallowed,
// and Advance fires each as its time comes on the test's clock, earliest first. Held are the
// timers of the window (the panels' timers and saves), of the status poll and of the connection
// (the quiet searches, the slow-boot re-read); the region throttles (25 ms) run as they are.
class TestClock : public QObject {
public:
    explicit TestClock(const std::unique_ptr<MainWindow>& window)
        : mWindow(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~TestClock() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override {
        return event->type() == QEvent::Timer && Held(object);
    }
    qint64 Now() const { return mNow; }
    // Notes the timers started since it last looked, as started now.
    void Note() {
        std::map<QTimer*, Started> seen;
        for (QTimer* timer : Timers()) {
            if (!timer->isActive())
                continue;
            const auto known = mStarted.find(timer);
            if (known != mStarted.end() && known->second.id == timer->timerId())
                seen[timer] = known->second;
            else
                seen[timer] = {timer->timerId(), mNow};
        }
        mStarted = std::move(seen);
    }
    // The clock moves on by ms; settle runs after each timer fired.
    void Advance(qint64 ms, const std::function<void()>& settle) {
        const qint64 end = mNow + ms;
        for (int fired = 0; fired < 500; ++fired) {
            Note();
            QTimer* next = nullptr;
            qint64 due = 0;
            for (const auto& [timer, started] : mStarted) {
                const qint64 at = started.at + std::max(timer->interval(), 1);
                if (at <= end && (next == nullptr || at < due)) {
                    next = timer;
                    due = at;
                }
            }
            if (next == nullptr)
                break;
            mNow = std::max(mNow, due);
            if (next->isSingleShot()) {
                FirePanelTimer(next);
            } else {
                mStarted[next].at = mNow;
                QMetaObject::invokeMethod(next, "timeout", Qt::DirectConnection);
            }
            settle();
        }
        mNow = end;
        Note();
    }

private:
    struct Started {
        int id;
        qint64 at;
    };
    bool Held(QObject* object) const {
        auto* timer = qobject_cast<QTimer*>(object);
        if (timer == nullptr || mWindow == nullptr)
            return false;
        const QObject* parent = timer->parent();
        return parent == mWindow.get() || parent == &mWindow->Status() ||
               parent == &mWindow->Connection();
    }
    std::vector<QTimer*> Timers() const {
        std::vector<QTimer*> timers;
        if (mWindow == nullptr)
            return timers;
        for (QObject* owner :
             {static_cast<QObject*>(mWindow.get()), static_cast<QObject*>(&mWindow->Status()),
              static_cast<QObject*>(&mWindow->Connection())})
            for (QTimer* timer :
                 owner->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
                timers.push_back(timer);
        return timers;
    }

    const std::unique_ptr<MainWindow>& mWindow;
    qint64 mNow = 0;
    std::map<QTimer*, Started> mStarted;
};

// A promise broken: which, at which step, what was seen.
constexpr int kConnect = -2;
constexpr int kEpilogue = -1;
struct Finding {
    char promise = 0;
    int step = kEpilogue; // an index into the sequence's steps, or the connection, the epilogue
    QString text;
};

// A user's change not on its converter yet: the value the registers took.
struct Unsaved {
    quint8 value;
    quint8 bits; // the bits the user's change set (a byte may hold two settings)
    bool told;
    int step;
};

// One run of a sequence's steps against two converters of the member, each step checked.
class SequenceRun {
public:
    // promises: the letters of those checked.
    SequenceRun(const Member& member, const Sequence& sequence, const QString& presetPath,
                const QString& promises)
        : mMember(member)
        , mSequence(sequence)
        , mPresetPath(presetPath)
        , mPromises(promises)
        , mClock(mWindow) {}
    ~SequenceRun() {
        mWindow.reset();
        for (auto& sim : mSims)
            if (sim)
                sim->stop();
        qunsetenv("DALVOR_EXTRA_PORTS");
    }

    // Runs the steps given (indices into the sequence's), then closes the window; the first
    // finding, if any. Steps that cannot be taken (a control disabled, no converter unplugged)
    // do nothing; done lists those that did something.
    std::optional<Finding> Run(const std::vector<int>& chosen, std::vector<int>* done = nullptr) {
        ClearUserSettings();
        QFile::remove(mPresetPath);
        QSettings(QSettings::UserScope, "QYR", "QYR Dalvor")
            .setValue(QString(mMember.stem) + "SelectRoiFitIndex", mSequence.preferredFit);
        if (!MakeConverters())
            return Finding{'!', -1, "the simulated converters did not start"};
        Begin();
        if (!Open())
            return Finding{'!', -1, "the window did not connect"};
        if (auto found = Check(kConnect, Step{Act::F5}))
            return found;
        for (int index : chosen) {
            const Step& step = mSequence.steps[std::size_t(index)];
            Begin();
            const bool acted = Take(step);
            if (qEnvironmentVariableIsSet("DALVOR_ROI_TRACE"))
                qInfo().noquote() << QString("step %1 %2: %3, connected to %4, inputs %5 %6")
                                         .arg(index)
                                         .arg(Describe(step))
                                         .arg(acted ? "taken" : "not possible")
                                         .arg(Connected())
                                         .arg(mInput[0])
                                         .arg(mInput[1])
                                  << mStatusSeen
                                  << (mWindow ? DialogsOf(*mWindow).Texts() : QStringList());
            if (acted && done != nullptr)
                done->push_back(index);
            if (auto found = Check(index, step))
                return found;
        }
        // The epilogue: the window closes, writing what waits; then every change the user
        // made is on its converter, or was told.
        Begin();
        mClosingForGood = true;
        Take(Step{Act::Close});
        if (auto found = Check(-1, Step{Act::Close}))
            return found;
        for (int i = 0; i < 2; ++i)
            for (const auto& [address, change] : mUnsaved[i])
                if (!change.told && mPromises.contains('d'))
                    return Finding{'d', -1,
                                   QString("the change the user made at step %1 (address %2 = "
                                           "%3 on %4) never reached that converter, and nobody "
                                           "said so")
                                       .arg(change.step)
                                       .arg(address)
                                       .arg(Hex(QByteArray(1, char(change.value))))
                                       .arg(Serial(i))};
        return std::nullopt;
    }

private:
    // --- The converters ---
    bool MakeConverters() {
        for (int i = 0; i < 2; ++i) {
            SimSettings s;
            if (!ReadExample(mMember.example, s))
                return false;
            s.identity.serial = i == 0 ? "SN000005" : "SN000099";
            s.identity.name = i == 0 ? "Left" : "Right";
            QByteArray& block = s.configBlocks[{0, 0}];
            const auto set = [&](int address, quint8 value) {
                block[address - kFirstAddress] = char(value);
                s.registers[{kInterfaceSPIControl, 0, quint32(address)}] = value;
            };
            set(24, mSequence.selection);
            quint8 control = quint8(block[15 - kFirstAddress]);
            set(15, (mSequence.selection & 0x0F) == 0 ? control & ~0x03 : control | 0x03);
            // The second converter's input region lies elsewhere: nothing of the first's may
            // go to it.
            if (i == 1)
                set(6, 0x20);
            // The converter's own status bytes inside its block keep what it measures, whatever
            // a direct write of the block carries.
            for (int address : mMember.ownAddresses) {
                SimWriteReaction keep;
                keep.iface = kInterfaceSPIControl;
                keep.address = quint32(address);
                keep.anyValue = true;
                keep.store = false;
                s.writeReactions.push_back(keep);
            }
            mSims[i] = std::make_unique<SimConverter>(s);
            mPresentInput[i] = InputBytes(*mSims[i]);
            SetInput(i, i == 0 ? mSequence.inputA : mSequence.inputB);
            mPlugged[i] = true;
        }
        return StartSimulators({mSims[0].get(), mSims[1].get()});
    }
    // The input registers as the example holds them: a source connected and measured.
    std::vector<std::pair<int, quint8>> InputBytes(const SimConverter& sim) const {
        const InputRegisters& r = mMember.input;
        std::vector<std::pair<int, quint8>> bytes;
        for (int address : {r.connected, r.widthHigh, r.widthLow, r.heightLow, r.heightHigh,
                            r.timing, r.timing + 1})
            bytes.push_back(
                {address, quint8(sim.registers(kInterfaceSPIControl, 0, quint32(address), 1)[0])});
        return bytes;
    }
    // A converter's source plugged in (its example's) or out: no connection, size or timing.
    void SetInput(int i, bool present) {
        mInput[i] = present;
        for (const auto& [address, value] : mPresentInput[i]) {
            quint8 byte = value;
            if (!present)
                byte = address == mMember.input.connected ? value & 0x7F : 0;
            mSims[i]->setRegisters(kInterfaceSPIControl, 0, quint32(address),
                                   QByteArray(1, char(byte)));
        }
    }
    QString Serial(int i) const {
        return QString::fromLatin1(mSims[i]->settings().identity.serial);
    }
    // The converter the window is connected to; -1 for none.
    int Connected() const {
        if (mWindow == nullptr || !LinkOf(*mWindow).IsConnected())
            return -1;
        const QString serial = mWindow->Connection().LastConnectedSerialNumber();
        for (int i = 0; i < 2; ++i)
            if (mPlugged[i] && serial == Serial(i))
                return i;
        return -1;
    }
    void Replug() {
        std::vector<SimConverter*> plugged;
        for (int i = 0; i < 2; ++i)
            if (mPlugged[i])
                plugged.push_back(mSims[i].get());
        StartSimulators(plugged);
    }

    // --- The window ---
    Panel& ThePanel() const { return mWindow->Panels().PanelFor(mMember.type); }
    QWidget& Page() const { return *(mWindow->MainUi().*(PanelRegistry::Row(mMember.type).page)); }
    template <class T>
    T* Find(const char* name) const {
        return Page().findChild<T*>(name);
    }
    // A control the user can reach: shown on its page and enabled.
    static bool Reachable(const QWidget* w) {
        return w != nullptr && w->isEnabled() && !w->isHidden();
    }

    // Chooses the nth of the items a user can choose (a separator is none), counted round.
    static void ChooseItem(QComboBox* menu, int n) {
        QVector<int> items;
        for (int item = 0; item < menu->count(); ++item) {
            const QModelIndex at = menu->model()->index(item, menu->modelColumn());
            if (!menu->itemText(item).isEmpty() && (menu->model()->flags(at) & Qt::ItemIsEnabled))
                items << item;
        }
        if (!items.isEmpty())
            Choose(menu, items[n % items.size()]);
    }
    // The window's work done: searches over, the link idle, the region throttles open again.
    void Quiet() {
        if (mWindow == nullptr)
            return;
        NoteStatus();
        WaitForSearch(*mWindow);
        SettleNoting();
        RoiShared& roi = RoiShared::Of(mWindow.get());
        (void)QTest::qWaitFor(
            [&roi] {
                return roi.mCalcAllowed && roi.mCalcOutAllowed && roi.mResizeAllowed &&
                       !roi.FitPending();
            },
            5000);
        SettleNoting();
    }
    // Settle, the status line looked at after each round of the window's events.
    void SettleNoting() {
        CEngineLink& link = LinkOf(*mWindow);
        int quiet = 0;
        for (int round = 0; round < 20 && quiet < 2; ++round) {
            link.WaitLinkIdle(10000);
            QCoreApplication::sendPostedEvents();
            NoteStatus();
            QCoreApplication::processEvents();
            NoteStatus();
            quiet = link.LinkPending() == 0 ? quiet + 1 : 0;
        }
    }
    // The status line's texts of the step, as it shows them.
    void NoteStatus() {
        const QString text = mWindow->MainUi().mGlobalStatusLabel->text();
        if (!text.isEmpty() && !mStatusSeen.contains(text))
            mStatusSeen << text;
    }
    void Advance(qint64 ms) {
        mClock.Advance(ms, [this] { Quiet(); });
        Quiet();
    }
    bool Open() {
        mWindow = NewWindow(0);
        Quiet();
        mClock.Note();
        // The first status poll of the connection, a second on.
        Advance(1000);
        return Connected() >= 0;
    }
    void WaitConnected(int i) {
        // A switch that did not connect shows in the checks that follow.
        (void)QTest::qWaitFor([&] { return Connected() == i && mWindow->ConfigValid(); }, 15000);
        Quiet();
    }

    // --- The steps ---
    bool Take(const Step& step) {
        const int at = Connected();
        mUserSim = -1;
        mUserKind = UserKind::None;
        auto* selector = mWindow != nullptr ? mWindow->MainUi().mGlobalDeviceComboBox : nullptr;
        const auto otherIndex = [&](int i) {
            for (int item = 0; selector != nullptr && item < selector->count(); ++item)
                if (selector->itemText(item).contains(i == 0 ? "Right" : "Left"))
                    return item;
            return -1;
        };
        static const char* const inSpins[] = {"mInXOffsetSpinner", "mInYOffsetSpinner",
                                              "mInWidthSpinner", "mInHeightSpinner"};
        static const char* const outSpins[] = {"mOutXOffsetSpinner", "mOutYOffsetSpinner",
                                               "mOutWidthSpinner", "mOutHeightSpinner"};
        const auto spin = [&](const char* name, int delta) {
            auto* box = Find<QSpinBox>(name);
            if (!Reachable(box))
                return false;
            box->setValue(box->value() + delta);
            return true;
        };
        const auto click = [&](const char* name) {
            auto* button = Find<QAbstractButton>(name);
            if (!Reachable(button))
                return false;
            button->click();
            return true;
        };
        bool acted = false;
        switch (step.act) {
        case Act::AnotherConverter: {
            // Connected: the other one; else the first the selector lists.
            const int next = at >= 0 ? 1 - at : mPlugged[0] ? 0 : 1;
            if (!mPlugged[next] || otherIndex(1 - next) < 0)
                return false;
            ChooseNow(selector, otherIndex(1 - next));
            WaitConnected(next);
            Advance(1000);
            return true;
        }
        case Act::Unplug:
            if (at < 0)
                return false;
            mPlugged[at] = false;
            UnplugSimulator(*mSims[at]);
            for (int s = 0; s < 5 && !mWindow->Connection().ConnectionIsLost(); ++s)
                Advance(1000);
            return true;
        case Act::PlugBack: {
            const int i = !mPlugged[0] ? 0 : !mPlugged[1] ? 1 : -1;
            if (i < 0)
                return false;
            mPlugged[i] = true;
            Replug();
            Quiet();
            return true;
        }
        case Act::F5:
            mWindow->Refresh();
            Quiet();
            Advance(1000);
            return true;
        case Act::InputAppears:
        case Act::InputGoes: {
            const bool present = step.act == Act::InputAppears;
            if (at < 0 || mInput[at] == present)
                return false;
            SetInput(at, present);
            Begin(); // the converter's own change is not the program's write
            Advance(1000);
            return true;
        }
        case Act::EditIn:
            mUserSim = at;
            mUserKind = UserKind::Size;
            acted = at >= 0 && spin(inSpins[step.a & 3], step.b);
            break;
        case Act::EditOut:
            mUserSim = at;
            mUserKind = UserKind::Size;
            acted = at >= 0 && spin(outSpins[step.a & 3], step.b);
            break;
        case Act::Constraint: {
            auto* menu = Find<QComboBox>("mInConstraintsComboBox");
            if (at < 0 || !Reachable(menu))
                return false;
            mUserSim = at;
            mUserKind = UserKind::Choice;
            ChooseItem(menu, step.a);
            for (const char* sub : {"mInFixedAspectsComboBox", "mInFixedSizesComboBox"}) {
                auto* items = Find<QComboBox>(sub);
                if (Reachable(items))
                    ChooseItem(items, step.b);
            }
            acted = true;
            break;
        }
        case Act::Fit: {
            auto* menu = Find<QComboBox>("mOutFitComboBox");
            if (at < 0 || !Reachable(menu))
                return false;
            mUserSim = at;
            mUserKind = UserKind::Choice;
            ChooseItem(menu, step.a);
            acted = true;
            break;
        }
        case Act::FullScreen:
            mUserSim = at;
            mUserKind = UserKind::Size;
            acted = at >= 0 && click("mInAllButton");
            break;
        case Act::Center:
            mUserSim = at;
            mUserKind = UserKind::Size;
            acted = at >= 0 && click("mInCenterButton");
            break;
        case Act::OutCenter:
            mUserSim = at;
            mUserKind = UserKind::Size;
            acted = at >= 0 && click("mOutCenterButton");
            break;
        case Act::Flicker:
            mUserSim = at;
            mUserKind = UserKind::Flicker;
            acted = at >= 0 && click("mFlickerFilteringCheckBox");
            break;
        case Act::Revert:
            if (at < 0 || !mWindow->Presets().PresetsAvailable())
                return false;
            mUserSim = at;
            mUserKind = UserKind::Block;
            mWindow->Presets().Revert();
            // The factory block replaces the user's changes not saved yet on this converter.
            mUnsaved[at].clear();
            acted = true;
            break;
        case Act::SavePreset:
            if (at < 0 || !mWindow->Presets().PresetsAvailable())
                return false;
            mPresetSaved = mWindow->Presets().SavePreset(mPresetPath) || mPresetSaved;
            acted = true;
            break;
        case Act::OpenPreset:
            if (at < 0 || !mPresetSaved || !mWindow->Presets().PresetsAvailable())
                return false;
            mUserSim = at;
            mUserKind = UserKind::Block;
            // The preset opened replaces the user's changes not saved yet on this converter.
            if (mWindow->Presets().OpenPreset(mPresetPath))
                mUnsaved[at].clear();
            acted = true;
            break;
        case Act::Save:
            Advance(2000);
            return true;
        case Act::Time:
            Advance(1000 * step.a);
            return true;
        case Act::SlowReply: {
            if (at < 0)
                return false;
            SimFault slow = Fault(SimFaultKind::NotDoneYet, kWriteBlock, 4, 1);
            slow.intervalMs = 100;
            mSims[at]->addFault(slow);
            return true;
        }
        case Act::RefusedReply:
            if (at < 0)
                return false;
            mSims[at]->addFault(
                Fault(SimFaultKind::Status, step.a == 0 ? kWriteBlock : kPeek, 0x05));
            return true;
        case Act::EditDuringSearch: {
            auto* box = Find<QSpinBox>("mInXOffsetSpinner");
            if (at < 0 || !Reachable(box))
                return false;
            const bool other = step.a == 1 && mPlugged[1 - at] && otherIndex(at) >= 0;
            if (other)
                ChooseNow(selector, otherIndex(at));
            else
                mWindow->Refresh();
            mUserSim = at;
            mUserKind = UserKind::Size;
            box->setValue(box->value() + step.b);
            Quiet();
            if (other)
                WaitConnected(1 - at);
            Advance(1000);
            return true;
        }
        case Act::Close: {
            if (mWindow == nullptr)
                return false;
            mWindow->close();
            Settle(mWindow.get());
            QCoreApplication::processEvents();
            mClosedDialogs = DialogsOf(*mWindow).requests.size() - mDialogsBefore;
            NoteStatus();
            mWindow.reset();
            if (mClosingForGood)
                return true;
            mClosing = true;
            return true;
        }
        }
        Quiet();
        return acted;
    }

    // --- The checks ---
    enum class UserKind {
        None,
        Size,    // a region size or position: the regions, not the enables, constraint or fit
        Choice,  // a constraint or fit: anything of the region
        Flicker, // flicker filtering: bit 5 of 23
        Block,   // Revert or a preset: the block the step writes first
    };

    // The state the step's writes are measured against, taken before it acts.
    void Begin() {
        for (int i = 0; i < 2; ++i) {
            mSims[i]->clearRecord();
            mRegs[i] = mSims[i]->registers(kInterfaceSPIControl, 0, 0, kRegisterCount);
            mBlock[i] = mSims[i]->configBlock(0, 0);
            mUserBlock[i].clear();
        }
        mDialogsBefore = mWindow != nullptr ? DialogsOf(*mWindow).requests.size() : 0;
        mClosedDialogs = 0;
        mStatusSeen.clear();
        mWritesOf = mWindow != nullptr ? &ThePanel() : nullptr;
        if (mWritesOf != nullptr)
            mWritesBefore = mMember.writes(*mWritesOf);
    }
    // Who made what the panel's writes of the step carried, as the panel counts them; unknown
    // where the window closed meanwhile.
    void NoteCarried() {
        mCarried.reset();
        if (mWindow == nullptr || mWritesOf != &ThePanel())
            return;
        const RoiWrites now = mMember.writes(*mWritesOf);
        QStringList makers;
        for (std::size_t k = 0; k < kRoiEditStepCount; ++k)
            if (now.carried[k] > mWritesBefore.carried[k])
                makers << kMakers[k];
        if (now.none > mWritesBefore.none)
            makers << "nothing";
        mCarried = makers;
    }
    // Whether the panel's writes of the step carried a user's change or a step it names.
    bool CarriedSomething() const {
        return !mCarried || mCarried->size() > int(mCarried->contains("nothing"));
    }
    QString Carried() const {
        return !mCarried             ? QString("the panel's writes unknown")
               : mCarried->isEmpty() ? QString("the panel made no write")
                                     : "the panel's writes carried " + mCarried->join(", ");
    }

    std::optional<Finding> Check(int index, const Step& step) {
        mStepIndex = index;
        std::optional<Finding> found;
        const auto fail = [&](char promise, const QString& text) {
            if (!found && (promise == '!' || mPromises.contains(QChar(promise))))
                found = Finding{promise, index, text};
        };
        // The user told this step: a box, or the status line saying what was not done.
        int dialogs = mClosedDialogs;
        if (mWindow != nullptr) {
            dialogs = DialogsOf(*mWindow).requests.size() - mDialogsBefore;
            NoteStatus();
        }
        bool told = dialogs > 0;
        for (const QString& status : mStatusSeen)
            for (const char* says :
                 {"could not", "not saved", "was not", "were not", "not changed", "not written"})
                told = told || status.contains(says);
        if (told)
            for (auto& unsaved : mUnsaved)
                for (auto& entry : unsaved)
                    entry.second.told = true;

        // (a), (b), (d): each write on the wire, in order.
        NoteCarried();
        for (int i = 0; i < 2; ++i) {
            // The block of a Revert or a preset is the first the step stores in the converter's
            // configuration; a preset goes into the registers before that (the panel writes it
            // there first), and is the user's there too.
            if (mUserKind == UserKind::Block && mUserSim == i && mUserBlock[i].isEmpty())
                for (const QByteArray& r : mSims[i]->requests())
                    if (r.size() > 5 && quint8(r[0]) == kDataPacket) {
                        mUserBlock[i] = r.mid(5);
                        break;
                    }
            for (const QByteArray& r : mSims[i]->requests()) {
                if (r.isEmpty())
                    continue;
                const quint8 code = quint8(r[0]);
                if (code == kPoke && r.size() >= 10) {
                    const int from = (quint8(r[5]) << 24) | (quint8(r[6]) << 16) |
                                     (quint8(r[7]) << 8) | quint8(r[8]);
                    const QByteArray data = r.mid(10, quint8(r[9]));
                    JudgeWrite(i, step, from, data, mRegs[i], 0, false, fail);
                } else if (code == kDataPacket && r.size() > 5) {
                    const QByteArray data = r.mid(5);
                    JudgeWrite(i, step, kFirstAddress, data, mBlock[i], kFirstAddress, true, fail);
                }
            }
            // A change the converter's stored block holds now is saved.
            const QByteArray held = mSims[i]->configBlock(0, 0);
            for (auto it = mUnsaved[i].begin(); it != mUnsaved[i].end();) {
                const int at = it->first - kFirstAddress;
                if (at < held.size() && quint8(held[at]) == it->second.value)
                    it = mUnsaved[i].erase(it);
                else
                    ++it;
            }
            // The block of a Revert or a preset, stored in the converter's configuration, is
            // the user's until its registers hold it too, or a later write stored over it.
            if (mUserKind == UserKind::Block && mUserSim == i && !mUserBlock[i].isEmpty()) {
                mChosenBlock[i].clear();
                for (int k = 0; k < mUserBlock[i].size(); ++k)
                    mChosenBlock[i][kFirstAddress + k] = quint8(mUserBlock[i][k]);
            }
            const QByteArray live = mSims[i]->registers(kInterfaceSPIControl, 0, 0, kRegisterCount);
            for (auto it = mChosenBlock[i].begin(); it != mChosenBlock[i].end();) {
                const int at = it->first - kFirstAddress;
                const bool stored = at < held.size() && quint8(held[at]) == it->second;
                const bool reached =
                    it->first < live.size() &&
                    ((quint8(live[it->first]) ^ it->second) & ~OwnBits(mMember, it->first)) == 0;
                if (!stored || reached)
                    it = mChosenBlock[i].erase(it);
                else
                    ++it;
            }
        }
        if (mClosing) {
            // The window opens again, connecting to the converter it chooses.
            mClosing = false;
            Begin();
            // With both converters unplugged there is nothing to connect to.
            if (!Open() && (mPlugged[0] || mPlugged[1]))
                fail('!', "the window did not connect again after the close");
            if (auto again = Check(index, Step{Act::F5}))
                fail(again->promise, again->text);
            return found;
        }
        if (mWindow == nullptr || found)
            return found;
        CheckPage(fail);
        return found;
    }

    // The bits of an address a user's step of its kind (a size edit, a menu choice, flicker
    // filtering) may change; a Revert's or a preset's block is judged by its bytes.
    bool UsersKindOf(int address, quint8 changed) const {
        switch (mUserKind) {
        case UserKind::Size:
            return address >= 3 && address <= 14;
        case UserKind::Choice:
            return (changed & ~RegionBits(address)) == 0;
        case UserKind::Flicker:
            return address == 23 && (changed & ~0x20) == 0;
        case UserKind::Block:
        case UserKind::None:
            break;
        }
        return false;
    }

    template <class Fail>
    void JudgeWrite(int i, const Step& step, int from, const QByteArray& data, QByteArray& shadow,
                    int shadowFirst, bool block, const Fail& fail) {
        const bool sizeStep = mUserKind == UserKind::Size && mUserSim == i;
        const bool userStep = mUserKind != UserKind::None && mUserSim == i;
        const bool resetsRegion =
            userStep || step.act == Act::InputAppears || step.act == Act::InputGoes;
        for (int k = 0; k < data.size(); ++k) {
            const int address = from + k;
            const int at = address - shadowFirst;
            if (at < 0 || at >= shadow.size())
                continue;
            const quint8 before = quint8(shadow[at]);
            const quint8 after = quint8(data[k]);
            shadow[at] = char(after);
            const quint8 changed = quint8((before ^ after) & ~OwnBits(mMember, address));
            if (changed == 0) {
                // The user's choice sends switches, a constraint or a fit the registers already
                // run and the converter's stored block does not hold (a fit chosen that switches
                // the regions on, where the registers kept them on): the user's change, which
                // the save stores.
                const int stored = address - kFirstAddress;
                const quint8 unstored =
                    !block && userStep && mUserKind == UserKind::Choice &&
                            (address == 15 || address == 24) && stored >= 0 &&
                            stored < mBlock[i].size()
                        ? quint8((quint8(mBlock[i][stored]) ^ after) & ~OwnBits(mMember, address))
                        : quint8(0);
                if (unstored != 0 && UsersKindOf(address, unstored) &&
                    mUnsaved[i].find(address) == mUnsaved[i].end())
                    mUnsaved[i][address] = Unsaved{after, unstored, false, mStepIndex};
                continue;
            }
            if (qEnvironmentVariableIsSet("DALVOR_ROI_TRACE"))
                qInfo().noquote() << QString("  wire %1 of %2: address %3 %4 -> %5 (%6)")
                                         .arg(block ? "block" : "register")
                                         .arg(Serial(i))
                                         .arg(address)
                                         .arg(before, 2, 16, QChar('0'))
                                         .arg(after, 2, 16, QChar('0'))
                                         .arg(Carried());
            // A byte as a block holds it: the converter's own bits (the apply bit the write of
            // address 23 after each block sets) left out.
            const auto holds = [&](quint8 value) {
                return ((value ^ after) & ~OwnBits(mMember, address)) == 0;
            };
            const QString where = QString("%1 of %2: address %3 %4 -> %5")
                                      .arg(block ? "the configuration block" : "a register write")
                                      .arg(Serial(i))
                                      .arg(address)
                                      .arg(Hex(QByteArray(1, char(before))))
                                      .arg(Hex(QByteArray(1, char(after))));
            // The user's change on this converter, made now or earlier and not saved yet.
            auto unsaved = mUnsaved[i].find(address);
            // Or the block a Revert or a preset stored, reaching the registers after the step
            // that chose it (the TYV-DVI's refresh writes the block it read straight into the
            // registers, a refresh that waits while no input is measured).
            const auto chosen = mChosenBlock[i].find(address);
            // Or the registers put back to the block the converter stores, over a change of the
            // user's that was told not saved there (that refresh's block write once more).
            const int stored = address - kFirstAddress;
            const bool restored = !block && unsaved != mUnsaved[i].end() && unsaved->second.told &&
                                  stored >= 0 && stored < mBlock[i].size() &&
                                  holds(quint8(mBlock[i][stored]));
            const bool usersEarlier =
                (unsaved != mUnsaved[i].end() && unsaved->second.value == after) ||
                (!block && chosen != mChosenBlock[i].end() && holds(chosen->second)) || restored;
            bool users = usersEarlier;
            if (userStep) {
                if (mUserKind == UserKind::Block) {
                    const int u = address - kFirstAddress;
                    users = users ||
                            (u >= 0 && u < mUserBlock[i].size() && holds(quint8(mUserBlock[i][u])));
                } else {
                    users = users || UsersKindOf(address, changed);
                }
            }
            const quint8 region = changed & RegionBits(address);
            const quint8 other = changed & ~RegionBits(address);
            // The configuration stores what the registers already run: a region taken while the
            // input was there (a step of the panel's, or the user's), saved after it went,
            // decides nothing without it.
            const bool running =
                block && address < mRegs[i].size() && holds(quint8(mRegs[i][address]));
            // Likewise the registers take what the configuration stores (every write of it was
            // judged as it went): the whole block a setting's write sends carries the region the
            // model read back, which a save stored while the input was there.
            const bool storedAlready = !block && stored >= 0 && stored < mBlock[i].size() &&
                                       holds(quint8(mBlock[i][stored]));
            // A size edit re-fits the output with the fit the page shows, and the fit switches
            // both regions on exactly when it is not Auto: where the converter held them
            // otherwise (a factory block's regions on under Auto), that fit step, with the
            // input present, writes them.
            const auto fitsTheSwitches = [&] {
                auto* fit = mWindow != nullptr ? Find<QComboBox>("mOutFitComboBox") : nullptr;
                const quint8 on = fit != nullptr && fit->currentIndex() != 0 ? 0x03 : 0x00;
                return address == 15 && (changed & ~0x03) == 0 && (after & 0x03) == on &&
                       mCarried && mCarried->contains(kMakers[int(RoiEditStep::kFit)]);
            };
            if (region != 0 && !mInput[i] && !(users && mUserKind == UserKind::Block && userStep) &&
                !usersEarlier && !running && !storedAlready) {
                fail('b', "a region write without an input: " + where);
            } else if (!users) {
                if (other != 0)
                    fail('a', "a write nobody chose: " + where + " (" + Carried() + ")");
                else if (sizeStep && (address == 15 || address == 24) && !fitsTheSwitches())
                    fail('a', "a region edit wrote the enables, constraint or fit: " + where +
                                  " (" + Carried() + ")");
                else if (!CarriedSomething())
                    fail('a', "a write carrying neither a user's change nor a step the panel "
                              "names: " +
                                  where + " (" + Carried() + ")");
            }
            // (d): the user's change kept until saved; one overwritten by the program's own
            // step, unsaved and untold, is lost.
            if (userStep && users && !block && mUserKind != UserKind::Block) {
                mUnsaved[i][address] = Unsaved{after, changed, false, mStepIndex};
            } else if (unsaved != mUnsaved[i].end() && unsaved->second.value != after) {
                // Another setting of the same byte (the constraint beside the fit) is no loss.
                if (((unsaved->second.value ^ after) & unsaved->second.bits) == 0) {
                    unsaved->second.value = after;
                } else {
                    if (!resetsRegion && !unsaved->second.told)
                        fail('d', QString("the user's unsaved change of step %1 was overwritten: ")
                                          .arg(unsaved->second.step) +
                                      where);
                    mUnsaved[i].erase(unsaved);
                }
            }
        }
    }

    template <class Fail>
    void CheckPage(const Fail& fail) {
        const int i = Connected();
        MainWindow& w = *mWindow;
        if (i < 0 || !w.ConfigValid() || w.CurrentDeviceUi() != mMember.type)
            return;
        const Panel& panel = ThePanel();
        auto* fit = Find<QComboBox>("mOutFitComboBox");
        // (e): the picture's captions are the program's, not the form's samples.
        auto* fitCaption = Find<QLabel>("mImageSdiOutFitLabel");
        if (fitCaption != nullptr && fitCaption->isVisibleTo(&Page())) {
            const int shown = fit->currentIndex();
            const QString expected = shown >= 0 && shown < 5 ? kFitCaptions[shown] : "-";
            if (fitCaption->text() != expected)
                fail('e', QString("the picture's fit caption reads \"%1\" beside the fit menu's "
                                  "\"%2\"")
                              .arg(fitCaption->text(), fit->currentText()));
        }
        const QByteArray held = mSims[i]->configBlock(0, 0);
        const auto byte = [&held](int address) { return quint8(held[address - kFirstAddress]); };
        auto* formatCaption = Find<QLabel>("mImageSdiOutFormat");
        auto* formats = Find<QComboBox>("mOutVideoFormatComboBox");
        if (formatCaption != nullptr && formats != nullptr && formatCaption->isVisibleTo(&Page())) {
            const int standard = (byte(16) >> 4) & 7;
            const int rate = byte(16) & 15;
            for (int item = 0; item < formats->count(); ++item) {
                const QRect r = formats->itemData(item).toRect();
                if (r.left() == standard && r.top() == rate &&
                    formatCaption->text() != formats->itemText(item) &&
                    formatCaption->text() != "Disabled")
                    fail('e', QString("the picture's output format reads \"%1\"; the converter "
                                      "outputs %2")
                                  .arg(formatCaption->text(), formats->itemText(item)));
            }
        }
        // (c): with the save and its read-back done, the page shows what the converter holds.
        bool savesWait = false;
        for (QTimer* timer : w.Panels().SaveTimers())
            savesWait = savesWait || timer->isActive();
        QTimer* retry = mMember.retryTimer(panel);
        if (savesWait || w.Panels().HeldSaves() > 0 || w.Panels().ConverterAway() ||
            mMember.editsPending(panel) || mMember.writePosted(panel) ||
            mMember.refreshWaits(panel) || !mMember.refreshed(panel) ||
            (retry != nullptr && retry->isActive()))
            return;
        const bool on = (byte(15) & 0x03) != 0;
        const int code = byte(24) & 15;
        const int fitCode = byte(24) >> 4;
        auto* selection = Find<QComboBox>("mInConstraintsComboBox");
        const int expectedSelection = !on                         ? 0
                                      : mMember.tyvCodes          ? TyvConstraint(code).menu
                                      : code < selection->count() ? code
                                                                  : 0;
        const int expectedFit = !on ? 0 : fitCode < fit->count() ? fitCode : 0;
        if (selection->currentIndex() != expectedSelection || fit->currentIndex() != expectedFit)
            fail('c', QString("the page shows \"%1\" and \"%2\"; the converter holds %3 (the "
                              "regions %4)")
                          .arg(selection->currentText(), fit->currentText(),
                               Hex(QByteArray(1, char(byte(24)))), on ? "on" : "off"));
        if (!on || !mInput[i] || selection->currentIndex() != expectedSelection)
            return;
        const char* const names[] = {"mInXOffsetSpinner", "mInYOffsetSpinner", "mInWidthSpinner",
                                     "mInHeightSpinner"};
        if (expectedSelection == 0) {
            // Auto takes the whole live input, and the boxes show that, whatever region the
            // converter stores beside its switches (the factory block holds them on under Auto).
            std::map<int, int> live;
            for (const auto& [address, value] : mPresentInput[i])
                live[address] = value;
            const InputRegisters& r = mMember.input;
            const int whole[] = {0, 0, (live[r.widthHigh] & 15) * 256 + live[r.widthLow],
                                 (live[r.heightHigh] >> 4) * 256 + live[r.heightLow]};
            for (int part = 0; part < 4; ++part) {
                auto* box = Find<QSpinBox>(names[part]);
                if (box != nullptr && box->value() != whole[part])
                    fail('c', QString("in Auto the input region's %1 box shows %2; the live input "
                                      "gives %3")
                                  .arg(names[part])
                                  .arg(box->value())
                                  .arg(whole[part]));
            }
            return;
        }
        // The input region: width 3 and 4 (bits 11-8 high nibble), height 5 and 4 (low
        // nibble), left 6 and 7 (high nibble), top 8 and 7 (low nibble).
        const int heldIn[] = {byte(6) + (byte(7) >> 4) * 256, byte(8) + (byte(7) & 15) * 256,
                              byte(3) + (byte(4) >> 4) * 256, byte(5) + (byte(4) & 15) * 256};
        for (int part = 0; part < 4; ++part) {
            auto* box = Find<QSpinBox>(names[part]);
            if (box != nullptr && box->value() != heldIn[part])
                fail('c', QString("the input region's %1 box shows %2; the converter holds %3")
                              .arg(names[part])
                              .arg(box->value())
                              .arg(heldIn[part]));
        }
    }

    const Member& mMember;
    const Sequence& mSequence;
    const QString mPresetPath;
    const QString mPromises;
    std::unique_ptr<MainWindow> mWindow;
    TestClock mClock;
    std::array<std::unique_ptr<SimConverter>, 2> mSims;
    std::array<std::vector<std::pair<int, quint8>>, 2> mPresentInput;
    std::array<bool, 2> mInput{};
    std::array<bool, 2> mPlugged{};
    std::array<QByteArray, 2> mRegs;
    std::array<QByteArray, 2> mBlock;
    std::array<QByteArray, 2> mUserBlock;
    std::array<std::map<int, Unsaved>, 2> mUnsaved;
    // The bytes of the block the user's last Revert or preset stored in a converter, which its
    // registers do not hold yet: address, value.
    std::array<std::map<int, quint8>, 2> mChosenBlock;
    int mUserSim = -1;
    int mStepIndex = -1;
    UserKind mUserKind = UserKind::None;
    bool mPresetSaved = false;
    bool mClosing = false;
    bool mClosingForGood = false;
    int mDialogsBefore = 0;
    int mClosedDialogs = 0;
    QStringList mStatusSeen;
    // The panel whose writes the step counts, its count before the step, and who made what
    // they carried.
    const Panel* mWritesOf = nullptr;
    RoiWrites mWritesBefore;
    std::optional<QStringList> mCarried;
};

} // namespace

namespace {

// What the run is asked for: DALVOR_ROI_SEQUENCES="seeds=FIRST-LAST,steps=N" or
// "seconds=N,steps=N" (each model that long, seeds from 1000 on); the rows' own otherwise.
struct Plan {
    quint32 first = 0;
    quint32 last = 0;
    int steps = 0;
    int seconds = 0;
    QString promises = "abcde";
    bool byHand = false;
};

Plan PlanFor(quint32 first, quint32 last, int steps) {
    Plan plan;
    plan.first = first;
    plan.last = last;
    plan.steps = steps;
    const QString asked = qEnvironmentVariable("DALVOR_ROI_SEQUENCES");
    for (const QString& part : asked.split(',', Qt::SkipEmptyParts)) {
        const QString key = part.section('=', 0, 0).trimmed();
        const QString value = part.section('=', 1).trimmed();
        plan.byHand = true;
        if (key == "seeds") {
            plan.first = value.section('-', 0, 0).toUInt();
            plan.last = value.contains('-') ? value.section('-', 1).toUInt() : plan.first;
        } else if (key == "steps") {
            plan.steps = value.toInt();
        } else if (key == "promises") {
            plan.promises = value;
        } else if (key == "seconds") {
            plan.seconds = value.toInt();
            plan.first = 1000;
            plan.last = std::numeric_limits<quint32>::max();
        }
    }
    return plan;
}

QString Report(const Member& member, quint32 seed, const Sequence& sequence,
               const std::vector<int>& steps, const Finding& finding) {
    QStringList lines;
    lines << QString("%1, seed %2: promise (%3) broken")
                 .arg(member.name)
                 .arg(seed)
                 .arg(QChar(finding.promise));
    lines << QString("  start: both converters hold %1 at address 24, input %2 (first) and %3 "
                     "(second), the fit chosen last %4; connect")
                 .arg(Hex(QByteArray(1, char(sequence.selection))))
                 .arg(sequence.inputA ? "present" : "absent")
                 .arg(sequence.inputB ? "present" : "absent")
                 .arg(sequence.preferredFit);
    for (std::size_t k = 0; k < steps.size(); ++k)
        lines
            << QString("  %1. %2").arg(k + 1).arg(Describe(sequence.steps[std::size_t(steps[k])]));
    lines << QString("  broken at: %1")
                 .arg(finding.step == kConnect    ? QString("the first connection")
                      : finding.step == kEpilogue ? QString("the close at the end")
                                                  : QString("the last step"));
    lines << "  " + finding.text;
    return lines.join('\n');
}

} // namespace

Q_DECLARE_METATYPE(const Member*)

class TestRoiSequences : public QObject {
    Q_OBJECT
    QTemporaryDir mHome;
    QTemporaryDir mConfig;
    QString mPromises;

    QString PresetPath() const { return mHome.filePath("sequence preset"); }

    // One run of the steps chosen of a seed's sequence.
    std::optional<Finding> RunOnce(const Member& member, const Sequence& sequence,
                                   const std::vector<int>& chosen, std::vector<int>* done) {
        SequenceRun run(member, sequence, PresetPath(), mPromises);
        return run.Run(chosen, done);
    }

    // The shortest sequence still breaking the same promise: steps dropped in chunks, then one
    // by one (delta debugging), each candidate replayed from a fresh window; at most budget
    // replays.
    std::vector<int> Reduce(const Member& member, const Sequence& sequence,
                            std::vector<int> failing, char promise, Finding& finding,
                            int budget = 80) {
        int chunks = 2;
        while (failing.size() > 0 && budget > 0) {
            const int n = int(failing.size());
            chunks = std::min(chunks, n);
            const int size = (n + chunks - 1) / chunks;
            bool reduced = false;
            for (int start = 0; start < n && budget > 0; start += size) {
                std::vector<int> candidate;
                for (int k = 0; k < n; ++k)
                    if (k < start || k >= start + size)
                        candidate.push_back(failing[std::size_t(k)]);
                --budget;
                std::vector<int> done;
                const std::optional<Finding> found = RunOnce(member, sequence, candidate, &done);
                if (found && found->promise == promise) {
                    // Only the steps that acted, up to the failing one.
                    std::vector<int> kept;
                    for (int index : done) {
                        kept.push_back(index);
                        if (index == found->step)
                            break;
                    }
                    failing = kept;
                    finding = *found;
                    chunks = std::max(chunks - 1, 2);
                    reduced = true;
                    break;
                }
            }
            if (!reduced) {
                if (chunks >= n)
                    break;
                chunks = std::min(n, chunks * 2);
            }
        }
        return failing;
    }

private slots:
    void initTestCase() { QVERIFY(UsePrivateHome(mHome, mConfig)); }

    // Each model's fixed seeds; the sequences' length. By hand the environment chooses.
    void sequences_data() {
        QTest::addColumn<const Member*>("member");
        QTest::addColumn<quint32>("first");
        QTest::addColumn<quint32>("last");
        QTest::addColumn<int>("steps");
        for (const Member& member : Members())
            QTest::newRow(member.name) << &member << quint32(1) << quint32(kCiSeeds) << kCiSteps;
    }
    void sequences() {
        QFETCH(const Member*, member);
        QFETCH(quint32, first);
        QFETCH(quint32, last);
        QFETCH(int, steps);
        const Plan plan = PlanFor(first, last, steps);
        mPromises = plan.promises;
        QElapsedTimer clock;
        clock.start();
        int runs = 0;
        int stepsRun = 0;
        QStringList findings;
        QMap<QChar, int> broken;
        QList<quint32> openSeen;
        for (quint32 seed = plan.first; seed <= plan.last; ++seed) {
            if (plan.seconds > 0 && clock.elapsed() > 1000LL * plan.seconds)
                break;
            const Sequence sequence = Generate(seed, plan.steps);
            std::vector<int> all(sequence.steps.size());
            for (std::size_t k = 0; k < all.size(); ++k)
                all[k] = int(k);
            std::vector<int> done;
            std::optional<Finding> found = RunOnce(*member, sequence, all, &done);
            ++runs;
            stepsRun += int(done.size());
            if (!found)
                continue;
            std::vector<int> failing;
            for (int index : done) {
                failing.push_back(index);
                if (index == found->step)
                    break;
            }
            Finding shortest = *found;
            if (found->promise != '!')
                failing = Reduce(*member, sequence, failing, found->promise, shortest);
            const QString report = Report(*member, seed, sequence, failing, shortest);
            // A fault known and not mended yet is told and passed over by the fixed seeds, so
            // that they go on looking for the others.
            if (!plan.byHand && OpenFinding(*member, seed, shortest.promise)) {
                openSeen << seed;
                qWarning().noquote() << "known, not mended yet:" << report;
                continue;
            }
            findings << report;
            broken[QChar(shortest.promise)] += 1;
            qWarning().noquote() << report;
            // The fixed seeds stop at the first finding; a run by hand goes on.
            if (!plan.byHand)
                break;
        }
        qInfo().noquote() << QString("%1: %2 sequences, %3 steps taken, %4 s, %5 findings")
                                 .arg(member->name)
                                 .arg(runs)
                                 .arg(stepsRun)
                                 .arg(clock.elapsed() / 1000.0, 0, 'f', 1)
                                 .arg(findings.size());
        if (findings.isEmpty() && !plan.byHand) {
            for (const OpenFault& open : kOpenFindings) {
                if (QLatin1String(member->name) == QLatin1String(open.model) &&
                    !openSeen.contains(open.seed))
                    QFAIL(qPrintable(QString("seed %1 no longer breaks promise (%2) (%3): take it "
                                             "off the faults not mended yet")
                                         .arg(open.seed)
                                         .arg(QChar(open.promise))
                                         .arg(QLatin1String(open.what))));
            }
        }
        if (!findings.isEmpty()) {
            QStringList counts;
            for (auto it = broken.begin(); it != broken.end(); ++it)
                counts << QString("(%1) %2 times").arg(it.key()).arg(it.value());
            QFAIL(qPrintable(
                QString("promises broken: %1\n%2").arg(counts.join(", "), findings.first())));
        }
    }

private:
    // The fixed seeds' findings of faults known and not mended yet: each is told at every run,
    // and one that no longer shows fails the run until it is taken off.
    struct OpenFault {
        const char* model;
        quint32 seed;
        char promise;
        const char* what;
    };
    // None at present: a fault found is added as {model, seed, promise, what it is}.
    static constexpr std::array<OpenFault, 0> kOpenFindings{};
    static bool OpenFinding(const Member& member, quint32 seed, char promise) {
        return std::any_of(std::begin(kOpenFindings), std::end(kOpenFindings),
                           [&](const OpenFault& open) {
                               return QLatin1String(member.name) == QLatin1String(open.model) &&
                                      open.seed == seed && open.promise == promise;
                           });
    }
    static constexpr int kCiSeeds = 20;
    static constexpr int kCiSteps = 30;
};

int main(int argc, char* argv[]) {
    return RunPanelTest<TestRoiSequences>(argc, argv);
}

#include "test_roi_sequences.moc"
