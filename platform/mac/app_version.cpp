// The program's version from the build.
#include "app_version.h"

#include "dalvor_build_info.h"

QString AppVersion() {
    return QString::fromUtf8(DALVOR_PROJECT_VERSION);
}
