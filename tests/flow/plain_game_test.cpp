// Whole games in plain mode: the transcript against a golden text, read
// back by a referee who recounts every score from its words.
#include <gtest/gtest.h>

#include "flow/plain_fixture.h"
#include "program/run_program.h"
#include "support/golden.h"

namespace pegwarren {
namespace {

using testing::Harness;
using testing::PlainPerson;
using testing::PlainReferee;
using testing::Transcript;

std::string PlayPlainGame(std::uint32_t seed, GameOptions options) {
  Harness h(seed, options);
  Transcript out;
  PlainPerson person(h, out);
  EXPECT_EQ(RunProgram(h.State), 0);
  // Nothing is timed: no pause passed on the console's clock, and no tone.
  EXPECT_EQ(h.Console.Now(), 0) << "seed " << seed;
  EXPECT_TRUE(h.Console.Tones().empty()) << "seed " << seed;
  return out.All;
}

void ExpectRefereed(const std::string& transcript, const std::string& name) {
  PlainReferee referee;
  referee.Read(transcript);
  for (const std::string& fault : referee.Faults) ADD_FAILURE() << name << ": " << fault;
  EXPECT_GT(referee.Deals, 3) << name;
  EXPECT_GE(referee.Counts, 3 * (referee.Deals - 1)) << name;
  EXPECT_GE(referee.Cards, 7 * referee.Deals) << name;
}

// Nothing but printable text and line feeds: no escape, no colour, no
// cursor movement (Backspace only mends what was echoed).
void ExpectPlainText(const std::string& transcript) {
  for (const char ch : transcript) {
    const auto byte = static_cast<unsigned char>(ch);
    ASSERT_TRUE(byte == '\n' || byte == '\b' || (byte >= ' ' && byte < 127))
        << "byte " << static_cast<int>(byte);
  }
}

struct GoldenGame {
  const char* Name;
  std::uint32_t Seed;
  GameOptions Options;
};

class PlainGames : public ::testing::TestWithParam<GoldenGame> {};

TEST_P(PlainGames, TheTranscriptIsTheGoldenOneAndEveryScoreRecountsFromItsWords) {
  const GoldenGame& game = GetParam();
  const std::string transcript = PlayPlainGame(game.Seed, game.Options);
  ExpectPlainText(transcript);
  ExpectRefereed(transcript, game.Name);
  testing::ExpectTextMatchesGolden(transcript, game.Name);
}

GameOptions Expert() {
  GameOptions options;
  options.Opponent = OpponentKind::kExpert;
  return options;
}

GameOptions BriskMuggins() {
  GameOptions options;
  options.Brisk = true;
  options.Muggins = true;
  return options;
}

INSTANTIATE_TEST_SUITE_P(Opponents, PlainGames,
                         ::testing::Values(GoldenGame{"plain_game_classic", 2027, {}},
                                           GoldenGame{"plain_game_expert", 2028, Expert()},
                                           GoldenGame{"plain_game_brisk_muggins", 2029,
                                                      BriskMuggins()}),
                         [](const auto& game) { return std::string(game.param.Name); });

// The referee must be able to fail: a score said wrong is caught.
TEST(PlainReferee, FindsAScoreThatTheWordsDoNotMake) {
  std::string transcript = PlayPlainGame(2027, {});
  const std::size_t at = transcript.find(" points. You have ");
  ASSERT_NE(at, std::string::npos);
  std::size_t digit = transcript.rfind(": ", at) + 2;
  transcript[digit] = transcript[digit] == '9' ? '8' : static_cast<char>(transcript[digit] + 1);
  PlainReferee referee;
  referee.Read(transcript);
  EXPECT_FALSE(referee.Faults.empty());
}

}  // namespace
}  // namespace pegwarren
