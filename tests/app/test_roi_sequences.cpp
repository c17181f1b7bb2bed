// Random sequences of what a user and the converters do to a region panel (ZUN, TYV-DP, TYV-DVI,
// TYV-HDMI, TYV-SDI), seeded and repeatable, against two simulated converters of the model (and,
// in the generated sequences, a third of another model) on the test's clock, the link's read
// windows included. After every step the wire and the page are held to the user's promises, each
// judged by value from what the user did and what the converters did, never from the program's
// own counts or menus:
// (a) a step that is not a user's writes no byte with a changed value, except the user's own
// changes not stored yet reaching the store, the block of a Revert or a preset the user chose
// reaching the registers, the registers put back to what the converter stores over a change the
// user was told was not saved, and, while the converter measures an input whose format is not the
// stored one, the region switched off; a user's step writes the value the user typed or chose on
// the side they edited (as the input's or the raster's edges limit it), and of the rest only the
// bytes that choice reaches (the regions for a size, everything of the region for a menu, the
// stored input format only as the input measured now); a register write never carries the
// converter's own status bits; (b) likewise, nothing of the region (regions, switches,
// constraint, fit, stored input format) changes while the converter measures no input (none
// connected, or a 0x0 timing), but for the user's changes and their Revert or preset; (c) once the
// save and its read-back are done, the page shows what the converter holds: both menus, the fixed
// aspect and size, both regions, and the stored input format is one the converter measured;
// (d) every change the user made is on the converter it was made for, or the user was told by a
// message naming that converter, or the user replaced it there with a Revert or a preset before
// it was saved; (e) the texts of a connected panel are the converter's: the picture's fit and
// output format, the MUTE labels, the genlock menu, Auto Bypass and the input labels. A failure
// names the seed and the shortest sequence it reduces to.
//
// The CI rows run, for each model, the seeds that found faults with the sequences they found them
// with, and a set of generated seeds that also make the newer events (a source of another
// format, a 0x0 timing, a genlock change, values at the input's edges, a converter of another
// model). By hand (scripts/roi_sequences.sh): DALVOR_ROI_SEQUENCES="seeds=FIRST-LAST" or
// "seconds=N" (seeds from 1000 on until then), "steps=N" for the length of each sequence,
// "promises=abcde" for those checked, comma-separated; a run by hand reports every finding,
// the known ones too.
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
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QSpinBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <array>
#include <atomic>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

using namespace panel_rig;

namespace {

constexpr int kFirstAddress = 3;
constexpr int kRegisterCount = 128;
// The simulated converters: the model's pair, and one of another model.
constexpr int kConverters = 3;
constexpr int kOtherModel = 2;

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
// reference and input flags, which the ZUN's block covers), and whether its constraint menu
// stands for the family's TYV codes (else the code is the menu's index).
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
};

template <class P>
Member Row(int type, const char* example, const char* name, const char* stem, InputRegisters input,
           std::vector<int> own, bool tyvCodes) {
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
            [](const Panel& p) { return dynamic_cast<const P&>(p).RetryTimer(); }};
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
// The converter of another model beside a member's pair: the next in the table.
const Member& OtherModel(const Member& m) {
    const std::vector<Member>& all = Members();
    for (std::size_t k = 0; k < all.size(); ++k)
        if (&all[k] == &m)
            return all[(k + 1) % all.size()];
    return all.front();
}

// The block's addresses and bits that hold the region: the input and output regions (3 to 14;
// each a width at +0 with its bits 11-8 in the high nibble of +1, a height at +2 with its bits
// 11-8 in the low nibble of +1, a left edge at +3 and a top edge at +5 likewise over +4), the
// region switches (15 bits 1-0) and the bits of 15 beside them but the save-region flag (bit 5:
// Auto Bypass), the constraint (24 bits 3-0) and fit (bits 7-4) and the stored input format (26
// to 34, bits 2-0 of 35, 36 to 38).
constexpr int kInRegion = 3;
constexpr int kOutRegion = 9;
constexpr int kRegionCtrl = 15;
constexpr quint8 kSwitches = 0x03;
constexpr quint8 kAutoBypass = 0x20;
constexpr int kSelection = 24;
constexpr int kStoredFormat = 26;
quint8 RegionBits(int address) {
    if (address >= 3 && address <= 14)
        return 0xFF;
    if (address == kRegionCtrl)
        return quint8(~kAutoBypass);
    if (address == kSelection)
        return 0xFF;
    if ((address >= 26 && address <= 34) || (address >= 36 && address <= 38))
        return 0xFF;
    if (address == 35)
        return 0x07;
    return 0;
}
bool StoredFormatAddress(int address) {
    return address >= kStoredFormat && address <= 38;
}
// Flicker filtering (23 bit 5), the genlock source (20 bits 2-1).
constexpr int kFilters = 23;
constexpr quint8 kFlicker = 0x20;
constexpr int kGenlockAddress = 20;
constexpr quint8 kGenlockBits = 0x06;
// The converter's own status in its registers: the format match it works out (20 bit 6) and,
// on the ZUN, the reference and input flags its block covers. A register write that changes them
// writes over what the converter measures.
quint8 StatusBits(const Member& m, int address) {
    if (std::find(m.ownAddresses.begin(), m.ownAddresses.end(), address) != m.ownAddresses.end())
        return 0xFF;
    return address == kGenlockAddress ? 0x40 : 0;
}
// The apply bit the write after each block sets in 23 (bit 4): never the block's.
quint8 ApplyBit(int address) {
    return address == kFilters ? 0x10 : 0;
}

// A region's part (0 left, 1 top, 2 width, 3 height) in a byte image that holds the block's
// addresses from first on.
int RegionPart(const QByteArray& bytes, int first, int region, int part) {
    const auto at = [&](int address) {
        const int k = address - first;
        return k >= 0 && k < bytes.size() ? int(quint8(bytes[k])) : 0;
    };
    switch (part) {
    case 0:
        return at(region + 3) + (at(region + 4) >> 4) * 256;
    case 1:
        return at(region + 5) + (at(region + 4) & 15) * 256;
    case 2:
        return at(region) + (at(region + 1) >> 4) * 256;
    default:
        return at(region + 2) + (at(region + 1) & 15) * 256;
    }
}

// The output raster of the output standard (bits 6-4 of 16).
QSize Raster(int standard) {
    switch (standard) {
    case 1:
        return {1280, 720};
    case 2:
        return {720, 486};
    case 3:
        return {720, 576};
    case 5:
        return {2048, 1080};
    default:
        return {1920, 1080};
    }
}

// The TYV family's constraint codes and the selection menu's item each stands for (Auto,
// Variable, Fixed Aspect, Fixed Size, SDI Out), with the aspect or size item; the codes the
// selection, aspect and size items are stored as.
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
int TyvCode(int menu, int sub) {
    static const int aspects[] = {4, 7, 2, 8};
    switch (menu) {
    case 2:
        return aspects[sub & 3];
    case 3:
        return 10 + sub % 5;
    case 4:
        return 3;
    default:
        return menu;
    }
}
// The ZUN's constraint menu: its items, the separators left out; an item's code is its place.
constexpr int kZunConstraintItems[] = {0, 1, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14};
bool ZunFixedSize(int code) {
    return code >= 9;
}
// The genlock menu's items by their text: the input's item is named after the input.
int GenlockCode(const QString& text) {
    return text == "Auto" ? 0 : text == "Free Run" ? 3 : text == "Ref In" ? 2 : 1;
}

const char* const kFitCaptions[] = {"Auto Scale", "Scale Aspect", "Full Screen", "No Scale",
                                    "Variable"};

// What a sequence does, one step at a time.
enum class Act {
    AnotherConverter, // another converter chosen in the selector: a = 1, the other model's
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
    // The generated seeds' own events.
    OtherSource, // a source of another format: a = 0 1280x720, 1 720x486, 2 the stored size at
                 // another horizontal total
    ZeroTiming,  // the connection bit on, the size and timing 0x0 (a source being plugged in)
    Genlock,     // the genlock menu: a = item (a write of another setting, on the direct path)
    EditEdge,    // an input region spin box typed at an edge of the input: a = X, Y, W, H; b = 0
                 // its least, 1 its most, 2 past its most
};

struct Step {
    Act act;
    int a = 0;
    int b = 0;
};

QString Describe(const Step& s) {
    static const char* const parts[] = {"X", "Y", "W", "H"};
    static const char* const edges[] = {"its least", "the input's edge", "past the input's edge"};
    static const char* const sources[] = {"1280x720", "720x486", "the stored size, another timing"};
    switch (s.act) {
    case Act::AnotherConverter:
        return s.a == 1 ? "the converter of another model in the selector"
                        : "another converter in the selector";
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
    case Act::OtherSource:
        return QString("a source of another format (%1)").arg(sources[s.a % 3]);
    case Act::ZeroTiming:
        return "a source connected with a 0x0 timing";
    case Act::Genlock:
        return QString("genlock item %1").arg(s.a);
    case Act::EditEdge:
        return QString("input %1 typed at %2").arg(parts[s.a & 3], edges[s.b % 3]);
    }
    return "?";
}

// What a step is called in a finding's kind.
const char* ActName(Act act) {
    static const char* const names[] = {"a switch",
                                        "an unplug",
                                        "a plug",
                                        "F5",
                                        "an input appearing",
                                        "an input going",
                                        "a size",
                                        "a size",
                                        "a choice",
                                        "a choice",
                                        "a size",
                                        "a size",
                                        "a size",
                                        "a setting",
                                        "a Revert",
                                        "a preset saved",
                                        "a preset",
                                        "the save",
                                        "time",
                                        "a slow reply",
                                        "a refusal",
                                        "a search",
                                        "a close",
                                        "another source",
                                        "a 0x0 timing",
                                        "a setting",
                                        "a size"};
    static_assert(std::size(names) == std::size_t(Act::EditEdge) + 1);
    return names[int(act)];
}
// The group of settings an address holds, as a finding's kind names it.
QString Group(int address) {
    if (address >= 3 && address <= 8)
        return "input region";
    if (address >= 9 && address <= 14)
        return "output region";
    if (address == 15)
        return "switches";
    if (address == 24)
        return "selection";
    if (address >= 26 && address <= 38)
        return "stored format";
    return QString("address %1").arg(address);
}

