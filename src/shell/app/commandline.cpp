/*
 * Turns the program's arguments into a CommandLine and answers it on the terminal.
 * answerCommandLine gathers the arguments, has parseCommandLine read them and sets the language
 * before it fetches a text, since help and refusals are worded in the language set at that moment.
 * It then prints a refusal, the help or the version, in that order of precedence, or hands the
 * figure back to a program that is to run. Reading goes on after a mistake, and only the first one
 * is reported. figureArgumentKind works apart from this: it sorts a figure argument into file or
 * link from its spelling and the caller's word on whether such a file exists.
 */
#include "shell/app/commandline.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <vector>

#include "core/figure/figurelink.h"
#include "core/text/catalogue.h"

namespace vs {
namespace {

constexpr std::string_view LanguageOption = "language";

// Qt's own options, which QGuiApplication and QApplication take out of the arguments: those
// without a value and those with one (after a blank or an "=").
constexpr std::array<std::string_view, 5> QtFlags{"reverse", "nograb", "dograb", "widgetcount",
                                                  "sync"};
// The parser has to know these to skip their values: in "-platform xcb", "xcb" would otherwise be
// taken for the figure.
constexpr std::array<std::string_view, 16> QtValueOptions{"platform",
                                                          "platformpluginpath",
                                                          "platformtheme",
                                                          "plugin",
                                                          "qwindowgeometry",
                                                          "geometry",
                                                          "qwindowicon",
                                                          "icon",
                                                          "qwindowtitle",
                                                          "title",
                                                          "session",
                                                          "display",
                                                          "name",
                                                          "style",
                                                          "stylesheet",
                                                          "qmljsdebugger"};

bool isOneOf(std::string_view name, std::span<const std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool knownLanguage(std::string_view code) {
    const std::span<const CatalogueLanguage> all = languages();
    return std::any_of(all.begin(), all.end(),
                       [code](const CatalogueLanguage& l) { return l.code == code; });
}

// Keeps the first refusal and ignores later ones, so the message names the leftmost mistake. The
// caller goes on reading, and a --language after the mistake still sets the language of the
// message.
void refuse(CommandLine& line, CommandLine::Error error, std::string_view wrong) {
    if (line.error == CommandLine::Error::None) {
        line.error = error;
        line.wrong = wrong;
    }
}

// "de (Deutsch), en (English)" or "de, en".
std::string languageList(bool withNames) {
    std::string list;
    for (const CatalogueLanguage& language : languages()) {
        if (!list.empty()) {
            list += ", ";
        }
        list += language.code;
        if (withNames) {
            list += " (";
            list += language.name;
            list += ')';
        }
    }
    return list;
}

// `text` broken into lines of at most `width` characters at blanks (a longer word stands
// alone), each line after the first indented by `indent` blanks.
std::string wrapped(std::string_view text, std::size_t indent, std::size_t width) {
    std::string out;
    // The column includes the indent, and the first line is taken to start there already: the
    // caller has written that much before the text.
    std::size_t column = indent;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(' '), text.size());
        const std::string_view word = text.substr(0, end);
        // The last word has no blank after it, so the step is held to what is left; removing more
        // than the view holds is undefined.
        text.remove_prefix(std::min(end + 1, text.size()));
        // The 1 is the blank before the word. With a width of 79 and the column at 70, a word of 8
        // just fits (70 + 1 + 8 = 79) and one of 9 moves to the next line. The first test keeps an
        // overlong word at the start of a line from leaving an empty line before it.
        if (column > indent && column + 1 + word.size() > width) {
            out += '\n';
            out.append(indent, ' ');
            column = indent;
        } else if (column > indent) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
    }
    return out;
}

// The terminal's usual width.
constexpr std::size_t HelpWidth = 79;

}  // namespace

CommandLine parseCommandLine(std::span<const std::string_view> arguments) {
    CommandLine line;
    bool optionsEnded = false;
    bool figureGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Without this test a lone "-" would go on as an option with an empty name and be reported
        // as an unknown option. It comes before the test for "--", so it holds after that as well.
        if (argument == "-") {
            refuse(line, CommandLine::Error::UnexpectedArgument, argument);
            continue;
        }
        if (optionsEnded || argument.empty() || argument.front() != '-') {
            // An empty argument is refused, because an empty figure means that none was given.
            if (figureGiven || argument.empty()) {
                refuse(line, CommandLine::Error::UnexpectedArgument, argument);
            } else {
                line.figure = argument;
                figureGiven = true;
            }
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Qt's options and ours are taken with one dash or two.
        std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
        std::string_view value;
        // Only the first "=" divides: "-title=a=b" has the name "title" and the value "a=b".
        const std::size_t equals = name.find('=');
        const bool hasValue = equals != std::string_view::npos;
        if (hasValue) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        // The whole argument is compared, not the name without its dashes, so "-help" and "--h"
        // end as unknown options, and so does "--help=x".
        if (!hasValue && (argument == "-h" || argument == "--help" || argument == "-?")) {
            line.help = true;
        } else if (!hasValue && (argument == "-v" || argument == "--version")) {
            line.version = true;
        } else if (name == LanguageOption && argument.starts_with("--")) {
            // Without "=" the next argument is the code, even if it looks like an option:
            // "--language --help" refuses "--help" as a language. When the option is repeated, the
            // last known code counts.
            if (!hasValue) {
                if (i + 1 >= arguments.size()) {
                    refuse(line, CommandLine::Error::MissingValue, argument);
                    continue;
                }
                value = arguments[++i];
            }
            if (knownLanguage(value)) {
                line.language = value;
            } else {
                refuse(line, CommandLine::Error::UnknownLanguage, value);
            }
        } else if (!hasValue && isOneOf(name, QtFlags)) {
            // Nothing is recorded, since Qt reads its options from the arguments itself.
            continue;
        } else if (isOneOf(name, QtValueOptions)) {
            // The index moves on only when the value is an argument of its own, which is then
            // skipped unread. For "-platform" at the very end it reaches the size, and the value
            // is missing.
            if (!hasValue && ++i >= arguments.size()) {
                refuse(line, CommandLine::Error::MissingValue, argument);
            }
        } else {
            refuse(line, CommandLine::Error::UnknownOption, argument);
        }
    }
    return line;
}

