// The program's command line: what it takes, what it refuses, and what it says.
#include "shell/app/commandline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/languagescope.h"

namespace vs {
namespace {

using Error = CommandLine::Error;

// Rows are filled by position, so the order of these fields is part of the table below: a field
// moved or added in the middle would shift the values of the rows.
struct LineCase {
    const char* name;
    // The arguments without the program's name, while answerCommandLine further down gets the name
    // as element 0. The views point at string literals, so they stay valid in the copies of the
    // row that gtest keeps.
    std::vector<std::string_view> arguments;
    bool help;
    bool version;
    // Empty when no language was accepted: "fr" and "EN" are expected in `wrong` and leave this
    // empty.
    const char* language;
    Error error;
    // What is quoted depends on the error: for UnknownLanguage the value alone ("fr"), for
    // UnknownOption the whole argument ("--help=yes"), for MissingValue the option's name
    // ("--language"). It is empty without an error, but also for "--language=" and for an empty
    // argument, so `error` has to tell whether something was refused.
    const char* wrong;
    // The default lets rows without a figure stop after `wrong`, which works as long as this field
    // stays last.
    const char* figure = "";
};

class CommandLineTest : public ::testing::TestWithParam<LineCase> {};

// The fields are checked with EXPECT, not ASSERT, so a failing row shows all its differences at
// once. A row therefore also states what must stay unset.
TEST_P(CommandLineTest, ReadsOursPassesQtsAndRefusesTheRest) {
    const LineCase& c = GetParam();
    const CommandLine line = parseCommandLine(c.arguments);
    EXPECT_EQ(line.help, c.help);
    EXPECT_EQ(line.version, c.version);
    EXPECT_EQ(line.language, c.language);
    EXPECT_EQ(line.error, c.error);
    EXPECT_EQ(line.wrong, c.wrong);
    EXPECT_EQ(line.figure, c.figure);
}

// Reading goes on after an error, but the first one is kept: "--bad" gives UnknownOption,
// "--language=fr" does not replace it, and "--help" still sets `help`. After "--" a leading dash
// means nothing, so "--help" is the figure there, and "-b" after "a.figur.json" is a second
// figure, refused while the first stays in `figure`. A Qt option with a value uses up two
// arguments: "-qwindowtitle" takes "--help" as its value, so `help` stays false. The names must be
// unique, as gtest builds the test names from them.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        LineCase{"Nothing", {}, false, false, "", Error::None, ""},
        LineCase{"Help", {"--help"}, true, false, "", Error::None, ""},
        LineCase{"ShortHelp", {"-h"}, true, false, "", Error::None, ""},
        LineCase{"Version", {"--version"}, false, true, "", Error::None, ""},
        LineCase{"ShortVersion", {"-v"}, false, true, "", Error::None, ""},
        LineCase{"LanguageWithEquals", {"--language=en"}, false, false, "en", Error::None, ""},
        LineCase{"LanguageApart", {"--language", "de"}, false, false, "de", Error::None, ""},
        LineCase{"LanguageAndHelp", {"--language=en", "-h"}, true, false, "en", Error::None, ""},
        LineCase{
            "UnknownLanguage", {"--language=fr"}, false, false, "", Error::UnknownLanguage, "fr"},
        LineCase{"EmptyLanguage", {"--language="}, false, false, "", Error::UnknownLanguage, ""},
        LineCase{"LanguageInCapitals",
                 {"--language=EN"},
                 false,
                 false,
                 "",
                 Error::UnknownLanguage,
                 "EN"},
        LineCase{"LanguageWithoutValue",
                 {"--language"},
                 false,
                 false,
                 "",
                 Error::MissingValue,
                 "--language"},
        LineCase{"UnknownOption", {"--colour"}, false, false, "", Error::UnknownOption, "--colour"},
        LineCase{"UnknownShortOption", {"-x"}, false, false, "", Error::UnknownOption, "-x"},
        LineCase{
            "HelpWithAValue", {"--help=yes"}, false, false, "", Error::UnknownOption, "--help=yes"},
        LineCase{"OneDashLanguageIsNotOurs",
                 {"-language=en"},
                 false,
                 false,
                 "",
                 Error::UnknownOption,
                 "-language=en"},
        LineCase{"AFigureFile",
                 {"haus.figur.json"},
                 false,
                 false,
                 "",
                 Error::None,
                 "",
                 "haus.figur.json"},
        LineCase{
            "AnyFileIsTheFigure", {"blatt.png"}, false, false, "", Error::None, "", "blatt.png"},
        LineCase{"AFigureWithOptionsAround",
                 {"--language=en", "/tmp/haus.figur.json", "-style=fusion"},
                 false,
                 false,
                 "en",
                 Error::None,
                 "",
                 "/tmp/haus.figur.json"},
        LineCase{
            "ALinkFragment", {"#figur=eyJm"}, false, false, "", Error::None, "", "#figur=eyJm"},
        LineCase{
            "AFigureAfterTheEnd", {"--", "--help"}, false, false, "", Error::None, "", "--help"},
        LineCase{"TwoFiguresAreRefusedAtTheSecond",
                 {"a.figur.json", "b.figur.json"},
                 false,
                 false,
                 "",
                 Error::UnexpectedArgument,
                 "b.figur.json",
                 "a.figur.json"},
        LineCase{"TwoFiguresOneAfterTheEnd",
                 {"a.figur.json", "--", "-b"},
                 false,
                 false,
                 "",
                 Error::UnexpectedArgument,
                 "-b",
                 "a.figur.json"},
        LineCase{
            "AnEmptyArgumentIsNoFigure", {""}, false, false, "", Error::UnexpectedArgument, ""},
        LineCase{"AFigureAndHelp",
                 {"a.figur.json", "--help"},
                 true,
                 false,
                 "",
                 Error::None,
                 "",
                 "a.figur.json"},
        LineCase{"ALoneDash", {"-"}, false, false, "", Error::UnexpectedArgument, "-"},
        LineCase{"TheFirstErrorIsTold",
                 {"--bad", "--language=fr", "--help"},
                 true,
                 false,
                 "",
                 Error::UnknownOption,
                 "--bad"},
        LineCase{"QtsOptionsPass",
                 {"-platform", "offscreen", "-style=fusion", "--reverse", "-display", ":1"},
                 false,
                 false,
                 "",
                 Error::None,
                 ""},
        LineCase{"QtsOptionWithoutItsValue",
                 {"-platform"},
                 false,
                 false,
                 "",
                 Error::MissingValue,
                 "-platform"},
        LineCase{"QtsValueIsNotReadAsAnOption",
                 {"-qwindowtitle", "--help"},
                 false,
                 false,
                 "",
                 Error::None,
                 ""}),
    [](const auto& row) { return std::string(row.param.name); });

