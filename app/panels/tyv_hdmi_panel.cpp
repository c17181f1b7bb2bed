// TYV-HDMI panel: its row of the TYV panels' template.
#include "tyv_hdmi_panel.h"

#include "roi_status.h"
#include "tyv_hdmi.h"
#include "tyv_hdmi_status.h"
#include "ui_TyvHdmiUi.h"

namespace {

const TyvPanelRow<Ui_TyvHdmiUi> kTyvHdmiRow = {
    "TyvHdmi",
    QT_TRANSLATE_NOOP("MainWindow",
                      "Your HDMI input device (size: %1x%2) is not large enough to contain the "
                      "full size of the SDI output raster (size: %3x%4)."),
    &Ui_TyvHdmiUi::mImageHdmiInEnabledLabel,
    &Ui_TyvHdmiUi::mImageHdmiInSizeLabel,
    &Ui_TyvHdmiUi::mImageHdmiInRoiLabel,
    &Ui_TyvHdmiUi::mImageHdmiInAudioLabel,
    &Ui_TyvHdmiUi::mImageHdmiOutEnabledLabel,
    &Ui_TyvHdmiUi::mTyvHdmiDebugTab,
    DecodeTyvHdmiStatus,
    false,
    false,
    true,
    false,
    3,
    RoiSdiOutAudioText,
    true,
    kTyvHdmiLiveRegisters,
    50,
    2000,
    QT_TRANSLATE_NOOP("MainWindow", "HDMI"),
    false,
    false,
    false,
    false,
};

} // namespace

TyvHdmiPanel::TyvHdmiPanel(PanelHost& host, int type, QWidget* page)
    : TyvPanel(host, type, page, kTyvHdmiRow) {}
