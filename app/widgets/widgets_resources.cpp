// Registration of the widgets library's compiled-in pictures.
#include "widgets_resources.h"

#include <QtGlobal>

void InitWidgetsResources() {
    // Resources of a static library are registered by hand; the name is the qrc's stem.
    Q_INIT_RESOURCE(widgets_images);
}
