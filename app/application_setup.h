// The process set-up around the application object, shared by the program and its start-up
// benchmark.
#pragma once

/// First thing in main, before any thread exists: the termination signals are held for the
/// window (TerminationSignals::HoldFromNewThreads), and a write beyond the file size limit
/// (ulimit -f) fails and is told as on a full disk, instead of ending the program (SIGXFSZ).
void PrepareProcess();

/// Before the application object exists: the window scales with the screen's device pixel
/// ratio, and no OpenGL integration loads unless the environment names one.
void PrepareApplication();

/// Right after the application object exists: the names of the preferences store, the desktop
/// entry and the window icon, the style the forms are laid out for (Fusion, its pictures read as
/// PNG) and its light palette whatever style and palette the desktop names, and the form font
/// families.
void ConfigureApplication();
