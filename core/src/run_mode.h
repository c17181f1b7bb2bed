// The process-wide run mode, chosen once on the command line before the application object exists.
#pragma once

// 0 end user (the default), 1 end user all, 2 manufacturing, 3 developer,
// 4 multiple manufacturing. Nothing changes it after start-up.
extern int sUserRunMode;

// Manufacturing functions are open from run mode 2 up.
bool IsManufactureMode();
// Developer functions are open from run mode 3 up.
bool IsDeveloperMode();
