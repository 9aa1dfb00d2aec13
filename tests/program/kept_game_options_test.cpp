/*
 * Checks how game options are turned into name and value pairs for a kept game, read back from
 * them, and compared with the options asked for at a later start. Reading back gives either
 * options or nothing plus a problem text that names the pair it could not take. The comparison
 * gives one line for the person, or an empty string when no wish was overruled.
 */
#include "program/kept_game_options.h"

#include <gtest/gtest.h>

namespace pegwarren {
namespace {

TEST(KeptGameOptions, EveryOptionReadsBackAsItWasKept) {
  for (const OpponentKind opponent : {OpponentKind::kClassic, OpponentKind::kExpert}) {
    for (const bool brisk : {false, true}) {
      // The values are positional, opponent first and then brisk, so these tests depend on the
      // order of the fields.
      const GameOptions options{opponent, brisk};
      std::string problem;
      const auto back = GameOptionsOf(KeptOptionsOf(options), problem);
      ASSERT_TRUE(back) << problem;
      EXPECT_EQ(back->Opponent, opponent);
      EXPECT_EQ(back->Brisk, brisk);
    }
  }
  // The round trip above would still pass if writer and reader changed a word together; this pins
  // the words themselves, which games already kept contain.
  EXPECT_EQ(KeptOptionsOf({OpponentKind::kExpert, true}),
            (KeptOptions{{"opponent", "expert"}, {"brisk", "on"}}));
}

// Counting one's own cards is kept only when chosen, so the games kept
// before it existed read the same.
TEST(KeptGameOptions, TheWayOfCountingIsKeptWhenThePersonCounts) {
  // One "counting" pair carries both flags: with muggins it reads back as CountYourself and
  // Muggins both true, and without the pair both are false.
  const GameOptions computer{}, yourself{.CountYourself = true},
      muggins{.CountYourself = true, .Muggins = true};
  EXPECT_EQ(KeptOptionsOf(computer), (KeptOptions{{"opponent", "classic"}, {"brisk", "off"}}));
  EXPECT_EQ(KeptOptionsOf(muggins),
            (KeptOptions{{"opponent", "classic"}, {"brisk", "off"}, {"counting", "muggins"}}));
  for (const GameOptions& options : {computer, yourself, muggins}) {
    std::string problem;
    const auto back = GameOptionsOf(KeptOptionsOf(options), problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(back->CountYourself, options.CountYourself);
    EXPECT_EQ(back->Muggins, options.Muggins);
  }
  std::string problem;
  EXPECT_FALSE(GameOptionsOf({{"counting", "cheat"}}, problem));
  // Both sides count for themselves and differ only in Muggins, so --muggins alone is named.
  EXPECT_EQ(OverruledOptions(yourself, muggins),
            "The kept game goes on with its own options (against classic, counting yourself), "
            "not --muggins.");
  EXPECT_EQ(OverruledOptions(computer, yourself),
            "The kept game goes on with its own options (against classic), not "
            "--count-yourself.");
  EXPECT_EQ(OverruledOptions(muggins, computer), "") << "nothing asked for";
  EXPECT_EQ(OverruledOptions(muggins, muggins), "");
}

TEST(KeptGameOptions, AnOptionThisVersionDoesNotKnowIsNamed) {
  // In the last case the first pair is a known one, and the problem still names only the pair that
  // failed.
  const struct {
    KeptOptions Kept;
    const char* Problem;
  } cases[] = {
      {{{"opponent", "master"}}, "(opponent=master)"},
      {{{"brisk", "yes"}}, "(brisk=yes)"},
      {{{"opponent", "expert"}, {"muggins", "on"}}, "(muggins=on)"},
  };
  for (const auto& c : cases) {
    std::string problem;
    EXPECT_FALSE(GameOptionsOf(c.Kept, problem)) << c.Problem;
    EXPECT_EQ(problem,
              std::string("it is played with an option this Pegwarren does not know ") + c.Problem);
  }
  std::string problem;
  const auto none = GameOptionsOf({}, problem);  // none written: the defaults
  ASSERT_TRUE(none);
  EXPECT_EQ(none->Opponent, OpponentKind::kClassic);
  EXPECT_FALSE(none->Brisk);
}

TEST(KeptGameOptions, OnlyAnOptionAskedForAndOverruledIsNamed) {
  const GameOptions classic{}, expert{OpponentKind::kExpert, false};
  const GameOptions brisk{OpponentKind::kClassic, true}, both{OpponentKind::kExpert, true};
  // An option is named when the asked value differs from both the default and the kept one. For
  // both kept and brisk asked, brisk agrees and classic is the default, so the line is empty; for
  // classic kept and both asked, the two are named, joined by a comma.
  const struct {
    GameOptions Kept, Asked;
    const char* Line;
  } cases[] = {
      {classic, classic, ""},
      {expert, classic, ""},  // nothing asked for
      {both, classic, ""},
      {expert, expert, ""},
      {both, brisk, ""},
      {classic, expert,
       "The kept game goes on with its own options (against classic), not --opponent expert."},
      {classic, brisk,
       "The kept game goes on with its own options (against classic), not --brisk."},
      {classic, both,
       "The kept game goes on with its own options (against classic), not --opponent expert, "
       "--brisk."},
      {brisk, expert,
       "The kept game goes on with its own options (against classic, brisk), not --opponent "
       "expert."},
  };
  for (const auto& c : cases) EXPECT_EQ(OverruledOptions(c.Kept, c.Asked), c.Line);
}

}  // namespace
}  // namespace pegwarren
