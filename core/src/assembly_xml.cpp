// Reads one Assembly element (one released build) of an assembly file.
#include "assembly_xml.h"

#include "assembly_fpga_xml.h"

// Reads one build's values from its Assembly element at each call, caching nothing. The id is an
// attribute of the element itself; the other single values are attributes of child elements, which
// childText and childVersion look up by tag name. A missing child therefore gives an empty text or
// version 0.0, not a failure.
CAssemblyXML::CAssemblyXML(const QDomElement& element)
    : m_element(element) {}

QString CAssemblyXML::childText(const char* tagName, const char* attribute) const {
    return Text(getElement(m_element, QLatin1String(tagName)), attribute);
}

CVersion CAssemblyXML::childVersion(const char* tagName) const {
    return Version(getElement(m_element, QLatin1String(tagName)), "version");
}

unsigned char CAssemblyXML::GetID() const {
    return static_cast<unsigned char>(Number(m_element, "id"));
}

CVersion CAssemblyXML::GetReleaseVersion() const {
    return childVersion("Release");
}

QString CAssemblyXML::GetBoardAssemblyNumber() const {
    // A build without this element gives an empty number, which CAssembly takes as serving any
    // board assembly.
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
    AppendReaders<CAssemblyFPGAXML>(m_element, QStringLiteral("FPGA"), list);
}
