// Entry point of the forms library: registers the embedded pictures of the forms.
#include "dalvor_forms.h"

#include "widgets_resources.h"

#include <QtGlobal>

// Every form header is compiled here once, so a broken form fails this library's build and
// uic generates the headers that the users of the library include.
#include "ui_C12gQxAUi.h"
#include "ui_C12gQxUi.h"
#include "ui_C3gQxAUi.h"
#include "ui_C3gQxUi.h"
#include "ui_CKv3gQxUi.h"
#include "ui_CSARNUi.h"
#include "ui_CTOVOFullUi.h"
#include "ui_CTOVOUi.h"
#include "ui_CpavorUi.h"
#include "ui_DovrinUi.h"
#include "ui_JvRSdiUi.h"
#include "ui_JvTSdiUi.h"
#include "ui_KaveloUi.h"
#include "ui_MainWindowUi.h"
#include "ui_MirdRxSdiUi.h"
#include "ui_Pyx12GUi.h"
#include "ui_Pyx4kUi.h"
#include "ui_PyxFiberUi.h"
#include "ui_PyxPlusUi.h"
#include "ui_Q6AnalogUi.h"
#include "ui_Q6DigitalUi.h"
#include "ui_QuennaUi.h"
#include "ui_QumUi.h"
#include "ui_RegisterAreaUi.h"
#include "ui_TyvDpUi.h"
#include "ui_TyvDviUi.h"
#include "ui_TyvHdmiUi.h"
#include "ui_TyvSdiUi.h"
#include "ui_UnknownUi.h"
#include "ui_Vog12GUi.h"
#include "ui_Vog3dUi.h"
#include "ui_Vog4kPlusUi.h"
#include "ui_Vog4kUi.h"
#include "ui_VogFiberUi.h"
#include "ui_VogPlusUi.h"
#include "ui_VogUi.h"
#include "ui_Wem2Ui.h"
#include "ui_Wem3Ui.h"
#include "ui_ZunUi.h"

void InitDalvorImages() {
    // Q_INIT_RESOURCE names the images.qrc resource and must be used outside any namespace.
    Q_INIT_RESOURCE(images);
    // The forms also show the widgets library's pictures (the gamut diagram of the HDR tabs).
    InitWidgetsResources();
}
