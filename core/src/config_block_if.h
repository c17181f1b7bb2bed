// Base of every configuration-block model: binds a model to the engine and to one block.
#pragma once

#include <QStringList>
#include <QVariantMap>

class CCmdEngine;
class CCommProtocol;
class QSettings;

class CConfigBlockIF {
public:
    CConfigBlockIF(CCmdEngine& engine, unsigned char fpgaID, unsigned char blockID);
    // The base holds nothing to release; owners delete models through this type.
    virtual ~CConfigBlockIF() = default;

    CConfigBlockIF& operator=(const CConfigBlockIF&) = delete;

    // Sets every setting to its factory value; no exchange with the module.
    virtual void ClearToFactoryDefaults() = 0;
    // Writes every setting under "_" + its name into the group the caller opened.
    virtual void Save(QSettings& settings) const = 0;
    // Restores factory values, then reads every setting, keeping the factory value for a
    // missing key.
    virtual void Load(QSettings& settings) = 0;
    // What the last Load did not take: the keys whose value the setting cannot hold (the
    // setting kept the value it had before the load), and among them those whose text is no
    // whole number at all ("abc", "1.5"); the keys the preset lacked; and whether it took no
    // key at all (the file gave the model nothing but factory values).
    struct PresetKeys {
        QStringList refused;
        QStringList notNumbers;
        QStringList missing;
        bool tookNoKey = false;
    };
    // The base took every key.
    virtual PresetKeys LastLoadKeys() const { return {}; }
    // What Load would not take of settings (the group entered), without loading: a file of
    // which it would take no key is not loaded at all. The base would take every key.
    virtual PresetKeys PreviewLoad(const QSettings& settings) const;
    // What the model keeps besides its block, which the module never holds and a read of the
    // block leaves as it is (texts a preset saves), to be taken before a change and put back
    // where the module refused the change's write. The base keeps nothing.
    virtual QVariantMap KeptBesidesBlock() const { return {}; }
    virtual void PutBackBesidesBlock(const QVariantMap&) {}
    // Reads the block from the module and unpacks it; the bytes read, 0 on any failure.
    virtual unsigned int StreamIn(CCommProtocol& protocol) = 0;
    // Packs the settings and writes the block; the protocol result (CmdResultCode).
    virtual int StreamOut(CCommProtocol& protocol) const = 0;
    // The length of the block the model exchanges, in bytes.
    virtual unsigned short GetBlockLength() const = 0;
    // Writes the settings straight into the FPGA's registers; the protocol result
    // (CmdResultCode). The base sends nothing and succeeds.
    virtual int StreamOutFPGA(CCommProtocol& protocol) const;

    unsigned char GetFPGAID() const { return m_fpgaID; }
    unsigned char GetBlockID() const { return m_blockID; }

    // Write the block this model's ids name through the engine, with the model attached
    // there. False when the module description lacks the FPGA or block, or the write failed.
    bool Set();
    bool Flush();
    bool SetFPGA();

protected:
    // A value copy bound to the same engine and block: the copy the link publishes of the
    // model it writes, for the GUI thread to read (a copy is read, never written).
    CConfigBlockIF(const CConfigBlockIF&) = default;

    CCmdEngine& GetEngine() const { return m_engine; }

private:
    CCmdEngine& m_engine;
    const unsigned char m_fpgaID;
    const unsigned char m_blockID;
};
