// KAVELO panel. Its controls are rows on the setting road, the audio offset is the shared pair
// with its settling timer, the status labels are rows filled from the pure decoder, the slot
// names come from the headers of the images in flash, and the Debug tab is the family's.
#include "kavelo_panel.h"

#include "audio_offset_pair.h"
#include "debug_report_tab.h"
#include "form_setup.h"
#include "kavelo.h"
#include "kavelo_flash_tools.h"
#include "kavelo_status.h"
#include "lut_slots.h"
#include "panel_status.h"
#include "sdi_input_choices.h"
#include "shared_tabs.h"
#include "status_codes.h"
#include "status_widgets.h"
#include "ui_KaveloUi.h"
#include "user_dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

using M = CKavelo;
using U = Ui_KaveloUi;

// Status register 24, bit 0: the converter lets the software control it.
constexpr int kRemoteRegister = 24;

// One box sets the LUT's input and output range alike, each with its own block write; it shows
// the input range.
void SetLutColorRange(M& m, int index) {
    m.SetLutInputColorRange(M::LutColorRange(index));
    m.SetLutOutputColorRange(M::LutColorRange(index));
}

// The combo boxes, in the order of the wiring; the first one decides the enable switch. The
// range labels of the outputs and the LUT show the model's choice and are the decoder's.
const ComboRow<U, M> kKaveloCombos[] = {
    {"KaveloInVideoSourceSelect", &U::mInputVideoSourceComboBox, &U::mInputVideoSourceStatusLabel,
     ModelGet<&M::GetInputVideoSource>, ModelSet<&M::SetInputVideoSource>},
    {"KaveloSelectVideoInColor", &U::mInputColorSpaceComboBox, &U::mInputColorSpaceStatusLabel,
     ModelGet<&M::GetInputColor>, ModelSet<&M::SetInputColor>},
    {"KaveloSelectVideoInBitDepth", &U::mInputBitDepthComboBox, &U::mInputBitDepthStatusLabel,
     ModelGet<&M::GetInputBitDepth>, ModelSet<&M::SetInputBitDepth>},
    {"KaveloSelectVideoInRGBRange", &U::mInputRGBRangeComboBox, &U::mInputRGBRangeStatusLabel,
     ModelGet<&M::GetInputRGBRange>, ModelSet<&M::SetInputRGBRange>},
    {"KaveloSelectVideoInFormat", &U::mInputVideoFormatComboBox, &U::mInputVideoFormatStatusLabel,
     ModelGet<&M::GetInputVideoFormat>, ModelSet<&M::SetInputVideoFormat>},
    {"KaveloSelectOutputBitDepth", &U::mHdmiOutputBitDepthComboBox,
     &U::mHdmiOutputBitDepthStatusLabel, ModelGet<&M::GetOutputBitDepth>,
     ModelSet<&M::SetOutputBitDepth>},
    {"KaveloSelectOutputColorRange", &U::mHdmiOutputRGBRangeComboBox,
     &U::mHdmiOutputRangeStatusLabel, ModelGet<&M::GetOutputRGBRange>,
     ModelSet<&M::SetOutputRGBRange>},
    {"KaveloSelectOutputHDMIDVI", &U::mHdmiOutputProtocolComboBox,
     &U::mHdmiOutputProtocolStatusLabel, ModelGet<&M::GetOutputVideoMode>,
     ModelSet<&M::SetOutputVideoMode>},
    {"KaveloSelectOutputCenterCut", &U::mHdmiOutput2kCenterCutComboBox,
     &U::mHdmiOutput2kCenterCutStatusLabel, ModelGet<&M::GetOutputVideo2K>,
     ModelSet<&M::SetOutputVideo2K>},
    {"KaveloSelectSDIOutputRGBRange", &U::mSDIOutputRGBRangeComboBox,
     &U::mSDIOutputRangeStatusLabel, ModelGet<&M::GetSDIOutputRGBRange>,
     ModelSet<&M::SetSDIOutputRGBRange>},
    {"KaveloSelectSDIOutputPassThrough", &U::mSDIOutputPassThroughComboBox,
     &U::mSDIOutputPassThroughStatusLabel, ModelGet<&M::GetSDIOutPassThrough>,
     ModelSet<&M::SetSDIOutPassThrough>},
    {"KaveloSelectSDIOutputPsFMode", &U::mSDIOutputPsFModeComboBox,
     &U::mSDIOutputPsFModeStatusLabel, ModelGet<&M::GetSDIOutPsFMode>,
     ModelSet<&M::SetSDIOutPsFMode>},
    {"KaveloSelectSDIOutput3GLevelB", &U::mSDIOutput3GLevelBComboBox,
     &U::mSDIOutput3GLevelBStatusLabel, ModelGet<&M::GetSDIOut3GLevelB>,
     ModelSet<&M::SetSDIOut3GLevelB>},
    {"KaveloSelectInputAudioSource", &U::mInputAudioSourceComboBox,
     &U::mInputAudioSourceStatusLabel, AudioSourceIndex<M>, SetAudioSourceIndex<M>},
    {"KaveloSelectOutputAudioChannels", &U::mOutputAudioChannelsComboBox,
     &U::mOutputAudioChannelsStatusLabel, ModelGet<&M::GetOutputAudioChannels>,
     ModelSet<&M::SetOutputAudioChannels>},
    {"KaveloSelectAnalogAudioSelect", &U::mAnalogAudioSelectComboBox,
     &U::mAnalogAudioSelectStatusLabel, ModelGet<&M::GetAnalogAudioSelect>,
     ModelSet<&M::SetAnalogAudioSelect>},
    {"KaveloSelectInputOutputColorRange", &U::mLutColorRangeComboBox, &U::mLutColorRangeStatusLabel,
     ModelGet<&M::GetLutInputColorRange>, SetLutColorRange},
};

