// The FPGA-alive gate of the models whose FPGA comes up after the module answers: block writes
// and status register reads wait until the FPGA has answered a probe, except while the check is
// suspended around a firmware update. A transition table, and the gated model on top of it.
#pragma once

#include "module_ids.h"
#include "protocol_codes.h"

#include <QString>

class CCmdEngine;
class CCommProtocol;

// Suspended: writes pass, no probe, no register reads (a new model, a firmware update).
// Probing: writes refused, no register reads; each probe may find the FPGA up.
// Alive: writes pass, register reads run, no probe.
enum class FpgaGateState { kSuspended, kProbing, kAlive };

enum class FpgaGateEvent {
    kSuspend,       // the check suspended (before a firmware update)
    kRelease,       // the suspension lifted
    kClearAlive,    // the alive flag cleared
    kProbeAnswered, // the FPGA answered the probe with anything but kFpgaNotUpAnswer
    kProbeNotUp,    // it answered kFpgaNotUpAnswer
    kProbeFailed,   // the probe read failed
};

// The FPGA's answer while it is not up.
constexpr unsigned char kFpgaNotUpAnswer = 0xFF;
// The probe: one byte of this register of the FPGA's own device, read over SPI Control.
constexpr InterfaceDefinition kFpgaProbeInterface = kInterfaceSPIControl;
constexpr unsigned int kFpgaProbeAddress = 0;
// What a refused block write returns: nothing was sent.
constexpr int kFpgaNotUpResult = kOpAborted;

// The gate's transitions. Suspend leads to suspended from any state; release to probing from
// any state; clearing alive leaves alive for probing (a suspended gate stays suspended); a probe
// event moves a probing gate only: an answer to alive, anything else keeps it probing.
FpgaGateState NextFpgaGateState(FpgaGateState state, FpgaGateEvent event);
// The event of a probe read: its result (0 success) and, on success, the byte read.
FpgaGateEvent FpgaProbeEvent(int result, unsigned char answer);
// Reads the probe byte through the engine (on the link: at once) and gives its event.
FpgaGateEvent ReadFpgaProbe(CCmdEngine& engine, unsigned char fpgaID);

constexpr bool FpgaGateWritesPass(FpgaGateState state) {
    return state != FpgaGateState::kProbing;
}
constexpr bool FpgaGateReadsRegisters(FpgaGateState state) {
    return state == FpgaGateState::kAlive;
}
constexpr bool FpgaGateProbes(FpgaGateState state) {
    return state == FpgaGateState::kProbing;
}

// The status line's reason for a refused write.
QString FpgaNotUpText();
// Writes count bytes into the registers of an FPGA's device (SPI Control) from first on, in
// one exchange: the protocol's result.
int WriteFpgaRegisters(CCommProtocol& protocol, unsigned char fpgaID, unsigned int first,
                       const unsigned char* bytes, unsigned char count);

// The gate of one model: starts suspended.
class FpgaAliveGate {
public:
    FpgaGateState State() const { return m_state; }
    // Every event settles the gate: a write no longer probes first (see ReleaseProbingFirst).
    void Apply(FpgaGateEvent event) {
        m_state = NextFpgaGateState(m_state, event);
        m_probeBeforeWrite = false;
    }

    // The two flags the gate is known by: alive, and the check suspended.
    bool getFpgaAlive() const { return m_state == FpgaGateState::kAlive; }
    bool getSuspendFpgaCheck() const { return m_state == FpgaGateState::kSuspended; }
    // Suspends (true) or lifts the suspension (false); either way the FPGA no longer counts
    // as alive.
    void setSuspendFpgaCheck(bool value) {
        Apply(value ? FpgaGateEvent::kSuspend : FpgaGateEvent::kRelease);
    }
    // Lifts the suspension without probing now: until a probe has answered, a write probes
    // first, so that it is not refused for want of a probe. The probe goes where the write
    // goes, on the link.
    void ReleaseProbingFirst() {
        setSuspendFpgaCheck(false);
        m_probeBeforeWrite = true;
    }
    bool ProbesBeforeWrite() const { return m_probeBeforeWrite; }

    bool MayWrite() const { return FpgaGateWritesPass(m_state); }
    bool MayReadRegisters() const { return FpgaGateReadsRegisters(m_state); }
    bool WantsProbe() const { return FpgaGateProbes(m_state); }

