// Version of one of a module's processor programs (boot loader or control application).
#pragma once

#include "version.h"

class CSWFirmware {
public:
    const CVersion* GetVersionNumber() const { return &m_version; }
    // Takes major and minor from the first two bytes; returns the bytes taken (0 when fewer
    // than two are given, the version left as it was).
    unsigned int StreamIn(const unsigned char* data, unsigned int length) {
        return m_version.StreamIn(data, length);
    }
    void SetVersion(const CVersion& version) { m_version = version; }

private:
    CVersion m_version{255, 255};
};
