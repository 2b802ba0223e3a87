// The figure file: what is written, that it reads back to the same figure, the start values
// of what a file leaves out, and the message each kind of bad file gives.
#include "core/figure/figurefile.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/languagescope.h"

namespace vs {
namespace {

// Round-trips figures through writeFigure and readFigure and holds the written text, the rounding
// and the German and English messages to exact strings. Good input mostly goes through read(),
// which reports a failed reading and hands back an empty figure; bad input sits in a table whose
// rows run as separate tests on readFigure itself. Many texts are put together by file(), which
// supplies a valid head, so that such a case is judged by what follows the head. Where a message
// is compared, a LanguageScope is set up first, since the wording follows the chosen language.
Figure house() {
    Figure f;
    f.title = "Haus";
    f.points = {{-3, 2}, {-1, 2}, {-1, 4.5}};
    f.shift = {4, -2};
    return f;
}

// Checks with EXPECT_TRUE because googletest's ASSERT macros return from the function without a
// value and so do not compile in one that returns a Figure.
Figure read(std::string_view text) {
    const FigureReading reading = readFigure(text);
    EXPECT_TRUE(reading.ok()) << reading.message() << "\n" << text;
    // figure() is null after a failed reading, so it is dereferenced only when ok() holds. The
    // empty figure lets the caller's comparisons run on; the test has already failed by then.
    return reading.ok() ? *reading.figure() : Figure{};
}

// A file's head as this version writes it, then `rest` on a line of its own.
std::string file(std::string_view rest) {
    return "{\"format\": \"verschiebung-figur\", \"version\": 1,\n" + std::string(rest) + "}";
}

// German shows decimals with a comma, but in JSON a comma separates list elements: 4.5 written as
// 4,5 would turn the pair [-1, 4.5] into three numbers. The text must therefore be the same under
// both languages.
TEST(FigureFile, WritesTheFormatWithADecimalPointInEveryLanguage) {
    for (const char* language : {"de", "en"}) {
        const LanguageScope scope(language);
        EXPECT_EQ(writeFigure(house()),
                  "{\"format\": \"verschiebung-figur\", \"version\": 1, \"title\": \"Haus\",\n"
                  " \"points\": [[-3, 2], [-1, 2], [-1, 4.5]], \"shift\": [4, -2],\n"
                  " \"switches\": {\"grid\": false, \"mmPaper\": true, \"axes\": true, "
                  "\"arrows\": true, \"verticalAnimation\": false, \"table\": false}}\n")
            << language;
        // The compact layout keeps the keys and their order but has no blanks, no line breaks and
        // no newline at the end. Figure links carry exactly this text.
        EXPECT_EQ(writeFigure(house(), FigureLayout::Compact),
                  "{\"format\":\"verschiebung-figur\",\"version\":1,\"title\":\"Haus\","
                  "\"points\":[[-3,2],[-1,2],[-1,4.5]],\"shift\":[4,-2],"
                  "\"switches\":{\"grid\":false,\"mmPaper\":true,\"axes\":true,"
                  "\"arrows\":true,\"verticalAnimation\":false,\"table\":false}}")
            << language;
    }
}

TEST(FigureFile, EveryPartOfAFigureReadsBackAsWritten) {
    Figure full;
    // The quotes and the backslash have to be escaped in JSON, and the umlauts take two bytes each
    // in UTF-8.
    full.title = R"(Fünfeck "Fahne" \ Ä)";
    // Eight points are the most a figure may have; nine are refused.
    full.points = {{-7.98, 6.5}, {0.02, -0.04}, {1.24, 0}, {-0.5, -8},
                   {12.34, 3},   {0, 0},        {5, 5},    {-2.1, 7.12}};
    full.shift = {-0.02, 7.98};
    Figure flipped;  // every switch the other way from its start value
    // The values go by position: grid, mmPaper, axes, arrows, verticalAnimation, table. The start
    // values are false, true, true, true, false, false.
    flipped.switches = {true, false, false, false, true, true};
    const Figure figures[] = {Figure{}, house(), full, flipped};
    for (const Figure& f : figures) {
        for (const FigureLayout layout : {FigureLayout::Readable, FigureLayout::Compact}) {
            EXPECT_EQ(read(writeFigure(f, layout)), f) << writeFigure(f, layout);
        }
    }
    // Each switch alone, so that no two are mixed up.
    for (bool FigureSwitches::*flag :
         {&FigureSwitches::grid, &FigureSwitches::mmPaper, &FigureSwitches::axes,
          &FigureSwitches::arrows, &FigureSwitches::verticalAnimation, &FigureSwitches::table}) {
        Figure one;
        // The flipped figure above cannot tell grid from table, as both are true in it. With one
        // switch changed at a time, a value read into the wrong field makes the figures differ.
        one.switches.*flag = !(one.switches.*flag);
        EXPECT_EQ(read(writeFigure(one)), one) << writeFigure(one);
    }
}

TEST(FigureFile, NumbersFollowTheLessonsRuleAndAreStableAfterOneWriting) {
    Figure f;
    // Chosen for the edges of the rounding to five decimals: 1.234567 becomes 1.23457, tiny values
    // of either sign become 0, and 1e20 has to appear without an exponent.
    f.points = {{1.234567, -0.000001}, {1e20, -2.5e-7}, {100000.123456, 0.333333}, {1e300, 0}};
    f.shift = {0.015, -0.025};
    const std::string once = writeFigure(f, FigureLayout::Compact);
    // The -0.000001 must come out as 0, not -0. The search text stops after the first digit of
    // 1e300, so its long run of digits is not pinned down.
    EXPECT_NE(once.find("\"points\":[[1.23457,0],[100000000000000000000,0],"
                        "[100000.12346,0.33333],[1"),
              std::string::npos)
        << once;
    // Compares text with text, since f itself does not come back: its 1.234567 is read as 1.23457.
    // Rounding happens in the first writing, and a second one must change nothing.
    EXPECT_EQ(writeFigure(read(once), FigureLayout::Compact), once);
}

TEST(FigureFile, WhatAFileLeavesOutTakesTheLessonsStartValues) {
    // The smallest file that is accepted: format, version and a list of points, which may be empty
    // but may not be missing.
    EXPECT_EQ(read(file("\"points\": []")), Figure{});
    const Figure some =
        read(file(R"("points": [[1, 2]], "switches": {"grid": true, "table": true})"));
    EXPECT_EQ(some.points, (std::vector<UnitPair>{{1, 2}}));
    EXPECT_EQ(some.shift, (UnitPair{0, 0}));
    // A switches object need not be complete. Here grid and table come from the file, while
    // mmPaper, axes and arrows keep their start value true and verticalAnimation its false.
    EXPECT_EQ(some.switches, (FigureSwitches{true, true, true, true, false, true}));
    EXPECT_EQ(some.title, "");
}

TEST(FigureFile, KeysOfALaterVersionArePassedOver) {
    // Unknown keys stand at the top level, with a nested value, and inside switches. The shift
    // comes after them, to show that reading goes on behind what it skips. The version is still 1;
    // a file of version 2 is refused.
    const Figure g = read(file(R"("points": [[1, 2]], "colour": "red", "layers": [{"a": [1]}],
  "switches": {"axes": false, "labels": true}, "shift": [1, 1])"));
    EXPECT_EQ(g.points, (std::vector<UnitPair>{{1, 2}}));
    EXPECT_FALSE(g.switches.axes);
    EXPECT_EQ(g.shift, (UnitPair{1, 1}));
}

TEST(FigureFile, VersionOneInAnyJsonSpellingIsRead) {
    for (const char* version : {"1", "1.0", "1e0", "0.1e1"}) {
        // Built by hand because file() fixes the version as 1. The version also stands last here,
        // behind the points, so the order of the keys must not matter.
        const std::string text =
            std::string(R"({"format": "verschiebung-figur", "points": [], "version": )") + version +
            "}";
        EXPECT_TRUE(readFigure(text).ok()) << version;
    }
}

TEST(FigureFile, TitlesAreOneLineOfUtf8AndAtMost200Bytes) {
    // Tab, line break and DEL become one blank each. The blank left by the DEL stays at the end:
    // titles are not trimmed.
    EXPECT_EQ(figureTitle("Haus\tmit\nDach\x7F"), "Haus mit Dach ");
    EXPECT_EQ(figureTitle("a\xC2\x85z"), "a z");             // a control character of Latin-1
    // Each byte that is not valid UTF-8 gives one U+FFFD of its own, so two bad bytes give two.
    EXPECT_EQ(figureTitle("Gr\xFC\xDF"), "Gr\uFFFD\uFFFD");  // Latin-1 bytes, no UTF-8
    const std::string a199(199, 'a');
    EXPECT_EQ(figureTitle(a199 + "ä"), a199);  // "ä" takes two bytes: cut before it
    // The b fills byte 200 exactly, so the limit itself is still allowed and only the ä behind it
    // is dropped.
    EXPECT_EQ(figureTitle(a199 + "b" + "ä"), a199 + "b");
    EXPECT_EQ(figureTitle(std::string(5000, 'x')).size(), Figure::TitleLimit);
    // The reader keeps titles as the writer does.
    const Figure f = read(file(R"("points": [], "title": "Zeile 1\nZeile 2 \u00e4")"));
    EXPECT_EQ(f.title, "Zeile 1 Zeile 2 ä");
    Figure long_;
    // Set directly, without figureTitle, so the title is over the limit when it is handed to
    // writeFigure.
    long_.title = std::string(300, 'x');
    EXPECT_EQ(read(writeFigure(long_)).title, std::string(200, 'x'));
}

struct BadFile {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    std::string text;
    const char* message;  // in German
};

class BadFiles : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadFiles, AreRefusedWithAMessageThatNamesTheProblem) {
    // Has to live until message() is compared below, so it is declared before the reading.
    const LanguageScope german("de");
    const FigureReading reading = readFigure(GetParam().text);
    // Stops here if the bad file was accepted, as the checks below make sense for a refusal only.
    ASSERT_FALSE(reading.ok());
    // A refused reading holds a problem and no figure, not even the part read before the fault.
    EXPECT_EQ(reading.figure(), nullptr);
    ASSERT_NE(reading.problem(), nullptr);
    EXPECT_EQ(reading.message(), GetParam().message);
}

// One point over the limit of eight. The German table and the English test below share it.
const std::string NinePoints =
    "[[1, 1], [2, 2], [3, 3], [4, 4], [5, 5], [6, 6], [7, 7], [8, 8], [9, 9]]";

// Several rows fix the order of the checks. NewerVersion has unusable points too, yet the version
// is what gets reported, so it is judged before them. MegabyteOfBlanks would be valid JSON, so its
// size alone refuses it. In DeepNesting the sixteenth bracket, at character 35, is the seventeenth
// level counting the object around it, and there the reader gives up. PointsTwice is reported at
// the second key, not the first. Points are named by letter from their place in the list: the
// third is C.
INSTANTIATE_TEST_SUITE_P(
    Table, BadFiles,
    ::testing::Values(
        BadFile{"Empty", "", "Die Datei ist beschädigt (Zeile 1, Zeichen 1)."},
        BadFile{"PlainText", "Haus", "Die Datei ist beschädigt (Zeile 1, Zeichen 1)."},
        BadFile{"TextAfterTheFigure", file("\"points\": []") + "x",
                "Die Datei ist beschädigt (Zeile 2, Zeichen 14)."},
        BadFile{"NaN", file("\"points\": [[NaN, 1]]"),
                "Die Datei ist beschädigt (Zeile 2, Zeichen 13)."},
        BadFile{"Infinity", file("\"points\": [[1, Infinity]]"),
                "Die Datei ist beschädigt (Zeile 2, Zeichen 16)."},
        BadFile{"NumberBeyondDouble", file("\"points\": [[1e309, 1]]"),
                "Die Datei enthält eine zu große Zahl (Zeile 2, Zeichen 13)."},
        BadFile{"DeepNesting",
                file("\"points\": [], \"x\": " + std::string(16, '[') + std::string(16, ']')),
                "Die Datei ist beschädigt: sie ist zu tief verschachtelt (Zeile 2, Zeichen 35)."},
        BadFile{"MegabyteOfBlanks", file("\"points\": []" + std::string(1 << 20, ' ')),
                "Die Datei ist zu groß für eine Figur: eine Figur hat höchstens 64 KiB."},
        BadFile{"Latin1Title",
                file("\"points\": [], \"title\": \"Gr\xFC\xDF"
                     "e\""),
                "Die Datei enthält ungültige Zeichen (Zeile 2, Zeichen 27): eine Figur wird in "
                "UTF-8 gespeichert."},
        BadFile{"PointsTwice", file("\"points\": [],\n \"points\": [[1, 2]]"),
                "Die Datei ist beschädigt: ein Eintrag steht doppelt (Zeile 3, Zeichen 2)."},
        BadFile{"ListAtTheTop", "[]", "Die Datei ist keine Figur der Verschiebung."},
        BadFile{"NoFormat", R"({"version": 1, "points": []})",
                "Die Datei ist keine Figur der Verschiebung."},
        BadFile{"WrongFormatName",
                R"({"format": "verschiebung-figure", "version": 1, "points": []})",
                "Die Datei ist keine Figur der Verschiebung."},
        BadFile{"FormatNotText", R"({"format": 1, "version": 1, "points": []})",
                "Die Datei ist keine Figur der Verschiebung."},
        BadFile{"NewerVersion", R"({"format": "verschiebung-figur", "version": 2, "points": "?"})",
                "Die Figur stammt aus einer neueren Version des Programms: bitte das Programm "
                "aktualisieren."},
        BadFile{"HugeVersion", R"({"format": "verschiebung-figur", "version": 1e300})",
                "Die Figur stammt aus einer neueren Version des Programms: bitte das Programm "
                "aktualisieren."},
        BadFile{"NoVersion", R"({"format": "verschiebung-figur", "points": []})",
                "Die Datei gibt keine gültige Version der Figur an."},
        BadFile{"VersionZero", R"({"format": "verschiebung-figur", "version": 0, "points": []})",
                "Die Datei gibt keine gültige Version der Figur an."},
        BadFile{"VersionFraction", R"({"format": "verschiebung-figur", "version": 1.5})",
                "Die Datei gibt keine gültige Version der Figur an."},
        BadFile{"VersionText", R"({"format": "verschiebung-figur", "version": "1"})",
                "Die Datei gibt keine gültige Version der Figur an."},
        BadFile{"NoPoints", file("\"shift\": [1, 1]"),
                "Die Figur enthält keine Liste ihrer Punkte."},
        BadFile{"PointsAsObject", file(R"("points": {"A": [1, 2]})"),
                "Die Punkte der Figur stehen nicht in einer Liste."},
        BadFile{"NinePoints", file("\"points\": " + NinePoints),
                "Die Figur hat mehr als 8 Punkte."},
        BadFile{"PointOfOneNumber", file("\"points\": [[1, 2], [3]]"),
                "Punkt B ist kein Zahlenpaar [x, y]."},
        BadFile{"PointOfThreeNumbers", file("\"points\": [[1, 2, 3]]"),
                "Punkt A ist kein Zahlenpaar [x, y]."},
        BadFile{"PointAsObject", file(R"("points": [[0, 0], [0, 0], {"x": 1, "y": 2}])"),
                "Punkt C ist kein Zahlenpaar [x, y]."},
        BadFile{"CoordinateAsText", file(R"("points": [[1, 2], [3, 4], ["5", 6]])"),
                "Punkt C: die x-Koordinate ist keine Zahl."},
        BadFile{"CoordinateNull", file("\"points\": [[1, null]]"),
                "Punkt A: die y-Koordinate ist keine Zahl."},
        BadFile{"ShiftOfOneNumber", file("\"points\": [], \"shift\": [4]"),
                "Die Verschiebung der Figur ist kein Zahlenpaar [waagerecht, senkrecht]."},
        BadFile{"ShiftAsText", file("\"points\": [], \"shift\": \"4, -2\""),
                "Die Verschiebung der Figur ist kein Zahlenpaar [waagerecht, senkrecht]."},
        BadFile{"SwitchesAsList", file("\"points\": [], \"switches\": [true]"),
                "Die Schalter der Figur sind nicht lesbar."},
        BadFile{"SwitchAsText", file(R"("points": [], "switches": {"grid": "ja"})"),
                "Der Schalter „grid“ der Figur ist weder an (true) noch aus (false)."},
        BadFile{"SwitchAsNumber", file(R"("points": [], "switches": {"table": 1})"),
                "Der Schalter „table“ der Figur ist weder an (true) noch aus (false)."},
        BadFile{"TitleAsNumber", file("\"points\": [], \"title\": 5"),
                "Der Titel der Figur ist kein Text."}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(FigureFile, MessagesFollowTheChosenLanguage) {
    const LanguageScope english("en");
    EXPECT_EQ(readFigure(file("\"points\": " + NinePoints)).message(),
              "The figure has more than 8 points.");
    // The text ends after one character, and the position given is the one just behind it.
    EXPECT_EQ(readFigure("{").message(), "The file is damaged (line 1, character 2).");
    // A good reading has an empty message.
    EXPECT_EQ(readFigure(file("\"points\": []")).message(), "");
}

}  // namespace
}  // namespace vs
