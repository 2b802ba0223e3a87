#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vs {

// The program's command line: -h/--help and -v/--version answer on the terminal, and
// --language=CODE (or --language CODE) chooses the language of every text; without it the
// program is German whatever the machine's locale. The options of Qt itself (-platform,
// -display, -style, ...) pass on to Qt. One argument that is no option (any argument after
// "--") is a figure to start with, a file or a link; a second one is refused, and so is anything
// else.
struct CommandLine {
    enum class Error { None, UnknownOption, MissingValue, UnknownLanguage, UnexpectedArgument };

    bool help = false;
    bool version = false;
    std::string language;  // a code of the catalogue's, or empty for the default
    std::string figure;    // the figure's file or link, or empty
    Error error = Error::None;
    std::string wrong;  // the argument that was refused
};

// Reads the arguments after the program's name.
CommandLine parseCommandLine(std::span<const std::string_view> arguments);

// What the figure argument names. A file of that name is a file; otherwise an address or a
// fragment with a figure ("...#figur=...", "#...", "figur=...") or an address of any scheme but
// file:// is a link, and anything else a file (a path, or a file:// address).
enum class FigureArgument { File, Link };
FigureArgument figureArgumentKind(std::string_view argument, bool fileExists);

// What the program says on the terminal, in the chosen language: the help, the version, and
// the message for a refused command line. `program` is the name it was started by.
std::string commandLineHelp(std::string_view program);
std::string versionText();
std::string commandLineError(const CommandLine& line, std::string_view program);

// Answers a command line that asks for help or the version or is refused: sets its language,
// prints the answer (the refusal on stderr) and gives the exit status; -1 when the program is
// to run, with the language set and the figure to start with in `figure` (if given).
int answerCommandLine(int argc, const char* const* argv, std::string* figure = nullptr);

}  // namespace vs