bool Lut3DEnabled(const M& m) {
    return m.GetEnable3DLut() != 0;
}
bool Lut1DEnabled(const M& m) {
    return m.GetEnable1DLut() != 0;
}
void SetLut3DEnabled(M& m, bool on) {
    m.SetEnable3DLut(M::EnableLut(on ? 1 : 0));
}
void SetLut1DEnabled(M& m, bool on) {
    m.SetEnable1DLut(M::EnableLut(on ? 1 : 0));
}
const CheckRow<U, M> kKaveloChecks[] = {
    {"KaveloSelectEnable3DLut", &U::mEnable3DLutCheckBox, nullptr, Lut3DEnabled, SetLut3DEnabled},
    {"KaveloSelectEnable1DLut", &U::mEnable1DLutCheckBox, nullptr, Lut1DEnabled, SetLut1DEnabled},
};

// The A/B buttons switch the bank of their LUT.
void Toggle3DBank(M& m, int) {
    m.Set3DLutBankSelect(M::LutBankSelect(m.Get3DLutBankSelect() == 0 ? 1 : 0));
}
void Toggle1DBank(M& m, int) {
    m.Set1DLutBankSelect(M::LutBankSelect(m.Get1DLutBankSelect() == 0 ? 1 : 0));
}

// The audio offset: 0 to 7 frames.
const AudioOffsetRow<U, M> kKaveloOffset{
    &U::mOutputAudioDelaySlider,       &U::mOutputAudioDelaySpinBox,
    ModelGet<&M::GetOutputAudioDelay>, [](M& m, int v) { m.SetOutputAudioDelay(v); },
    [](M& m) { m.FlushConfig(); },     KaveloPanel::kOffsetMinimum,
    KaveloPanel::kOffsetMaximum};

