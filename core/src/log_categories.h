// The program's logging categories. Debug lines are off unless QT_LOGGING_RULES turns them on
// ("dalvor.*.debug=true", or one category: "dalvor.serial.debug=true"); warnings, which a user
// needs, are on.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCatalogue) // "dalvor.catalogue": the catalogue's files
Q_DECLARE_LOGGING_CATEGORY(lcSerial)    // "dalvor.serial": serial devices and their opening
Q_DECLARE_LOGGING_CATEGORY(lcProtocol)  // "dalvor.protocol": the exchanges with a converter
Q_DECLARE_LOGGING_CATEGORY(lcUsb)       // "dalvor.usb": USB arrivals and removals
Q_DECLARE_LOGGING_CATEGORY(lcWindow)    // "dalvor.window": connection and the window's actions
Q_DECLARE_LOGGING_CATEGORY(lcUpdate)    // "dalvor.update": firmware update steps
Q_DECLARE_LOGGING_CATEGORY(lcPanel)     // "dalvor.panel": the panels' handlers
Q_DECLARE_LOGGING_CATEGORY(lcModel)     // "dalvor.model": the configuration-block models
Q_DECLARE_LOGGING_CATEGORY(lcLut)       // "dalvor.lut": LUT files
