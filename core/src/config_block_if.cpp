// Configuration-block base: the writes that route a model's block through the engine.
#include "config_block_if.h"

#include "cmd_engine.h"
#include "protocol_codes.h"

CConfigBlockIF::CConfigBlockIF(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID)
    : m_engine(engine)
    , m_fpgaID(fpgaID)
    , m_blockID(blockID) {}

int CConfigBlockIF::StreamOutFPGA(CCommProtocol&) const {
    return kOK;
}

CConfigBlockIF::PresetKeys CConfigBlockIF::PreviewLoad(const QSettings&) const {
    return {};
}

bool CConfigBlockIF::Set() {
    return m_engine.Set(m_fpgaID, m_blockID);
}

bool CConfigBlockIF::Flush() {
    return m_engine.Flush(m_fpgaID, m_blockID);
}

bool CConfigBlockIF::SetFPGA() {
    return m_engine.SetFPGA(m_fpgaID, m_blockID);
}
