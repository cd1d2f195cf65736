#include "gameOver.h"
#include "parseGamesFeed.h"

#include "Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace game {
namespace {

TEST(GamesFeed, ReadsEveryGameChildOfTheRootAsAnyXmlReaderGivesIt)
{
    const QByteArray feed = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- the publisher's other games -->
<anything version="2">
  <game id="ignored">
    <gName><![CDATA[Tom & Jerry <3>]]></gName>
    <gPath>https://games.test/play?a=1&amp;b=2</gPath>
    <iPath>  https://games.test/t.png </iPath>
  </game>
  <notAGame><game><gName>nested, not a child of the root</gName></game></notAGame>
  <game><gName>Ёлка <b>bold</b> &#x263A;</gName><extra>x</extra></game>
</anything>
)";
    const std::vector<GameEntry> games = parseGamesFeed(feed);
    // CDATA stays literal, &amp; is decoded, the spaces around iPath are kept, text inside <b> is
    // joined in, and absent fields come out empty.
    const std::vector<GameEntry> expected{
        {"Tom & Jerry <3>", "https://games.test/play?a=1&b=2", "  https://games.test/t.png "},
        {QStringLiteral("Ёлка bold \u263A"), "", ""},
    };
    EXPECT_EQ(games, expected);
}

TEST(GamesFeed, ADocumentThatIsNotWellFormedListsNothing)
{
    // One error empties the whole list, even when a complete game stands before it, as with the
    // trailing text. The NUL is appended as a char because a string literal would end there.
    const std::vector<QByteArray> feeds{
        "",
        "not xml",
        "<games><game><gName>a</gName></game>",  // cut short
        "<games><game><gName>&nbsp;</gName></game></games>",
        "<games><game><gName>a</gName></game></games><second/>",
        "<games><game><gName>a</gName></game></games>trailing text",
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><games><game/></games>",
        QByteArray("<games><game><gName>a") + '\0' + "b</gName></game></games>",
    };
    for (const QByteArray& feed : feeds) {
        SCOPED_TRACE(feed.toStdString());
        EXPECT_TRUE(parseGamesFeed(feed).empty());
    }
    // Empty game elements still count as entries, so the empty lists above come from the malformed
    // XML.
    EXPECT_EQ(parseGamesFeed("<x><game/><game/><game/></x>").size(), 3u);
}

TEST(GenerateRandom, IsAlwaysAPermutation)
{
    rt::Random random(7);
    // Starts at 0, where the order must be empty.
    for (int count = 0; count <= 12; ++count) {
        for (int round = 0; round < 50; ++round) {
            std::vector<int> order = gameOver::generateRandom(count, random);
            std::sort(order.begin(), order.end());
            std::vector<int> all(count);
            for (int i = 0; i < count; ++i)
                all[i] = i;
            ASSERT_EQ(order, all) << count;
        }
    }
}

// Only the games the holders show are drawn, however long the feed: the same draws, in the
// same order, as the first of a whole order made from the same random state.
TEST(GenerateRandom, DrawsOnlyTheGamesShownWithTheOddsOfAWholeOrder)
{
    for (int count : {0, 1, 3, 4, 10, 150000}) {
        SCOPED_TRACE(count);
        rt::Random a(99), b(99);
        const std::vector<int> shown = gameOver::generateRandom(count, a, 4);
        ASSERT_EQ(shown.size(), std::size_t(std::min(count, 4)));
        if (count <= 10) {
            const std::vector<int> whole = gameOver::generateRandom(count, b);
            EXPECT_TRUE(std::equal(shown.begin(), shown.end(), whole.begin()));
        }
        std::vector<int> sorted = shown;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a game drawn twice";
        for (int i : shown)
            EXPECT_TRUE(i >= 0 && i < count);
    }
}

// A title of a million characters is cut where the feed is read.
TEST(ParseGamesFeed, CutsAHugeTitleWhereTheFeedIsRead)
{
    const QByteArray huge(1'000'000, 'x');
    const auto games = parseGamesFeed("<games><game><gName>" + huge + "</gName></game></games>");
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].gName.size(), 200);
    EXPECT_EQ(parseGamesFeed("<games><game><gName>Short one</gName></game></games>")[0].gName, QStringLiteral("Short one"));
}

TEST(GenerateRandom, GivesTheEndIndexesHalfTheChanceOfTheInnerOnes)
{
    // Five indexes: round(r × 4) picks 0 and 4 for an eighth of r each, 1 to 3 for a
    // quarter each. A fair shuffle would give each a fifth.
    rt::Random random(2024);
    // With this many draws the standard deviation is at most 0.0025, so a tolerance of 0.01 leaves
    // room for chance, yet a fair shuffle's 0.2 would miss by at least 0.05.
    const int draws = 40000;
    std::map<int, int> first;
    for (int i = 0; i < draws; ++i)
        ++first[gameOver::generateRandom(5, random).front()];
    const double expected[5] = {0.125, 0.25, 0.25, 0.25, 0.125};
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(double(first[k]) / draws, expected[k], 0.01) << k;

    // Two left: round(r) takes either with an even chance.
    std::map<int, int> pair;
    for (int i = 0; i < draws; ++i)
        ++pair[gameOver::generateRandom(2, random).front()];
    EXPECT_NEAR(double(pair[0]) / draws, 0.5, 0.01);
}

}  // namespace
}  // namespace game
