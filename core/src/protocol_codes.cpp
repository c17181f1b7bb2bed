// Log names of the protocol's command, response and result codes.
#include "protocol_codes.h"

namespace {

// Names of commands 0x80 to 0xA2; their responses are named the same with "Response".
const char* const kCommandNames[] = {
    "kReadProtocolVersion",
    "kReadModuleInfo",
    "kWriteModuleInfo",
    "kReadModuleTypeID",
    "kReadFPGAFirmwareVersion",
    "kZevaZadaFirmwareUpdate",
    "kCNCAppFirmwareUpdate",
    "kFPGAFirmwareUpdate",
    "kSendData",
    "kRequestData",
    "kTransferComplete",
    "kWriteConfigData",
    "kReadConfigData",
    "kWriteConfigParameter",
    "kReadConfigParameter",
    "kWriteConfigSubblock",
    "kReadConfigSubblock",
    "kAbort",
    "kRefreshConfig",
    "kWriteDeviceData",
    "kReadDeviceData",
    "kReadReleaseVersion",
    "kWriteReleaseVersion",
    "kReadModuleName",
    "kWriteModuleName",
    "kReadBoardAssemblyID",
    "kWriteBoardAssemblyID",
    "kReadSerialID",
    "kWriteSerialID",
    "kWriteDeviceDataImmediate",
    "kReadDeviceDataImmediate",
    "kWriteModuleTypeID",
    "kReset",
    "kLUTFirmwareUpdate",
    "kReadLUTFirmwareVersion",
};
// The 35 names serve two code ranges, commands from 0x80 and responses from 0xC0, so this count
// bounds both lookups.
constexpr int kNamedCommands = sizeof(kCommandNames) / sizeof(kCommandNames[0]);
// Checks the count alone: 0xA2 - 0x80 + 1 = 35. Two names swapped would still compile and be
// logged for each other's codes, so the order must follow CmdByteCode.
static_assert(kNamedCommands == kReadLUTFirmwareVersionCmd - kReadProtocolVersionCmd + 1,
              "one name per command from 0x80 to 0xA2");

// Indexed by the negated result, so the order must follow CmdResultCode downwards from 0.
const char* const kResultNames[] = {
    "kOK",
    "kUnknownError",
    "kUnknownCommand",
    "kUnimplementedCommand",
    "kTimedOut",
    "kBadCmdByteCount",
    "kWrongResponse",
    "kPacketSizeOfZero",
    "kParameterLengthMismatch",
    "kCannotAllocateMemory",
    "kCannotReadFromStream",
    "kBadByteCountFromStream",
    "kIllegalArgument",
    "kBufNotBigEnough",
    "kByteCountMismatch",
    "kOpAborted",
    "kBadInterface",
    "kBadConfigBlockID",
    "kInvalidConfigData",
    "kBadFPGAID",
    "kJtagTdoMismatch",
    "kJtagUnknownInstruction",
    "kBadDevice",
    "kNotDoneYet",
};
// 1 - (-23) = 24 names, kOK included.
static_assert(sizeof(kResultNames) / sizeof(kResultNames[0]) == 1 - kNotDoneYet,
              "one name per result from 0 to -23");

} // namespace

// The offset from the start of its range picks the name and the range picks the suffix: 0x83 and
// 0xC3 both give entry 3, as kReadModuleTypeIDCmd and kReadModuleTypeIDResponse.
QString CommandCodeName(int code) {
    if (code == kUnknownCommandResponse)
        return QStringLiteral("kUnknownCommandResponse");
    // The end is exclusive: 0x80 + 35 = 0xA3 is the first code past the names.
    if (code >= kReadProtocolVersionCmd && code < kReadProtocolVersionCmd + kNamedCommands)
        return QLatin1String(kCommandNames[code - kReadProtocolVersionCmd]) + QLatin1String("Cmd");
    if (code >= kReadProtocolVersionResponse &&
        code < kReadProtocolVersionResponse + kNamedCommands)
        return QLatin1String(kCommandNames[code - kReadProtocolVersionResponse]) +
               QLatin1String("Response");
    return QStringLiteral("Unknown Command");
}

QString ResultCodeName(int result) {
    // Keeps the index below within 0 to 23: a positive result would index before the table, and
    // kWriteFailed (-24) one past its end.
    if (result > 0 || result < kNotDoneYet)
        return QStringLiteral("Unknown Status");
    // For example, -6 reads entry 6, "kWrongResponse".
    return QLatin1String(kResultNames[-result]);
}
