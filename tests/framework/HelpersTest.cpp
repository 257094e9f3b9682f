/*
 * Pins down the small helpers for text, formulas, conversion, random draws and nodes, mostly at
 * their edges: no match, bad input, ties in rounding, nothing left to draw. The pure functions run
 * as plain tests, while draws and nodes use the engine fixture. Random results are checked as sets
 * or with a wide margin, so no seed is needed.
 */
#include "framework/GameFrameworkException.h"
#include "framework/util/Conversions.h"
#include "framework/util/NodeUtil.h"
#include "framework/util/RandomHelper.h"
#include "framework/util/StringTools.h"
#include "framework/util/UtilityText.h"
#include "framework/util/legacy/ExpressionParser.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <set>

namespace ringside {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using HelpersTest = EngineTest;

TEST(StringTools, MatchesSplitsAndFills) {
    using namespace StringTools;
    EXPECT_EQ(GetFirstMatch("a12b345", "[0-9]+"), "12");
    // The pattern matches the empty text at the start of "abc", and such a match counts as none.
    EXPECT_EQ(GetFirstMatch("abc", "[0-9]*"), std::nullopt);
    EXPECT_THAT(*Split("a, b,", ", *"), ElementsAre("a", "b", ""));
    EXPECT_EQ(Replace("a1b22", "[0-9]+", ""), "ab");
    EXPECT_EQ(Format("{1}-{0}", {"a", "b"}), "b-a");
    // An index without an argument stays as written, and an argument that looks like a placeholder
    // is not filled in again.
    EXPECT_EQ(Format("{5} {0}", {"{0}"}), "{5} {0}");
    EXPECT_EQ(RemoveExName("a.b.c"), "a.b");
    EXPECT_EQ(GetExName("a.b.c"), "c");
    EXPECT_EQ(GetExName("a."), std::nullopt);
    // The glove lies beyond 16 bits and comes out as the two halves of a UTF-16 surrogate pair.
    EXPECT_THAT(String2Unicodes("a拳🥊"), ElementsAre(0x61, 0x62F3, 0xD83E, 0xDD4A));
    EXPECT_THAT(Utility::Text::SplitToLines("a\r\nb\n\nc"), ElementsAre("a", "b", "", "c"));
    // The prefix goes, and a run of capitals stays together up to the one that begins the next
    // word.
    EXPECT_EQ(Utility::Text::FieldNameForDisplay("m_CurrentUIState"), "Current UI State");
}

// Parts are compared as numbers: 10 is above 9, though as text "10" sorts before "9". The answer
// is true only if the first version is newer, so a longer second one such as 1.2.0 does not make
// 1.2 an update.
TEST(StringTools, ComparesVersionsByNumber) {
    EXPECT_TRUE(StringTools::isNeedUpdata("1.2.10", "1.2.9"));
    EXPECT_TRUE(StringTools::isNeedUpdata("1", ""));
    EXPECT_FALSE(StringTools::isNeedUpdata("1.2", "1.2.0"));
    EXPECT_FALSE(StringTools::isNeedUpdata("1.9", "2.0"));
}

// Powers also group from the left: 2^3^2 is 8^2 = 64, not 2^9 = 512. With a = 5, 2--a is 2 - (-5)
// = 7. The unknown name b counts as 0, so b+1 is 1, while a division by zero, an unknown function
// or a broken formula makes the whole result 0.
TEST(ExpressionParser, WorksFromLeftToRightWithinALevel) {
    ExpressionParser parser;
    parser.AddValue("a", 5);
    const std::pair<const char*, float> cases[] = {
        {"2+3*4", 14}, {"2^3^2", 64}, {"(1+2)*3", 9}, {"8-2-1", 5},  {"2--a", 7}, {"MAX(a,3)", 5}, {"min(a,(1+2))", 3},
        {"cos(0)", 1}, {"b+1", 1},    {"4/0", 0},     {"tan(1)", 0}, {"(1+2", 0}, {"1+", 0},       {"", 0}};
    for (const auto& [formula, value] : cases) EXPECT_EQ(parser.GetResult(formula), value) << formula;
}

TEST(Conversions, RoundHalvesToEvenAndDigest) {
    EXPECT_EQ(Util::Int(2.5), 2);
    EXPECT_EQ(Util::Int(3.5), 4);
    // This is 2^53 + 1, which a double can't hold, so the text must not be read by way of one.
    EXPECT_EQ(Util::Long("9007199254740993"), 9007199254740993);
    EXPECT_THROW(Util::Int("x"), std::invalid_argument);
    EXPECT_EQ(Util::Float(0.125), 0.12f);
    EXPECT_EQ(Util::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_THROW(Util::md5file("no such file"), GameFrameworkException);
}

TEST_F(HelpersTest, DrawsStayWithinTheirEnds) {
    std::set<int> inclusive, exclusive, ids;
    for (int i = 0; i < 100; ++i) {
        inclusive.insert(RandomHelper::Random(1, 3));
        exclusive.insert(Util::Random(1, 3));
        // The upper end is left out and 0 and 1 are barred, so only 2 remains. Once the barred ids
        // cover the whole range, the call throws.
        ids.insert(Util::RandomId(0, 3, {0, 1}));
    }
    EXPECT_THAT(inclusive, ElementsAre(1, 2, 3));
    EXPECT_THAT(exclusive, ElementsAre(1, 2));
    EXPECT_THAT(ids, ElementsAre(2));
    EXPECT_THROW(Util::RandomId(0, 2, {0, 1}), GameFrameworkException);
}

TEST_F(HelpersTest, PicksDoNotRepeatAndFavourWeight) {
    EXPECT_THAT(*RandomHelper::Randoms(3, 0, 3), UnorderedElementsAre(0, 1, 2));
    EXPECT_EQ(RandomHelper::Randoms(4, 0, 3), std::nullopt);
    std::vector<int> list{1, 2, 3, 4};
    // Asking for more than there is gives each element once, and the list passed in keeps its
    // order.
    EXPECT_THAT(RandomHelper::RandomGetNum(list, 10, true), UnorderedElementsAre(1, 2, 3, 4));
    EXPECT_THAT(list, ElementsAre(1, 2, 3, 4));

    const std::vector<AdvertEntity> adverts{{{0}, 0}, {{100}, 1}};
    // Asking for both of two entries yields no result at all.
    EXPECT_FALSE(RandomHelper::GetRandomWeight(adverts, 2));
    int heavy = 0;
    // The entry of weight 100 has index 1, so the sum counts how often it was drawn; up to nine of
    // the hundred draws may go to the other.
    for (int i = 0; i < 100; ++i) heavy += RandomHelper::GetRandomWeight(adverts, 1)->front().index;
    EXPECT_GT(heavy, 90);
}

TEST_F(HelpersTest, NodesAreAttachedAndTurnedOnTheGround) {
    Node& root = Node::Create("root");
    root.SetPosition({1, 5, 0});
    root.SetLayer(5);
    Node& child = Node::Create("child");
    ViewExtension::SetPositionX(child, 2);
    // Without a reset the child keeps its own offset: (1, 5, 0) + (2, 0, 0) = (3, 5, 0). With one
    // it lands on the parent, and it takes over the parent's layer too.
    Util::SetParent(root, child, false);
    EXPECT_EQ(child.Position(), Vector3(3, 5, 0));
    Util::SetParent(root, child, true);
    EXPECT_EQ(child.Position(), root.Position());
    EXPECT_EQ(child.Layer(), 5);

    // From (1, 5, 0) the point (4, 0) lies straight along x; the height of 5 must not tilt the
    // node.
    ViewExtension::LookAt2D(child, {4, 0});
    EXPECT_NEAR(glm::distance(child.Forward(), kRight), 0, 1e-5);
}

}  // namespace
}  // namespace ringside
