// The process-wide run mode.
#include "run_mode.h"

int sUserRunMode = 0;

bool IsManufactureMode() {
    return sUserRunMode > 1;
}

bool IsDeveloperMode() {
    return sUserRunMode > 2;
}
