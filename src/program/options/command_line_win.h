#pragma once
// The program's command line on Windows: read as UTF-16 whatever the system's code page, and the
// boxes for --help or a refused argument.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "options/countdown_options.h"

namespace pellomi {

inline constexpr int kExitBadArguments = 2;

// This process's arguments, the program's name left out.
std::vector<std::u16string> CommandLineArguments();

// Parses the program's arguments.
OptionsOutcome ReadCommandLineOptions(std::span<const std::u16string> args);

// Shows the usage window (for a help request) or the refusal's box; returns the exit code: 0
// after the usage, kExitBadArguments after a refusal.
int ShowOptionsBox(const OptionsOutcome& outcome);

// The first line of a refusal's box for `problem` (GBK), followed by the value at fault.
const char* ProblemLine(OptionsProblem problem);

// A box of a few lines: what is wrong (the argument, or a settings file and its line, and the
// problem), then that Pellomi.exe --help lists the options. Returns when it is answered.
void ShowRefusalBox(std::wstring_view problem);

}  // namespace pellomi
