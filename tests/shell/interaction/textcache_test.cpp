#include "shell/interaction/textcache.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>

namespace vs {
namespace {

TEST(TextCacheTest, ConvertsUtf8) {
    TextCache cache;
    EXPECT_EQ(cache.text("-2,5"), QStringLiteral("-2,5"));
    EXPECT_EQ(cache.text("\xE2\x88\x92"
                         "3 \xC3\xA4"),
              QString::fromUtf8("\u22123 \u00E4"));
    EXPECT_EQ(cache.text(""), QString());
}

// A text seen before comes back as the same shared string: handing it to a cell copies no
// characters.
TEST(TextCacheTest, TheSameTextIsTheSameSharedString) {
    TextCache cache;
    const QString first = cache.text("12,5");
    cache.text("13");
    const QString again = cache.text(std::string("12,5"));
    EXPECT_EQ(again, first);
    EXPECT_EQ(again.constData(), first.constData());
}

// Many different texts (a long drag, typed coordinates) never give a wrong one.
TEST(TextCacheTest, StaysRightWhenFull) {
    TextCache cache;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 2000; ++i) {
            const std::string text = std::to_string(i) + ",5";
            ASSERT_EQ(cache.text(text), QString::fromStdString(text)) << i;
        }
    }
}

}  // namespace
}  // namespace vs
