// Reading the command line into the process run mode.
#include "command_line.h"

#include <cstdio>
#include <cstring>

namespace {

// Switches of the run modes; any case of the letter is accepted.
struct ModeSwitch {
    char letter;
    int runMode;
};
constexpr ModeSwitch kModeSwitches[] = {
    {'d', 3}, // developer
    {'e', 1}, // end user all
    {'m', 2}, // manufacturing
    {'u', 0}, // end user
    {'g', 4}, // multiple manufacturing
};

// Passed by a document-revision debugging launcher together with one value argument.
constexpr char kRevisionsDebugSwitch[] = "-NSDocumentRevisionsDebugMode";

} // namespace

QByteArray UsageText() {
    return QByteArray("usage:  dalvor [switches]\n"
                      "  -d             Developer mode\n"
                      "  -e             End user all mode\n"
                      "  -m             Manufacturing mode\n"
                      "  -u             End user mode\n"
                      "  -g             Multiple manufacturing mode\n"
                      "  -h -?          help\n"
                      "\n");
}

namespace {

void WriteOut(const QByteArray& text) {
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    std::fflush(stdout);
}

} // namespace

void printHelp() {
    WriteOut(UsageText());
}

void PrintCommandLineOutput(const CommandLineResult& result) {
    if (!result.message.isEmpty()) {
        WriteOut(result.message);
    }
    if (result.usage) {
        printHelp();
    }
}

CommandLineResult ParseCommandLine(int argc, const char* const* argv) {
    CommandLineResult result;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (arg[0] != '-') {
            result.message = QByteArray("error: bad parameter ") + arg + "\n";
            result.usage = true;
            result.exitNow = true;
            return result;
        }
        const char letter = arg[1];
        bool known = false;
        for (const ModeSwitch& s : kModeSwitches) {
            if (letter == s.letter || letter == s.letter - ('a' - 'A')) {
                result.runMode = s.runMode;
                known = true;
            }
        }
        if (known) {
            continue;
        }
        // The usual long form of help on Linux counts as help, not as an invalid switch.
        if (letter == 'h' || letter == 'H' || letter == '?' || std::strcmp(arg, "--help") == 0) {
            result.usage = true;
            result.exitNow = true;
            return result;
        }
        // A process serial number argument ("-psn_...") that a launcher may pass.
        if (letter == 'p') {
            continue;
        }
        if (std::strcmp(arg, kRevisionsDebugSwitch) == 0) {
            ++i; // its value
            continue;
        }
        // A lone "-" reports the terminating NUL as its letter.
        result.message = QByteArray("Error: Invalid switch ");
        result.message.append(letter);
        result.usage = true;
        result.exitNow = true;
        return result;
    }
    if (result.runMode == 4) {
        result.exitNow = true;
    }
    return result;
}