// The coloured status labels and the decoded text each shows.
const panel_status::Coloured<U, KaveloStatus> kKaveloStatusLabels[] = {
    {&U::mInputColorSpaceStatusLabel, &KaveloStatus::inputColorSpace},
    {&U::mInputBitDepthStatusLabel, &KaveloStatus::inputBitDepth},
    {&U::mInputVideoFormatStatusLabel, &KaveloStatus::inputVideoFormat},
    {&U::mHdmiOutputBitDepthStatusLabel, &KaveloStatus::hdmiOutputBitDepth},
    {&U::mHdmiOutputRangeStatusLabel, &KaveloStatus::hdmiOutputRange},
    {&U::mHdmiOutputProtocolStatusLabel, &KaveloStatus::hdmiOutputProtocol},
    {&U::mHdmiOutput2kCenterCutStatusLabel, &KaveloStatus::hdmiOutput2kCenterCut},
    {&U::mSDIOutputRangeStatusLabel, &KaveloStatus::sdiOutputRange},
    {&U::mSDIOutputPsFModeStatusLabel, &KaveloStatus::sdiOutputPsFMode},
    {&U::mSDIOutputPassThroughStatusLabel, &KaveloStatus::sdiOutputPassThrough},
    {&U::mSDIOutput3GLevelBStatusLabel, &KaveloStatus::sdiOutput3GLevelB},
    {&U::mOutputAudioChannelsStatusLabel, &KaveloStatus::outputAudioChannels},
    {&U::mLutColorRangeStatusLabel, &KaveloStatus::lutColorRange},
    {&U::mImageSdiIn1EnabledLabel, &KaveloStatus::imageSdiIn1Enabled},
    {&U::mImageSdiIn2EnabledLabel, &KaveloStatus::imageSdiIn2Enabled},
    {&U::mImageSdiIn1FormatLabel, &KaveloStatus::imageSdiIn1Format},
    {&U::mImageSdiIn2FormatLabel, &KaveloStatus::imageSdiIn2Format},
    {&U::mImageConnectLabel, &KaveloStatus::imageConnect},
    {&U::mImageHdmiProtocolLabel, &KaveloStatus::imageHdmiProtocol},
    {&U::mImageHdmiOutFormatLabel, &KaveloStatus::imageHdmiOutFormat},
    {&U::mImageHdmiBitDepthLabel, &KaveloStatus::imageHdmiBitDepth},
    {&U::mImageHdmiOutColorSpaceLabel, &KaveloStatus::imageHdmiOutColorSpace},
    {&U::mImageHdmiOutColorRangeLabel, &KaveloStatus::imageHdmiOutColorRange},
    {&U::mImageHdmiOutAudioChLabel, &KaveloStatus::imageHdmiOutAudioCh},
    {&U::mImageSdiOutFormatLabel, &KaveloStatus::imageSdiOutFormat},
};

// The uncoloured ones.
const panel_status::Plain<U, KaveloStatus> kKaveloPlainLabels[] = {
    {&U::mImageHdmi2kCropLabel, &KaveloStatus::imageHdmi2kCrop},
};

// Status labels that repeat their combo box's choice, in black.
struct ChoiceEcho {
    QLabel* U::*label;
    QYRComboBox* U::*combo;
};
const ChoiceEcho kKaveloChoiceEchoes[] = {
    {&U::mInputVideoSourceStatusLabel, &U::mInputVideoSourceComboBox},
    {&U::mInputRGBRangeStatusLabel, &U::mInputRGBRangeComboBox},
    {&U::mInputAudioSourceStatusLabel, &U::mInputAudioSourceComboBox},
    {&U::mAnalogAudioSelectStatusLabel, &U::mAnalogAudioSelectComboBox},
};

// Picture labels that the enable switch shows and hides with the status labels; the first
// decides.
QLabel* U::*const kKaveloOverlay[] = {
    &U::mImageHdmiProtocolLabel,      &U::mImageSdiIn1EnabledLabel,
    &U::mImageSdiIn1FormatLabel,      &U::mImageSdiIn2EnabledLabel,
    &U::mImageSdiIn2FormatLabel,      &U::mImageSdiOutFormatLabel,
    &U::mImageConnectLabel,           &U::mImageHdmi2kCropLabel,
    &U::mImageHdmiOutFormatLabel,     &U::mImageHdmiOutColorSpaceLabel,
    &U::mImageHdmiOutColorRangeLabel, &U::mImageHdmiBitDepthLabel,
    &U::mImageHdmiOutAudioChLabel,
};

