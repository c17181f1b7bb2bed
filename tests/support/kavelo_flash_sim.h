// The simulated KAVELO's LUT flash: the slot erases and the commit handshake as write reactions
// of the simulator, and the handshake register reading ready.
#pragma once

#include "lut_image.h"
#include "lut_slots.h"
#include "module_ids.h"
#include "sim_settings.h"

#include <QByteArray>

inline void AddKaveloFlashReactions(SimSettings& s) {
    for (int slot = 0; slot < kLutSlots; ++slot) {
        SimWriteReaction erase;
        erase.iface = kInterfaceSPIControl;
        erase.address = LutSlotEraseRegister(slot);
        erase.value = kLutEraseCommand;
        erase.fillStart = LutSlotBase(slot);
        erase.fillLength = kLutSlotSpan;
        s.writeReactions.push_back(erase);
    }
    SimWriteReaction pulse;
    pulse.iface = kInterfaceSPIControl;
    pulse.address = kLutCommitRegister;
    pulse.value = kLutCommitPulse;
    pulse.requireBits = kLutCommitReady;
    pulse.setBits = kLutCommitDone;
    pulse.store = false;
    s.writeReactions.push_back(pulse);
    SimWriteReaction release = pulse;
    release.value = 0;
    release.requireBits = 0;
    release.setBits = 0;
    s.writeReactions.push_back(release);
}

// The status registers 3 to 34 are not the configuration registers written there: a write
// leaves what they read.
inline void KeepKaveloStatusRegisters(SimSettings& s) {
    SimWriteReaction keep;
    keep.iface = kInterfaceSPIControl;
    keep.address = 3;
    keep.span = 32;
    keep.anyValue = true;
    keep.store = false;
    s.writeReactions.push_back(keep);
}

// The handshake register reading ready, as a converter that can take a slot write.
inline void SetKaveloCommitReady(SimSettings& s) {
    s.registers[{kInterfaceSPIControl, 0, kLutCommitRegister}] = kLutCommitReady;
}

// A 1024-row 1D LUT file in the text format, each row the same value on the three channels.
inline QByteArray Ramp1D() {
    QByteArray text;
    for (int i = 0; i < 1024; ++i) {
        const QByteArray v = QByteArray::number(i);
        text += v + " " + v + " " + v + "\n";
    }
    return text;
}
