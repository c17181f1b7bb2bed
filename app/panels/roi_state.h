// A region panel's state, in one place: what the converter holds (as this connection last read
// it, and the values last seen in the model), what the user changed and has not saved, the
// panel's own steps, each by name, and where the connection's refresh stands. The region core
// asks it by name and draws its page from its answers; no widget, no host.
#pragma once

#include "roi_edit_queue.h"
#include "status_text.h"

#include <QRect>
#include <QScopedValueRollback>
#include <QSize>
#include <QtGlobal>

#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// The status registers a region converter reads live, one byte each.
struct RoiLiveRegisters {
    unsigned char formatMatch; // bit 6: the input matches the stored format
    unsigned char connected;   // bit 7: a source is connected
    unsigned char widthHigh;   // bits 3-0
    unsigned char widthLow;
    unsigned char heightLow;
    unsigned char heightHigh; // bits 7-4
    unsigned char signal;     // bits 5-4: the genlock state
};

// The registers of this connection's last good status read, and what they say of the input.
// They come from the status poll's register image, which holds them all: none is read on its
// own. Unknown before the connection's first good read.
class RoiLive {
public:
    explicit RoiLive(const RoiLiveRegisters& addresses)
        : mAt(addresses) {}

    const RoiLiveRegisters& Addresses() const { return mAt; }
    // A status read ended: a good one's registers are kept; a failed one leaves the registers
    // as they were, but the last read was not good.
    void ReadEnded(bool good, const RegisterImage& image);
    // What the registers say is older than a write the panel made (a preset's block in the
    // registers): a refresh waits for the next good read.
    void Outdated() { mReadGood = false; }
    // The converter's registers are forgotten: it is another, or gone.
    void Forget();
    bool ReadGood() const { return mReadGood; }

    bool Read(unsigned char address, unsigned char& value) const;
    // The registers of the last good read; none before the connection's first.
    const std::optional<RegisterImage>& Image() const { return mLive; }
    // Whether an input is connected; and connected and matching the stored format; false while
    // unknown.
    bool InputConnected() const;
    bool InputMatchesStored() const;
    // The converter reports no input connected (known from this connection's registers).
    bool NoInputMeasured() const;
    // The live input size; left as given while unknown.
    void InputSize(int& w, int& h) const;
    QSize InputSizeOr(QSize fallback) const;

private:
    RoiLiveRegisters mAt;
    std::optional<RegisterImage> mLive;
    bool mReadGood = false;
};

// What the converter holds: its live registers, and the values last seen in its model, which
// the page shows while no model shows (the link publishes a copy after every job).
template <class Model>
class RoiHeld : public RoiLive {
public:
    using RoiLive::RoiLive;

    // A setting's value in the model (get), kept as last seen; without a model the value last
    // seen, 0 before any.
    template <class Get>
    int Seen(int key, const Model* m, Get get) const {
        if (m != nullptr)
            mLastSeen[key] = int(get(*m));
        const auto seen = mLastSeen.find(key);
        return seen != mLastSeen.end() ? seen->second : 0;
    }
    // A side's region in the model (read), kept as last seen likewise.
    QRect SeenRegion(bool input, QRect (*read)(const Model*), const Model* m) const {
        QRect& last = input ? mLastIn : mLastOut;
        if (m != nullptr)
            last = read(m);
        return last;
    }
    // A model of this type was seen since the panel's work began: the values last seen stand
    // for the converter's.
    bool SeenModel() const { return mSeenModel; }
    void SawModel() { mSeenModel = true; }
    // Forgets what was seen: the converter is another, or gone.
    void ForgetSeen() {
        mLastSeen.clear();
        mLastIn = QRect();
        mLastOut = QRect();
        mSeenModel = false;
    }

private:
    mutable std::map<int, int> mLastSeen;
    mutable QRect mLastIn;
    mutable QRect mLastOut;
    bool mSeenModel = false;
};

// What the user changed and the converter does not hold yet: the edits not shown or saved yet,
// and the edits of a save that did not reach the converter, until the next status read tells
// whether it is still there (they are then void: the user was told) or the converter leaves
// (they are kept for it, as a save kept across a disconnection).
template <class Model>
class RoiUnsaved {
public:
    using Edit = typename RoiEditQueue<Model>::UnsavedEdit;

