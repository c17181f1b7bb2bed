// Plain settings of the simulated converter: identity, FPGAs, blocks, registers and faults.
#pragma once

#include "sim_registers.h"

#include <QByteArray>
#include <QtGlobal>

#include <map>
#include <optional>
#include <tuple>
#include <vector>

/// Two-byte version as the module sends it: major, then minor.
struct SimVersion {
    quint8 major = 0;
    quint8 minor = 0;
    bool operator==(const SimVersion& o) const { return major == o.major && minor == o.minor; }
    bool operator!=(const SimVersion& o) const { return !(*this == o); }
};

/// Running application reported in the module information (bits 0 to 6 of its status byte).
enum SimRunning : quint8 { kSimBootLoader = 0, kSimApplication = 1 };

/// Who the module says it is. Text fields are raw bytes; they are served zero-padded or cut to
/// their field width (name 8 or 16, board assembly 9, serial 8), so 0xFF bytes can be set too.
struct SimIdentity {
    quint8 moduleType = 0;
    SimVersion bootVersion{1, 0};
    SimVersion appVersion{1, 0};
    quint8 running = kSimApplication;
    bool statusFlag = false; // bit 7 of the module-information status byte
    QByteArray serial;
    QByteArray boardAssembly;
    QByteArray name;
    SimVersion release{1, 0};
};

/// One lookup table of an FPGA. Its version is served by 0xA2 at startAddress + 1; an image
/// write (0xA1) must name the FPGA's interface and device, lutDeviceId, startAddress and
/// registerAddress.
struct SimLut {
    quint8 lutDeviceId = 0;
    quint32 startAddress = 0;
    quint32 registerAddress = 0;
    SimVersion version;
    std::optional<SimVersion> versionAfterWrite; // installed by a complete image write
};

/// One FPGA. 0x84 reads the version at (iface, deviceId, versionAddress); an image write
/// (0x87) addresses (imageIface, imageDeviceId, imageStartAddress).
struct SimFpga {
    quint8 iface = 0;
    quint8 deviceId = 0;
    quint16 versionAddress = 0;
    quint8 imageIface = 0;
    quint8 imageDeviceId = 0;
    quint32 imageStartAddress = 0;
    SimVersion version;
    std::optional<SimVersion> versionAfterWrite; // installed by a complete image write
    std::map<quint8, SimLut> luts;               // by LUT id
};

/// Fault injected into the replies to matching requests.
enum class SimFaultKind {
    NotDoneYet,     // `value` replies with status 0x02 (payload `payload`) before the real one;
                    // -1: such replies until the test has opened the gate (at least one), a
                    // converter still booting for as long as the test needs it booting
    Silence,        // no reply at all; the request is not carried out
    WrongResponse,  // the real reply with response code `value` (0 = the right code + 1)
    ShortReply,     // only the first `value` bytes of the real reply (-1 = all but the last)
    Status,         // a bare header with status byte `value`; the request is not carried out
    UnknownCommand, // FF 00 04 FF; the request is not carried out
    Hangup,         // the real reply, then the line goes: the host's next write waits and fails;
                    // the line closes once the reply is read, however long the host takes, and
                    // nothing more is served until stop() and start()
    Delay,          // the real reply, `value` ms after the request arrived (a slow module)
    RawReply,       // the bytes `payload` as they are, no frame (a device of another kind that
                    // answers text); the request is not carried out
    Held,           // the real reply, held back: every reply held goes out, in order, ahead of
                    // the reply to the next request no Held fault matches (a converter that
                    // stopped answering for a while and then answers its backlog); a reset or
                    // a reboot forgets them
    Gated,          // the real reply once the test has opened the gate (SimConverter::openGate):
                    // a converter busy for as long as the test needs it busy
};

