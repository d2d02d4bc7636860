#include "base/nearest_name.h"

#include <gmock/gmock.h>

namespace tamrel {
namespace {

TEST(NearestNames, AreSlipsOfTheKeysAndNothingFurther) {
    const std::vector<std::string_view> settings = {"fontSize", "font", "text", "color", "alignment", "lineSpacing"};
    const struct {
        std::string_view typed, nearest;
    } cases[] = {
        {"fontSzie", "fontSize"},   // two letters swapped
        {"fontsize", "fontSize"},   // case alone
        {"colour", "color"},        // one letter too many
        {"aligment", "alignment"},  // one left out
        {"lineSpasing", "lineSpacing"},
        {"txt", "text"},
        {"size", ""},    // a part of a name is no slip
        {"margin", ""},  // nothing near
        {"fonts", "font"},
        {"tx", ""},  // a short name allows one slip only
    };
    for (const auto& [typed, nearest] : cases) EXPECT_EQ(NearestName(typed, settings), nearest) << typed;
}

TEST(NearestNames, AreNotGuessedBetweenTwoAsNear) {
    EXPECT_EQ(NearestName("bat", {"cat", "hat"}), "");
    EXPECT_EQ(DidYouMean("Txet", {"Text", "Image"}), " (did you mean \"Text\"?)");
    EXPECT_EQ(DidYouMean("Button", {"Text", "Image"}), "");
}

}  // namespace
}  // namespace tamrel
