// The program's logging categories: debug and info lines off by default, warnings on.
#include "log_categories.h"

Q_LOGGING_CATEGORY(lcCatalogue, "dalvor.catalogue", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSerial, "dalvor.serial", QtWarningMsg)
Q_LOGGING_CATEGORY(lcProtocol, "dalvor.protocol", QtWarningMsg)
Q_LOGGING_CATEGORY(lcUsb, "dalvor.usb", QtWarningMsg)
Q_LOGGING_CATEGORY(lcWindow, "dalvor.window", QtWarningMsg)
Q_LOGGING_CATEGORY(lcUpdate, "dalvor.update", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPanel, "dalvor.panel", QtWarningMsg)
Q_LOGGING_CATEGORY(lcModel, "dalvor.model", QtWarningMsg)
Q_LOGGING_CATEGORY(lcLut, "dalvor.lut", QtWarningMsg)
