// The view table read by every other part, and the row header read back.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "texts/texts.h"
#include "views/row_header.h"
#include "views/view_def.h"

namespace kicktab {
namespace {

// Each of these numbers must map to a view, give the same number back through ViewNumber, and
// FindView must return the table entry with that same id.
TEST(ViewTable, ViewNumbers) {
    for (int v : {10, 11, 12, 13, 14, 15, 16, 20, 30, 40, 41, 50, 51, 60, 61, 70, 90, 100, 101}) {
        ASSERT_TRUE(ViewOfNumber(v).has_value()) << v;
        EXPECT_EQ(ViewNumber(*ViewOfNumber(v)), v);
        EXPECT_EQ(FindView(*ViewOfNumber(v))->Id, *ViewOfNumber(v));
    }
    // Numbers between or outside the groups above, zero and a negative included, map to no view.
    for (int v : {0, 1, 17, 52, 80, 102, -10}) EXPECT_FALSE(ViewOfNumber(v).has_value()) << v;
}

TEST(ViewTable, TheTableHoldsEveryViewOnceWithItsMenuItem) {
    std::set<ViewId> seen;
    std::set<std::string_view> names;
    for (const ViewDef& v : AllViews()) {
        // set::insert gives false in .second for a repeat, so an id or a menu name listed twice
        // fails here, reported by the view's number.
        EXPECT_TRUE(seen.insert(v.Id).second) << ViewNumber(v.Id);
        EXPECT_TRUE(names.insert(v.MenuName).second) << v.MenuName;
        EXPECT_FALSE(Text(v.MenuCaption).empty()) << ViewNumber(v.Id);
        EXPECT_NE(v.Fill, nullptr) << ViewNumber(v.Id);
        EXPECT_NE(v.Paint, nullptr) << ViewNumber(v.Id);
    }
    // ViewId::None has no entry, so FindView gives null for it.
    EXPECT_EQ(FindView(ViewId::None), nullptr);
}

TEST(RowHeader, RankThenName) {
    // The rank is padded to two digits with a zero, followed by a space and the name as given,
    // multibyte text included.
    EXPECT_EQ(RowHeaderName(3, "東京 V"), "03 東京 V");
    EXPECT_EQ(RowHeaderName(12, "Alpha"), "12 Alpha");
}

}  // namespace
}  // namespace kicktab
