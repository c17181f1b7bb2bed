// Reads simulator settings from a small JSON document (the qyrsim settings file).
#pragma once

#include "sim_settings.h"

#include <QString>

/// Fills `settings` from JSON; keys that are absent keep their value. False with `error` set
/// when the document or a value cannot be read.
///
/// { "moduleType": 3, "bootVersion": "1.2", "appVersion": "0.41", "running": "app"|"boot",
///   "serial": "AB12", "boardAssembly": "...", "name": "...", "nameHex": "ffff...",
///   "serialHex": "...", "release": "2.0", "protocolVersion": 1, "packetSize": 64,
///   "pacing": false, "rebootSilenceMs": 0, "rebootAfterAppWrite": false,
///   "appVersionAfterWrite": "1.1",
///   "fpgas": [ { "id": 0, "interface": 2, "deviceId": 16, "versionAddress": "0x10",
///                "imageInterface": 1, "imageDeviceId": 0, "imageStartAddress": "0x60000",
///                "version": "1.2", "versionAfterWrite": "1.3",
///                "luts": [ { "id": 0, "deviceId": 1, "startAddress": "0x60000",
///                            "registerAddress": "0x80100", "version": "1.0",
///                            "versionAfterWrite": "1.1" } ] } ],
///   "configBlocks": [ { "fpga": 0, "block": 0, "hex": "00112233" } ],
///   "registers": [ { "interface": 1, "deviceId": 0, "address": 0, "hex": "0102" } ],
///   "writeReactions": [ { "interface": 1, "deviceId": 0, "address": "0xA0100", "value": "0x81",
///                         "fillStart": "0x60000", "fillLength": "0x8000", "fillByte": "0xFF" },
///                       { "interface": 1, "deviceId": 0, "address": "0x25", "value": "0x80",
///                         "requireBits": "0x05", "setBits": "0x10", "store": false } ],
///   "computedFlags": [ { "interface": 1, "deviceId": 0, "flag": 20, "flagBit": "0x40",
///                        "connected": 58, "connectedBit": "0x80", "stored": 26, "live": 59,
///                        "masks": "FFFFFFFFFFFFFFFFFF07FFFFFF" } ] }
///
/// Numbers may be JSON numbers or texts ("0x" for hexadecimal).
bool simSettingsFromJson(const QByteArray& json, SimSettings& settings, QString* error);

/// "1.2" -> {1, 2}; false when the text is not two numbers of 0 to 255.
bool simVersionFromText(const QString& text, SimVersion& version);
