// The process set-up around the application object, shared by the program and its start-up
// benchmark.
#pragma once

#include <QApplication>

/// First thing in main, before any thread exists: the termination signals are held for the
/// window (TerminationSignals::HoldFromNewThreads), and a write beyond the file size limit
/// (ulimit -f) fails and is told as on a full disk, instead of ending the program (SIGXFSZ).
void PrepareProcess();

/// Before the application object exists: the window scales with the screen's device pixel
/// ratio, and no OpenGL integration loads unless the environment names one. Here in full, so
/// that the benchmark's one-label window, a program of its own, prepares its application alike.
inline void PrepareApplication() {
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

/// Right after the application object exists: the names of the preferences store, the desktop
/// entry and the window icon, the style the forms are laid out for (Fusion, its pictures read as
/// PNG) and its light palette whatever style and palette the desktop names, and the form font
/// families.
void ConfigureApplication();
