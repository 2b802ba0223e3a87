// The list of recent figures: the newest first, each file once, at most eight, and only files
// that are still there.
#include "core/figure/recentfigures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace vs {
namespace {

using List = std::vector<std::string>;

TEST(RecentFigures, AFileGoesToTheFrontOnceAndTheOldestFallsOffPastTheLimit) {
    struct Case {
        const char* what;
        List before;
        const char* file;
        List after;
    };
    const Case cases[] = {
        {"the first", {}, "/a", {"/a"}},
        {"a new one in front", {"/a", "/b"}, "/c", {"/c", "/a", "/b"}},
        {"one already there moves to the front", {"/a", "/b", "/c"}, "/c", {"/c", "/a", "/b"}},
        {"the newest again changes nothing", {"/a", "/b"}, "/a", {"/a", "/b"}},
        {"an empty name changes nothing", {"/a"}, "", {"/a"}},
        {"names differing in case are different files", {"/a"}, "/A", {"/A", "/a"}},
        {"a stored duplicate goes with the added file", {"/a", "/b", "/a"}, "/a", {"/a", "/b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withRecentFigure(c.before, c.file), c.after) << c.what;
    }
}

TEST(RecentFigures, KeepsEightTheNewestFirst) {
    List list;
    for (int k = 1; k <= 10; ++k) {
        list = withRecentFigure(list, "/f" + std::to_string(k));
    }
    ASSERT_EQ(list.size(), RecentFigureLimit);
    EXPECT_EQ(list.front(), "/f10");
    EXPECT_EQ(list.back(), "/f3");
    // A file from the middle comes to the front without another falling off.
    list = withRecentFigure(list, "/f5");
    EXPECT_EQ(list, (List{"/f5", "/f10", "/f9", "/f8", "/f7", "/f6", "/f4", "/f3"}));
    EXPECT_EQ(withRecentFigure({"/a", "/b", "/c"}, "/d", 2), (List{"/d", "/a"}));
}

TEST(RecentFigures, OffersOnlyFilesThatAreThereOnceEachAndAtMostTheLimit) {
    const std::set<std::string> there{"/a", "/b", "/c", "/d", "/e", "/f", "/g", "/h", "/i", "/j"};
    const auto exists = [&there](const std::string& file) { return there.contains(file); };
    EXPECT_EQ(offeredRecentFigures({"/a", "/gone", "/b"}, exists), (List{"/a", "/b"}));
    EXPECT_EQ(offeredRecentFigures({"", "/a", "/a", "/b", "/a"}, exists), (List{"/a", "/b"}));
    EXPECT_EQ(offeredRecentFigures({}, exists), List{});
    // A list edited by hand to more than eight: the first eight that are there.
    EXPECT_EQ(offeredRecentFigures({"/a", "/b", "/gone", "/c", "/d", "/e", "/f", "/g", "/h", "/i"},
                                   exists),
              (List{"/a", "/b", "/c", "/d", "/e", "/f", "/g", "/h"}));
    // A file that is gone is asked about once, not past the limit.
    int asked = 0;
    const auto counting = [&](const std::string& file) {
        ++asked;
        return exists(file);
    };
    EXPECT_EQ(offeredRecentFigures({"/a", "/b", "/c"}, counting, 2), (List{"/a", "/b"}));
    EXPECT_EQ(asked, 2);
}

}  // namespace
}  // namespace vs
