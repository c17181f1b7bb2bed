// TYV-DVI panel: the TYV panels' template on the TYV-DVI form and model and its row: the input
// kind and whole rates of a DVI signal, a refresh that writes the block once on the direct path
// (its Auto Bypass step) and the output view's hint in every scaling mode.
#include "tyv_dvi_panel.h"

#include "tyv_hdmi_status.h"

#include "roi_status.h"
#include "tyv_dvi.h"
#include "ui_TyvDviUi.h"

namespace {

const TyvPanelRow<Ui_TyvDviUi> kTyvDviRow = {
    "TyvDvi",
    QT_TRANSLATE_NOOP("MainWindow",
                      "Your DVI input device (size: %1x%2) is not large enough to contain the "
                      "full size of the SDI output raster (size: %3x%4)."),
    &Ui_TyvDviUi::mImageDviInEnabledLabel,
    &Ui_TyvDviUi::mImageDviInSizeLabel,
    &Ui_TyvDviUi::mImageDviInRoiLabel,
    &Ui_TyvDviUi::mImageDviInAudioLabel,
    &Ui_TyvDviUi::mImageDviOutEnabledLabel,
    &Ui_TyvDviUi::mTyvDviDebugTab,
    DecodeTyvDviStatus,
    true,
    true,
    true,
    false,
    3,
    RoiSdiOutAudioText,
    true,
    // The live registers, waits and refresh rules of the HDMI twin.
    kTyvHdmiLiveRegisters,
    50,
    2000,
    QT_TRANSLATE_NOOP("MainWindow", "HDMI"),
    false,
    false,
    false,
};

} // namespace

TyvDviPanel::TyvDviPanel(PanelHost& host, int type, QWidget* page)
    : TyvPanel(host, type, page, kTyvDviRow) {}
