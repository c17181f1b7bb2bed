// One configuration block of an FPGA, with the model attached to it (not owned).
#pragma once

#include <QByteArray>
#include <QString>

class CConfigBlockIF;
class CModuleTypeBlockXMLIF;

class CParameterBlock {
public:
    void LoadDefinitions(const CModuleTypeBlockXMLIF& reader);

    unsigned char GetBlockID() const { return m_blockID; }
    const QString& GetName() const { return m_name; }
    unsigned short GetStartAddress() const { return m_start; }
    unsigned short GetLength() const { return m_length; }

    // Attaches a model, replacing an earlier one, which is neither told nor deleted.
    void AddConfigBlock(CConfigBlockIF& model) { m_configBlock = &model; }
    void DetachConfigBlock() { m_configBlock = nullptr; }
    // The attached model, or null: writable only through a writable block, so that a const
    // description (the copy other threads read) reaches no model to change.
    CConfigBlockIF* GetConfigBlock() { return m_configBlock; }
    const CConfigBlockIF* GetConfigBlock() const { return m_configBlock; }

    // Appends the block's 5 configuration-header bytes:
    // [0] block id, [1..2] start (big-endian), [3..4] length in bytes (big-endian).
    void StreamOut(QByteArray& out) const;

private:
    unsigned char m_blockID = 0;
    QString m_name;
    unsigned short m_start = 0;
    unsigned short m_length = 0;
    CConfigBlockIF* m_configBlock = nullptr;
};