struct SimFault {
    SimFaultKind kind = SimFaultKind::Silence;
    int command = -1; // command code the fault applies to, -1 for every request
    int count = 1;    // matching requests it applies to, -1 for ever
    int value = 0;    // meaning by kind, see SimFaultKind
    QByteArray payload;
    int intervalMs = 0; // NotDoneYet: pause before each not-done-yet reply (at least 1 ms for
                        // the replies until the gate opens)
    int after = 0;      // matching requests served as usual before it applies
};

/// A banked register window: the value last written to the selector register chooses the bank
/// that registers window to window + width - 1 serve, one bank byte each (the bank's bytes from
/// 0, zeros past its end; an unknown selector value serves zeros).
struct SimBankedWindow {
    quint8 iface = 0;
    quint8 deviceId = 0;
    quint32 selector = 0;
    quint32 window = 0;
    quint32 width = 0;
    std::map<quint8, QByteArray> banks; // by selector value
};

/// What a register write makes happen beside storing the byte: a flash command that fills a
/// range (an erase), a handshake bit that comes on, or nothing (a register that reads back
/// something else than was written, as status registers behind a write-only window). It applies
/// when `value` (any value with anyValue) is written to a register of (iface, deviceId) from
/// `address` to `address + span - 1`, first matching reaction first.
struct SimWriteReaction {
    quint8 iface = 0;
    quint8 deviceId = 0;
    quint32 address = 0;
    quint8 value = 0;
    quint32 span = 1;
    bool anyValue = false;
    // Registers fillStart to fillStart + fillLength - 1 (same interface and device) take
    // fillByte.
    quint32 fillStart = 0;
    quint32 fillLength = 0;
    quint8 fillByte = 0xFF;
    // When the register holds every bit of requireBits, setBits come on in it.
    quint8 requireBits = 0;
    quint8 setBits = 0;
    bool store = true; // false: the register keeps its value (a command register)
};

/// A flag the converter works out from its registers, whatever was written to its byte: bit
/// `flagBit` of register `flag` reads 1 while bit `connectedBit` of register `connected` is set
/// and each register from `stored` on equals the register as far from `live`, under the mask of
/// its place (the bytes of `masks`, one a register; 0xFF compares the whole byte). A region
/// converter's "the input matches the stored format": its stored input timing beside the
/// timing it measures.
struct SimComputedFlag {
    quint8 iface = 0;
    quint8 deviceId = 0;
    quint32 flag = 0;
    quint8 flagBit = 0;
    quint32 connected = 0;
    quint8 connectedBit = 0;
    quint32 stored = 0;
    quint32 live = 0;
    QByteArray masks;
};

/// Configuration block key: FPGA id, block id.
using SimBlockKey = std::pair<quint8, quint8>;

struct SimSettings {
    SimIdentity identity;
    quint8 protocolVersion = 1;
    quint16 packetSize = 64; // named in every bulk announcement reply

    std::map<quint8, SimFpga> fpgas;                // by FPGA id (ids are the test's labels)
    std::map<SimBlockKey, QByteArray> configBlocks; // contents; a block's length is its size
    SimRegisters registers;                         // unset registers read as 0
    std::vector<SimBankedWindow> bankedWindows;     // served over the registers they cover
    std::vector<SimWriteReaction> writeReactions;   // what register writes set off
    std::vector<SimComputedFlag> computedFlags;     // read as worked out, not as written
    QByteArray configHeader;                        // last header written with 0x82

    // Control-application update and reboot.
    std::optional<SimVersion> appVersionAfterWrite; // taken on at the reboot after a 0x86 write
    bool rebootAfterAppWrite = false; // reboot right after closing a 0x86 transfer (else at 0xA0)
    int rebootSilenceMs = 0;          // silent for this long after a reset or reboot
    bool rebootUntilEnded = false;    // silent instead until SimConverter::endReboot()
    std::optional<SimIdentity> identityAfterReboot; // one-shot: replaces the identity

    bool pacing = false;       // 38400 baud, 11 bits a byte, both directions
    int staleRequestMs = 1000; // a partial request older than this is dropped
    std::vector<SimFault> faults;
};