FigureArgument figureArgumentKind(std::string_view argument, bool fileExists) {
    // An existing file wins over the spelling, so a file named "#1" can still be opened.
    if (fileExists) {
        return FigureArgument::File;
    }
    if (argument.starts_with('#') || argument.starts_with(FigureLinkKey) ||
        argument.find(std::string("#") + std::string(FigureLinkKey)) != std::string_view::npos) {
        return FigureArgument::Link;
    }
    // A scheme: a letter, then letters, digits, "+", "-" or ".", then "://".
    const std::size_t scheme = argument.find("://");
    // An empty argument has no "://" and returns at the first test, before front() would need a
    // character.
    if (scheme == std::string_view::npos || scheme == 0 ||
        std::isalpha(static_cast<unsigned char>(argument.front())) == 0) {
        return FigureArgument::File;
    }
    const std::string_view name = argument.substr(0, scheme);
    const bool isScheme = std::all_of(name.begin(), name.end(), [](char c) {
        // The character functions are undefined for negative values, which a plain char can have
        // outside ASCII, hence the cast.
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
    });
    if (!isScheme) {
        return FigureArgument::File;
    }
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool isFile = lower == "file";
    return isFile ? FigureArgument::File : FigureArgument::Link;
}

std::string commandLineHelp(std::string_view program) {
    const std::string languageOption = "--" + std::string(LanguageOption) + "=<" +
                                       std::string(text(TextId::CliLanguageValue)) + ">";
    // The language row names the first language of the catalogue, so languages() must not be empty
    // here.
    const std::array<std::pair<std::string, std::string>, 4> options{{
        {"-h, --help", std::string(text(TextId::CliHelp))},
        {"-v, --version", std::string(text(TextId::CliVersion))},
        {languageOption,
         formatText(TextId::CliLanguage, {languageList(true), languages().front().code})},
        {"<" + std::string(text(TextId::CliFigureValue)) + ">",
         std::string(text(TextId::CliFigure))},
    }};
    // The widest left part sets the column. If it is 20, "-h, --help" (10) gets 2 blanks before
    // and 20 - 10 + 2 = 12 after, and its description starts at 24, the same column + 4 that
    // wrapped() indents the following lines by.
    std::size_t column = 0;
    for (const auto& [names, what] : options) {
        column = std::max(column, names.size());
    }
    std::string help = formatText(TextId::CliUsage, {program});
    help += '\n';
    help += formatText(TextId::CliUsageFigure, {program});
    help += '\n';
    help += wrapped(text(TextId::CliAbout), 0, HelpWidth);
    help += "\n\n";
    help += text(TextId::CliOptions);
    help += '\n';
    for (const auto& [names, what] : options) {
        help += "  ";
        help += names;
        help.append(column - names.size() + 2, ' ');
        help += wrapped(what, column + 4, HelpWidth);
        help += '\n';
    }
    help += '\n';
    help += wrapped(text(TextId::CliQtOptions), 0, HelpWidth);
    help += '\n';
    return help;
}

std::string versionText() {
    return "verschiebung " VS_VERSION "\n";
}

std::string commandLineError(const CommandLine& line, std::string_view program) {
    std::string message;
    switch (line.error) {
        case CommandLine::Error::None:
            return {};
        case CommandLine::Error::UnknownOption:
            message = formatText(TextId::CliUnknownOption, {line.wrong});
            break;
        case CommandLine::Error::MissingValue:
            message = formatText(TextId::CliMissingValue, {line.wrong});
            break;
        case CommandLine::Error::UnknownLanguage:
            message = formatText(TextId::CliUnknownLanguage, {line.wrong, languageList(false)});
            break;
        case CommandLine::Error::UnexpectedArgument:
            message = formatText(TextId::CliUnexpectedArgument, {line.wrong});
            break;
    }
    return std::string(program) + ": " + message + '\n' +
           formatText(TextId::CliSeeHelp, {program}) + '\n';
}

int answerCommandLine(int argc, const char* const* argv, std::string* figure) {
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i) {
        // These views point into argv; the CommandLine made from them holds its own strings.
        arguments.emplace_back(argv[i]);
    }
    const CommandLine line = parseCommandLine(arguments);
    if (!line.language.empty()) {
        setLanguage(line.language);
    }
    std::string_view program = argc > 0 && argv[0] != nullptr ? argv[0] : "";
    // Without a slash find_last_of gives npos, and adding 1 wraps round to 0, which keeps the
    // whole name. "/usr/bin/abc" becomes "abc".
    program = program.substr(program.find_last_of('/') + 1);
    if (program.empty()) {
        program = "verschiebung";
    }
    // A refusal comes before the help, so "--help --nonsense" prints the error and gives 2.
    if (line.error != CommandLine::Error::None) {
        std::fputs(commandLineError(line, program).c_str(), stderr);
        return 2;
    }
    if (line.help) {
        std::fputs(commandLineHelp(program).c_str(), stdout);
        return 0;
    }
    if (line.version) {
        std::fputs(versionText().c_str(), stdout);
        return 0;
    }
    // The figure is written only when the program is to run, and then also when it is empty; after
    // an answer the caller's string is as it was.
    if (figure != nullptr) {
        *figure = line.figure;
    }
    return -1;
}

}  // namespace vs