// The slot widgets by slot number: letter and name field.
struct SlotWidgets {
    QLabel* U::*letter;
    QLineEdit* U::*name;
};
const SlotWidgets kSlotWidgets[KaveloPanel::kSlots] = {
    {&U::m3DLutSlotALabel, &U::m3DLutSlotAName},
    {&U::m1DLutSlotALabel, &U::m1DLutSlotAName},
    {&U::m3DLutSlotBLabel, &U::m3DLutSlotBName},
    {&U::m1DLutSlotBLabel, &U::m1DLutSlotBName},
};
// The order the names are read in.
constexpr int kNameOrder[KaveloPanel::kSlots] = {0, 2, 1, 3};

const char* const kNameHighlighted =
    "border: none; background-color: rgb(243,243,243); font: bold; color: black;";
// An inactive slot's name and letter in a grey that reads on their grounds (4.9:1 on the name's
// rgb(243,243,243), 4.8:1 on the window's light grey).
const char* const kNameDimmed = "border: none; background-color: rgb(243,243,243); color: dimgray;";
const char* const kLetterHighlighted = "border: none; font: bold; color: black;";
const char* const kLetterDimmed = "border: none; color: dimgray;";

} // namespace

KaveloPanel::KaveloPanel(PanelHost& host, int type, QWidget* page)
    : Panel(host, type, page) {}

KaveloPanel::~KaveloPanel() = default;

void KaveloPanel::Init() {
    mUi = std::make_unique<U>();
    SetUpForm(*mUi, Page());
    InitSharedTabs(SharedTabsOf(*mUi), true);
    mControls.Add(*mUi, kKaveloCombos);
    mControls.Add(*mUi, kKaveloChecks);
    mOffset = std::make_unique<AudioOffsetPair>(*this, *mUi, kKaveloOffset);
    connect(mUi->mApply3DLutSlotButton, &QPushButton::clicked, this, [this] { ApplyLutSlot(3); });
    connect(mUi->mApply1DLutSlotButton, &QPushButton::clicked, this, [this] { ApplyLutSlot(1); });
    mDebug = std::make_unique<DebugReportTab>(*this, KeepDeveloperTab(mUi->mKaveloDebugTab),
                                              DebugReportWidgets{mUi->mFpgaVersionData,
                                                                 mUi->mKaveloDebugUpdatePushButton,
                                                                 mUi->mKaveloDebugTextEdit},
                                              DebugReportPanel::kKavelo);
    ConnectFlashTools();
    mRemoteCtrlFirstCheck = true;
    ArmSlotNames();
}

void KaveloPanel::ConnectFlashTools() {
    U& ui = *mUi;
    connect(ui.mKaveloDebugFlashEraseButton, &QPushButton::clicked, this,
            [this] { FlashErase(-1); });
    QPushButton* const erase[] = {ui.mKaveloDebugFlashSE0Button, ui.mKaveloDebugFlashSE1Button,
                                  ui.mKaveloDebugFlashSE2Button, ui.mKaveloDebugFlashSE3Button};
    QPushButton* const read[] = {ui.mKaveloDebugFlashSR0Button, ui.mKaveloDebugFlashSR1Button,
                                 ui.mKaveloDebugFlashSR2Button, ui.mKaveloDebugFlashSR3Button};
    QPushButton* const write[] = {ui.mKaveloDebugFlashSW0Button, ui.mKaveloDebugFlashSW1Button,
                                  ui.mKaveloDebugFlashSW2Button, ui.mKaveloDebugFlashSW3Button};
    for (int sector = 0; sector < kavelo_flash_tools::kSectors; ++sector) {
        connect(erase[sector], &QPushButton::clicked, this, [this, sector] { FlashErase(sector); });
        connect(read[sector], &QPushButton::clicked, this,
                [this, sector] { FlashSectorRead(sector); });
        connect(write[sector], &QPushButton::clicked, this,
                [this, sector] { FlashSectorWrite(sector); });
    }
    connect(ui.mKaveloDebugFlashReadAddrButton, &QPushButton::clicked, this,
            [this] { FlashByte(false); });
    connect(ui.mKaveloDebugFlashWriteAddrButton, &QPushButton::clicked, this,
            [this] { FlashByte(true); });
    connect(ui.mEnablePolling, &QCheckBox::stateChanged, this,
            &KaveloPanel::KaveloSelectEnablePolling);
}

