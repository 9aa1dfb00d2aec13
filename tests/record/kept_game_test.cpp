#include "record/kept_game.h"

#include <gtest/gtest.h>

#include <string>

namespace pegwarren {
namespace {

KeptGame SampleGame() {
  KeptGame game;
  game.seed = 3141592653u;
  game.options = {{"brisk", "off"}, {"opponent", "expert"}};
  game.tally[kPerson] = 2;
  game.tally[kComputer] = 11;
  game.takebacks = 3;
  game.marks = {"peeked"};
  game.decisions = {
      {kComputer, DecisionKind::kDiscard, {"5H", "KD"}},
      {kPerson, DecisionKind::kDiscard, {"2C", "9S"}},
      {kPerson, DecisionKind::kCard, {"TD"}},
      {kComputer, DecisionKind::kGo, {}},
      {kPerson, DecisionKind::kGo, {}},
  };
  return game;
}

// The text of a game with its check line made again, so that a test can
// plant a fault in a field without the check giving it away first.
std::string Resealed(std::string text) {
  const auto lastStart = text.rfind('\n', text.size() - 2);
  text.erase(lastStart + 1);
  std::uint32_t hash = 2166136261u;
  for (const char byte : text) {
    hash ^= static_cast<unsigned char>(byte);
    hash *= 16777619u;
  }
  char check[9];
  std::snprintf(check, sizeof check, "%08x", hash);
  return text + "check " + check + "\n";
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(KeptGame, ReadsBackWhatItWrote) {
  KeptGame seeded = SampleGame();
  KeptGame dealt = SampleGame();
  dealt.seed.reset();
  for (const char suit : std::string("SCDH"))
    for (const char rank : std::string("A23456789TJQK")) dealt.deck.push_back({rank, suit});
  KeptGame bare;  // a fresh game: no options, no marks, no decisions yet
  bare.seed = 0;
  KeptGame largest = SampleGame();
  largest.seed = 4294967295u;
  for (const KeptGame& game : {seeded, dealt, bare, largest}) {
    const std::string text = FormatKeptGame(game);
    const KeptGameParse parsed = ParseKeptGame(text);
    ASSERT_TRUE(parsed.game) << parsed.problem << "\n" << text;
    EXPECT_EQ(*parsed.game, game) << text;
  }
}

TEST(KeptGame, TheTextReadsAsItIsDescribed) {
  const std::string text = FormatKeptGame(SampleGame());
  EXPECT_EQ(text.substr(0, text.rfind("check ")),
            "pegwarren kept game 1\n"
            "seed 3141592653\n"
            "options brisk=off opponent=expert\n"
            "tally 2 11\n"
            "takebacks 3\n"
            "marks peeked\n"
            "decisions 5\n"
            "computer discard 5H KD\n"
            "person discard 2C 9S\n"
            "person card TD\n"
            "computer go\n"
            "person go\n");
}

TEST(KeptGame, EveryBadFileGivesItsReason) {
  const std::string good = FormatKeptGame(SampleGame());
  const std::string damaged = "the file is damaged";
  struct Case {
    const char* name;
    std::string text;
    std::string reason;  // the start of the problem
  } cases[] = {
      {"empty", "", "the file is empty"},
      {"foreign text", "[settings]\nsound=on\n", "it is not a game kept by Pegwarren"},
      {"foreign binary",
       std::string("\x7f"
                   "ELF\x02\x01\x01\0\0",
                   9),
       "it is not a game kept by Pegwarren"},
      {"version zero", Replaced(good, "game 1\n", "game 0\n"),
       "it is not a game kept by Pegwarren"},
      {"version not a number", Replaced(good, "game 1\n", "game one\n"),
       "it is not a game kept by Pegwarren"},
      {"newer version", Replaced(good, "game 1\n", "game 2\n"),
       "it was kept by a newer Pegwarren (format 2, this one reads 1)"},
      {"cut after the version line", good.substr(0, good.find('\n') + 1), "the file is cut short"},
      {"cut in a decision", good.substr(0, good.find("person card") + 8), "the file is cut short"},
      {"cut before the check", good.substr(0, good.rfind("check")), "the file is cut short"},
      {"cut in the check", good.substr(0, good.size() - 3), "the file is cut short"},
      {"check without its line end", good.substr(0, good.size() - 1), "the file is cut short"},
      {"a byte changed", Replaced(good, "TD", "TH"), damaged + " (its check does not match)"},
      {"a line lost", Replaced(good, "person go\n", ""), damaged + " (its check does not match)"},
      {"seed too large", Resealed(Replaced(good, "3141592653", "4294967296")),
       damaged + " (line 2, where its cards come from)"},
      {"seed signed", Resealed(Replaced(good, "3141592653", "-1")),
       damaged + " (line 2, where its cards come from)"},
      {"deck short", Resealed(Replaced(good, "seed 3141592653", "deck AS 2S")),
       damaged + " (line 2, where its cards come from)"},
      {"option without a value", Resealed(Replaced(good, "brisk=off", "brisk")),
       damaged + " (line 3, its options)"},
      {"option named twice", Resealed(Replaced(good, "opponent=expert", "brisk=on")),
       damaged + " (line 3, its options)"},
      {"tally of one side", Resealed(Replaced(good, "tally 2 11", "tally 2")),
       damaged + " (line 4, its tally)"},
      {"take-backs missing", Resealed(Replaced(good, "takebacks 3\n", "")),
       damaged + " (line 5, its take-backs)"},
      {"mark in capitals", Resealed(Replaced(good, "marks peeked", "marks PEEKED")),
       damaged + " (line 6, its marks)"},
      {"more decisions counted than written",
       Resealed(Replaced(good, "decisions 5", "decisions 6")), damaged + " (line 13, decision 6)"},
      {"fewer decisions counted than written",
       Resealed(Replaced(good, "decisions 5", "decisions 4")),
       damaged + " (line 12, what follows its decisions)"},
      {"no such card", Resealed(Replaced(good, "card TD", "card 1D")),
       damaged + " (line 10, decision 3)"},
      {"card in lower case", Resealed(Replaced(good, "card TD", "card td")),
       damaged + " (line 10, decision 3)"},
      {"one card laid away", Resealed(Replaced(good, "discard 2C 9S", "discard 2C")),
       damaged + " (line 9, decision 2)"},
      {"one card laid away twice", Resealed(Replaced(good, "discard 2C 9S", "discard 2C 2C")),
       damaged + " (line 9, decision 2)"},
      {"go with a card", Resealed(Replaced(good, "computer go", "computer go 5S")),
       damaged + " (line 11, decision 4)"},
      {"nobody's decision", Resealed(Replaced(good, "person card", "dealer card")),
       damaged + " (line 10, decision 3)"},
      {"unknown kind", Resealed(Replaced(good, "person card", "person cut")),
       damaged + " (line 10, decision 3)"},
  };
  for (const Case& c : cases) {
    const KeptGameParse parsed = ParseKeptGame(c.text);
    EXPECT_FALSE(parsed.game) << c.name;
    EXPECT_EQ(parsed.problem, c.reason) << c.name;
  }
}

}  // namespace
}  // namespace pegwarren