    RoiEditQueue<Model>& Edits() { return mEdits; }
    const RoiEditQueue<Model>& Edits() const { return mEdits; }
    // A save that did not reach the converter: its edits wait for what comes next.
    void SaveNotTaken(std::vector<Edit> edits) {
        for (Edit& edit : edits)
            mSaveNotTaken.push_back(std::move(edit));
    }
    // The converter answers: the save it did not take was said, and its edits are void.
    void ConverterAnswered() { mSaveNotTaken.clear(); }
    // The user chose a block that replaces the converter's settings (a Revert, a preset): every
    // edit not saved yet is void, those of a save it did not take too, and none made from now on
    // joins a batch queued before the choice.
    void Replaced() {
        mEdits.DropUnsaved();
        mEdits.Queued(nullptr);
        mSaveNotTaken.clear();
        mKeptNotTaken = false;
    }
    // The converter leaves: the edits of a save it did not take go back ahead of those made
    // since, to be kept for it; true when there were any.
    bool KeepNotTakenForConverter() {
        if (mSaveNotTaken.empty())
            return false;
        mEdits.RestoreUnsaved(std::exchange(mSaveNotTaken, {}));
        mKeptNotTaken = true;
        return true;
    }
    // Whether the edits to save hold some of a save the converter did not take (the user was
    // told they were not written); asked once, by the save that writes or drops them.
    bool TakeKeptNotTaken() { return std::exchange(mKeptNotTaken, false); }

private:
    RoiEditQueue<Model> mEdits;
    std::vector<Edit> mSaveNotTaken;
    bool mKeptNotTaken = false;
};

// The writes the panel made, counted by who made what each carried (a write carries every edit
// it makes in the model, and a save the edits since the last), and those that carried none.
struct RoiWrites {
    std::array<quint64, kRoiEditStepCount> carried{};
    quint64 none = 0;
};

// The panel's own steps: the step whose edits are made now (the user's outside every step),
// the refresh that only shows, and the writes made.
class RoiOwn {
public:
    RoiEditStep Step() const { return mStep; }
    bool IsOwn() const { return mStep != RoiEditStep::kUser; }
    // Names step for the edits made while the returned guard lives.
    [[nodiscard]] QScopedValueRollback<RoiEditStep> Taking(RoiEditStep step) {
        return QScopedValueRollback<RoiEditStep>(mStep, step);
    }
    // A step that follows another change (a fit or constraint after a region edit, a fit, the
    // refresh): inside one of the panel's own steps, part of that step; else named step where
    // the user did not choose it, and the user's where the user did.
    [[nodiscard]] QScopedValueRollback<RoiEditStep> Following(RoiEditStep step, bool fromUser) {
        return Taking(IsOwn() ? mStep : !fromUser ? step : RoiEditStep::kUser);
    }

    // The refresh shows what the connection read and changes nothing: while its region logic is
    // deferred (no input timing measured), no edit is made, no save started and no region
    // remembered, while the returned guard lives.
    bool ShowOnly() const { return mShowOnly; }
    [[nodiscard]] QScopedValueRollback<bool> ShowingOnly(bool showOnly) {
        return QScopedValueRollback<bool>(mShowOnly, showOnly);
    }

    // A write the panel made has ended, carrying the edits of steps.
    void Wrote(RoiEditSteps steps);
    const RoiWrites& Writes() const { return mWrites; }

private:
    RoiEditStep mStep = RoiEditStep::kUser;
    bool mShowOnly = false;
    RoiWrites mWrites;
};

// Where the connection's refresh stands. The refresh of the connected converter decides from
// this connection's registers: before a good read it waits, and the next good read runs it, or
// shows a deferred refresh (no input timing measured) once. An input change the status sees
// waits until a refresh has decided, so that it always follows that refresh. An input that
// matches the stored format has the block read again, and the constraint and fit follow.
class RoiPhase {
public:
    // What waits for the next good read: nothing, a deferred refresh's showing, the refresh.
    enum class Waiting { kNothing, kShow, kRefresh };

    // A refresh waits for a good read; a deferred refresh waits to show (unless a refresh
    // waits, which shows all).
    void RefreshWaits() { mWaiting = Waiting::kRefresh; }
    void ShowWaits() {
        if (mWaiting != Waiting::kRefresh)
            mWaiting = Waiting::kShow;
    }
    // A refresh has decided from this connection's registers; a deferred refresh showed them.
    void Refreshed() {
        if (mWaiting == Waiting::kRefresh)
            mWaiting = Waiting::kNothing;
        mRefreshed = true;
    }
    void Shown() {
        if (mWaiting == Waiting::kShow)
            mWaiting = Waiting::kNothing;
    }
    // A good read: what waited for it, which runs now.
    Waiting ReadTaken() { return std::exchange(mWaiting, Waiting::kNothing); }
    Waiting Waits() const { return mWaiting; }
    bool RefreshedInConnection() const { return mRefreshed; }