bool KaveloPanel::RunFlashTool(std::function<QString(LutFlashIO&)> tool,
                               std::function<void()> after) {
    if (Host().Link() == nullptr || !Host().IsConnected()) {
        Host().PostAppStatusMessage(
            tr("The flash can be used only while a converter is connected"));
        return false;
    }
    if (Host().EngineBusy()) {
        Host().PostAppStatusMessage(tr("The flash cannot be used while a transfer runs"));
        return false;
    }
    // On the link; a tool pressed while another runs follows it there. Its text shows when
    // it has ended.
    auto text = std::make_shared<QString>();
    const bool queued = Host().QueueLinkWork(
        [tool = std::move(tool), text](const LinkRegisters& link) {
            EngineLutFlash flash(link.engine);
            *text = tool(flash);
        },
        [this, text, after = std::move(after)] {
            if (!text->isNull()) {
                ShowDebugReport(mUi->mKaveloDebugTextEdit, *text);
            }
            if (after) {
                after();
            }
        });
    if (!queued) {
        Host().PostAppStatusMessage(tr("The flash cannot be used while a search runs"));
    }
    return queued;
}

void KaveloPanel::FlashErase(int sector) {
    RunFlashTool([sector](LutFlashIO& flash) {
        if (sector < 0) {
            kavelo_flash_tools::BulkErase(flash);
        } else {
            kavelo_flash_tools::EraseSector(flash, sector);
        }
        return QString();
    });
}

void KaveloPanel::FlashSectorRead(int sector) {
    // The title shows while the transfers run.
    const QString path = Host().LutSlots().WorkFilePath(kavelo_flash_tools::SectorFileName(sector));
    auto notWritten = std::make_shared<QString>();
    if (RunFlashTool(
            [sector, path, notWritten](LutFlashIO& flash) {
                return kavelo_flash_tools::ReadSector(flash, sector, path, *notWritten);
            },
            [this, notWritten] {
                if (!notWritten->isEmpty()) {
                    Host().Dialogs().ShowMessage(MessageKind::kWarning, tr("QYR Dalvor"),
                                                 *notWritten);
                }
            })) {
        ShowDebugReport(mUi->mKaveloDebugTextEdit, kavelo_flash_tools::SectorReadTitle(sector));
    }
}

void KaveloPanel::FlashSectorWrite(int sector) {
    if (RunFlashTool([sector](LutFlashIO& flash) {
            return kavelo_flash_tools::WriteSector(flash, sector);
        })) {
        ShowDebugReport(mUi->mKaveloDebugTextEdit, kavelo_flash_tools::SectorWriteTitle(sector));
    }
}

void KaveloPanel::KaveloSelectEnablePolling(int state) {
    if (!Host().IsConnected()) {
        Host().PostAppStatusMessage(
            tr("The status poll can be switched only while a converter is connected"));
        return;
    }
    if (state != 0) {
        mUi->mEnablePolling->setText(tr("Polling On"));
        Host().LutSlots().StartStatusTimer();
        Host().LutSlots().Refresh();
    } else {
        mUi->mEnablePolling->setText(tr("Polling Off"));
        Host().LutSlots().StopStatusTimer();
    }
}

