// Reading the command line into the process run mode, before any Qt object exists.
#pragma once

#include <QByteArray>

// What the command line asks for: the run mode to use, whether the program ends at once (help,
// an error, multiple manufacturing mode) with which exit code, and the text to write to
// standard output.
struct CommandLineResult {
    int runMode = 0;
    bool exitNow = false;
    int exitCode = 0;
    QByteArray output;
};

// The usage text, line by line, each line ending in a newline, the last line empty.
QByteArray UsageText();

// Writes the usage text to standard output.
void printHelp();

// Examines argv[1..argc-1] in order; the last mode switch wins. Does not touch sUserRunMode.
CommandLineResult ParseCommandLine(int argc, const char* const* argv);
