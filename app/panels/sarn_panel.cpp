// SARN panel: the SARN form's widgets and its ten settings on the TOVO-family panel core.
#include "sarn_panel.h"

#include "form_setup.h"
#include "sarn.h"
#include "shared_tabs.h"
#include "tovo_panel.h"
#include "ui_CSARNUi.h"

namespace {

using Ui = Ui_CSARNUi;
using M = CTovoThirteen;

// The ten settings' controls, in the order of the enable switch. The 3G-SDI mode follows the
// enable state with the other visible controls, its status label with theirs; the hidden
// colour-space and bit-depth rows name no status label.
const ComboRow<Ui, M> kSarnControls[] = {
    {"SelectInVidSrc", &Ui::mInputVideoSourceComboBox, &Ui::mInputVideoSourceStatusLabel,
     TovoInSourceGet, TovoInSourceSet},
    {"SelectIn2SI", &Ui::mInput2SIComboBox, &Ui::mInput2SIStatusLabel, ModelGet<&M::GetInCtrl2SI>,
     ModelSet<&M::SetInCtrl2SI>},
    {"SelectInSampStr", &Ui::mInputColorSpaceComboBox, nullptr, ModelGet<&M::GetInCtrlSampStr>,
     ModelSet<&M::SetInCtrlSampStr>},
    {"SelectInBitDepth", &Ui::mInputBitDepthComboBox, nullptr, TovoInDepthGet, TovoInDepthSet},
    {"SelectOutputSdiOutPhysLink", &Ui::mOutputPhysLinkComboBox, &Ui::mOutputPhysLinkStatusLabel,
     TovoOutLinkGet, TovoOutLinkSet},
    {"SelectVideoOut2SI", &Ui::mOutputMappingComboBox, &Ui::mOutputMappingStatusLabel,
     ModelGet<&M::GetOutCtrl2SI>, ModelSet<&M::SetOutCtrl2SI>},
    {"SelectOutput3GSDIMode", &Ui::mOutput3GSDIModeComboBox, &Ui::mOutput3GSDIModeStatusLabel,
     ModelGet<&M::GetOutCtrlSdi3GLevel>, ModelSet<&M::SetOutCtrlSdi3GLevel>},
    {"SelectOutputSampStr", &Ui::mOutputColorSpaceComboBox, nullptr,
     ModelGet<&M::GetOutCtrlSampStr>, ModelSet<&M::SetOutCtrlSampStr>},
    {"SelectOutputBitDepth", &Ui::mOutputBitDepthComboBox, nullptr, TovoOutDepthGet,
     TovoOutDepthSet},
    {"SelectOutputDaFunction", &Ui::mOutputDaFunctionComboBox, &Ui::mOutputDaFunctionStatusLabel,
     ModelGet<&M::GetOutCtrlDA>, ModelSet<&M::SetOutCtrlDA>},
};

} // namespace

// Handlers "CSARNSelectIn2SI" and so on; the dumps "SARNdebug.html" and ".txt"; the colour-space
// and bit-depth settings hidden and held at Auto; no colour range decoded (bit depths without
// it, links not compared by it); the output frame rate and SD standard those of the input.
const TovoPanelRow SarnPanel::kRow{"CSARN", "SARNdebug", DebugReportPanel::kSarn, false, true,
                                   false,   true};

SarnPanel::SarnPanel(PanelHost& host, int type, QWidget* page)
    : TovoCorePanel(host, type, page, kRow) {}

SarnPanel::~SarnPanel() = default;

void SarnPanel::Init() {
    mUi = std::make_unique<Ui_CSARNUi>();
    Ui_CSARNUi& ui = *mUi;
    SetUpForm(ui, Page());
    mControls.Add(ui, kSarnControls);
    TovoWidgets w = TovoWidgetsOf(ui);
    w.debugTab = ui.mSARNDebugTab;
    w.debugText = ui.mSARNDebugTextEdit;
    w.debugUpdate = ui.mSARNDebugUpdatePushButton;
    w.fpgaUpdate = ui.mSARNDebugFpgaUpdate;
    w.dumpHtml = ui.mSARNDebugDumpHtml;
    w.dumpTxt = ui.mSARNDebugDumpTxt;
    w.chksmTab = ui.mSARNChksmTab;
    InitTovoCore(SharedTabsOf(ui), w);
}
