// Entry point of the forms library: registers the embedded pictures of the forms.
#include "dalvor_forms.h"

#include "widgets_resources.h"

#include <QtGlobal>

void InitDalvorImages() {
    // Q_INIT_RESOURCE names the images.qrc resource and must be used outside any namespace.
    Q_INIT_RESOURCE(images);
    // The forms also show the widgets library's pictures (the gamut diagram of the HDR tabs).
    InitWidgetsResources();
}
