// Sink for messages meant for the user; the engine keeps one but reports nothing through it.
#pragma once

#include <QString>

class CErrorReportIF {
public:
    virtual ~CErrorReportIF() = default;
    // Shows a message to the user.
    virtual void PostUserMessage(QString message) = 0;
};