void KaveloPanel::FlashByte(bool write) {
    const QString address = mUi->mFlashAddr->text();
    RunFlashTool([write, address](LutFlashIO& flash) {
        return write ? kavelo_flash_tools::WriteByte(flash, address)
                     : kavelo_flash_tools::ReadByte(flash, address);
    });
}

void KaveloPanel::ArmSlotNames() {
    mNameRereadCount = kNameRereads;
    mNameStale.fill(true);
}

void KaveloPanel::Terminate() {
    for (QString& file : mFiles) {
        file.clear();
    }
    ArmSlotNames();
    Host().SetOfflineNoticeVisible(false);
}

QString KaveloPanel::SlotFieldText(const QString& name) {
    if (name.size() > kNameFieldLength) {
        return name.left(kNameFieldLength - 3) + QStringLiteral("...");
    }
    return name;
}

void KaveloPanel::Update() {
    RefreshSharedTabs();
    mControls.Refresh();
    mOffset->Refresh();
    const M* model = ShownModel<M>();
    if (model != nullptr) {
        mRemoteCtrlEnabled = (Host().Registers()[kRemoteRegister] & 0x01) != 0;
        mUi->mEnable3DLutCheckBox->setText(Lut3DEnabled(*model) ? tr("On") : tr("Off"));
        mUi->mEnable1DLutCheckBox->setText(Lut1DEnabled(*model) ? tr("On") : tr("Off"));
        QueueSlotNames();
        HighlightSlots(mRemoteCtrlEnabled);
    }
    // Without the converter's settings nothing may be changed.
    if (!Host().ConfigValid()) {
        SetEnableState(false, false);
        Host().SetOfflineNoticeVisible(false);
    }
}

void KaveloPanel::QueueSlotNames() {
    const std::array<bool, kSlots> wanted = mNameStale;
    if (mNamesQueued || std::none_of(wanted.begin(), wanted.end(), [](bool w) { return w; })) {
        return;
    }
    auto names = std::make_shared<std::array<QString, kSlots>>();
    mNamesQueued = Host().QueueLinkWork(
        [wanted, names](const LinkRegisters& link) {
            EngineLutFlash flash(link.engine);
            for (int slot : kNameOrder) {
                if (wanted[std::size_t(slot)]) {
                    (*names)[std::size_t(slot)] = ReadLutName(flash, slot);
                }
            }
        },
        [this, wanted, names] {
            mNamesQueued = false;
            ShowSlotNames(wanted, *names);
        });
}

void KaveloPanel::ShowSlotNames(const std::array<bool, kSlots>& read,
                                const std::array<QString, kSlots>& names) {
    for (int slot : kNameOrder) {
        const std::size_t s = std::size_t(slot);
        if (!read[s]) {
            continue;
        }
        mNames[s] = names[s];
        QLineEdit* field = mUi.get()->*kSlotWidgets[s].name;
        field->setText(SlotFieldText(mNames[s]));
        // An empty name keeps the tool tip it had.
        if (!mNames[s].isEmpty()) {
            field->setToolTip(LutNameToolTip(mNames[s]));
        }
        field->setCursorPosition(0);
        if (mNameRereadCount == 0) {
            mNameStale[s] = false;
        }
    }
    if (mNameRereadCount > 0) {
        --mNameRereadCount;
    }
}

void KaveloPanel::HighlightSlots(bool allowed) {
    const M* model = ShownModel<M>();
    if (model == nullptr) {
        return;
    }
    // Active bank per slot: the 3D slots follow the 3D bank, the 1D slots the 1D bank.
    const int bank3D = model->Get3DLutBankSelect();
    const int bank1D = model->Get1DLutBankSelect();
    for (int slot = 0; slot < kSlots; ++slot) {
        const bool threeD = slot % 2 == 0;
        const int bank = slot / 2;
        const bool active = allowed && bank == (threeD ? bank3D : bank1D);
        const SlotWidgets& w = kSlotWidgets[slot];
        (mUi.get()->*w.letter)->setStyleSheet(active ? kLetterHighlighted : kLetterDimmed);
        (mUi.get()->*w.name)->setStyleSheet(active ? kNameHighlighted : kNameDimmed);
    }
}

