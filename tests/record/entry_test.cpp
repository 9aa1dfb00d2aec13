#include "record/entry.h"

#include <gtest/gtest.h>

namespace pegwarren {
namespace {

// Slot 0 of each pair stays zero; slots 1 and 2 are the person and the computer, printed as
// person:computer. The parts add up to the score: 31+62+26+2 = 121 and 28+50+15+4 = 97.
RecordEntry SampleEntry() {
  RecordEntry e;
  e.At = "2026-12-22T10:45:46+0100";
  e.Opponent = "classic";
  e.Winner = kPerson;
  e.Score = {0, 121, 97};
  e.Deals = 9;
  e.Play = {0, 31, 28};
  e.Hands = {0, 62, 50};
  e.Cribs = {0, 26, 15};
  e.Heels = {0, 2, 4};
  e.BestHand = {0, 16, 14};
  e.BestCrib = {0, 12, 8};
  e.Takebacks = 2;
  return e;
}

// Spelled out rather than made by FormatEntry, so a change to the format shows up even when writer
// and reader change alike.
constexpr const char* kSampleLine =
    "game at=2026-12-22T10:45:46+0100 opponent=classic winner=person score=121:97 deals=9 "
    "play=31:28 hands=62:50 cribs=26:15 heels=2:4 best-hand=16:14 best-crib=12:8 takebacks=2";

TEST(RecordEntry, IsOneLineOfNamedFieldsThatReadsBackTheSame) {
  EXPECT_EQ(FormatEntry(SampleEntry()), kSampleLine);
  const ParsedLine parsed = ParseLine(kSampleLine);
  ASSERT_EQ(parsed.Kind, LineKind::kEntry);
  EXPECT_EQ(parsed.Entry, SampleEntry());
  EXPECT_LT(FormatEntry(SampleEntry()).size(), kMaxRecordLine);
}

TEST(RecordEntry, FieldsComeInAnyOrderAndUnknownOnesArePassedOver) {
  // An unknown field stands before takebacks here, so the reader has to carry on after one and not
  // stop at it.
  const ParsedLine parsed = ParseLine(
      "game best-crib=12:8 best-hand=16:14 heels=2:4 cribs=26:15 hands=62:50 play=31:28 "
      "deals=9 score=121:97 winner=person opponent=classic at=2026-12-22T10:45:46+0100 "
      "muggins=3:0 takebacks=2 note=anything");
  ASSERT_EQ(parsed.Kind, LineKind::kEntry);
  EXPECT_EQ(parsed.Entry, SampleEntry());
  // His heels came with the record's first version, but a line may do
  // without them.
  std::string noHeels = kSampleLine;
  // Ten characters are the field with its leading space; leaving that space behind would make an
  // empty field, which counts as damage.
  noHeels.erase(noHeels.find(" heels=2:4"), 10);
  // The parts now add up to 119 and 93 against a score of 121:97, and the line must still be
  // taken.
  ASSERT_EQ(ParseLine(noHeels).Kind, LineKind::kEntry);
  EXPECT_EQ(ParseLine(noHeels).Entry.Heels, (SidePair{}));
  // Nor had it take-backs: a line without them had none.
  std::string noTakebacks = kSampleLine;
  // Without a count, erase cuts to the end of the line, which is right only while takebacks is the
  // last field.
  noTakebacks.erase(noTakebacks.find(" takebacks=2"));
  ASSERT_EQ(ParseLine(noTakebacks).Kind, LineKind::kEntry);
  EXPECT_EQ(ParseLine(noTakebacks).Entry.Takebacks, 0);
}

// The points given away come as two numbers of one decimal; a line
// without them (as earlier versions wrote) is a game all the same.
TEST(RecordEntry, PointsGivenAwayReadBackAndMayBeMissing) {
  // The values are held in whole tenths, so 65 is written as 6.5 and 3 as 0.3, and no rounding can
  // upset the comparison.
  RecordEntry e = SampleEntry();
  e.GivenDiscardsTenths = 65;
  e.GivenPlayTenths = 3;
  const std::string line = FormatEntry(e);
  std::string expected = kSampleLine;
  expected.insert(expected.find(" takebacks="), " given-discards=6.5 given-play=0.3");
  EXPECT_EQ(line, expected);
  ASSERT_EQ(ParseLine(line).Kind, LineKind::kEntry);
  EXPECT_EQ(ParseLine(line).Entry, e);
  EXPECT_FALSE(ParseLine(kSampleLine).Entry.HasGiven());
  // The largest value taken.
  EXPECT_EQ(ParseLine(std::string(kSampleLine) + " given-discards=9999.9 given-play=0.0")
                .Entry.GivenDiscardsTenths,
            99999);
  // The two fields come together or not at all, each with digits, a point and exactly one decimal.
  // 10000.0 would be 100000 tenths, one more than the largest value taken above.
  for (const char* bad :
       {" given-discards=6.5", " given-play=6.5", " given-discards=6 given-play=1.0",
        " given-discards=6.55 given-play=1.0", " given-discards=-6.5 given-play=1.0",
        " given-discards=.5 given-play=1.0", " given-discards=6.x given-play=1.0",
        " given-discards=10000.0 given-play=1.0"})
    EXPECT_EQ(ParseLine(std::string(kSampleLine) + bad).Kind, LineKind::kDamaged) << bad;
}

// The chance given away and the luck come together, in percent with one
// decimal, the luck with its sign; the deal of the day names its date.
// Lines without them still read.
TEST(RecordEntry, ChanceGivenAwayLuckAndTheDayReadBackAndMayBeMissing) {
  for (const int luck : {-1234, -5, 0, 7, 999}) {
    RecordEntry e = SampleEntry();
    e.GivenDiscardsTenths = 65;
    e.GivenPlayTenths = 3;
    e.GivenChanceTenths = 42;
    e.LuckTenths = luck;
    e.Daily = "2027-01-04";
    const std::string line = FormatEntry(e);
    ASSERT_EQ(ParseLine(line).Kind, LineKind::kEntry) << line;
    EXPECT_EQ(ParseLine(line).Entry, e) << line;
  }
  RecordEntry e = SampleEntry();
  e.GivenChanceTenths = 42;
  e.LuckTenths = -135;
  std::string expected = kSampleLine;
  expected.insert(expected.find(" takebacks="), " given-chance=4.2 luck=-13.5");
  EXPECT_EQ(FormatEntry(e), expected);
  const RecordEntry old = ParseLine(kSampleLine).Entry;
  EXPECT_FALSE(old.GivenChanceTenths.has_value());
  EXPECT_FALSE(old.LuckTenths.has_value());
  EXPECT_EQ(old.Daily, "");
  for (const char* bad :
       {" given-chance=4.2", " luck=1.0", " given-chance=-4.2 luck=1.0",
        " given-chance=4.2 luck=+1.0", " given-chance=4.2 luck=--1.0", " given-chance=4.2 luck=-",
        " given-chance=4.2 luck=1", " daily=2027-1-04", " daily=2027/01/04",
        " daily=", " daily=2027-01-04x", " daily=20a7-01-04"})
    EXPECT_EQ(ParseLine(std::string(kSampleLine) + bad).Kind, LineKind::kDamaged) << bad;
}

// The seed takes the whole range of a seed; a replay names the game it
// played again, from 1.
TEST(RecordEntry, TheSeedAndTheReplayReadBack) {
  for (const std::uint32_t seed : {0u, 7u, 4294967295u}) {
    RecordEntry e = SampleEntry();
    e.Seed = seed;
    e.Replay = seed == 7u ? 12 : 0;
    const std::string line = FormatEntry(e);
    ASSERT_EQ(ParseLine(line).Kind, LineKind::kEntry) << line;
    EXPECT_EQ(ParseLine(line).Entry, e) << line;
  }
  EXPECT_EQ(ParseLine(std::string(kSampleLine) + " seed=99 replay=3").Entry.Replay, 3);
  EXPECT_FALSE(ParseLine(kSampleLine).Entry.Seed.has_value());
  for (const char* bad : {" seed=4294967296", " seed=-1", " seed=", " seed=+5", " seed=5x",
                          " replay=0", " replay=-1", " replay=10000", " replay=x"})
    EXPECT_EQ(ParseLine(std::string(kSampleLine) + bad).Kind, LineKind::kDamaged) << bad;
}

constexpr const char* kOwnCounts = " counting=muggins counts=14 claimed=101 counted=108";

TEST(RecordEntry, AGameCountedByThePersonKeepsItsClaimsAndItsPoints) {
  RecordEntry e = SampleEntry();
  // Missed() is what was counted less what was claimed: 108 - 101 = 7.
  e.OwnCounts = OwnCountTally{.Muggins = true, .Counts = 14, .Claimed = 101, .Counted = 108};
  const std::string line = std::string(kSampleLine) + kOwnCounts;
  EXPECT_EQ(FormatEntry(e), line);
  ASSERT_EQ(ParseLine(line).Kind, LineKind::kEntry);
  EXPECT_EQ(ParseLine(line).Entry, e);
  EXPECT_EQ(ParseLine(line).Entry.OwnCounts->Missed(), 7);

  // The flag off is written as counting=yourself; a line with none of the four fields leaves
  // OwnCounts without a value.
  e.OwnCounts->Muggins = false;
  const std::string yourself = std::string(kSampleLine) + " counted=108 counting=yourself" +
                               " claimed=101 counts=14";  // in any order
  ASSERT_EQ(ParseLine(yourself).Kind, LineKind::kEntry);
  EXPECT_EQ(ParseLine(yourself).Entry, e);
  EXPECT_FALSE(ParseLine(kSampleLine).Entry.OwnCounts.has_value()) << "a game counted for him";

  // Every claim right, and the most counts of nine deals.
  const std::string exact =
      std::string(kSampleLine) + " counting=yourself counts=18 claimed=108 counted=108";
  // Both limits are met exactly: 18 counts is two for each of nine deals, and claimed may equal
  // counted.
  EXPECT_EQ(ParseLine(exact).Kind, LineKind::kEntry);
}

TEST(RecordEntry, OwnCountsThatCannotBeAreDamaged) {
  const auto with = [](const std::string& from, const std::string& to) {
    std::string line = std::string(kSampleLine) + kOwnCounts;
    line.replace(line.find(from), from.size(), to);
    return line;
  };
  // Three counts of at most 29 reach 87, short of the 108 counted; 10800 is far above the 406 that
  // fourteen counts could hold.
  const std::string cases[] = {
      with(" counts=14", ""),                      // one of the four missing
      with(" counting=muggins", ""),               // the way of counting missing
      with("counting=muggins", "counting=cheat"),  // no such way
      with("claimed=101", "claimed=109"),          // more claimed than there was
      with("counts=14", "counts=19"),              // more than two counts a deal
      with("counts=14", "counts=3"),               // more than 29 a count
      with("claimed=101", "claimed=-1"),
      with("counted=108", "counted=10800"),
  };
  for (const std::string& line : cases) EXPECT_EQ(ParseLine(line).Kind, LineKind::kDamaged) << line;
}

// Passed over is a result apart from damaged, so blank lines and notes are not mistaken for lost
// games.
TEST(RecordEntry, EmptyLinesAndNotesArePassedOver) {
  EXPECT_EQ(ParseLine("").Kind, LineKind::kPassedOver);
  EXPECT_EQ(ParseLine("# my games at the club").Kind, LineKind::kPassedOver);
}

TEST(RecordEntry, DamagedOrForeignLinesAreNeverTakenForAnEntry) {
  const auto with = [](const std::string& from, const std::string& to) {
    std::string line = kSampleLine;
    line.replace(line.find(from), from.size(), to);
    return line;
  };
  // The cut at 60 characters falls inside the winner field and leaves "winner=per". Several cases
  // are well formed but contradict themselves, such as a computer win at 121:97, so the fields
  // have to be checked against each other too.
  const std::string cases[] = {
      "garbage",
      "game",
      "Game" + std::string(kSampleLine).substr(4),
      std::string(kSampleLine).substr(0, 60),  // cut short
      std::string(kSampleLine) + " ",          // an empty field
      with(" deals=9", ""),                    // a field missing
      std::string(kSampleLine) + " deals=9",   // a field twice
      with("deals=9", "deals"),
      with("deals=9", "=9"),
      with("deals=9", "deals=0"),
      with("deals=9", "deals=-9"),
      with("deals=9", "deals=9x"),
      with("deals=9", "deals=99999999999999999999"),
      with("score=121:97", "score=121"),
      with("score=121:97", "score=121:97:3"),
      with("score=121:97", "score=+121:97"),
      with("score=121:97", "score=120:97"),   // nobody reached 121
      with("score=121:97", "score=121:121"),  // both did
      with("winner=person", "winner=computer"),
      with("winner=person", "winner=nobody"),
      with("best-hand=16:14", "best-hand=30:14"),  // no hand counts 30
      with("takebacks=2", "takebacks=-2"),
      with("takebacks=2", "takebacks=10000"),
      with("takebacks=2", "takebacks="),
      with("opponent=classic", "opponent=Classic"),
      with("opponent=classic", "opponent=\x1b[2Jclassic"),
      with("opponent=classic", "opponent=" + std::string(21, 'x')),
      with("opponent=classic", "opponent="),
      with("at=2026-12-22T10:45:46+0100", "at=yesterday"),
      with("at=2026-12-22T10:45:46+0100", "at=2026-12-22\x07"),
      with("game ", "game  "),
      std::string(kSampleLine) + "\r",
      std::string(kSampleLine) + " padding=" + std::string(kMaxRecordLine, 'x'),
  };
  for (const std::string& line : cases) EXPECT_EQ(ParseLine(line).Kind, LineKind::kDamaged) << line;
}

// A game against a person: its name written so the line still splits,
// its winner "opponent" when the person lost, no take-backs.
constexpr const char* kPersonLine =
    "game at=2027-01-04T10:45:46+0100 opponent=person:Ann%20Lee%3D winner=opponent "
    "score=98:121 deals=9 play=31:28 hands=40:62 cribs=15:26 heels=2:0 best-hand=16:14 "
    "best-crib=12:8";

RecordEntry PersonEntry() {
  RecordEntry e = SampleEntry();
  e.At = "2027-01-04T10:45:46+0100";
  e.Opponent = "person:Ann%20Lee%3D";
  e.Winner = kComputer;
  e.Score = {0, 98, 121};
  e.Hands = {0, 40, 62};
  e.Cribs = {0, 15, 26};
  e.Heels = {0, 2, 0};
  e.Takebacks = 0;
  return e;
}

TEST(RecordEntry, AGameAgainstAPersonReadsBackTheSame) {
  EXPECT_EQ(FormatEntry(PersonEntry()), kPersonLine);
  const ParsedLine parsed = ParseLine(kPersonLine);
  ASSERT_EQ(parsed.Kind, LineKind::kEntry);
  EXPECT_EQ(parsed.Entry, PersonEntry());
  // The host who counted his own cards keeps his counts.
  RecordEntry counted = PersonEntry();
  counted.OwnCounts = OwnCountTally{true, 14, 40, 42};
  EXPECT_EQ(ParseLine(FormatEntry(counted)).Entry, counted);
  // A guest who sat down again knows the score alone.
  RecordEntry scoreOnly;
  scoreOnly.At = "2027-01-04T10:45:46+0100";
  scoreOnly.Opponent = "person:Bea";
  scoreOnly.Winner = kPerson;
  scoreOnly.Score = {0, 121, 100};
  scoreOnly.Tallied = false;
  EXPECT_EQ(FormatEntry(scoreOnly),
            "game at=2027-01-04T10:45:46+0100 opponent=person:Bea winner=person score=121:100");
  EXPECT_EQ(ParseLine(FormatEntry(scoreOnly)).Entry, scoreOnly);
  // The longest name, every byte written three bytes long, fits a line.
  RecordEntry longest = PersonEntry();
  longest.Opponent = "person:";
  for (int i = 0; i < 20; ++i) longest.Opponent += "%25";
  counted.Opponent = longest.Opponent;
  EXPECT_EQ(ParseLine(FormatEntry(longest)).Entry, longest);
  EXPECT_LT(FormatEntry(counted).size(), kMaxRecordLine);
}

TEST(RecordEntry, AGameAgainstAPersonThatCannotBeIsDamaged) {
  const auto with = [](const std::string& from, const std::string& to) {
    std::string line = kPersonLine;
    line.replace(line.find(from), from.size(), to);
    return line;
  };
  const std::string scoreOnly =
      "game at=2027-01-04T10:45:46+0100 opponent=person:Bea winner=person score=121:100";
  const std::string cases[] = {
      with("winner=opponent", "winner=computer"),  // the other side is no computer
      with("opponent=person:Ann%20Lee%3D", "opponent=person:Ann Lee"),
      with("opponent=person:Ann%20Lee%3D", "opponent=person:Ann%20Lee="),
      with("opponent=person:Ann%20Lee%3D", "opponent=person:"),
      with(" deals=9", ""),    // the points by source without the deals
      with(" heels=2:0", ""),  // ... or his heels
      with(" best-crib=12:8", ""),
      with("score=98:121", "score=98:120"),            // nobody reached 121
      std::string(kPersonLine) + " daily=2027-01-04",  // no day's deal between two people
      std::string(kPersonLine) + " replay=1",
      std::string(kPersonLine) + " takebacks=1",  // nothing to take back from a person
      scoreOnly + " takebacks=0",
      scoreOnly + " counting=yourself counts=1 claimed=1 counted=1",  // counts without deals
      scoreOnly + " heels=0:0",
      scoreOnly + " replay=1",
      "game at=2027-01-04T10:45:46+0100 opponent=person:Bea winner=person",
  };
  for (const std::string& line : cases) EXPECT_EQ(ParseLine(line).Kind, LineKind::kDamaged) << line;
  // And the computer's side is never "opponent".
  std::string computer = kSampleLine;
  computer.replace(computer.find("winner=person"), 13, "winner=opponent");
  EXPECT_EQ(ParseLine(computer).Kind, LineKind::kDamaged);
  // Nor does a computer's game do without its deals.
  EXPECT_EQ(ParseLine("game at=2027-01-04T10:45:46+0100 opponent=classic winner=person "
                      "score=121:100")
                .Kind,
            LineKind::kDamaged);
}

}  // namespace
}  // namespace pegwarren
