// The number texts in a program that runs in a German locale, as the desktop program does
// when the user's locale is German (Qt takes the user's locale for the C library at start):
// the lesson's texts must not change with it. The locale comes from the build folder
// (LOCPATH), generated there by localedef, so the test does not depend on the machine's
// installed locales.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/scene/numbertext.h"

namespace vs {
namespace {

class GermanLocale : public ::testing::Test {
protected:
    void SetUp() override {
        const char* set = std::setlocale(LC_ALL, "de_DE.UTF-8");
        ASSERT_NE(set, nullptr) << "the German locale is missing; LOCPATH="
                                << (std::getenv("LOCPATH") ? std::getenv("LOCPATH") : "");
        // The C library itself now writes a decimal comma.
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", 2.0);
        ASSERT_STREQ(text, "2,00");
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

struct LocaleCase {
    const char* name;
    int width;
    int decimals;
    double value;
    const char* expected;
};

class FormatNumberInGermanLocale : public GermanLocale,
                                   public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(FormatNumberInGermanLocale, GivesTheLessonText) {
    const LocaleCase& c = GetParam();
    EXPECT_EQ(FormatNumber(c.width, c.decimals, c.value), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatNumberInGermanLocale,
                         ::testing::Values(LocaleCase{"WholeNumber", 1, 2, 2.0, "2"},
                                           LocaleCase{"Ten", 1, 2, 10.0, "10"},
                                           LocaleCase{"Zero", 1, 2, 0.0, "0"},
                                           LocaleCase{"OneDecimal", 1, 2, 1.5, "1,5"},
                                           LocaleCase{"Negative", 1, 2, -0.5, "-0,5"},
                                           LocaleCase{"TableValue", 1, 5, 0.02, "0,02"},
                                           LocaleCase{"RoundsToZero", 1, 2, -0.001, "0"},
                                           LocaleCase{"Padded", 6, 2, 1.5, "  1,5"},
                                           LocaleCase{"NoDecimals", 1, 0, 10.0, "10"},
                                           LocaleCase{"Thousands", 1, 2, 1234567.25, "1234567,25"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(GermanLocale, ParseNumberReadsCommaAndPoint) {
    EXPECT_DOUBLE_EQ(ParseNumber("1,5"), 1.5);
    EXPECT_DOUBLE_EQ(ParseNumber("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(ParseNumber("-0,02"), -0.02);
}

TEST_F(GermanLocale, LeavesTheProgramsLocaleAsItWas) {
    (void)FormatNumber(1, 2, 1.5);
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    EXPECT_STREQ(text, "1,5");
}

}  // namespace
}  // namespace vs
