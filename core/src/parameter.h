// One parameter of a configuration block (kept for the layout; no file fills it).
#pragma once

#include <QString>

class CParameter {
public:
    CParameter() = default;
    CParameter(unsigned char id, const QString& name, unsigned short offset, unsigned short length)
        : m_id(id)
        , m_name(name)
        , m_offset(offset)
        , m_length(length) {}

    unsigned short GetOffset() const { return m_offset; }
    unsigned short GetLength() const { return m_length; }

private:
    unsigned char m_id = 0;
    QString m_name;
    unsigned short m_offset = 0;
    unsigned short m_length = 1;
};
