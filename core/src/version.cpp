// Two-byte version: parsing and text form.
#include "version.h"

#include <QCoreApplication>
#include <QStringList>

const CVersion CVersion::_nullVersion(255, 255);

void CVersion::SetVersion(QString text) {
    unsigned char major = 0;
    unsigned char minor = 0;
    const QStringList parts = text.split('.');
    if (parts.size() == 2) {
        // toInt ignores surrounding white space and gives 0 for anything not a decimal number;
        // the low byte is kept, so 256.1 reads as 0.1 and -1.0 as 255.0.
        major = static_cast<unsigned char>(parts[0].toInt(nullptr, 10) & 0xFF);
        minor = static_cast<unsigned char>(parts[1].toInt(nullptr, 10) & 0xFF);
    }
    SetVersion(major, minor);
}

bool CVersion::IsVersionText(const QString& text) {
    const QStringList parts = text.split('.');
    if (parts.size() != 2)
        return false;
    for (const QString& part : parts) {
        bool ok = false;
        const int number = part.toInt(&ok, 10);
        if (!ok || number < 0 || number > 255)
            return false;
    }
    return true;
}

unsigned int CVersion::StreamIn(const unsigned char* data, unsigned int length) {
    if (length < 2 || data == nullptr)
        return 0;
    SetVersion(data[0], data[1]);
    return 2;
}

QString CVersion::GetVersionStr() const {
    if (!IsSet())
        return QCoreApplication::translate("CVersion", "None");
    if (m_major == 254 || m_minor == 255)
        return QCoreApplication::translate("CVersion", "Pending");
    return QString::number(m_major) + QCoreApplication::translate("CVersion", ".") +
           QString::number(m_minor);
}
