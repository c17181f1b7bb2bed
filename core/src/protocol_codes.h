// Command, response and result codes of the converter command protocol, with their log names.
#pragma once

#include <QString>

// Request codes; a request is code, 16-bit big-endian total length, arguments.
enum CmdByteCode : unsigned char {
    kReadProtocolVersionCmd = 0x80,
    kReadModuleInfoCmd = 0x81,
    kWriteModuleInfoCmd = 0x82,
    kReadModuleTypeIDCmd = 0x83,
    kReadFPGAFirmwareVersionCmd = 0x84,
    kZevaZadaFirmwareUpdateCmd = 0x85,
    kCNCAppFirmwareUpdateCmd = 0x86,
    kFPGAFirmwareUpdateCmd = 0x87,
    kSendDataCmd = 0x88,
    kRequestDataCmd = 0x89,
    kTransferCompleteCmd = 0x8A,
    kWriteConfigDataCmd = 0x8B,
    kReadConfigDataCmd = 0x8C,
    kWriteConfigParameterCmd = 0x8D,
    kReadConfigParameterCmd = 0x8E,
    kWriteConfigSubblockCmd = 0x8F,
    kReadConfigSubblockCmd = 0x90,
    kAbortCmd = 0x91,
    kRefreshConfigCmd = 0x92,
    kWriteDeviceDataCmd = 0x93,
    kReadDeviceDataCmd = 0x94,
    kReadReleaseVersionCmd = 0x95,
    kWriteReleaseVersionCmd = 0x96,
    kReadModuleNameCmd = 0x97,
    kWriteModuleNameCmd = 0x98,
    kReadBoardAssemblyIDCmd = 0x99,
    kWriteBoardAssemblyIDCmd = 0x9A,
    kReadSerialIDCmd = 0x9B,
    kWriteSerialIDCmd = 0x9C,
    kWriteDeviceDataImmediateCmd = 0x9D,
    kReadDeviceDataImmediateCmd = 0x9E,
    kWriteModuleTypeIDCmd = 0x9F,
    kResetCmd = 0xA0,
    kLUTFirmwareUpdateCmd = 0xA1,
    kReadLUTFirmwareVersionCmd = 0xA2,
    kReadModuleName16Cmd = 0xA3,
};

// Reply codes: always the command code + 0x40; 0xFF answers a command the module does not know.
constexpr unsigned char kResponseOffset = 0x40;

enum CmdResponseByteCode : unsigned char {
    kReadProtocolVersionResponse = 0xC0,
    kReadModuleInfoResponse = 0xC1,
    kWriteModuleInfoResponse = 0xC2,
    kReadModuleTypeIDResponse = 0xC3,
    kReadFPGAFirmwareVersionResponse = 0xC4,
    kZevaZadaFirmwareUpdateResponse = 0xC5,
    kCNCAppFirmwareUpdateResponse = 0xC6,
    kFPGAFirmwareUpdateResponse = 0xC7,
    kSendDataResponse = 0xC8,
    kRequestDataResponse = 0xC9,
    kTransferCompleteResponse = 0xCA,
    kWriteConfigDataResponse = 0xCB,
    kReadConfigDataResponse = 0xCC,
    kWriteConfigParameterResponse = 0xCD,
    kReadConfigParameterResponse = 0xCE,
    kWriteConfigSubblockResponse = 0xCF,
    kReadConfigSubblockResponse = 0xD0,
    kAbortResponse = 0xD1,
    kRefreshConfigResponse = 0xD2,
    kWriteDeviceDataResponse = 0xD3,
    kReadDeviceDataResponse = 0xD4,
    kReadReleaseVersionResponse = 0xD5,
    kWriteReleaseVersionResponse = 0xD6,
    kReadModuleNameResponse = 0xD7,
    kWriteModuleNameResponse = 0xD8,
    kReadBoardAssemblyIDResponse = 0xD9,
    kWriteBoardAssemblyIDResponse = 0xDA,
    kReadSerialIDResponse = 0xDB,
    kWriteSerialIDResponse = 0xDC,
    kWriteDeviceDataImmediateResponse = 0xDD,
    kReadDeviceDataImmediateResponse = 0xDE,
    kWriteModuleTypeIDResponse = 0xDF,
    kResetResponse = 0xE0,
    kLUTFirmwareUpdateResponse = 0xE1,
    kReadLUTFirmwareVersionResponse = 0xE2,
    kReadModuleName16Response = 0xE3,
    kUnknownCommandResponse = 0xFF,
};

constexpr CmdResponseByteCode ResponseFor(CmdByteCode command) {
    return static_cast<CmdResponseByteCode>(command + kResponseOffset);
}

// Result of every exchange: 0 success, failures negative.
enum CmdResultCode : int {
    kOK = 0,
    kUnknownError = -1,
    kUnknownCommand = -2,
    kUnimplementedCommand = -3,
    kTimedOut = -4,
    kBadCmdByteCount = -5,
    kWrongResponse = -6,
    kPacketSizeOfZero = -7,
    kParameterLengthMismatch = -8,
    kCannotAllocateMemory = -9,
    kCannotReadFromStream = -10,
    kBadByteCountFromStream = -11,
    kIllegalArgument = -12,
    kBufNotBigEnough = -13,
    kByteCountMismatch = -14,
    kOpAborted = -15,
    kBadInterface = -16,
    kBadConfigBlockID = -17,
    kInvalidConfigData = -18,
    kBadFPGAID = -19,
    kJtagTdoMismatch = -20,
    kJtagUnknownInstruction = -21,
    kBadDevice = -22,
    kNotDoneYet = -23, // logged for each not-done-yet reply, never returned
    kWriteFailed = -24,
};

// Log name of a command or response code: "Unknown Command" for codes without a name
// (0xA3 and 0xE3 included), "kUnknownCommandResponse" for 0xFF.
QString CommandCodeName(int code);
// Log name of a result: "Unknown Status" outside 0 to -23 (kWriteFailed included).
QString ResultCodeName(int result);
