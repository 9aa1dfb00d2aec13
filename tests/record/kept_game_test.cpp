/*
 * Checks the text form of a kept game: FormatKeptGame writes it, and ParseKeptGame gives back
 * either the game or a reason. Good games make the round trip and must come back equal. For bad
 * files, a test takes a good text, changes one place with Replaced and, where the fault should be
 * found in a field, lets Resealed compute a fresh check line, since the parser would otherwise
 * stop at the check. The last tests do the same for games between two people, which TableGame
 * builds from the same sample.
 */
#include "record/kept_game.h"

#include <gtest/gtest.h>

#include <string>

namespace pegwarren {
namespace {

KeptGame SampleGame() {
  KeptGame game;
  // Above 2147483647, so a reader using a signed 32-bit number would lose it.
  game.Seed = 3141592653u;
  game.Options = {{"brisk", "off"}, {"opponent", "expert"}};
  game.Tally[kPerson] = 2;
  game.Tally[kComputer] = 11;
  game.Takebacks = 3;
  game.Marks = {"peeked"};
  game.Given = {1.5, 0.1 + 0.2};  // a figure with no short decimal of its own
  const auto card = [](const char* name) { return *CardFromName(name); };
  game.Decisions.Decisions = {
      {Decision::Kind::kSeed, kComputer, BlankCard, 81723},
      {Decision::Kind::kLayAway, kComputer, card("5H"), 0},
      {Decision::Kind::kLayAway, kComputer, card("KD"), 0},
      {Decision::Kind::kLayAway, kPerson, card("2C"), 0},
      {Decision::Kind::kLayAway, kPerson, card("9S"), 0},
      {Decision::Kind::kLay, kPerson, card("TD"), 0},
      {Decision::Kind::kGo, kComputer, BlankCard, 0},
      {Decision::Kind::kGo, kPerson, BlankCard, 0},
      {Decision::Kind::kSeed, kComputer, BlankCard, 2147483647},
  };
  return game;
}

// The text of a game with its check line made again, so that a test can
// plant a fault in a field without the check giving it away first.
std::string Resealed(std::string text) {
  // The search starts just before the final line end, so it finds the one that closes the last
  // line but one; what follows, the old check line, is cut off. The text must therefore end in a
  // line end.
  const auto lastStart = text.rfind('\n', text.size() - 2);
  text.erase(lastStart + 1);
  // 32-bit FNV-1a over every byte above the check line, the version line included; the unsigned
  // product is meant to wrap around. It has to agree with ParseKeptGame, or the cases below would
  // report a mismatched check instead of their own fault.
  std::uint32_t hash = 2166136261u;
  for (const char byte : text) {
    // Without the cast, a byte above 127 would be negative where char is signed and would flip the
    // upper bits of the hash too.
    hash ^= static_cast<unsigned char>(byte);
    hash *= 16777619u;
  }
  char check[9];
  std::snprintf(check, sizeof check, "%08x", hash);
  return text + "check " + check + "\n";
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  // Only the first match is changed, so `from` must be long enough to hit the right place. If it
  // is missing, the test fails but the text is returned as it is: ASSERT cannot be used in a
  // function that returns a value.
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The 52 cards in order, with `card` (if any) written as `instead`.
std::string DeckText(const std::string& card = "", const std::string& instead = "") {
  std::string text;
  for (const char suit : std::string("SCDH")) {
    for (const char rank : std::string("A23456789TJQK")) {
      // Braces make a text of these two characters; in parentheses the first would be taken as a
      // count of the second.
      const std::string name{rank, suit};
      text += (text.empty() ? "" : " ") + (name == card ? instead : name);
    }
  }
  return text;
}

TEST(KeptGame, ReadsBackWhatItWrote) {
  KeptGame seeded = SampleGame();
  KeptGame dealt = SampleGame();
  // The cards come from a seed or from a deck written out, so the seed goes before the 52 cards
  // are listed. The 0 of the bare game below is still a seed and not the lack of one.
  dealt.Seed.reset();
  for (const char suit : std::string("SCDH"))
    for (const char rank : std::string("A23456789TJQK")) dealt.Deck.push_back({rank, suit});
  KeptGame bare;  // a fresh game: no options, no marks, no decisions yet
  bare.Seed = 0;
  KeptGame largest = SampleGame();
  largest.Seed = 4294967295u;
  for (const KeptGame& game : {seeded, dealt, bare, largest}) {
    const std::string text = FormatKeptGame(game);
    const KeptGameParse parsed = ParseKeptGame(text);
    ASSERT_TRUE(parsed.Game) << parsed.Problem << "\n" << text;
    EXPECT_EQ(*parsed.Game, game) << text;
  }
}

TEST(KeptGame, TheTextReadsAsItIsDescribed) {
  const std::string text = FormatKeptGame(SampleGame());
  EXPECT_EQ(text.substr(0, text.rfind("check ")),
            "pegwarren kept game 2\n"
            "seed 3141592653\n"
            "options brisk=off opponent=expert\n"
            "tally 2 11\n"
            "takebacks 3\n"
            "marks peeked\n"
            "given 1.5 0.30000000000000004 0 0 0 -1\n"
            "decisions 9\n"
            "C seed 81723\n"
            "C away 5H\n"
            "C away KD\n"
            "P away 2C\n"
            "P away 9S\n"
            "P lay TD\n"
            "C go\n"
            "P go\n"
            "C seed 2147483647\n");
}

// A file of the first version named the side and the kind in words and
// logged no seeds: it reads into the same log, marked as holding none.
TEST(KeptGame, AFileOfTheFirstVersionReadsIntoTheSameLog) {
  KeptGame game = SampleGame();
  auto& decisions = game.Decisions.Decisions;
  // The log is thinned before FormatKeptGame runs because the text carries the count: two of the
  // nine decisions are seeds, so it says 7. Taking the lines out of the text afterwards would
  // leave a 9 that no longer fits.
  std::erase_if(decisions, [](const Decision& d) { return d.Act == Decision::Kind::kSeed; });
  std::string text = FormatKeptGame(game);
  text = Replaced(text, "game 2\n", "game 1\n");
  text = Replaced(text, "given 1.5 0.30000000000000004 0 0 0 -1\n", "");
  game.Given = {};
  for (const auto& [now, then] : {std::pair{"C away", "computer away"},
                                  {"C go", "computer go"},
                                  {"P away", "person away"},
                                  {"P lay", "person lay"},
                                  {"P go", "person go"}}) {
    // The line end in front ties a match to the start of a line; replacing from at + 1 leaves it
    // standing.
    for (auto at = text.find(std::string("\n") + now + ""); at != std::string::npos;
         at = text.find(std::string("\n") + now, at + 1))
      text.replace(at + 1, std::string(now).size(), then);
  }
  const KeptGameParse parsed = ParseKeptGame(Resealed(text));
  ASSERT_TRUE(parsed.Game) << parsed.Problem << "\n" << text;
  EXPECT_EQ(parsed.Game->Decisions, game.Decisions);
  EXPECT_FALSE(parsed.Game->SeedsLogged);
  // Its own words only: today's are no decision of that version.
  EXPECT_FALSE(ParseKeptGame(Resealed(Replaced(text, "person lay TD", "P lay TD"))).Game);
}

// The points the person claimed for his own count: 0 to 29, his alone.
TEST(KeptGame, AClaimReadsBackAndOnlyThePersonsFromZeroTo29) {
  KeptGame game = SampleGame();
  game.Decisions.Decisions.push_back({Decision::Kind::kClaim, kPerson, BlankCard, 0});
  game.Decisions.Decisions.push_back({Decision::Kind::kClaim, kPerson, BlankCard, 29});
  const std::string text = FormatKeptGame(game);
  EXPECT_NE(text.find("P claim 0\nP claim 29\n"), std::string::npos) << text;
  const KeptGameParse parsed = ParseKeptGame(text);
  ASSERT_TRUE(parsed.Game) << parsed.Problem;
  EXPECT_EQ(*parsed.Game, game);
  // Each takes the place of the last of eleven decisions, so the count stays right and the line
  // itself is at fault: 30 is one past the range, C is not the person, and 07 has a leading zero
  // that FormatKeptGame does not write.
  for (const char* bad : {"P claim 30", "C claim 5", "P claim", "P claim -1", "P claim 07"})
    EXPECT_FALSE(ParseKeptGame(Resealed(Replaced(text, "P claim 29", bad))).Game) << bad;
}

TEST(KeptGame, EveryBadFileGivesItsReason) {
  const std::string good = FormatKeptGame(SampleGame());
  const std::string damaged = "the file is damaged";
  struct Case {
    const char* Name;
    // Carries its own length because one row contains zero bytes; built without the count of 9,
    // that text would stop at the first of them.
    std::string Text;
    std::string Reason;  // the start of the problem
  } cases[] = {
      {"empty", "", "the file is empty"},
      {"foreign text", "[settings]\nsound=on\n", "it is not a game kept by Pegwarren"},
      {"foreign binary",
       std::string("\x7f"
                   "ELF\x02\x01\x01\0\0",
                   9),
       "it is not a game kept by Pegwarren"},
      {"version zero", Replaced(good, "game 2\n", "game 0\n"),
       "it is not a game kept by Pegwarren"},
      {"version not a number", Replaced(good, "game 2\n", "game one\n"),
       "it is not a game kept by Pegwarren"},
      {"newer version", Replaced(good, "game 2\n", "game 3\n"),
       "it was kept by a newer Pegwarren (format 3, this one reads 2)"},
      {"cut after the version line", good.substr(0, good.find('\n') + 1), "the file is cut short"},
      {"cut in a decision", good.substr(0, good.find("P lay") + 3), "the file is cut short"},
      {"cut before the check", good.substr(0, good.rfind("check")), "the file is cut short"},
      {"cut in the check", good.substr(0, good.size() - 3), "the file is cut short"},
      {"check without its line end", good.substr(0, good.size() - 1), "the file is cut short"},
      {"a byte changed", Replaced(good, "TD", "TH"), damaged + " (its check does not match)"},
      {"a line lost", Replaced(good, "P go\n", ""), damaged + " (its check does not match)"},
      {"seed too large", Resealed(Replaced(good, "3141592653", "4294967296")),
       damaged + " (line 2, where its cards come from)"},
      {"seed signed", Resealed(Replaced(good, "3141592653", "-1")),
       damaged + " (line 2, where its cards come from)"},
      {"deck short", Resealed(Replaced(good, "seed 3141592653", "deck AS 2S")),
       damaged + " (line 2, where its cards come from)"},
      // 52 cards, but the ace of spades twice and the king of hearts never.
      {"deck with a card twice",
       Resealed(Replaced(good, "seed 3141592653", "deck " + DeckText("KH", "AS"))),
       damaged + " (line 2, where its cards come from)"},
      {"deck with a card not a card",
       Resealed(Replaced(good, "seed 3141592653", "deck " + DeckText("KH", "KX"))),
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
      {"given one figure",
       Resealed(Replaced(good, "given 1.5 0.30000000000000004 0 0 0 -1", "given 1.5")),
       damaged + " (line 7, its points given away)"},
      {"given not as written", Resealed(Replaced(good, "given 1.5 ", "given 1.50 ")),
       damaged + " (line 7, its points given away)"},
      {"given missing", Resealed(Replaced(good, "given 1.5 0.30000000000000004 0 0 0 -1\n", "")),
       damaged + " (line 7, its points given away)"},
      {"more decisions counted than written",
       Resealed(Replaced(good, "decisions 9", "decisions 10")),
       damaged + " (line 18, decision 10)"},
      {"fewer decisions counted than written",
       Resealed(Replaced(good, "decisions 9", "decisions 8")),
       damaged + " (line 17, what follows its decisions)"},
      {"no such card", Resealed(Replaced(good, "lay TD", "lay 1D")),
       damaged + " (line 14, decision 6)"},
      {"card in lower case", Resealed(Replaced(good, "lay TD", "lay td")),
       damaged + " (line 14, decision 6)"},
      {"a lay without its card", Resealed(Replaced(good, "lay TD", "lay")),
       damaged + " (line 14, decision 6)"},
      {"two cards laid away at once", Resealed(Replaced(good, "away 2C", "away 2C 2H")),
       damaged + " (line 12, decision 4)"},
      {"go with a card", Resealed(Replaced(good, "C go", "C go 5S")),
       damaged + " (line 15, decision 7)"},
      {"seed too large", Resealed(Replaced(good, "seed 2147483647", "seed 2147483648")),
       damaged + " (line 17, decision 9)"},
      {"seed signed", Resealed(Replaced(good, "seed 81723", "seed -81723")),
       damaged + " (line 9, decision 1)"},
      {"nobody's decision", Resealed(Replaced(good, "P lay", "D lay")),
       damaged + " (line 14, decision 6)"},
      {"two blanks between", Resealed(Replaced(good, "P lay TD", "P  lay TD")),
       damaged + " (line 14, decision 6)"},
      {"unknown kind", Resealed(Replaced(good, "P lay", "P cut")),
       damaged + " (line 14, decision 6)"},
  };
  for (const Case& c : cases) {
    const KeptGameParse parsed = ParseKeptGame(c.Text);
    EXPECT_FALSE(parsed.Game) << c.Name;
    EXPECT_EQ(parsed.Problem, c.Reason) << c.Name;
  }
}

}  // namespace
}  // namespace pegwarren

namespace pegwarren {
namespace {

KeptGame TableGame(const std::string& host = "Bea", const std::string& guest = "Ann") {
  KeptGame game = SampleGame();
  game.Table = KeptTable{host, guest, "rules"};
  return game;
}

TEST(KeptGameAtTable, ReadsBackBothPeopleAndTheGuestsCounting) {
  // Names are shown as they came: blanks inside, letters of any script.
  for (const KeptGame& game :
       {TableGame(), TableGame("Bea  Lee", "Zoë Ørsted"), TableGame("B", std::string(64, 'a'))}) {
    // The last game's guest has a name of 64 letters, the longest allowed: 65 are refused below.
    const std::string text = FormatKeptGame(game);
    const KeptGameParse parsed = ParseKeptGame(text);
    ASSERT_TRUE(parsed.Game) << parsed.Problem << "\n" << text;
    EXPECT_EQ(*parsed.Game, game) << text;
  }
  const std::string text = FormatKeptGame(TableGame());
  EXPECT_EQ(text.substr(0, text.find("options")),
            "pegwarren kept game 2\n"
            "seed 3141592653\n"
            "host Bea\n"
            "guest Ann\n"
            "guest-counting rules\n");
  // The guest counts its own cards too: its claims read back, a claim past
  // 29 does not.
  KeptGame claims = TableGame();
  claims.Table->GuestCounting = "muggins";
  // At a table the guest has the side of kComputer, written C. Without a table a claim by that
  // side is refused.
  claims.Decisions.Decisions.push_back({Decision::Kind::kClaim, kComputer, BlankCard, 29});
  const std::string claimed = FormatKeptGame(claims);
  ASSERT_NE(claimed.find("C claim 29\n"), std::string::npos);
  const KeptGameParse parsedClaims = ParseKeptGame(claimed);
  ASSERT_TRUE(parsedClaims.Game) << parsedClaims.Problem;
  EXPECT_EQ(*parsedClaims.Game, claims);
  EXPECT_FALSE(ParseKeptGame(Resealed(Replaced(claimed, "C claim 29", "C claim 30"))).Game);
  // A game against the computer is written as it always was.
  EXPECT_EQ(FormatKeptGame(SampleGame()).find("host "), std::string::npos);
}

TEST(KeptGameAtTable, EveryBadTableGivesItsLine) {
  const std::string good = FormatKeptGame(TableGame());
  const std::string people = "the file is damaged (line 3, its two people)";
  const auto at = [](int line) {
    return "the file is damaged (line " + std::to_string(line) + ", its two people)";
  };
  struct Case {
    const char* Name;
    std::string Text;
    std::string Reason;
  } cases[] = {
      {"host without a name", Resealed(Replaced(good, "host Bea", "host ")), people},
      {"host name with a blank after", Resealed(Replaced(good, "host Bea", "host Bea ")), people},
      {"host name with a blank before", Resealed(Replaced(good, "host Bea", "host  Bea")), people},
      {"control character", Resealed(Replaced(good, "host Bea", "host B\x1b[2Jea")), people},
      {"name too long", Resealed(Replaced(good, "host Bea", "host " + std::string(65, 'a'))),
       people},
      {"guest missing", Resealed(Replaced(good, "guest Ann\n", "")), at(4)},
      {"guest before host", Resealed(Replaced(good, "host Bea\nguest Ann", "guest Ann\nhost Bea")),
       "the file is damaged (line 3, its options)"},
      {"counting missing", Resealed(Replaced(good, "guest-counting rules\n", "")), at(5)},
      {"counting not a word", Resealed(Replaced(good, "counting rules", "counting Rules")), at(5)},
      {"counting of two words", Resealed(Replaced(good, "counting rules", "counting a b")), at(5)},
  };
  for (const Case& c : cases) {
    const KeptGameParse parsed = ParseKeptGame(c.Text);
    EXPECT_FALSE(parsed.Game) << c.Name;
    EXPECT_EQ(parsed.Problem, c.Reason) << c.Name;
  }
}

}  // namespace
}  // namespace pegwarren
