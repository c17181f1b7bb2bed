// Two-byte firmware, image and release version (major.minor) with its text form and order.
#pragma once

#include <QString>

class CVersion {
public:
    constexpr CVersion() = default;
    constexpr CVersion(unsigned char major, unsigned char minor)
        : m_major(major)
        , m_minor(minor) {}

    unsigned char GetMajorVersion() const { return m_major; }
    unsigned char GetMinorVersion() const { return m_minor; }

    void SetVersion(unsigned char major, unsigned char minor) {
        m_major = major;
        m_minor = minor;
    }
    // Parses "major.minor" (decimal); any other shape gives 0.0.
    void SetVersion(QString text);
    // True when text is a version as a catalogue file must write it: two decimal numbers of 0
    // to 255 joined by one ".", white space around each number allowed. SetVersion reads
    // such a text exactly; anything else it reads with a guess.
    static bool IsVersionText(const QString& text);
    // Takes major and minor from the first two bytes; returns the bytes taken (0 when
    // fewer than two are given, leaving the version as it was).
    unsigned int StreamIn(const unsigned char* data, unsigned int length);

    unsigned short GetSortValue() const {
        return static_cast<unsigned short>(m_major * 256 + m_minor);
    }
    // 0.0 and 255.255 both mean "no version".
    bool IsSet() const {
        return !(m_major == 0 && m_minor == 0) && !(m_major == 255 && m_minor == 255);
    }
    bool IsNullVersion() const { return !IsSet(); }

    bool operator==(const CVersion& other) const {
        return m_major == other.m_major && m_minor == other.m_minor;
    }
    bool operator!=(const CVersion& other) const { return !(*this == other); }
    bool operator>(const CVersion& other) const { return GetSortValue() > other.GetSortValue(); }

    // "None" when unset, "Pending" while major is 254 or minor 255, else "major.minor".
    QString GetVersionStr() const;

    static const CVersion& GetNullVersion() { return _nullVersion; }

private:
    unsigned char m_major = 0;
    unsigned char m_minor = 0;

    // Constant-initialised, so it holds 255.255 before any other start-up code runs.
    static const CVersion _nullVersion;
};
