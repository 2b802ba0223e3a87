#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vs {

// The program's command line: -h/--help and -v/--version answer on the terminal, and
// --language=CODE (or --language CODE) chooses the language of every text; without it the
// program is German whatever the machine's locale. The options of Qt itself (-platform,
// -display, -style, ...) pass on to Qt. Anything else is refused.
struct CommandLine {
    enum class Error { None, UnknownOption, MissingValue, UnknownLanguage, UnexpectedArgument };

    bool help = false;
    bool version = false;
    std::string language;  // a code of the catalogue's, or empty for the default
    Error error = Error::None;
    std::string wrong;  // the argument that was refused
};

// Reads the arguments after the program's name.
CommandLine parseCommandLine(std::span<const std::string_view> arguments);

// What the program says on the terminal, in the chosen language: the help, the version, and
// the message for a refused command line. `program` is the name it was started by.
std::string commandLineHelp(std::string_view program);
std::string versionText();
std::string commandLineError(const CommandLine& line, std::string_view program);

// Answers a command line that asks for help or the version or is refused: sets its language,
// prints the answer (the refusal on stderr) and gives the exit status; -1 when the program is
// to run, with the language set.
int answerCommandLine(int argc, const char* const* argv);

}  // namespace vs