// Existence outranks form: "figur=eyJm" is a Link while no such file exists and a File once one
// does.
TEST(FigureArgumentTest, AFileThatIsThereIsAFileElseTheFormDecides) {
    // Existence is handed in as a flag, so no row needs a real file on the disk.
    struct Case {
        const char* argument;
        bool exists;
        FigureArgument kind;
    };
    // Without an existing file, a leading "#" or "figur=" makes a Link, and so does a web scheme
    // in small or capital letters. A file URL stays a File unless it carries a "#figur=" fragment.
    // In "Ordner/figur=1.json" the "figur=" stands neither at the start nor after "#", so it does
    // not count. An empty scheme, one that begins with a digit and one with a space are no
    // schemes, which leaves a File.
    const Case cases[] = {
        {"haus.figur.json", false, FigureArgument::File},
        {"/home/lehrer/Figuren/haus.figur.json", true, FigureArgument::File},
        {"#figur=eyJm", false, FigureArgument::Link},
        {"figur=eyJm", false, FigureArgument::Link},
        {"#etwas", false, FigureArgument::Link},
        {"https://example.org/verschiebung/#figur=eyJm", false, FigureArgument::Link},
        {"https://example.org/verschiebung/", false, FigureArgument::Link},
        {"HTTP://example.org/", false, FigureArgument::Link},
        {"file:///tmp/haus.figur.json", false, FigureArgument::File},
        {"FILE:///tmp/haus.figur.json", false, FigureArgument::File},
        {"file:///srv/verschiebung/index.html#figur=eyJm", false, FigureArgument::Link},
        {"Ordner/figur=1.json", false, FigureArgument::File},
        {"figur=eyJm", true, FigureArgument::File},  // a file of that very name
        {"://nichts", false, FigureArgument::File},
        {"1http://x", false, FigureArgument::File},
        {"a b://x", false, FigureArgument::File},
        {"", false, FigureArgument::File},
    };
    for (const Case& c : cases) {
        // The loop has one assertion for all rows, so the argument is printed to tell which of
        // them failed.
        EXPECT_EQ(figureArgumentKind(c.argument, c.exists), c.kind) << c.argument;
    }
}

