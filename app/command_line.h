// Reading the command line into the process run mode, before any Qt object exists.
#pragma once

#include <QByteArray>

// What the command line asks for: the run mode to use, whether the program ends at once (help,
// an error, multiple manufacturing mode) with which exit code, and what to write to standard
// output.
struct CommandLineResult {
    int runMode = 0;
    bool exitNow = false;
    int exitCode = 0;
    // Written first: the error about an argument, or nothing.
    QByteArray message;
    // The usage text follows the message (printHelp).
    bool usage = false;
};

// The usage text, line by line, each line ending in a newline, the last line empty.
QByteArray UsageText();

// Writes the usage text to standard output.
void printHelp();

// Writes what the command line asks to standard output: the message, then the usage text.
void PrintCommandLineOutput(const CommandLineResult& result);

// Examines argv[1..argc-1] in order; the last mode switch wins. Does not touch sUserRunMode.
CommandLineResult ParseCommandLine(int argc, const char* const* argv);
