// Registration of the widgets library's compiled-in pictures.
#include "widgets_resources.h"

#include <QtGlobal>

void InitWidgetsResources() {
    // A static library's resources (the program links it so) are registered by hand; the name
    // is the qrc's stem.
    Q_INIT_RESOURCE(widgets_images);
}
