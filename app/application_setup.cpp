// The process set-up around the application object.
#include "application_setup.h"

#include "form_fonts.h"

#include <QApplication>

void PrepareApplication() {
    // No widget draws with OpenGL: the X integration that would load it (and a software
    // renderer with it) stays out unless the user's environment names one.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) {
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    }
    // The window scales as a whole with the screen's device pixel ratio. The forms' fonts are
    // in pixels (their headers are written so), so they scale with it and ignore the desktop's
    // font setting, which menus and dialogs follow.
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
}

void ConfigureApplication() {
    QApplication::setOrganizationName("QYR");
    QApplication::setOrganizationDomain("qyr-video.com");
    QApplication::setApplicationName("QYR Dalvor");
    InstallFormFontSubstitutes();
}
