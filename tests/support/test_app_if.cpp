// Application interface of the tests that run an engine without the window.
#include "test_app_if.h"

#include "assemblies_xml.h"
#include "mac_serial_if.h"
#include "module_type_xml.h"

TestAppIF::TestAppIF(QString resourcePath)
    : m_resourcePath(std::move(resourcePath)) {}

void TestAppIF::ChangeModuleType() {
    events << "type";
    if (onChangeModuleType)
        onChangeModuleType();
    emit ChangeModuleTypeSignal();
}

void TestAppIF::NewConnection() {
    events << "new";
    emit NewConnectionSignal();
}

void TestAppIF::DisConnection() {
    events << "dis";
}

CModuleTypeXMLIF* TestAppIF::GetModuleTypeXMLObject() const {
    return makeModuleTypeReader ? new CModuleTypeXML : nullptr;
}

CAssembliesXMLIF* TestAppIF::GetAssembliesXMLObject() const {
    return new CAssembliesXML;
}

CSerialIF* TestAppIF::GetSerialIF() const {
    return new MacSerialIF;
}
