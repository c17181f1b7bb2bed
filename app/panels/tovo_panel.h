// TOVO panel: the TOVO form on the TOVO-family panel core, its thirteen settings on the setting
// road. The settings' rows serve every model of the thirteen settings (TOVO, TOVOFull).
#pragma once

#include "tovo_core.h"
#include "tovo_core_panel.h"
#include "tovo_display.h"

#include <memory>

class Ui_CTOVOUi;

// The thirteen settings' controls, in the order of the enable switch. The colour-space and
// bit-depth rows name their status labels only where they are shown (statusShown): the enable
// state then shows and hides those with the others.
template <class Form, bool colourDepthStatus>
const ComboRow<Form, CTovoThirteen> kTovoThirteenControls[] = {
    {"SelectInVidSrc", &Form::mInputVideoSourceComboBox, &Form::mInputVideoSourceStatusLabel,
     [](const CTovoThirteen& m) { return TovoInSourceItem(m.GetInCtrlVidSrc()); },
     [](CTovoThirteen& m, int item) {
         m.SetInCtrlVidSrc(CTovoThirteen::InCtrlVidSrc(TovoInSourceValue(item)));
     }},
    {"SelectIn2SI", &Form::mInput2SIComboBox, &Form::mInput2SIStatusLabel,
     ModelGet<&CTovoThirteen::GetInCtrl2SI>, ModelSet<&CTovoThirteen::SetInCtrl2SI>},
    {"SelectInSampStr", &Form::mInputColorSpaceComboBox,
     colourDepthStatus ? &Form::mInputColorSpaceStatusLabel : nullptr,
     ModelGet<&CTovoThirteen::GetInCtrlSampStr>, ModelSet<&CTovoThirteen::SetInCtrlSampStr>},
    {"SelectInBitDepth", &Form::mInputBitDepthComboBox,
     colourDepthStatus ? &Form::mInputBitDepthStatusLabel : nullptr,
     [](const CTovoThirteen& m) { return TovoBitDepthItem(m.GetInCtrlBitDepth()); },
     [](CTovoThirteen& m, int item) {
         m.SetInCtrlBitDepth(CTovoThirteen::InCtrlBitDepth(TovoBitDepthValue(item)));
     }},
    {"SelectInVidScan", &Form::mInputScanComboBox, nullptr, ModelGet<&CTovoThirteen::GetInCtrlScan>,
     ModelSet<&CTovoThirteen::SetInCtrlScan>},
    {"SelectOutputSdiOutPhysLink", &Form::mOutputPhysLinkComboBox,
     &Form::mOutputPhysLinkStatusLabel,
     [](const CTovoThirteen& m) { return TovoOutLinkItem(m.GetOutCtrlSdiPhysicalLink()); },
     [](CTovoThirteen& m, int item) {
         m.SetOutCtrlSdiPhysicalLink(CTovoThirteen::OutCtrlSdiPhysicalLink(TovoOutLinkValue(item)));
     }},
    {"SelectVideoOut2SI", &Form::mOutputMappingComboBox, &Form::mOutputMappingStatusLabel,
     ModelGet<&CTovoThirteen::GetOutCtrl2SI>, ModelSet<&CTovoThirteen::SetOutCtrl2SI>},
    {"SelectOutput3GSDIMode", &Form::mOutput3GSDIModeComboBox, nullptr,
     ModelGet<&CTovoThirteen::GetOutCtrlSdi3GLevel>,
     ModelSet<&CTovoThirteen::SetOutCtrlSdi3GLevel>},
    {"SelectOutputSampStr", &Form::mOutputColorSpaceComboBox,
     colourDepthStatus ? &Form::mOutputColorSpaceStatusLabel : nullptr,
     ModelGet<&CTovoThirteen::GetOutCtrlSampStr>, ModelSet<&CTovoThirteen::SetOutCtrlSampStr>},
    {"SelectOutputBitDepth", &Form::mOutputBitDepthComboBox,
     colourDepthStatus ? &Form::mOutputBitDepthStatusLabel : nullptr,
     [](const CTovoThirteen& m) { return TovoBitDepthItem(m.GetOutCtrlBitDepth()); },
     [](CTovoThirteen& m, int item) {
         m.SetOutCtrlBitDepth(CTovoThirteen::OutCtrlBitDepth(TovoBitDepthValue(item)));
     }},
    {"SelectOutputDaFunction", &Form::mOutputDaFunctionComboBox,
     &Form::mOutputDaFunctionStatusLabel, ModelGet<&CTovoThirteen::GetOutCtrlDA>,
     ModelSet<&CTovoThirteen::SetOutCtrlDA>},
    {"SelectOutputScan", &Form::mOutputPtoPsFComboBox, nullptr,
     ModelGet<&CTovoThirteen::GetOutCtrlScan>, ModelSet<&CTovoThirteen::SetOutCtrlScan>},
    {"SelectFRC", &Form::mOutputFRCComboBox, nullptr, ModelGet<&CTovoThirteen::GetFRC>,
     ModelSet<&CTovoThirteen::SetFRC>},
};

class TovoPanel : public TovoCorePanel {
    Q_OBJECT
public:
    static const TovoPanelRow kRow;

    TovoPanel(PanelHost& host, int type, QWidget* page);
    ~TovoPanel() override;

    void Init() override;

    // For tests; null before Init.
    const Ui_CTOVOUi* Form() const { return mUi.get(); }

private:
    std::unique_ptr<Ui_CTOVOUi> mUi;
};
