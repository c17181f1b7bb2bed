// Where the program finds its catalogue, firmware images and manuals.
#pragma once

#include <QString>

// The resource folder of this program: the folder named by the environment variable
// DALVOR_RESOURCES when it is set and not empty; else "Resources" beside the executable's
// folder (one folder up from it) when that folder exists, as in an application bundle and in
// the build folder; else "share/dalvor" one folder up from the executable's, when it exists (an
// installation under any prefix); else the data folder of the configured installation
// (<prefix>/share/dalvor).
QString ResourceFolder();

// The rule behind ResourceFolder, with its three inputs given.
QString ResolveResourceFolder(const QString& environmentValue, const QString& executableFolder,
                              const QString& installedFolder);

// The data folder that installation fills, fixed at build time.
QString InstalledResourceFolder();