// The converters' start and the steps of a seed.
struct Sequence {
    quint8 selection = 0x11; // the constraint and fit both converters hold
    bool inputA = true;
    bool inputB = true;
    int preferredFit = 1;    // the fit the user chose last, in the preferences
    bool otherModel = false; // a converter of another model in the selector too
    std::vector<Step> steps;
};

// A seed's sequence. The first draws are those the seeds that found faults were found with;
// generated (extended) sequences add the newer events from a stream of their own between them,
// so that a seed's older steps stay what they were.
Sequence Generate(quint32 seed, int length, bool extended) {
    QRandomGenerator random(seed);
    QRandomGenerator more(seed ^ 0x5EC0u);
    Sequence s;
    // Variable with each fit of the menu, fit codes outside the menu, Fixed Aspect, Auto.
    const quint8 selections[] = {0x11, 0x21, 0x31, 0x41, 0x51, 0x91, 0xF1, 0x14, 0x00};
    s.selection = selections[random.bounded(int(sizeof selections))];
    s.inputA = random.bounded(10) < 7;
    s.inputB = random.bounded(10) < 7;
    s.preferredFit = 1 + random.bounded(2);
    s.otherModel = extended;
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
    const std::pair<Act, int> newer[] = {
        {Act::OtherSource, 3}, {Act::ZeroTiming, 2},       {Act::Genlock, 3},
        {Act::EditEdge, 4},    {Act::AnotherConverter, 2}, {Act::InputAppears, 2},
    };
    const auto pick = [](QRandomGenerator& r, const auto& table) {
        int total = 0;
        for (const auto& w : table)
            total += w.second;
        int at = r.bounded(total);
        for (const auto& w : table) {
            if (at < w.second)
                return w.first;
            at -= w.second;
        }
        return Act::Save;
    };
    for (int i = 0; i < length; ++i) {
        if (extended && more.bounded(10) < 3) {
            Step step{pick(more, newer)};
            switch (step.act) {
            case Act::OtherSource:
                step.a = more.bounded(3);
                break;
            case Act::Genlock:
                step.a = more.bounded(4);
                break;
            case Act::EditEdge:
                step.a = more.bounded(4);
                step.b = more.bounded(3);
                break;
            case Act::AnotherConverter:
                step.a = 1;
                break;
            default:
                break;
            }
            s.steps.push_back(step);
        }
        Step step{pick(random, weights)};
        switch (step.act) {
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
// (the quiet searches, the slow-boot re-read), and the region throttles (25 ms), which the run
// opens again itself once the window is quiet (Throttles).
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
    // The region throttles' timers.
    std::vector<QTimer*> Throttles() const {
        std::vector<QTimer*> timers;
        if (mWindow != nullptr && Shared() != nullptr)
            for (QTimer* timer :
                 Shared()->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
                timers.push_back(timer);
        return timers;
    }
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
               parent == &mWindow->Connection() || (parent != nullptr && parent == Shared());
    }
    const RoiShared* Shared() const {
        return mWindow->findChild<RoiShared*>(QString(), Qt::FindDirectChildrenOnly);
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
    QString kind;         // what was broken, as the list of known findings names it
    QString text;
};

// A user's change not on its converter yet: the value the registers took.
struct Unsaved {
    quint8 value;
    quint8 bits; // the bits the user's change set (a byte may hold two settings)
    bool told;
    int step;
};

// The link's read windows, its waits on a busy converter and a search's probes, counted on a
// clock of the test's: it moves on a millisecond each time the link looks at it. A read of a
// converter that has gone (its terminal answers nothing, at once) ends after as many looks
// however busy the machine, and a converter that answers is never late for the machine's load.
void UseLookClock(MainWindow& window) {
    const auto looks = std::make_shared<std::atomic<long long>>(0);
    CCmdEngine& engine = EngineOf(window);
    LinkOf(window).Post(
        [&engine, looks] { engine.UseWindowClock([looks] { return looks->fetch_add(1); }); });
    Settle(&window);
}

// The sources a sequence gives a converter.
enum class Source {
    kNone,   // unplugged: no connection, size or timing
    kStored, // the example's, which matches the stored format
    kOther,  // another size or timing (Step::a of OtherSource)
    kZero,   // the connection bit on, the size and timing 0
};

// One run of a sequence's steps against the converters, each step checked.
class SequenceRun {
public:
    // promises: the letters of those checked; setAside: whether a finding is one known and set
    // aside (the run goes on past it).
    SequenceRun(const Member& member, const Sequence& sequence, const QString& presetPath,
                const QString& promises, std::function<bool(const Finding&)> setAside)
        : mMember(member)
        , mSequence(sequence)
        , mPresetPath(presetPath)
        , mPromises(promises)
        , mSetAside(std::move(setAside))
        , mClock(mWindow) {
        mMembers = {&member, &member, &OtherModel(member)};
    }
    ~SequenceRun() {
        mWindow.reset();
        for (auto& sim : mSims)
            if (sim)
                sim->stop();
        qunsetenv("DALVOR_EXTRA_PORTS");
    }

    // Runs the steps given (indices into the sequence's), then closes the window; the first
    // finding not set aside, if any. Steps that cannot be taken (a control disabled, no
    // converter unplugged) do nothing; done lists those that did something.
    std::optional<Finding> Run(const std::vector<int>& chosen, std::vector<int>* done = nullptr) {
        ClearUserSettings();
        QFile::remove(mPresetPath);
        QSettings(QSettings::UserScope, "QYR", "QYR Dalvor")
            .setValue(QString(mMember.stem) + "SelectRoiFitIndex", mSequence.preferredFit);
        if (!MakeConverters())
            return Finding{'!', -1, "start", "the simulated converters did not start"};
        Begin();
        if (!Open())
            return Finding{'!', -1, "start", "the window did not connect"};
        if (auto found = Check(kConnect))
            return found;
        for (int index : chosen) {
            const Step& step = mSequence.steps[std::size_t(index)];
            Begin();
            if (qEnvironmentVariableIsSet("DALVOR_ROI_TRACE"))
                qInfo().noquote() << QString("step %1 %2").arg(index).arg(Describe(step));
            const bool acted = Take(step);
            if (qEnvironmentVariableIsSet("DALVOR_ROI_TRACE"))
                qInfo().noquote() << QString("  %1, connected to %2, sources %3 %4 %5")
                                         .arg(acted ? "taken" : "not possible")
                                         .arg(Connected())
                                         .arg(int(mSource[0]))
                                         .arg(int(mSource[1]))
                                         .arg(int(mSource[2]))
                                  << mStatusSeen
                                  << (mWindow ? DialogsOf(*mWindow).Texts() : QStringList());
            if (acted && done != nullptr)
                done->push_back(index);
            if (auto found = Check(index))
                return found;
        }
        // The epilogue: the window closes, writing what waits; then every change the user
        // made is on its converter, or was told.
        Begin();
        mClosingForGood = true;
        Take(Step{Act::Close});
        if (auto found = Check(-1))
            return found;
        for (int i = 0; i < kConverters; ++i)
            for (const auto& [address, change] : mUnsaved[i])
                if (!change.told && mPromises.contains('d')) {
                    Finding lost{'d', -1, "lost",
                                 QString("the change the user made at step %1 (address %2 = "
                                         "%3 on %4) never reached that converter, and nobody "
                                         "said so")
                                     .arg(change.step)
                                     .arg(address)
                                     .arg(Hex(QByteArray(1, char(change.value))))
                                     .arg(Serial(i))};
                    if (!mSetAside(lost))
                        return lost;
                }
        return std::nullopt;
    }

private:
    // --- The converters ---
    bool MakeConverters() {
        const int count = mSequence.otherModel ? kConverters : 2;
        for (int i = 0; i < count; ++i) {
            const Member& m = *mMembers[i];
            SimSettings s;
            if (!ReadExample(m.example, s) || s.computedFlags.empty())
                return false;
            s.identity.serial = i == 0 ? "SN000005" : i == 1 ? "SN000099" : "SN000042";
            s.identity.name = i == 0 ? "Left" : i == 1 ? "Right" : "Other";
            if (i < kOtherModel) {
                QByteArray& block = s.configBlocks[{0, 0}];
                const auto set = [&](int address, quint8 value) {
                    block[address - kFirstAddress] = char(value);
                    s.registers[{kInterfaceSPIControl, 0, quint32(address)}] = value;
                };
                set(kSelection, mSequence.selection);
                quint8 control = quint8(block[kRegionCtrl - kFirstAddress]);
                set(kRegionCtrl,
                    (mSequence.selection & 0x0F) == 0 ? control & ~kSwitches : control | kSwitches);
                // The second converter's input region lies elsewhere: nothing of the first's
                // may go to it.
                if (i == 1)
                    set(6, 0x20);
            }
            // The converter's own status bytes inside its block keep what it measures,
            // whatever a direct write of the block carries.
            for (int address : m.ownAddresses) {
                SimWriteReaction keep;
                keep.iface = kInterfaceSPIControl;
                keep.address = quint32(address);
                keep.anyValue = true;
                keep.store = false;
                s.writeReactions.push_back(keep);
            }
            mFormat[i] = s.computedFlags.front();
            mSims[i] = std::make_unique<SimConverter>(s);
            mPresentInput[i] = InputBytes(i);
            SetSource(i, i == 0   ? (mSequence.inputA ? Source::kStored : Source::kNone)
                         : i == 1 ? (mSequence.inputB ? Source::kStored : Source::kNone)
                                  : Source::kStored);
            mPlugged[i] = true;
        }
        return StartSimulators(Plugged());
    }
    std::vector<SimConverter*> Plugged() const {
        std::vector<SimConverter*> plugged;
        for (int i = 0; i < kConverters; ++i)
            if (mSims[i] && mPlugged[i])
                plugged.push_back(mSims[i].get());
        return plugged;
    }
    // The input registers as the example holds them: a source connected and measured.
    std::vector<std::pair<int, quint8>> InputBytes(int i) const {
        const InputRegisters& r = mMembers[i]->input;
        std::vector<std::pair<int, quint8>> bytes;
        for (int address : {r.connected, r.widthHigh, r.widthLow, r.heightLow, r.heightHigh,
                            r.timing, r.timing + 1})
            bytes.push_back({address, quint8(mSims[i]->registers(kInterfaceSPIControl, 0,
                                                                 quint32(address), 1)[0])});
        return bytes;
    }
    // A converter's source: the example's, another, one being plugged in (0x0), or none.
    void SetSource(int i, Source source, int other = 0) {
        mSource[i] = source;
        const InputRegisters& r = mMembers[i]->input;
        // Another source: 1280 x 720, 720 x 486, or the stored size at another horizontal total.
        static const int sizes[][2] = {{1280, 720}, {720, 486}, {0, 0}};
        const int w = sizes[other % 3][0];
        const int h = sizes[other % 3][1];
        for (const auto& [address, value] : mPresentInput[i]) {
            quint8 byte = value;
            if (source == Source::kNone)
                byte = address == r.connected ? value & 0x7F : 0;
            else if (source == Source::kZero)
                byte = address == r.connected ? value | 0x80 : 0;
            else if (source == Source::kOther && w > 0) {
                if (address == r.widthHigh)
                    byte = quint8((value & 0xF0) | (w >> 8));
                else if (address == r.widthLow)
                    byte = quint8(w & 0xFF);
                else if (address == r.heightLow)
                    byte = quint8(h & 0xFF);
                else if (address == r.heightHigh)
                    byte = quint8((value & 0x0F) | ((h >> 8) << 4));
            } else if (source == Source::kOther && address == r.timing) {
                byte = value ^ 0x10;
            }
            mSims[i]->setRegisters(kInterfaceSPIControl, 0, quint32(address),
                                   QByteArray(1, char(byte)));
        }
    }
    // What the converter's registers say of its input: the live size, whether it measures one
    // (connected, its size and timing not 0) and whether that is the stored format (the
    // converter's own flag's condition: every compared byte alike).
    QSize LiveSize(const QByteArray& regs, int i) const {
        const InputRegisters& r = mMembers[i]->input;
        const auto at = [&regs](int a) { return a < regs.size() ? int(quint8(regs[a])) : 0; };
        return {(at(r.widthHigh) & 15) * 256 + at(r.widthLow),
                (at(r.heightHigh) >> 4) * 256 + at(r.heightLow)};
    }
    bool Measured(const QByteArray& regs, int i) const {
        const InputRegisters& r = mMembers[i]->input;
        const auto at = [&regs](int a) { return a < regs.size() ? int(quint8(regs[a])) : 0; };
        const QSize size = LiveSize(regs, i);
        return (at(r.connected) & 0x80) != 0 && size.width() > 0 && size.height() > 0 &&
               (at(r.timing) | at(r.timing + 1)) != 0;
    }
    bool Matches(const QByteArray& regs, int i) const {
        const SimComputedFlag& f = mFormat[i];
        const auto at = [&regs](quint32 a) {
            return a < quint32(regs.size()) ? quint8(regs[int(a)]) : quint8(0);
        };
        if ((at(f.connected) & f.connectedBit) == 0)
            return false;
        for (int k = 0; k < f.masks.size(); ++k)
            if (((at(f.stored + quint32(k)) ^ at(f.live + quint32(k))) & quint8(f.masks[k])) != 0)
                return false;
        return true;
    }
    QString Serial(int i) const {
        return QString::fromLatin1(mSims[i]->settings().identity.serial);
    }
    QString Name(int i) const { return QString::fromLatin1(mSims[i]->settings().identity.name); }
    // The converter the window is connected to; -1 for none.
    int Connected() const {
        if (mWindow == nullptr || !LinkOf(*mWindow).IsConnected())
            return -1;
        const QString serial = mWindow->Connection().LastConnectedSerialNumber();
        for (int i = 0; i < kConverters; ++i)
            if (mSims[i] && mPlugged[i] && serial == Serial(i))
                return i;
        return -1;
    }
    void Replug() { StartSimulators(Plugged()); }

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

    // Chooses the nth of the items a user can choose (a separator is none), counted round; the
    // item chosen, -1 for none.
    static int ChooseItem(QComboBox* menu, int n) {
        QVector<int> items;
        for (int item = 0; item < menu->count(); ++item) {
            const QModelIndex at = menu->model()->index(item, menu->modelColumn());
            if (!menu->itemText(item).isEmpty() && (menu->model()->flags(at) & Qt::ItemIsEnabled))
                items << item;
        }
        if (items.isEmpty())
            return -1;
        const int item = items[n % items.size()];
        Choose(menu, item);
        return item;
    }
    // The window's work done: searches over, the link idle, the region throttles open again.
    void Quiet() {
        if (mWindow == nullptr)
            return;
        NoteStatus();
        WaitForSearch(*mWindow);
        SettleNoting();
        // The region throttles open again once the window is quiet, and what waited for one runs
        // then: within a throttle's 25 ms whatever the machine's speed.
        const RoiShared& roi = RoiShared::Of(mWindow.get());
        for (int round = 0; round < 40; ++round) {
            if (roi.mCalcAllowed && roi.mCalcOutAllowed && roi.mResizeAllowed && !roi.FitPending())
                break;
            // The throttles' own clock stands a throttle further on: each path taken opens.
            mThrottleNow += RoiShared::kThrottleMs;
            for (QTimer* timer : mClock.Throttles())
                if (timer->isActive())
                    FirePanelTimer(timer);
            SettleNoting();
        }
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
        // The region throttles measure their 25 ms on a clock that moves only as Quiet opens them.
        RoiShared::Of(mWindow.get()).UseClock([this] { return mThrottleNow; });
        Quiet();
        UseLookClock(*mWindow);
        // The quiet searches for a converter lost are due by the test's clock too.
        mWindow->Connection().UseClock([this] { return mClock.Now(); });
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
    // What a user's step chose on its converter, by value: the bits it reaches (any value) and
    // the values the user typed or chose.
    enum class UserKind {
        None,
        Size,    // a region's size or place: both regions, the stored format
        Choice,  // a constraint or fit: anything of the region
        Setting, // a setting outside the region: its own bits
        Block,   // Revert or a preset: the block the step writes first
    };
    struct Chosen {
        int address;
        quint8 mask;
        quint8 value;
        int alternative = -1; // a second value the choice may end in
    };
    struct RegionValue {
        int region; // kInRegion or kOutRegion
        int part;   // 0 left, 1 top, 2 width, 3 height
        int value;
    };
    struct Choice {
        int converter = -1;
        UserKind kind = UserKind::None;
        std::array<quint8, kRegisterCount> reaches{};
        std::vector<Chosen> bits;
        std::vector<RegionValue> parts;
    };
    void UserStep(int at, UserKind kind) {
        mChoice = Choice{};
        mChoice.converter = at;
        mChoice.kind = kind;
        const auto reach = [this](int first, int last, quint8 bits) {
            for (int a = first; a <= last; ++a)
                mChoice.reaches[std::size_t(a)] |= bits;
        };
        switch (kind) {
        case UserKind::Size:
            reach(kInRegion, kOutRegion + 5, 0xFF);
            reach(kStoredFormat, 38, 0xFF);
            break;
        case UserKind::Choice:
            for (int a = 0; a < kRegisterCount; ++a)
                mChoice.reaches[std::size_t(a)] = RegionBits(a);
            break;
        default:
            break;
        }
    }
    // The registers of the converter at as the step found them.
    const QByteArray& Regs(int at) const { return mRegsAtBegin[at]; }
    // A region part the user types: limited to the input (or the output raster) as a spin box's
    // check limits it against the region's other parts.
    RegionValue Typed(int at, int region, int part, int value) const {
        const QByteArray& regs = Regs(at);
        const QSize screen =
            region == kInRegion ? LiveSize(regs, at) : Raster((quint8(regs[16]) >> 4) & 7);
        const int x = RegionPart(regs, 0, region, 0);
        const int y = RegionPart(regs, 0, region, 1);
        const int w = RegionPart(regs, 0, region, 2);
        const int h = RegionPart(regs, 0, region, 3);
        const int lows[] = {0, 0, 4, 4};
        const int highs[] = {screen.width() - w, screen.height() - h, screen.width() - x,
                             screen.height() - y};
        return {region, part, std::clamp(value, lows[part], std::max(lows[part], highs[part]))};
    }
    // The selection the converter at runs: its menu's item (Auto, Variable, Fixed Aspect, Fixed
    // Size, SDI Out; the ZUN's code as its item).
    int Selection(int at) const {
        const int code = quint8(Regs(at)[kSelection]) & 15;
        return mMembers[at]->tyvCodes ? TyvConstraint(code).menu : code;
    }
    bool Variable(int at) const { return Selection(at) == 1; }

    bool Take(const Step& step) {
        const int at = Connected();
        // The user acts on the model's pair alone.
        const int user = at >= 0 && at < kOtherModel ? at : -1;
        mChoice = Choice{};
        auto* selector = mWindow != nullptr ? mWindow->MainUi().mGlobalDeviceComboBox : nullptr;
        const auto indexOf = [&](int i) {
            for (int item = 0; selector != nullptr && item < selector->count(); ++item)
                if (selector->itemText(item).contains(Name(i)))
                    return item;
            return -1;
        };
        static const char* const inSpins[] = {"mInXOffsetSpinner", "mInYOffsetSpinner",
                                              "mInWidthSpinner", "mInHeightSpinner"};
        static const char* const outSpins[] = {"mOutXOffsetSpinner", "mOutYOffsetSpinner",
                                               "mOutWidthSpinner", "mOutHeightSpinner"};
        const auto type = [&](const char* name, int value) {
            auto* box = Find<QSpinBox>(name);
            if (!Reachable(box))
                return false;
            box->setValue(value);
            return true;
        };
        const auto spin = [&](const char* name, int delta, int region, int part) {
            auto* box = Find<QSpinBox>(name);
            if (!Reachable(box))
                return false;
            const int value = box->value() + delta;
            if (part >= 2 ? Variable(user) : Selection(user) != 0)
                mChoice.parts.push_back(Typed(user, region, part, value));
            box->setValue(value);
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
            // Connected: the other of the pair, or the other model's; else the first listed.
            int next = step.a == 1 ? kOtherModel : at >= 0 && at < kOtherModel ? 1 - at : 0;
            if (step.a != 1 && !mPlugged[next])
                next = 1 - next;
            if (!mSims[next] || !mPlugged[next] || next == at || indexOf(next) < 0)
                return false;
            ChooseNow(selector, indexOf(next));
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
            int i = -1;
            for (int k = 0; k < kConverters && i < 0; ++k)
                if (mSims[k] && !mPlugged[k])
                    i = k;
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
        case Act::InputGoes:
        case Act::OtherSource:
        case Act::ZeroTiming: {
            const Source source = step.act == Act::InputAppears ? Source::kStored
                                  : step.act == Act::InputGoes  ? Source::kNone
                                  : step.act == Act::ZeroTiming ? Source::kZero
                                                                : Source::kOther;
            if (user < 0 || (mSource[user] == source && source != Source::kOther))
                return false;
            SetSource(user, source, step.a);
            Begin(); // the converter's own change is not the program's write
            Advance(1000);
            return true;
        }
        case Act::EditIn:
            if (user < 0)
                return false;
            UserStep(user, UserKind::Size);
            acted = spin(inSpins[step.a & 3], step.b, kInRegion, step.a & 3);
            break;
        case Act::EditEdge: {
            if (user < 0)
                return false;
            UserStep(user, UserKind::Size);
            const int part = step.a & 3;
            const QSize screen = LiveSize(Regs(user), user);
            const int sizes[] = {screen.width(), screen.height(), screen.width(), screen.height()};
            const int other = RegionPart(Regs(user), 0, kInRegion, part < 2 ? part + 2 : part - 2);
            const int most = sizes[part] - other;
            const int value = step.b % 3 == 0 ? (part < 2 ? 0 : 4) : most + (step.b % 3 == 2) * 16;
            if (part >= 2 ? Variable(user) : Selection(user) != 0)
                mChoice.parts.push_back(Typed(user, kInRegion, part, value));
            acted = type(inSpins[part], value);
            break;
        }
        case Act::EditOut:
            if (user < 0)
                return false;
            UserStep(user, UserKind::Size);
            acted = spin(outSpins[step.a & 3], step.b, kOutRegion, step.a & 3);
            break;
        case Act::Constraint: {
            auto* menu = Find<QComboBox>("mInConstraintsComboBox");
            if (user < 0 || !Reachable(menu))
                return false;
            UserStep(user, UserKind::Choice);
            const int item = ChooseItem(menu, step.a);
            // The aspect or size is chosen once the choice has gone out and its 25 ms throttles
            // are open again, however long the machine took over it.
            Quiet();
            int code = item;
            if (mMember.tyvCodes) {
                int sub = 0;
                const char* const subs[] = {"mInFixedAspectsComboBox", "mInFixedSizesComboBox"};
                for (int k = 0; k < 2; ++k) {
                    auto* items = Find<QComboBox>(subs[k]);
                    if (!Reachable(items))
                        continue;
                    const int chosen = ChooseItem(items, step.b);
                    if (item == 2 + k)
                        sub = chosen;
                }
                code = TyvCode(item, sub);
            }
            // A fixed size larger than the input falls back to Variable, with a warning.
            const bool fixedSize = mMember.tyvCodes ? (item == 3 || item == 4) : ZunFixedSize(item);
            // Auto switches the region off; the fit follows it where the region was on.
            if (item == 0)
                mChoice.bits = {{kSelection, 0x0F, 0x00}, {kRegionCtrl, kSwitches, 0x00}};
            else if (item > 0)
                mChoice.bits = {{kSelection, 0x0F, quint8(code), fixedSize ? 1 : -1}};
            acted = item >= 0;
            break;
        }
        case Act::Fit: {
            auto* menu = Find<QComboBox>("mOutFitComboBox");
            if (user < 0 || !Reachable(menu))
                return false;
            UserStep(user, UserKind::Choice);
            // The fit menu's item is the fit code.
            const int fit = ChooseItem(menu, step.a);
            if (fit == 0)
                mChoice.bits = {{kSelection, 0xF0, 0x00}, {kRegionCtrl, kSwitches, 0x00}};
            else if (fit > 0)
                mChoice.bits = {{kSelection, 0xF0, quint8(fit << 4)}};
            acted = fit >= 0;
            break;
        }
        case Act::FullScreen: {
            if (user < 0)
                return false;
            UserStep(user, UserKind::Size);
            if (Variable(user)) {
                const QSize screen = LiveSize(Regs(user), user);
                mChoice.parts = {{kInRegion, 0, 0},
                                 {kInRegion, 1, 0},
                                 {kInRegion, 2, screen.width()},
                                 {kInRegion, 3, screen.height()}};
            }
            acted = click("mInAllButton");
            break;
        }
        case Act::Center:
        case Act::OutCenter: {
            if (user < 0)
                return false;
            UserStep(user, UserKind::Size);
            const int region = step.act == Act::Center ? kInRegion : kOutRegion;
            const QSize screen = region == kInRegion ? LiveSize(Regs(user), user)
                                                     : Raster((quint8(Regs(user)[16]) >> 4) & 7);
            const int w = RegionPart(Regs(user), 0, region, 2);
            const int h = RegionPart(Regs(user), 0, region, 3);
            mChoice.parts = {{region, 0, std::max(0, (screen.width() - w) / 2)},
                             {region, 1, std::max(0, (screen.height() - h) / 2)}};
            acted = click(region == kInRegion ? "mInCenterButton" : "mOutCenterButton");
            break;
        }
        case Act::Flicker: {
            if (user < 0)
                return false;
            UserStep(user, UserKind::Setting);
            mChoice.reaches[kFilters] = kFlicker;
            mChoice.bits = {{kFilters, kFlicker, quint8(~quint8(Regs(user)[kFilters]) & kFlicker)}};
            acted = click("mFlickerFilteringCheckBox");
            break;
        }
        case Act::Genlock: {
            auto* menu = Find<QComboBox>("mOutGenlockComboBox");
            if (user < 0 || !Reachable(menu))
                return false;
            UserStep(user, UserKind::Setting);
            mChoice.reaches[kGenlockAddress] = kGenlockBits;
            const int item = ChooseItem(menu, step.a);
            if (item >= 0)
                mChoice.bits = {{kGenlockAddress, kGenlockBits,
                                 quint8(GenlockCode(menu->itemText(item)) << 1)}};
            acted = item >= 0;
            break;
        }
        case Act::Revert:
            if (user < 0 || !mWindow->Presets().PresetsAvailable())
                return false;
            UserStep(user, UserKind::Block);
            mWindow->Presets().Revert();
            // The factory block replaces the user's changes not saved yet on this converter.
            mUnsaved[user].clear();
            acted = true;
            break;
        case Act::SavePreset:
            if (user < 0 || !mWindow->Presets().PresetsAvailable())
                return false;
            mPresetSaved = mWindow->Presets().SavePreset(mPresetPath) || mPresetSaved;
            acted = true;
            break;
        case Act::OpenPreset:
            if (user < 0 || !mPresetSaved || !mWindow->Presets().PresetsAvailable())
                return false;
            UserStep(user, UserKind::Block);
            // The preset opened replaces the user's changes not saved yet on this converter.
            if (mWindow->Presets().OpenPreset(mPresetPath))
                mUnsaved[user].clear();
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
            if (user < 0 || !Reachable(box))
                return false;
            const bool other = step.a == 1 && mPlugged[1 - user] && indexOf(1 - user) >= 0;
            if (other)
                ChooseNow(selector, indexOf(1 - user));
            else
                mWindow->Refresh();
            // The region the search leaves is not known: the value is not held to it.
            UserStep(user, UserKind::Size);
            box->setValue(box->value() + step.b);
            Quiet();
            if (other)
                WaitConnected(1 - user);
            Advance(1000);
            return true;
        }
        case Act::Close: {
            if (mWindow == nullptr)
                return false;
            mWindow->close();
            Settle(mWindow.get());
            QCoreApplication::processEvents();
            mClosedMessages.clear();
            const QList<DialogRequest>& requests = DialogsOf(*mWindow).requests;
            for (int k = mDialogsBefore; k < requests.size(); ++k)
                mClosedMessages << requests[k].text + ' ' + requests[k].informative;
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
    // The state the step's writes are measured against, taken before it acts.
    void Begin() {
        for (int i = 0; i < kConverters; ++i) {
            if (!mSims[i])
                continue;
            mSims[i]->clearRecord();
            mRegs[i] = mSims[i]->registers(kInterfaceSPIControl, 0, 0, kRegisterCount);
            mRegsAtBegin[i] = mRegs[i];
            mBlock[i] = mSims[i]->configBlock(0, 0);
            mUserBlock[i].clear();
            mMeasured[i] = Measured(mRegs[i], i);
            mOtherFormat[i] = mMeasured[i] && !Matches(mRegs[i], i);
        }
        mDialogsBefore = mWindow != nullptr ? DialogsOf(*mWindow).requests.size() : 0;
        mClosedMessages.clear();
        mStatusSeen.clear();
    }

    // The messages of the step: the status line's texts and the boxes'.
    QStringList Messages() const {
        QStringList messages = mStatusSeen + mClosedMessages;
        if (mWindow != nullptr) {
            const QList<DialogRequest>& requests = DialogsOf(*mWindow).requests;
            for (int k = mDialogsBefore; k < requests.size(); ++k)
                messages << requests[k].text + ' ' + requests[k].informative;
        }
        return messages;
    }
    // A message tells the user of a change on converter i not made or not saved where it says
    // so and names that converter (its serial number or its name).
    bool Tells(const QString& message, int i) const {
        static const char* const says[] = {"could not",   "not saved",   "was not",      "were not",
                                           "not changed", "not written", "not confirmed"};
        const bool negative = std::any_of(std::begin(says), std::end(says),
                                          [&](const char* s) { return message.contains(s); });
        return negative && (message.contains(Serial(i)) || message.contains('"' + Name(i) + '"'));
    }

    std::optional<Finding> Check(int index) {
        mStepIndex = index;
        mWhen = index == kConnect    ? "the connection"
                : index == kEpilogue ? "the close"
                                     : ActName(mSequence.steps[std::size_t(index)].act);
        std::optional<Finding> found;
        const auto fail = [&](char promise, const QString& kind, const QString& text) {
            if (found || (promise != '!' && !mPromises.contains(QChar(promise))))
                return;
            Finding finding{promise, index, kind, text};
            if (promise == '!' || !mSetAside(finding))
                found = finding;
        };
        if (mWindow != nullptr)
            NoteStatus();
        const QStringList messages = Messages();
        for (int i = 0; i < kConverters; ++i)
            for (const QString& message : messages)
                if (mSims[i] && Tells(message, i))
                    for (auto& entry : mUnsaved[i])
                        entry.second.told = true;

        // (a), (b), (d): each write on the wire, in order.
        for (int i = 0; i < kConverters; ++i) {
            if (!mSims[i])
                continue;
            // After the step, the converter may measure what it did not before (or no more).
            const QByteArray after =
                mSims[i]->registers(kInterfaceSPIControl, 0, 0, kRegisterCount);
            mMeasured[i] = mMeasured[i] || Measured(after, i);
            mOtherFormat[i] = mOtherFormat[i] || (Measured(after, i) && !Matches(after, i));
            // The block of a Revert or a preset is the first the step stores in the converter's
            // configuration; a preset goes into the registers after it.
            if (mChoice.kind == UserKind::Block && mChoice.converter == i &&
                mUserBlock[i].isEmpty())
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
                    JudgeWrite(i, from, r.mid(10, quint8(r[9])), false, fail);
                } else if (code == kDataPacket && r.size() > 5) {
                    JudgeWrite(i, kFirstAddress, r.mid(5), true, fail);
                }
            }
            if (mChoice.converter == i)
                JudgeChoice(i, fail);
            // A change the converter's stored block holds now is saved (its copy of the
            // converter's status aside).
            const QByteArray held = mSims[i]->configBlock(0, 0);
            for (auto it = mUnsaved[i].begin(); it != mUnsaved[i].end();) {
                const int at = it->first - kFirstAddress;
                const quint8 own = ApplyBit(it->first) | StatusBits(*mMembers[i], it->first);
                if (at < held.size() && ((quint8(held[at]) ^ it->second.value) & ~own) == 0)
                    it = mUnsaved[i].erase(it);
                else
                    ++it;
            }
            // The block of a Revert or a preset, stored in the converter's configuration, is
            // the user's until its registers hold it too, or a later write stored over it.
            if (mChoice.kind == UserKind::Block && mChoice.converter == i &&
                !mUserBlock[i].isEmpty()) {
                mChosenBlock[i].clear();
                mBlockChosen[i] = true;
                for (int k = 0; k < mUserBlock[i].size(); ++k)
                    mChosenBlock[i][kFirstAddress + k] = quint8(mUserBlock[i][k]);
            }
            for (auto it = mChosenBlock[i].begin(); it != mChosenBlock[i].end();) {
                const int at = it->first - kFirstAddress;
                const bool stored = at < held.size() && quint8(held[at]) == it->second;
                const quint8 own = ApplyBit(it->first) | StatusBits(*mMembers[i], it->first);
                const bool reached = it->first < after.size() &&
                                     ((quint8(after[it->first]) ^ it->second) & ~own) == 0;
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
            if (!Open() && std::any_of(mPlugged.begin(), mPlugged.end(), [](bool p) { return p; }))
                fail('!', "start", "the window did not connect again after the close");
            if (auto again = Check(index))
                fail(again->promise, again->kind, again->text);
            return found;
        }
        if (mWindow == nullptr || found)
            return found;
        CheckPage(fail);
        return found;
    }

    // Every byte a write changes, held to the promises. shadow is what the converter held
    // before it: its registers (from address 0) or its stored block (from the first address).
    template <class Fail>
    void JudgeWrite(int i, int from, const QByteArray& data, bool block, const Fail& fail) {
        QByteArray& shadow = block ? mBlock[i] : mRegs[i];
        const int first = block ? kFirstAddress : 0;
        const Member& member = *mMembers[i];
        const bool userStep = mChoice.kind != UserKind::None && mChoice.converter == i;
        for (int k = 0; k < data.size(); ++k) {
            const int address = from + k;
            const int at = address - first;
            if (at < 0 || at >= shadow.size())
                continue;
            const quint8 before = quint8(shadow[at]);
            quint8 after = quint8(data[k]);
            const quint8 status = StatusBits(member, address);
            const QString where = QString("%1 of %2: address %3 %4 -> %5")
                                      .arg(block ? "the configuration block" : "a register write")
                                      .arg(Serial(i))
                                      .arg(address)
                                      .arg(Hex(QByteArray(1, char(before))))
                                      .arg(Hex(QByteArray(1, char(after))));
            if (!block && ((before ^ after) & status) != 0) {
                fail('a', "status (" + Group(address) + ") at " + mWhen,
                     "a register write carried other bits than the converter's own status "
                     "holds: " +
                         where);
                // The converter keeps what it measures.
                after = quint8((after & ~status) | (before & status));
            }
            // The block's copy of the converter's status, and the apply bit, are not settings.
            const quint8 ignored = quint8(ApplyBit(address) | (block ? status : 0));
            const quint8 changed = quint8((before ^ after) & ~ignored);
            const auto holds = [&](quint8 value) { return ((value ^ after) & ~ignored) == 0; };
            shadow[at] = char(after);
            const int stored = address - kFirstAddress;
            const bool inStore = stored >= 0 && stored < mBlock[i].size();
            if (changed == 0) {
                // A choice sends bits the registers run already and the converter does not store
                // (a fit that switches the regions on where the registers kept them on): the
                // user's change, which the save stores.
                const quint8 unstored =
                    !block && userStep && inStore
                        ? quint8((quint8(mBlock[i][stored]) ^ after) &
                                 mChoice.reaches[std::size_t(address)] & ~ignored)
                        : quint8(0);
                if (unstored != 0 && mUnsaved[i].find(address) == mUnsaved[i].end())
                    mUnsaved[i][address] = Unsaved{after, unstored, false, mStepIndex};
                continue;
            }
            if (qEnvironmentVariableIsSet("DALVOR_ROI_TRACE"))
                qInfo().noquote() << "  wire " + where;
            // The user's change on this converter, made earlier and not saved yet.
            const auto unsaved = mUnsaved[i].find(address);
            // The block of a Revert or a preset the user chose, reaching the registers after it.
            const auto chosen = mChosenBlock[i].find(address);
            // The registers put back to what the converter stores, over a change of the user's
            // that was told not saved there.
            const bool restored = !block && unsaved != mUnsaved[i].end() && unsaved->second.told &&
                                  inStore && holds(quint8(mBlock[i][stored]));
            const int u = address - kFirstAddress;
            const bool users =
                (unsaved != mUnsaved[i].end() && holds(unsaved->second.value)) ||
                (!block && chosen != mChosenBlock[i].end() && holds(chosen->second)) || restored ||
                (userStep && mChoice.kind == UserKind::Block && u >= 0 &&
                 u < mUserBlock[i].size() && holds(quint8(mUserBlock[i][u])));
            // What the user's step reaches: the stored format only as the input measured now.
            const bool reaches =
                userStep && (changed & ~mChoice.reaches[std::size_t(address)]) == 0;
            if (reaches && StoredFormatAddress(address)) {
                const int live = int(mFormat[i].live) + (address - kStoredFormat);
                const quint8 mask = quint8(mFormat[i].masks[address - kStoredFormat]);
                const QByteArray regs =
                    mSims[i]->registers(kInterfaceSPIControl, 0, 0, kRegisterCount);
                if (!users && (!mMeasured[i] || ((quint8(regs[live]) ^ after) & mask) != 0))
                    fail('a', "format at " + mWhen,
                         "the stored input format written is not the input measured: " + where);
            }
            // While the converter measures an input of another format than it stores, the region
            // goes off (the region switches, written with the next write).
            const bool off = mOtherFormat[i] && address == kRegionCtrl &&
                             (changed & ~kSwitches) == 0 && (after & kSwitches) == 0;
            const quint8 region = changed & RegionBits(address);
            if (!users && !reaches && !off) {
                const QString what = Group(address) + ") at " + mWhen;
                if (region != 0 && !mMeasured[i])
                    fail('b', "no input (" + what, "a region write without an input: " + where);
                else if (userStep)
                    fail('a', "not chosen (" + what,
                         "the user's step wrote what the choice does not reach: " + where);
                else
                    fail('a', "nobody chose (" + what, "a write nobody chose: " + where);
            }
            // The user's change, kept until saved; one replaced by another allowed write goes.
            if (reaches && !block) {
                mUnsaved[i][address] = Unsaved{after, changed, false, mStepIndex};
            } else if (unsaved != mUnsaved[i].end() && !holds(unsaved->second.value)) {
                // Another setting of the same byte (the constraint beside the fit) is no loss.
                if (((unsaved->second.value ^ after) & unsaved->second.bits) == 0)
                    unsaved->second.value = after;
                else
                    mUnsaved[i].erase(unsaved);
            }
        }
    }

    // The values the user typed or chose, where the step changed them: as chosen (or as the
    // choice may fall back to).
    template <class Fail>
    void JudgeChoice(int i, const Fail& fail) {
        const QByteArray& before = mRegsAtBegin[i];
        const QByteArray& now = mRegs[i];
        for (const Chosen& c : mChoice.bits) {
            const quint8 was = quint8(before[c.address]) & c.mask;
            const quint8 is = quint8(now[c.address]) & c.mask;
            if (is != was && is != c.value && (c.alternative < 0 || is != (c.alternative & c.mask)))
                fail('a', "user's value (" + Group(c.address) + ") at " + mWhen,
                     QString("the user chose %1 at address %2 (bits %3) of %4; %5 was written")
                         .arg(Hex(QByteArray(1, char(c.value))))
                         .arg(c.address)
                         .arg(Hex(QByteArray(1, char(c.mask))))
                         .arg(Serial(i))
                         .arg(Hex(QByteArray(1, char(is)))));
        }
        static const char* const parts[] = {"left edge", "top edge", "width", "height"};
        for (const RegionValue& p : mChoice.parts) {
            const int was = RegionPart(before, 0, p.region, p.part);
            const int is = RegionPart(now, 0, p.region, p.part);
            if (is != was && is != p.value)
                fail('a', "user's value (" + Group(p.region) + ") at " + mWhen,
                     QString("the user set the %1 region's %2 of %3 to %4; %5 was written")
                         .arg(p.region == kInRegion ? "input" : "output", parts[p.part], Serial(i))
                         .arg(p.value)
                         .arg(is));
        }
    }

    template <class Fail>
    void CheckPage(const Fail& fail) {
        const int i = Connected();
        MainWindow& w = *mWindow;
        if (i < 0 || i >= kOtherModel || !w.ConfigValid() || w.CurrentDeviceUi() != mMember.type)
            return;
        const Panel& panel = ThePanel();
        auto* fit = Find<QComboBox>("mOutFitComboBox");
        // (e): the picture's captions are the program's, not the form's samples.
        auto* fitCaption = Find<QLabel>("mImageSdiOutFitLabel");
        if (fitCaption != nullptr && fitCaption->isVisibleTo(&Page())) {
            const int shown = fit->currentIndex();
            const QString expected = shown >= 0 && shown < 5 ? kFitCaptions[shown] : "-";
            if (fitCaption->text() != expected)
                fail('e', "caption",
                     QString("the picture's fit caption reads \"%1\" beside the fit menu's "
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
                    fail('e', "caption",
                         QString("the picture's output format reads \"%1\"; the converter "
                                 "outputs %2")
                             .arg(formatCaption->text(), formats->itemText(item)));
            }
        }
        CheckInputLabels(i, fail);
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
        CheckSettingTexts(held, fail);
        // The stored input format is one the converter measured (or a Revert's or a preset's).
        const InputRegisters& r = mMember.input;
        const int live = int(mFormat[i].live);
        const int storedWidth = (byte(kStoredFormat + r.widthHigh - live) & 15) * 256 +
                                byte(kStoredFormat + r.widthLow - live);
        const int storedHeight = (byte(kStoredFormat + r.heightHigh - live) >> 4) * 256 +
                                 byte(kStoredFormat + r.heightLow - live);
        if (!mBlockChosen[i] && (storedWidth == 0 || storedHeight == 0))
            fail('c', "stored format",
                 QString("the converter stores an input format of %1x%2, which it never measured")
                     .arg(storedWidth)
                     .arg(storedHeight));
        const bool on = (byte(kRegionCtrl) & kSwitches) != 0;
        const int code = byte(kSelection) & 15;
        const int fitCode = byte(kSelection) >> 4;
        auto* selection = Find<QComboBox>("mInConstraintsComboBox");
        const int expectedSelection = !on                         ? 0
                                      : mMember.tyvCodes          ? TyvConstraint(code).menu
                                      : code < selection->count() ? code
                                                                  : 0;
        const int expectedFit = !on ? 0 : fitCode < fit->count() ? fitCode : 0;
        if (selection->currentIndex() != expectedSelection || fit->currentIndex() != expectedFit)
            fail('c', "menus",
                 QString("the page shows \"%1\" and \"%2\"; the converter holds %3 (the "
                         "regions %4)")
                     .arg(selection->currentText(), fit->currentText(),
                          Hex(QByteArray(1, char(byte(kSelection)))), on ? "on" : "off"));
        // The fixed aspect or size the converter holds (its codes but those only read back).
        if (mMember.tyvCodes && on && selection->currentIndex() == expectedSelection &&
            (expectedSelection == 2 || expectedSelection == 3) && code != 5 && code != 6) {
            auto* sub = Find<QComboBox>(expectedSelection == 2 ? "mInFixedAspectsComboBox"
                                                               : "mInFixedSizesComboBox");
            if (sub != nullptr && sub->currentIndex() != TyvConstraint(code).sub)
                fail('c', "menus",
                     QString("the page shows \"%1\"; the converter holds the constraint code %2")
                         .arg(sub->currentText())
                         .arg(code));
        }
        if (!on || mSource[i] != Source::kStored || selection->currentIndex() != expectedSelection)
            return;
        const auto compare = [&](const char* const names[], const int values[], const char* what) {
            for (int part = 0; part < 4; ++part) {
                auto* box = Find<QSpinBox>(names[part]);
                if (box != nullptr && box->value() != values[part])
                    fail('c', "regions",
                         QString("the %1 box shows %2; %3 %4")
                             .arg(names[part])
                             .arg(box->value())
                             .arg(what)
                             .arg(values[part]));
            }
        };
        static const char* const inNames[] = {"mInXOffsetSpinner", "mInYOffsetSpinner",
                                              "mInWidthSpinner", "mInHeightSpinner"};
        static const char* const outNames[] = {"mOutXOffsetSpinner", "mOutYOffsetSpinner",
                                               "mOutWidthSpinner", "mOutHeightSpinner"};
        int heldOut[4];
        for (int part = 0; part < 4; ++part)
            heldOut[part] = RegionPart(held, kFirstAddress, kOutRegion, part);
        compare(outNames, heldOut, "the converter holds");
        if (expectedSelection == 0) {
            // Auto takes the whole live input, and the boxes show that, whatever region the
            // converter stores beside its switches (the factory block holds them on under Auto).
            const QSize size =
                LiveSize(mSims[i]->registers(kInterfaceSPIControl, 0, 0, kRegisterCount), i);
            const int whole[] = {0, 0, size.width(), size.height()};
            compare(inNames, whole, "in Auto the live input gives");
            return;
        }
        int heldIn[4];
        for (int part = 0; part < 4; ++part)
            heldIn[part] = RegionPart(held, kFirstAddress, kInRegion, part);
        compare(inNames, heldIn, "the converter holds");
    }

    // (e): the input's labels over the picture say what the converter measures: no rate while
    // no source is connected, the live size while one is.
    template <class Fail>
    void CheckInputLabels(int i, const Fail& fail) {
        const QByteArray regs = mSims[i]->registers(kInterfaceSPIControl, 0, 0, kRegisterCount);
        const bool connected = (quint8(regs[mMember.input.connected]) & 0x80) != 0;
        for (QLabel* label : Page().findChildren<QLabel*>(
                 QRegularExpression("^mImage(Dvi|Hdmi)In(Enabled|Size)Label$"))) {
            if (!label->isVisibleTo(&Page()))
                continue;
            const QString text = label->text();
            const bool size = label->objectName().endsWith("SizeLabel");
            if (!connected && !size && text.contains("Hz"))
                fail('e', "input label",
                     QString("without a source the input reads \"%1\"").arg(text));
            const QRegularExpressionMatch shown = QRegularExpression("^(\\d+)x(\\d+)$").match(text);
            const QSize live = LiveSize(regs, i);
            if (size && connected && shown.hasMatch() &&
                QSize(shown.captured(1).toInt(), shown.captured(2).toInt()) != live)
                fail('e', "input label",
                     QString("the input's size reads \"%1\"; the converter measures %2x%3")
                         .arg(text)
                         .arg(live.width())
                         .arg(live.height()));
        }
    }

    // (e): the settings the form shows samples of until a refresh, as the converter stores them:
    // Auto Bypass (bit 5 of 15 clear), the genlock menu, the TYV-SDI's audio mutes (43: bit 6
    // analogue, 5 embedded, 4 HDMI).
    template <class Fail>
    void CheckSettingTexts(const QByteArray& held, const Fail& fail) {
        const auto byte = [&held](int address) { return quint8(held[address - kFirstAddress]); };
        auto* bypass = Find<QCheckBox>("mSaveRoiCheckBox");
        if (bypass != nullptr && bypass->isChecked() != ((byte(kRegionCtrl) & kAutoBypass) == 0))
            fail('e', "settings",
                 QString("Auto Bypass shows %1; the converter holds %2 at address 15")
                     .arg(bypass->isChecked() ? "on" : "off")
                     .arg(Hex(QByteArray(1, char(byte(kRegionCtrl))))));
        auto* genlock = Find<QComboBox>("mOutGenlockComboBox");
        const int source = (byte(kGenlockAddress) & kGenlockBits) >> 1;
        if (genlock != nullptr && genlock->currentIndex() >= 0 &&
            GenlockCode(genlock->currentText()) != source)
            fail('e', "settings",
                 QString("the genlock menu shows \"%1\"; the converter holds source %2")
                     .arg(genlock->currentText())
                     .arg(source));
        if (mMember.type != kModuleTyvSdi)
            return;
        const std::pair<const char*, quint8> mutes[] = {
            {"mAudioAnalogStatus", 0x40}, {"mAudioSdiStatus", 0x20}, {"mAudioHdmiStatus", 0x10}};
        for (const auto& [name, bit] : mutes) {
            auto* label = Find<QLabel>(name);
            if (label != nullptr && label->isVisibleTo(&Page()) &&
                label->text().contains("mute", Qt::CaseInsensitive) != ((byte(43) & bit) != 0))
                fail('e', "settings",
                     QString("%1 reads \"%2\"; the converter holds %3 at address 43")
                         .arg(name, label->text(), Hex(QByteArray(1, char(byte(43))))));
        }
    }

    const Member& mMember;
    const Sequence& mSequence;
    const QString mPresetPath;
    const QString mPromises;
    const std::function<bool(const Finding&)> mSetAside;
    std::array<const Member*, kConverters> mMembers{};
    std::unique_ptr<MainWindow> mWindow;
    TestClock mClock;
    qint64 mThrottleNow = 0; // the region throttles' clock (Quiet)
    std::array<std::unique_ptr<SimConverter>, kConverters> mSims;
    std::array<SimComputedFlag, kConverters> mFormat;
    std::array<std::vector<std::pair<int, quint8>>, kConverters> mPresentInput;
    std::array<Source, kConverters> mSource{};
    std::array<bool, kConverters> mPlugged{};
    std::array<QByteArray, kConverters> mRegs;
    std::array<QByteArray, kConverters> mRegsAtBegin;
    std::array<QByteArray, kConverters> mBlock;
    std::array<QByteArray, kConverters> mUserBlock;
    std::array<bool, kConverters> mMeasured{};
    std::array<bool, kConverters> mOtherFormat{};
    std::array<bool, kConverters> mBlockChosen{};
    std::array<std::map<int, Unsaved>, kConverters> mUnsaved;
    // The bytes of the block the user's last Revert or preset stored in a converter, which its
    // registers do not hold yet: address, value.
    std::array<std::map<int, quint8>, kConverters> mChosenBlock;
    Choice mChoice;
    int mStepIndex = -1;
    QString mWhen; // the step judged, as a finding's kind names it
    bool mPresetSaved = false;
    bool mClosing = false;
    bool mClosingForGood = false;
    int mDialogsBefore = 0;
    QStringList mClosedMessages;
    QStringList mStatusSeen;
};

} // namespace

namespace {

// What the run is asked for: DALVOR_ROI_SEQUENCES="seeds=FIRST-LAST,steps=N" or
// "seconds=N,steps=N" (each model that long, seeds from 1000 on), generated sequences with the
// newer events unless "classic=1" asks for the older draws alone; "survey=1" tells every finding
// of every sequence and goes on, reducing none; CI's plan otherwise.
struct Plan {
    quint32 first = 0;
    quint32 last = 0;
    int steps = 30; // CI's
    int seconds = 0;
    bool extended = true;
    QString promises = "abcde";
    bool byHand = false;
    bool survey = false; // every finding told and passed over, none reduced
};

Plan AskedPlan() {
    Plan plan;
    const QString asked = qEnvironmentVariable("DALVOR_ROI_SEQUENCES");
    for (const QString& part : asked.split(',', Qt::SkipEmptyParts)) {
        const QString key = part.section('=', 0, 0).trimmed();
        const QString value = part.section('=', 1).trimmed();
        // CI's seeds unless seeds or seconds are asked for.
        plan.byHand = plan.byHand || key == "seeds" || key == "seconds";
        if (key == "seeds") {
            plan.first = value.section('-', 0, 0).toUInt();
            plan.last = value.contains('-') ? value.section('-', 1).toUInt() : plan.first;
        } else if (key == "steps") {
            plan.steps = value.toInt();
        } else if (key == "promises") {
            plan.promises = value;
        } else if (key == "survey") {
            plan.survey = value.toInt() != 0;
        } else if (key == "classic") {
            plan.extended = value.toInt() == 0;
        } else if (key == "seconds") {
            plan.seconds = value.toInt();
            plan.first = 1000;
            plan.last = std::numeric_limits<quint32>::max();
        }
    }
    return plan;
}

// One seed of a run: its number and whether its sequence has the newer events.
struct Seed {
    quint32 seed;
    bool extended;
};

QString Report(const Member& member, const Seed& seed, const Sequence& sequence,
               const std::vector<int>& steps, const Finding& finding) {
    QStringList lines;
    lines << QString("%1, seed %2%3: promise (%4) broken (%5)")
                 .arg(member.name)
                 .arg(seed.seed)
                 .arg(seed.extended ? "" : " (older draws)")
                 .arg(QChar(finding.promise))
                 .arg(finding.kind);
    lines << QString("  start: both converters hold %1 at address 24, input %2 (first) and %3 "
                     "(second), the fit chosen last %4%5; connect")
                 .arg(Hex(QByteArray(1, char(sequence.selection))))
                 .arg(sequence.inputA ? "present" : "absent")
                 .arg(sequence.inputB ? "present" : "absent")
                 .arg(sequence.preferredFit)
                 .arg(sequence.otherModel
                          ? QString(", a %1 in the selector too").arg(OtherModel(member).name)
                          : QString());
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

// The findings of faults known and not mended yet, which CI's rows set aside so that they go on
// looking for the others: each names the models CI meets it on, the first seed of CI's plan that
// shows it, its promise and kind, and the issue's item that mends it. A finding of that kind on
// those models is told and passed over at any seed (the loss of a converter seen while the
// panel's write of the same poll is on the link, and the preferences one sequence leaves the
// next, can move a finding from one seed or step to another between runs); a known finding no
// seed showed is told too, to be taken off once its mend is in. A run by hand reports them as
// any other.
struct KnownFinding {
    const char* models; // the models' names, a blank between two
    quint32 seed;
    const char* seeds; // where the finding keeps to a few seeds, those (else any seed)
    char promise;
    const char* kind;
    const char* item;
};
// What today's program does that the one admission of every region write (issue 99) mends: a
// switch to another converter re-fits its region (item 1), a direct write of another setting
// carries the block's status bits and region (item 2), a 0x0 timing taken for an input (item 3),
// the seeds the issue names (item 5), and a connection, a refresh, a save, F5 or an input change
// writing region bytes nobody chose (item 6).
const KnownFinding kKnownFindings[] = {
    {"ZUN TYV-DP TYV-DVI TYV-HDMI TYV-SDI", 31, "", 'a', "nobody chose (input region) at a switch",
     "issue 99 item 1"},
    {"ZUN TYV-DP TYV-DVI TYV-HDMI TYV-SDI", 172, "", 'a',
     "nobody chose (output region) at a switch", "issue 99 item 1"},
    {"TYV-SDI", 13, "", 'a', "nobody chose (selection) at a switch", "issue 99 item 1"},
    {"ZUN TYV-HDMI TYV-SDI", 19, "", 'a', "nobody chose (switches) at a switch", "issue 99 item 1"},
    {"TYV-SDI", 17, "", 'b', "no input (switches) at a switch", "issue 99 item 1"},
    {"TYV-DP TYV-HDMI", 360, "", 'a', "not chosen (input region) at a setting", "issue 99 item 2"},
    {"ZUN TYV-DP TYV-DVI TYV-HDMI", 360, "", 'a', "not chosen (switches) at a setting",
     "issue 99 item 2"},
    {"ZUN TYV-DP TYV-DVI TYV-HDMI TYV-SDI", 19, "", 'a', "status", "issue 99 item 2"},
    {"ZUN TYV-DP TYV-DVI TYV-HDMI TYV-SDI", 4, "", 'b', "no input (input region) at a setting",
     "issue 99 item 2"},
    {"ZUN TYV-DP TYV-HDMI", 49, "", 'b', "no input (switches) at a setting", "issue 99 item 2"},
    {"ZUN TYV-DP TYV-DVI TYV-HDMI", 17, "", 'a', "format at a choice", "issue 99 item 3"},
    {"TYV-SDI", 11, "", 'b', "no input (stored format) at the save", "issue 99 item 3"},
    {"TYV-SDI", 6, "", 'a', "nobody chose (stored format) at F5", "issue 99 item 3"},
    {"TYV-SDI", 11, "", 'a', "nobody chose (stored format) at a close", "issue 99 item 3"},
    {"TYV-SDI", 6, "", 'a', "nobody chose (stored format) at another source", "issue 99 item 3"},
    {"TYV-SDI", 13, "", 'a', "nobody chose (stored format) at the save", "issue 99 item 3"},
    {"TYV-SDI", 11, "", 'a', "not chosen (stored format) at a Revert", "issue 99 item 3"},
    {"ZUN TYV-DP TYV-DVI TYV-HDMI", 19, "", 'b', "no input (switches) at a 0x0 timing",
     "issue 99 item 3"},
    {"ZUN TYV-DP TYV-DVI TYV-HDMI TYV-SDI", 367, "", 'a', "nobody chose (address 23) at time",
     "issue 99 item 5"},
    {"ZUN TYV-DP TYV-DVI TYV-HDMI TYV-SDI", 360, "", 'a', "nobody chose (output region) at F5",
     "issue 99 item 5"},
    {"ZUN TYV-DP TYV-DVI TYV-HDMI TYV-SDI", 360, "", 'a', "not chosen (address 23) at a Revert",
     "issue 99 item 5"},
    {"TYV-DVI", 367, "", 'b', "no input (input region) at time", "issue 99 item 5"},
    {"TYV-DVI", 367, "", 'b', "no input (output region) at time", "issue 99 item 5"},
    {"TYV-DVI", 367, "", 'b', "no input (selection) at time", "issue 99 item 5"},
    {"TYV-DVI TYV-SDI", 360, "", 'b', "no input (switches) at a close", "issue 99 item 5"},
    {"ZUN TYV-DP TYV-DVI TYV-HDMI TYV-SDI", 14, "14 17 18", 'c', "menus", "issue 99 item 5"},
    {"TYV-SDI", 123, "6 8 123", 'c', "regions", "issue 99 item 5"},
    {"ZUN TYV-DP TYV-HDMI TYV-SDI", 367, "15 367", 'd', "lost", "issue 99 item 5"},
    {"ZUN", 367, "367", 'e', "input label", "issue 99 item 5"},
    {"ZUN TYV-DP TYV-DVI TYV-HDMI TYV-SDI", 8, "", 'a', "nobody chose (address 23) at the save",
     "issue 99 item 6"},
    {"TYV-DP TYV-DVI TYV-HDMI TYV-SDI", 360, "", 'a', "nobody chose (input region) at F5",
     "issue 99 item 6"},
    {"TYV-SDI", 11, "", 'a', "nobody chose (input region) at a close", "issue 99 item 6"},
    {"TYV-SDI", 7, "", 'a', "nobody chose (input region) at another source", "issue 99 item 6"},
    {"ZUN TYV-DP TYV-DVI TYV-HDMI TYV-SDI", 340, "", 'a', "nobody chose (input region) at the save",
     "issue 99 item 6"},
    {"ZUN TYV-DP TYV-DVI TYV-HDMI TYV-SDI", 31, "", 'a', "nobody chose (input region) at time",
     "issue 99 item 6"},
    {"ZUN TYV-DP TYV-DVI TYV-HDMI TYV-SDI", 6, "", 'a',
     "nobody chose (output region) at an input appearing", "issue 99 item 6"},
    {"ZUN TYV-DP TYV-DVI TYV-HDMI TYV-SDI", 19, "", 'a',
     "nobody chose (output region) at the connection", "issue 99 item 6"},
    {"ZUN TYV-DP TYV-DVI TYV-HDMI TYV-SDI", 340, "", 'a',
     "nobody chose (output region) at the save", "issue 99 item 6"},
    {"ZUN TYV-DP TYV-DVI TYV-HDMI TYV-SDI", 1, "", 'a', "nobody chose (output region) at time",
     "issue 99 item 6"},
    {"ZUN TYV-DP TYV-DVI TYV-HDMI TYV-SDI", 6, "", 'a',
     "nobody chose (selection) at an input appearing", "issue 99 item 6"},
    {"ZUN TYV-DP TYV-DVI TYV-HDMI TYV-SDI", 360, "", 'a', "nobody chose (selection) at the save",
     "issue 99 item 6"},
    {"ZUN TYV-DP TYV-DVI TYV-HDMI TYV-SDI", 9, "", 'a', "nobody chose (selection) at time",
     "issue 99 item 6"},
    {"ZUN TYV-HDMI TYV-SDI", 19, "", 'a', "nobody chose (switches) at F5", "issue 99 item 6"},
    {"ZUN TYV-DP TYV-DVI TYV-HDMI TYV-SDI", 85, "", 'a', "nobody chose (switches) at a close",
     "issue 99 item 6"},
    {"ZUN TYV-DP TYV-DVI TYV-HDMI", 6, "", 'a', "nobody chose (switches) at an input appearing",
     "issue 99 item 6"},
    {"TYV-DVI TYV-SDI", 7, "", 'a', "nobody chose (switches) at another source", "issue 99 item 6"},
    {"TYV-SDI", 13, "", 'a', "nobody chose (switches) at the close", "issue 99 item 6"},
    {"ZUN TYV-DP TYV-DVI TYV-HDMI TYV-SDI", 49, "", 'a', "nobody chose (switches) at the save",
     "issue 99 item 6"},
    {"ZUN TYV-DP TYV-DVI TYV-HDMI TYV-SDI", 340, "", 'a', "nobody chose (switches) at time",
     "issue 99 item 6"},
    {"TYV-DVI", 11, "", 'a', "not chosen (address 20) at a Revert", "issue 99 item 6"},
    {"TYV-DVI TYV-SDI", 191, "", 'a', "not chosen (output region) at a preset", "issue 99 item 6"},
    {"TYV-DVI TYV-SDI", 49, "", 'a', "not chosen (switches) at a Revert", "issue 99 item 6"},
    {"ZUN TYV-DP TYV-DVI TYV-HDMI TYV-SDI", 161, "", 'b', "no input (switches) at F5",
     "issue 99 item 6"},
    {"ZUN TYV-DP TYV-DVI TYV-HDMI TYV-SDI", 14, "", 'b', "no input (switches) at an input going",
     "issue 99 item 6"},
    {"ZUN TYV-DP TYV-DVI TYV-HDMI TYV-SDI", 8, "", 'b', "no input (switches) at the close",
     "issue 99 item 6"},
    {"ZUN TYV-DP TYV-DVI TYV-HDMI TYV-SDI", 19, "", 'b', "no input (switches) at the save",
     "issue 99 item 6"},
    {"ZUN TYV-DP TYV-DVI TYV-HDMI TYV-SDI", 19, "", 'b', "no input (switches) at time",
     "issue 99 item 6"},
};

bool KnownOn(const KnownFinding& known, const Member& member, quint32 seed) {
    const QStringList seeds = QString(known.seeds).split(' ', Qt::SkipEmptyParts);
    return QString(known.models).split(' ').contains(member.name) &&
           (seeds.isEmpty() || seeds.contains(QString::number(seed)));
}
// A kind names what was broken, the settings it touched and the step it was broken at
// ("nobody chose (switches) at F5"): a known kind that leaves out the last words stands for all
// it can end in ("status" for every setting and step).
bool KnownKind(const KnownFinding& known, const Finding& finding) {
    const QString kind = QLatin1String(known.kind);
    return known.promise == finding.promise &&
           (finding.kind == kind || finding.kind.startsWith(kind + ' '));
}

// CI's seeds for each model: those that found faults, with the older draws they found them
// with, then generated ones.
const quint32 kFoundSeeds[] = {19, 31, 45, 49, 68, 85, 123, 145, 161, 172, 191, 340, 360, 367};
constexpr quint32 kGeneratedSeeds = 20;

} // namespace

Q_DECLARE_METATYPE(const Member*)

class TestRoiSequences : public QObject {
    Q_OBJECT
    QTemporaryDir mHome;
    QTemporaryDir mConfig;
    QString mPromises;
    bool mByHand = false;
    bool mSurvey = false;
    // The known findings seen, by model, seed, promise and kind.
    std::set<QString> mKnownSeen;

    QString PresetPath() const { return mHome.filePath("sequence preset"); }

    // Whether a finding is a known one CI sets aside; it is noted as seen at the seed.
    bool SetAside(const Member& member, quint32 seed, const Finding& finding) {
        if (mSurvey) {
            qWarning().noquote() << QString("survey: %1, seed %2, step %3: (%4) %5: %6")
                                        .arg(member.name)
                                        .arg(seed)
                                        .arg(finding.step)
                                        .arg(QChar(finding.promise))
                                        .arg(finding.kind, finding.text);
            return true;
        }
        if (mByHand)
            return false;
        for (std::size_t k = 0; k < std::size(kKnownFindings); ++k) {
            if (!KnownOn(kKnownFindings[k], member, seed) || !KnownKind(kKnownFindings[k], finding))
                continue;
            mKnownSeen.insert(QString("%1 %2:%3").arg(k).arg(member.name).arg(seed));
            return true;
        }
        return false;
    }

    // One run of the steps chosen of a seed's sequence.
    std::optional<Finding> RunOnce(const Member& member, quint32 seed, const Sequence& sequence,
                                   const std::vector<int>& chosen, std::vector<int>* done) {
        SequenceRun run(
            member, sequence, PresetPath(), mPromises,
            [this, &member, seed](const Finding& f) { return SetAside(member, seed, f); });
        return run.Run(chosen, done);
    }

    // The shortest sequence still breaking the same promise the same way: steps dropped in
    // chunks, then one by one (delta debugging), each candidate replayed from a fresh window;
    // at most budget replays.
    std::vector<int> Reduce(const Member& member, quint32 seed, const Sequence& sequence,
                            std::vector<int> failing, Finding& finding, int budget = 80) {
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
                const std::optional<Finding> found =
                    RunOnce(member, seed, sequence, candidate, &done);
                if (found && found->promise == finding.promise && found->kind == finding.kind) {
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

    // Each model its own row (and CTest entry): CI's seeds, or by hand the environment's.
    void sequences_data() {
        QTest::addColumn<const Member*>("member");
        for (const Member& member : Members())
            QTest::newRow(member.name) << &member;
    }
    void sequences() {
        QFETCH(const Member*, member);
        const Plan plan = AskedPlan();
        mPromises = plan.promises;
        mByHand = plan.byHand;
        mSurvey = plan.survey;
        std::vector<Seed> seeds;
        if (plan.byHand) {
            for (quint64 seed = plan.first; seed <= plan.last && seeds.size() < 100000; ++seed)
                seeds.push_back({quint32(seed), plan.extended});
        } else {
            for (quint32 seed : kFoundSeeds)
                seeds.push_back({seed, false});
            for (quint32 seed = 1; seed <= kGeneratedSeeds; ++seed)
                seeds.push_back({seed, true});
        }
        QElapsedTimer clock;
        clock.start();
        int runs = 0;
        int stepsRun = 0;
        QStringList findings;
        QMap<QChar, int> broken;
        std::vector<quint32> ran;
        for (const Seed& seed : seeds) {
            if (plan.seconds > 0 && clock.elapsed() > 1000LL * plan.seconds)
                break;
            // Told before it runs, so that a row ended by its time limit names the seed it was in.
            qInfo().noquote() << QString("%1: seed %2%3, %4 s in")
                                     .arg(member->name)
                                     .arg(seed.seed)
                                     .arg(seed.extended ? "" : " (older draws)")
                                     .arg(clock.elapsed() / 1000.0, 0, 'f', 1);
            const Sequence sequence = Generate(seed.seed, plan.steps, seed.extended);
            std::vector<int> all(sequence.steps.size());
            for (std::size_t k = 0; k < all.size(); ++k)
                all[k] = int(k);
            std::vector<int> done;
            std::optional<Finding> found = RunOnce(*member, seed.seed, sequence, all, &done);
            ++runs;
            ran.push_back(seed.seed);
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
                failing = Reduce(*member, seed.seed, sequence, failing, shortest);
            const QString report = Report(*member, seed, sequence, failing, shortest);
            findings << report;
            broken[QChar(shortest.promise)] += 1;
            qWarning().noquote() << report;
            // CI's seeds stop at the first finding; a run by hand goes on.
            if (!plan.byHand)
                break;
        }
        qInfo().noquote() << QString("%1: %2 sequences, %3 steps taken, %4 s, %5 findings")
                                 .arg(member->name)
                                 .arg(runs)
                                 .arg(stepsRun)
                                 .arg(clock.elapsed() / 1000.0, 0, 'f', 1)
                                 .arg(findings.size());
        if (!plan.byHand && !plan.survey) {
            // Each known finding of the model: the seeds that showed it, or none.
            for (std::size_t k = 0; k < std::size(kKnownFindings); ++k) {
                const KnownFinding& known = kKnownFindings[k];
                if (!QString(known.models).split(' ').contains(member->name))
                    continue;
                QStringList at;
                for (quint32 seed : ran)
                    if (mKnownSeen.count(QString("%1 %2:%3").arg(k).arg(member->name).arg(seed)))
                        at << QString::number(seed);
                qWarning().noquote()
                    << QString("known, not mended yet (%1, first at seed %2): (%3) %4, %5")
                           .arg(known.item)
                           .arg(known.seed)
                           .arg(QChar(known.promise))
                           .arg(known.kind, at.isEmpty() ? QString("not seen this run")
                                                         : "seeds " + at.join(' '));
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
};

int main(int argc, char* argv[]) {
    // QtTest's limit for a model's row, a little inside its CTest entry's (a run by hand sets
    // its own).
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "1500000");
    return RunPanelTest<TestRoiSequences>(argc, argv);
}

#include "test_roi_sequences.moc"
