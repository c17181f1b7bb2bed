// Reads one Assembly element (one released build) of an assembly file.
#include "assembly_xml.h"

#include "assembly_fpga_xml.h"

#include <QDomNodeList>

CAssemblyXML::CAssemblyXML(const QDomElement& element)
    : m_element(element) {}

QString CAssemblyXML::childText(const char* tagName, const char* attribute) const {
    QString text;
    GetValue(getElement(m_element, QLatin1String(tagName)), QLatin1String(attribute), text);
    return text;
}

CVersion CAssemblyXML::childVersion(const char* tagName) const {
    CVersion version;
    QString text;
    if (GetValue(getElement(m_element, QLatin1String(tagName)), QStringLiteral("version"), text))
        version.SetVersion(text);
    return version;
}

unsigned char CAssemblyXML::GetID() const {
    return static_cast<unsigned char>(Number(m_element, "id"));
}

CVersion CAssemblyXML::GetReleaseVersion() const {
    return childVersion("Release");
}

QString CAssemblyXML::GetBoardAssemblyNumber() const {
    return childText("BoardAssembly", "number");
}

QString CAssemblyXML::GetModuleTypeFilename() const {
    return childText("ModuleType", "filename");
}

CVersion CAssemblyXML::GetZevaZadaVersion() const {
    return childVersion("ZevaZada");
}

QString CAssemblyXML::GetZevaZadaFilename() const {
    return childText("ZevaZada", "filename");
}

CVersion CAssemblyXML::GetCNCAppVersion() const {
    return childVersion("CNCApp");
}

QString CAssemblyXML::GetCNCAppFilename() const {
    return childText("CNCApp", "filename");
}

void CAssemblyXML::GetListOfFPGAs(QList<CAssemblyFPGAXMLIF*>& list) const {
    if (m_element.isNull())
        return;
    const QDomNodeList nodes = m_element.elementsByTagName(QStringLiteral("FPGA"));
    for (int i = 0; i < nodes.count(); ++i) {
        const QDomElement element = nodes.item(i).toElement();
        if (!element.isNull())
            list.append(new CAssemblyFPGAXML(element));
    }
}
