/*
 * Checks that a struct which lists its fields once can be written as JSON and read back, and that
 * bad text is refused with the place of the fault. Sample has one field of each kind under test,
 * and its Fields method serves both directions, while Validate adds a rule of its own. Most checks
 * compare whole JSON texts, so a change to a field, its default or its position shows up in them.
 */
#include "engine/storage/Record.h"

#include "engine/core/Math.h"

#include <gmock/gmock.h>

namespace zolvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Suit { Unknown = -1, Bamboo, Dots };

struct Sample {
    bool flag = false;
    int count = 10;
    std::int64_t big = 0;
    float share = 0;
    std::string name;
    Suit suit = Suit::Bamboo;
    std::optional<bool> maybe;
    Vec2Int size;
    std::array<int, 2> pair{};
    std::map<std::int64_t, int> byDay;
    RawJson raw;
    std::vector<Sample> children;

    // The order of these calls is the order of the keys in the written text, which the round-trip
    // test compares character by character.
    void Fields(Archive& archive) {
        archive.Field("flag", flag);
        archive.Field("count", count);
        archive.Field("big", big);
        archive.Field("share", share);
        archive.Field("name", name);
        archive.Field("suit", suit);
        archive.Field("maybe", maybe);
        archive.Field("size", size);
        archive.Field("pair", pair);
        archive.Field("byDay", byDay);
        archive.Field("raw", raw);
        archive.Field("children", children);
    }

    // The reader puts the path of the record before this message, also for nested ones: a child
    // with a count of -1 gives "$.children[0]: count is negative".
    void Validate() const {
        if (count < 0)
            throw RecordError("count is negative");
    }
};

TEST(RecordTest, EveryKindOfFieldSurvivesInItsListedOrder) {
    const std::string text =
        R"({"flag":true,"count":3,"big":9007199254740993,"share":0.1,"name":"a\"\\\u000a竹","suit":-1,"maybe":false,)"
        R"("size":{"x":4,"y":-5},"pair":[1,2],"byDay":{"-1":2,"1700000000000":3},"raw":{"a":[1]},"children":[)"
        R"({"flag":false,"count":0,"big":0,"share":3.4028235e+38,"name":"","suit":1,"maybe":null,)"
        R"("size":{"x":0,"y":0},"pair":[0,0],"byDay":{},"raw":null,"children":[]}]})";

    const auto sample = FromJson<Sample>(text);

    EXPECT_EQ(sample.name, "a\"\\\n竹");
    EXPECT_EQ(sample.size, Vec2Int(4, -5));
    EXPECT_EQ(ToJson(sample), text);
}

TEST(RecordTest, AbsentNullAndUnknownKeysLeaveTheConstructorValues) {
    for (const char* text : {"{}", R"({"name":null,"children":null,"byDay":null,"pair":null,"other":[{}]})"})
        EXPECT_EQ(ToJson(FromJson<Sample>(text)), ToJson(Sample{})) << text;
}

TEST(RecordTest, BadTextIsRefusedWithItsPlaceAndReason) {
    // The numbers fail at different stages: 1e999 is beyond a double and is refused as JSON, while
    // 1e39 parses but is beyond a float. 2147483648 is one more than a 32-bit int holds.
    const std::pair<std::string, std::string> cases[] = {
        {"", "not JSON"},
        {R"({"count":1)", "not JSON"},
        {"{\"name\":\"\xff\"}", "not JSON"},
        {R"({"share":1e999})", "not JSON"},
        {"null", "null"},
        {"[]", "expected an object"},
        {R"({"flag":1})", "$.flag: expected true or false"},
        {R"({"children":[{},{"count":"3"}]})", "$.children[1].count: expected a whole number"},
        {R"({"count":2147483648})", "$.count"},
        {R"({"count":1.5})", "$.count"},
        {R"({"big":18446744073709551615})", "$.big"},
        {R"({"share":1e39})", "too large"},
        {R"({"byDay":{"1x":1}})", "1x"},
        {R"({"children":[{"count":-1}]})", "$.children[0]: count is negative"},
        {"{\"raw\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}", "nested"},
    };
    for (const auto& each : cases)
        EXPECT_THAT([&] { FromJson<Sample>(each.first); }, ThrowsMessage<RecordError>(HasSubstr(each.second)));
}

TEST(RecordTest, WhatIsWrittenCanAlwaysBeReadBack) {
    // Neither NaN nor broken UTF-8 has a form in JSON. The stray \xff becomes one replacement
    // character, and the two bytes that begin a three-byte character become one together.
    const Sample sample{.share = NAN, .name = "a\xff\xe7\xab"};

    const auto copy = FromJson<Sample>(ToJson(sample));

    using Names = std::map<std::string, int>;
    // Map keys need escaping as much as values do.
    const Names names{{"a\"b\\", 1}};
    EXPECT_EQ(FromJson<Names>(ToJson(names)), names);
    EXPECT_EQ(copy.share, 0);
    EXPECT_EQ(copy.name, "a\uFFFD\uFFFD");
}

} // namespace
} // namespace zolvane
