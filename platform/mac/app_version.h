// The program's version as the build sets it.
#pragma once

#include <QString>

// The project version in four parts, major.minor.patch.build ("1.0.0.1").
QString AppVersion();