    // Probes once when the gate wants it: read(answer) reads the probe byte and returns its
    // result, 0 on success.
    template <class Read>
    void Probe(Read read) {
        if (!WantsProbe())
            return;
        unsigned char answer = 0;
        const int result = read(answer);
        Apply(FpgaProbeEvent(result, answer));
    }
    // The probe through the protocol or the engine, on the FPGA's own device.
    void Probe(CCommProtocol& protocol, unsigned char fpgaID);
    void Probe(CCmdEngine& engine, unsigned char fpgaID);

private:
    FpgaGateState m_state = FpgaGateState::kSuspended;
    bool m_probeBeforeWrite = false;
};

// What a panel reaches of a gated model without knowing its type.
class FpgaGatedModel {
public:
    virtual const FpgaAliveGate& Gate() const = 0;
    virtual void setSuspendFpgaCheck(bool value) = 0;
    // Probes through the engine now when the gate is probing; nothing otherwise.
    virtual void ProbeFpga() = 0;
    // Lifts the suspension and probes at once, so that a write right after it is not refused
    // for want of a probe.
    virtual void ReleaseFpgaCheck() = 0;
    // Lifts the suspension and leaves the probe to what goes to the module next: a write
    // probes before it is decided, a block or status read probes as while probing.
    virtual void ReleaseFpgaCheckProbingFirst() = 0;
    // The answer of a probe read elsewhere (by a status read on the link).
    virtual void TakeProbeAnswer(FpgaGateEvent event) = 0;
    virtual unsigned char ProbeDevice() const = 0;

protected:
    ~FpgaGatedModel() = default;
};

// A block model behind the gate. Reading the block probes the FPGA while the gate wants it; a
// write while the gate is probing sends nothing and fails with kFpgaNotUpResult, so the engine
// counts it as a write that did not reach the module and the caller can say so.
template <class Block>
class CFpgaGated : public Block, public FpgaGatedModel {
public:
    unsigned int StreamIn(CCommProtocol& protocol) override {
        const unsigned int read = Block::StreamIn(protocol);
        if (read != 0)
            m_gate.Probe(protocol, this->GetFPGAID());
        return read;
    }
    int StreamOut(CCommProtocol& protocol) const override {
        ProbeBeforeWrite(protocol);
        if (!m_gate.MayWrite()) {
            this->WriteFailed(); // nothing went out: the module holds none of the changes
            return kFpgaNotUpResult;
        }
        return Block::StreamOut(protocol);
    }

    const FpgaAliveGate& Gate() const override { return m_gate; }
    bool getFpgaAlive() const { return m_gate.getFpgaAlive(); }
    bool getSuspendFpgaCheck() const { return m_gate.getSuspendFpgaCheck(); }
    void setSuspendFpgaCheck(bool value) override { m_gate.setSuspendFpgaCheck(value); }
    void ProbeFpga() override { m_gate.Probe(this->GetEngine(), this->GetFPGAID()); }
    void ReleaseFpgaCheck() override {
        m_gate.setSuspendFpgaCheck(false);
        ProbeFpga();
    }
    void ReleaseFpgaCheckProbingFirst() override { m_gate.ReleaseProbingFirst(); }
    void TakeProbeAnswer(FpgaGateEvent event) override { m_gate.Apply(event); }
    unsigned char ProbeDevice() const override { return this->GetFPGAID(); }

protected:
    using Block::Block;

    // The direct path of a model that has one: the whole block into the FPGA's registers from
    // the block's first configuration address on, in one exchange; refused, as the block
    // write, while the gate is probing.
    int StreamOutToRegisters(CCommProtocol& protocol) const {
        ProbeBeforeWrite(protocol);
        if (!m_gate.MayWrite())
            return kFpgaNotUpResult;
        unsigned char block[Block::kBlockLength];
        for (unsigned short i = 0; i < Block::kBlockLength; ++i)
            block[i] = this->GetConfigByte(Block::kFirstAddress + i);
        return WriteFpgaRegisters(protocol, this->GetFPGAID(), Block::kFirstAddress, block,
                                  Block::kBlockLength);
    }

private:
    // A write's probe moves the gate, whatever the write's constness.
    void ProbeBeforeWrite(CCommProtocol& protocol) const {
        if (m_gate.ProbesBeforeWrite())
            m_gate.Probe(protocol, this->GetFPGAID());
    }

    mutable FpgaAliveGate m_gate;
};