void KaveloPanel::ApplyLutSlot(int dimensions) {
    setting_road::Apply<M, int>(*this, dimensions == 3 ? Toggle3DBank : Toggle1DBank, 0);
}

void KaveloPanel::SetEnableState(bool enable, bool showStatus) {
    if (mUi->mInputColorSpaceComboBox->isEnabled() != enable) {
        mControls.SetEnabled(enable);
        mOffset->SetEnabled(enable);
        mUi->mApply3DLutSlotButton->setEnabled(enable);
        mUi->mApply1DLutSlotButton->setEnabled(enable);
        Host().LutSlots().SetLutCommandsEnabled(enable);
        HighlightSlots(enable);
    }
    const bool show = enable && showStatus;
    if (mUi->mImageHdmiProtocolLabel->isHidden() != show) {
        return;
    }
    for (QLabel* U::*label : kKaveloOverlay) {
        (mUi.get()->*label)->setVisible(show);
    }
    mControls.SetStatusVisible(show);
}

StatusReads KaveloPanel::StatusPlan() {
    // Two reads of 32; the second is made whatever the first gave.
    return StatusReads::InReadsOf(32, 64);
}

void KaveloPanel::UpdateStatus(bool registersRead) {
    const M* model = ShownModel<M>();
    if (model == nullptr) {
        return;
    }
    KaveloStatus s;
    if (registersRead) {
        s = DecodeKaveloStatus(Host().Registers(), *model);
    } else {
        // A failed read leaves an image of nothing known; it is never decoded.
        panel_status::MarkUnknown(s, kKaveloStatusLabels, kKaveloPlainLabels);
        s.ledIcon = QLatin1String(kLedOffIcon);
        s.remote = mRemoteSeen;
    }
    panel_status::Show(*mUi, s, kKaveloStatusLabels, kKaveloPlainLabels);
    for (const ChoiceEcho& echo : kKaveloChoiceEchoes) {
        QLabel* label = mUi.get()->*echo.label;
        label->setText((mUi.get()->*echo.combo)->currentText());
        SetStatusColor(label, true, false);
    }
    ShowPicture(mUi->mImageLed1IconLabel, s.ledIcon);
    mDebug->StatusRefreshed();

    // Remote control, last. A transfer keeps the controls and the status labels away.
    const bool transfer = Host().EngineBusy();
    SetEnableState(s.remote && Host().ConfigValid() && !transfer, !transfer);
    Host().SetOfflineNoticeVisible(!s.remote);
    if (mRemoteCtrlFirstCheck || s.remote != mRemoteSeen) {
        RemoteCtrlStatus(s.remote);
    }
}

int KaveloPanel::SlotNumber(int dimensions, char bank) {
    return (dimensions == 3 ? 0 : 1) + (bank == 'B' ? 2 : 0);
}

void KaveloPanel::TransferLutSlot(const LutSlotTransfer& transfer) {
    const int slot = SlotNumber(transfer.dimensions, transfer.slot);
    const std::size_t s = std::size_t(slot);
    mFiles[s] = Host().LutSlots().RunLutSlotTransfer(slot, transfer.write, mNames[s]);
    if (transfer.write && !mFiles[s].isEmpty()) {
        MarkSlotNameStale(slot);
    }
}

void KaveloPanel::RemoteCtrlStatus(bool allowed) {
    mRemoteCtrlFirstCheck = false;
    mRemoteCtrlEnabled = allowed;
    mRemoteSeen = allowed;
    if (!allowed) {
        return;
    }
    // Control is back: the converter gets the panel's settings; the window refreshes once
    // they are written.
    setting_road::QueueFlush<M>(*this);
}
