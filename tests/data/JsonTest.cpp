/*
 * Checks the JSON mapping both ways against exact texts. Sample is written, read back and written
 * again, so whatever a round trip changes shows up in the text. The later tests feed ToObject
 * loose input it must accept, then broken input for which it must return null instead of a
 * half-filled object.
 */
#include <gtest/gtest.h>
#include <map>

#include "data/json/JsonMapping.h"
#include "data/save/UserVariable.h"
#include "data/save/WalletRecords.h"
#include "data/save/WorldRecords.h"

namespace ringside {
namespace {

struct Sample {
    int id = 0;
    // A default other than zero, so that a null in the text overwriting it would be noticed.
    int untouched = 7;
    std::int64_t time = 0;
    float share = 0;
    bool isOpen = false;
    std::optional<std::string> tag;
    std::vector<std::shared_ptr<SaveEItemData>> items;
    std::map<int, std::optional<std::string>> names;
};
// Boost.Describe sees just the members named here, so a new field of Sample must be added to this
// list too.
BOOST_DESCRIBE_STRUCT(Sample, (), (id, untouched, time, share, isOpen, tag, items, names))

TEST(Json, WritesTheSaveDialectAndReadsItBack) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; its exact digits in the text rule
    // out a detour through one.
    Sample sample{.id = -3, .time = 9007199254740993, .share = 0.1f, .isOpen = true};
    sample.items = {std::make_shared<SaveEItemData>(1, "a\\b"), std::make_shared<SaveEItemData>(2, "{,}")};
    sample.names = {{1, "a"}, {2, std::nullopt}};
    const std::string start = R"({"id":-3,"untouched":7,"time":9007199254740993,"share":0.1,"isOpen":true,"tag":null,)"
                              R"("items":[{"id":1,"saveE":"a\b"},{"id":2,"saveE":"{,}"}],)";

    const std::string text = Json::ToJson(sample);
    // Entry 2 has no value and is dropped, but the comma before it stays. Reading accepts that
    // comma, and the second writing no longer has it.
    EXPECT_EQ(text, start + R"("names":{1:"a",}})");
    const auto read = Json::ToObject<Sample>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(Json::ToJson(*read), start + R"("names":{1:"a"}})");
}

TEST(Json, RecordsKeepTheirLayout) {
    const std::string star = R"({"id":2,"param":120,"State":{"value__":3,}})";
    EXPECT_EQ(Json::ToJson(StarBoxerItemData{2, 120, StarState::CountDown}), star);
    EXPECT_EQ(Json::ToObject<StarBoxerItemData>(star)->State, StarState::CountDown);
    EXPECT_EQ(Json::ToJson(PrefData{.money = "1000", .saveTime = 1798291880123, .dayGiftOverTime = 1e15}),
              R"({"money":"1000","needGuide":0,"boosyBuyFirst":0,"stone":0,"saveTime":1798291880123,"curMatchId":0,)"
              R"("luckyWheelAddUp":0,"dayGiftTime":0,"dayGiftOverTime":1E+15,"clockZone":null})");
    EXPECT_EQ(Json::ToJson(UserData{}), R"({"UserDataList":null})");
}

TEST(Json, ToleratesLooseTexts) {
    // The later id wins and 3.0 counts as a whole number; the unknown x is skipped, and null
    // leaves the default.
    const auto read = Json::ToObject<Sample>(
        "  {id: 1,\r\n \"id\":3.0,\"x\":[[5]],\"untouched\":null,\"time\":1E+3,\"isOpen\":TRUE,\"items\":[null,{},],}");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->id, 3);
    EXPECT_EQ(read->untouched, 7);
    EXPECT_EQ(read->time, 1000);
    EXPECT_TRUE(read->isOpen);
    EXPECT_EQ(read->items.size(), 1u);
    EXPECT_TRUE(Json::ToObject<Sample>("{}"));
}

TEST(Json, GivesNullForWhatItCannotReadOrMap) {
    for (const std::string text :
         {"", "x{}", "7", R"({"id":1x})", R"({"id":1.5})", R"({"id":2147483648})", R"({"time":1E+16})", R"({"id":{}})",
          R"({"share":"much"})", R"({"names":{one:"a"}})", R"({"items":[}]})", R"({"id"})"}) {
        EXPECT_FALSE(Json::ToObject<Sample>(text)) << text;
    }
    EXPECT_FALSE(Json::ToObject<Sample>(std::string(100000, '[') + std::string(100000, ']')));

    // The brace inside the tag must not pass for the end of the object when the text is cut right
    // behind it.
    const std::string whole = R"({"id":12,"tag":"a}b","items":[{"id":1}],"names":{1:"a"}})";
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_FALSE(Json::ToObject<Sample>(whole.substr(0, length))) << length;
    }
}

}  // namespace
}  // namespace ringside
