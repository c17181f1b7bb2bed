// KAVELO panel: its form wired to the model CKavelo, the audio offset pair, the names of the
// four LUT slots read from flash with the active slots highlighted, the status registers shown
// in its labels and lamp, the converter's remote-control switch, and the developers' Debug tab.
#pragma once

#include "panel.h"
#include "setting_road.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class AudioOffsetPair;
class DebugReportTab;
class LutFlashIO;
class Ui_KaveloUi;

class KaveloPanel : public Panel {
    Q_OBJECT
public:
    // The audio offset accepted, in sixteenths of a frame.
    static constexpr int kOffsetMinimum = 0;
    static constexpr int kOffsetMaximum = 112;
    // Slot numbers: 0 the 3D slot of bank A, 1 the 1D slot of bank A, 2 and 3 those of bank B.
    static constexpr int kSlots = 4;
    // Valid refreshes that read every slot name again after the names were armed.
    static constexpr int kNameRereads = 3;
    // Longest name shown whole in a slot field.
    static constexpr int kNameFieldLength = 30;

    KaveloPanel(PanelHost& host, int type, QWidget* page);
    ~KaveloPanel() override;

    void Init() override;
    void Update() override;
    void UpdateStatus(bool registersRead) override;
    // Status registers 0 to 63 in two reads.
    StatusReads StatusPlan() override;
    void Terminate() override;
    // The controls follow enable, the status and picture labels showStatus and enable, each
    // only when not already as asked.
    void SetEnableState(bool enable, bool showStatus) override;
    // Control handed back to the software writes the panel's settings to the converter.
    void RemoteCtrlStatus(bool allowed) override;
    // A write or read of a LUT slot, by the window's transfer; a write reads the slot's name
    // again.
    void TransferLutSlot(const LutSlotTransfer& transfer) override;
    // The slot number of a menu entry: 0 3D A, 1 1D A, 2 3D B, 3 1D B.
    static int SlotNumber(int dimensions, char bank);

    // The slot's name field text for a name: names longer than the field end in "...".
    static QString SlotFieldText(const QString& name);
    // Reads every slot name again at the next refreshes.
    void ArmSlotNames();
    // The names read before the erase are gone: read again.
    void LutFlashErased() override { ArmSlotNames(); }
    // Reads the slot's name again at the next refresh (after a write into it).
    void MarkSlotNameStale(int slot) { mNameStale[std::size_t(slot)] = true; }

    // For tests; null before Init.
    const Ui_KaveloUi* Form() const { return mUi.get(); }
    SettingControls& Controls() { return mControls; }
    AudioOffsetPair* Offset() const { return mOffset.get(); }
    DebugReportTab* Debug() const { return mDebug.get(); }
    const QString& SlotName(int slot) const { return mNames[std::size_t(slot)]; }
    const QString& SlotFile(int slot) const { return mFiles[std::size_t(slot)]; }
    bool SlotNameStale(int slot) const { return mNameStale[std::size_t(slot)]; }
    int NameRereadCount() const { return mNameRereadCount; }
    bool RemoteCtrlEnabled() const { return mRemoteCtrlEnabled; }

    // The Debug tab's flash tools (developer mode): erase (sector -1: the whole LUT flash),
    // sector read and write, one byte read or written at the address typed.
    void FlashErase(int sector);
    void FlashSectorRead(int sector);
    void FlashSectorWrite(int sector);
    void FlashByte(bool write);
    // The Debug tab's status poll switch (ticked: state not 0), with a module connected: on
    // restarts the poll and looks for the module again, off stops the poll.
    void KaveloSelectEnablePolling(int state);

private:
    // Queues a flash tool on the link; its text (when not null) shows once it has ended, then
    // after runs. False, with the reason in the status line, when nothing was queued.
    bool RunFlashTool(std::function<QString(LutFlashIO&)> tool, std::function<void()> after = {});
    void ConnectFlashTools();
    // The A/B button of the 3D (dimensions 3) or 1D LUT.
    void ApplyLutSlot(int dimensions);
    // Reads the stale slot names on the link; their completion shows them and counts the
    // reread down. One read at a time: the read under way shows its names.
    void QueueSlotNames();
    void ShowSlotNames(const std::array<bool, kSlots>& read,
                       const std::array<QString, kSlots>& names);
    // The slot letters and names: the active bank bold while allowed.
    void HighlightSlots(bool allowed);

    std::unique_ptr<Ui_KaveloUi> mUi;
    SettingControls mControls{*this};
    std::unique_ptr<AudioOffsetPair> mOffset;
    std::unique_ptr<DebugReportTab> mDebug;
    std::array<QString, kSlots> mNames;
    std::array<QString, kSlots> mFiles; // the file chosen last for each slot
    std::array<bool, kSlots> mNameStale{};
    int mNameRereadCount = 0;
    bool mNamesQueued = false;
    // The remote-control bit as the last refresh read it, and as the status display last saw
    // it: a change of the latter is what reaches RemoteCtrlStatus.
    bool mRemoteCtrlEnabled = false;
    bool mRemoteSeen = false;
    bool mRemoteCtrlFirstCheck = true;
};
