/*
 * Checks the filling of numbered text patterns and the formatting of dates, including patterns
 * that are malformed and a moment out of range.
 */
#include "engine/core/text_format.h"

#include <gtest/gtest.h>

#include "engine/core/date_format.h"

using namespace Engine;

namespace {

TEST(TextFormat, FillsWellFormedPatternsAndShowsOthersAsTheyStand) {
    // The arguments are 7, 12.25 and "Gear ". Zeros set the least number of digits, and doubled
    // braces stand for one.
    const std::pair<const char*, const char*> cases[] = {
        {"{0}%", "7%"},      {"{1} km/h", "12.25 km/h"},   {"{1:0}", "12"},        {"{1:1}", "12.3"},
        {"{1:F2}", "12.25"}, {"{0:00}:{1:000}", "07:012"}, {"{{0:{0}}}", "{0:7}"}, {"{2}{0}", "Gear 7"},
    };
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(FormatText(pattern, {7, 12.25f, "Gear "}), expected);
    for (const char* malformed : {"{0", "a}", "{}", "{9}", "{0:X}", "{0}{"}) {
        EXPECT_EQ(FormatText(malformed, {7}), malformed);
    }
}

TEST(DateFormat, FollowsThePatternAndSurvivesAnyMoment) {
    // Months count from 0 and years from 1900. `mktime` takes this as local time, so the expected
    // noon holds in any time zone.
    std::tm noon{.tm_hour = 12, .tm_mday = 5, .tm_mon = 2, .tm_year = 124, .tm_isdst = -1};
    const std::int64_t moment = std::mktime(&noon);
    EXPECT_EQ(FormatDate("MMM dd, yyyy", moment), "Mar 05, 2024");
    EXPECT_EQ(FormatDate("d.M.yy HH:mm %s", moment), "5.3.24 12:00 %s");
    EXPECT_EQ(FormatDate("yyyy", std::numeric_limits<std::int64_t>::max()), "");
}

}  // namespace