TEST(CommandLineTextTest, TheHelpListsTheOptionsAndTheLanguagesInTheChosenLanguage) {
    // Made before a LanguageScope exists, so this expects German to be the language in force
    // without any choice.
    const std::string german = commandLineHelp("verschiebung");
    // rfind with position 0 can match at the very start only, so this tests a prefix without
    // searching the whole text.
    EXPECT_EQ(german.rfind("Aufruf: verschiebung [Optionen]\n", 0), 0U) << german;
    // The line breaks and indents in two of these parts pin them to the start of a line, so
    // "<Figur>" must have its own entry besides the usage line.
    for (const char* part :
         {"-h, --help", "-v, --version", "--language=<Sprache>", "de (Deutsch), en (English)",
          "-platform", "\n  oder: verschiebung [Optionen] <Figur>\n", "  <Figur>  ",
          "*.figur.json"}) {
        EXPECT_NE(german.find(part), std::string::npos) << part << " in\n" << german;
    }
    // From here on the texts are English; `german` is a string of its own and keeps its words.
    const LanguageScope english("en");
    const std::string help = commandLineHelp("./verschiebung");
    // The program's name is printed as it was given, "./" included.
    EXPECT_EQ(help.rfind("Usage: ./verschiebung [options]\n", 0), 0U) << help;
    EXPECT_NE(help.find("--language=<language>"), std::string::npos) << help;
    EXPECT_NE(help.find("Without the option it is de."), std::string::npos) << help;
}

TEST(CommandLineTextTest, ARefusalNamesTheArgumentAndTheHelp) {
    // Filled by hand instead of by parseCommandLine, so a failure here points at the wording and
    // not at the reading.
    CommandLine line;
    line.error = Error::UnknownLanguage;
    line.wrong = "fr";
    // The whole text is compared, so the quotation marks of the language, the list of codes and
    // the final line break are all part of what is expected.
    EXPECT_EQ(commandLineError(line, "verschiebung"),
              "verschiebung: Unbekannte Sprache „fr“; es gibt: de, en.\n"
              "Mehr mit „verschiebung --help“.\n");
    const LanguageScope english("en");
    // The same object is used again, so both `error` and `wrong` have to be set anew.
    line.error = Error::UnknownOption;
    line.wrong = "--colour";
    EXPECT_EQ(commandLineError(line, "verschiebung"),
              "verschiebung: Unknown option “--colour”.\nSee “verschiebung --help”.\n");
    // Without an error there is nothing to say, not even the pointer to the help.
    EXPECT_EQ(commandLineError(CommandLine{}, "verschiebung"), "");
}

// The result tells the caller how to go on: -1 means start the program, 0 that the question was
// answered, 2 that the line was refused.
TEST(CommandLineTextTest, TheVersionIsTheProgramsAndAnAnswerEndsTheStart) {
    EXPECT_EQ(versionText().rfind("verschiebung ", 0), 0U);
    EXPECT_EQ(versionText().back(), '\n');
    const char* run[] = {"verschiebung", "--language=en"};
    // German is set first, so the "en" found below must come from answerCommandLine itself.
    const LanguageScope german("de");
    EXPECT_EQ(answerCommandLine(2, run), -1) << "the program is to run";
    EXPECT_EQ(languageCode(), "en") << "in the chosen language";
    const char* refused[] = {"verschiebung", "--language=xx"};
    // The capture has to begin before the call, and fetching the text ends it.
    testing::internal::CaptureStderr();
    EXPECT_EQ(answerCommandLine(2, refused), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("xx"), std::string::npos);
    const char* asked[] = {"/usr/bin/verschiebung", "--version"};
    testing::internal::CaptureStdout();
    EXPECT_EQ(answerCommandLine(2, asked), 0);
    // versionText takes no program name, so the path in element 0 must leave no trace in the
    // output.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), versionText());
}

}  // namespace
}  // namespace vs