    // The deferred refresh a good read shows, while the returned guard lives.
    bool ShowingDeferred() const { return mShowingDeferred; }
    [[nodiscard]] QScopedValueRollback<bool> ShowDeferred() {
        return QScopedValueRollback<bool>(mShowingDeferred, true);
    }

    // The status saw an input change; the input is lost (a change still waiting is dropped).
    void InputChangeSeen() { mInputChangeWaits = true; }
    void InputLost() { mInputChangeWaits = false; }
    // The input change runs now: it waited, and a refresh has decided.
    bool TakeInputChange() {
        if (!mInputChangeWaits || !mRefreshed)
            return false;
        mInputChangeWaits = false;
        return true;
    }
    // A matching input wants the block read again; the read is queued now.
    void InputRereadWanted() { mInputRereadWanted = true; }
    bool TakeInputReread() { return std::exchange(mInputRereadWanted, false); }

    // The connection's registers are forgotten: the next connection starts from the beginning.
    void ConnectionEnded() {
        mWaiting = Waiting::kNothing;
        mRefreshed = false;
        mInputChangeWaits = false;
    }

private:
    Waiting mWaiting = Waiting::kNothing;
    bool mShowingDeferred = false;
    bool mRefreshed = false;
    bool mInputChangeWaits = false;
    bool mInputRereadWanted = false;
};

// The whole state of a region panel on its model.
template <class Model>
class RoiState {
public:
    explicit RoiState(const RoiLiveRegisters& live)
        : mHeld(live) {}

    RoiHeld<Model>& Held() { return mHeld; }
    const RoiHeld<Model>& Held() const { return mHeld; }
    RoiUnsaved<Model>& Unsaved() { return mUnsaved; }
    const RoiUnsaved<Model>& Unsaved() const { return mUnsaved; }
    RoiOwn& Own() { return mOwn; }
    const RoiOwn& Own() const { return mOwn; }
    RoiPhase& Phase() { return mPhase; }
    const RoiPhase& Phase() const { return mPhase; }

    // What the page shows for a setting: the edit the model does not show yet, else the
    // model's value (get), else while no model shows the value last seen.
    template <class Get>
    int Shown(int key, const Model* m, Get get) const {
        if (const std::optional<int> pending = mUnsaved.Edits().Value(key))
            return *pending;
        return mHeld.Seen(key, m, get);
    }
    // A side's region as the page shows it: its edit, else the model's, else the last seen.
    QRect ShownRegion(int key, bool input, QRect (*read)(const Model*), const Model* m) const {
        if (const std::optional<QRect> pending = mUnsaved.Edits().Region(key))
            return *pending;
        return mHeld.SeenRegion(input, read, m);
    }

    // An edit may be made now: not while the refresh only shows.
    bool MayEdit() const { return !mOwn.ShowOnly(); }
    // Adds an edit, named by the step taking it now; true when it is to go now.
    bool AddEdit(int key, int value, const QRect& region, typename RoiEditQueue<Model>::Apply apply,
                 bool send) {
        return mUnsaved.Edits().Add(key, value, region, std::move(apply), send, mOwn.Step());
    }

    // A refresh of the connected converter (active) decides from this connection's registers:
    // while it has no good read it waits for one (true). A deferred refresh shows them once
    // read likewise; inactive, it shows nothing (true).
    bool HoldRefresh(bool active) {
        if (!active)
            return false;
        if (!mHeld.ReadGood()) {
            mPhase.RefreshWaits();
            return true;
        }
        mPhase.Refreshed();
        return false;
    }
    bool HoldDeferred(bool active) {
        if (!active)
            return true;
        if (!mHeld.ReadGood()) {
            mPhase.ShowWaits();
            return true;
        }
        mPhase.Shown();
        return false;
    }

    // A status read ended; a good one tells that the converter answers, and what waited for it
    // (kNothing after a failed read).
    RoiPhase::Waiting ReadEnded(bool good, const RegisterImage& image) {
        mHeld.ReadEnded(good, image);
        if (!good)
            return RoiPhase::Waiting::kNothing;
        mUnsaved.ConverterAnswered();
        return mPhase.ReadTaken();
    }
    // The converter's registers are forgotten; true when the edits of a save it did not take
    // are kept for it.
    bool RegistersForgotten() {
        const bool kept = mUnsaved.KeepNotTakenForConverter();
        mHeld.Forget();
        mPhase.ConnectionEnded();
        return kept;
    }
    // Forgets every edit and what was seen: the converter is another, or gone.
    void ForgetConverter() {
        mUnsaved.Edits().Forget();
        mHeld.ForgetSeen();
    }

private:
    RoiHeld<Model> mHeld;
    RoiUnsaved<Model> mUnsaved;
    RoiOwn mOwn;
    RoiPhase mPhase;
};
