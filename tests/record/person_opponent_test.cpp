#include "record/person_opponent.h"

#include <gtest/gtest.h>

namespace pegwarren {
namespace {

// Each name as the record writes it, and the name read back from that.
TEST(PersonOpponent, NamesAreWrittenSoTheLineStillSplitsAndReadBackTheSame) {
  const struct {
    std::string Name, Written;
  } cases[] = {
      {"Ann", "person:Ann"},
      {"Ann Lee", "person:Ann%20Lee"},
      {"a=b%c", "person:a%3Db%25c"},
      {"%20", "person:%2520"},  // a name that looks written already
      {"Zoë :-)", "person:Zoë%20:-)"},
      {"person:x", "person:person:x"},
      {"#1", "person:#1"},
      // The longest: twenty bytes, each a sign to write three bytes long.
      {"====================", "person:" +
                                   [] {
                                     std::string s;
                                     for (int i = 0; i < 20; ++i) s += "%3D";
                                     return s;
                                   }()},
      {"Bartholomew Quincey!", "person:Bartholomew%20Quincey!"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PersonOpponent(c.Name), c.Written) << c.Name;
    EXPECT_EQ(PersonOf(c.Written), c.Name) << c.Written;
  }
}

TEST(PersonOpponent, ANameIsMadeRecordableBeforeItIsWritten) {
  const struct {
    std::string Given, Kept;
  } cases[] = {
      {"  Ann  ", "Ann"},
      {"An\x1b[2Jn", "An[2Jn"},  // the escape goes, the rest is plain text
      {"A\xc2\x9b"
       "b",
       "Ab"},  // a C1 control in UTF-8
      {"A\x9b"
       "b\xff",
       "Ab"},                // bytes of no character
      {"\xe2\x82", ""},      // a character cut short
      {"\xc0\xa0", ""},      // a blank written too long
      {"\xed\xa0\x80", ""},  // a surrogate
      {"Zoë", "Zoë"},
      {"\xf0\x9f\x82\xa1", "\xf0\x9f\x82\xa1"},  // a card, outside the first plane
      {std::string(21, 'x'), std::string(20, 'x')},
      // Cut at a character's boundary, and no blank left at the end.
      {std::string(19, 'x') + "ë", std::string(19, 'x')},
      {std::string(18, 'x') + " ë", std::string(18, 'x')},
  };
  for (const auto& c : cases) EXPECT_EQ(RecordableName(c.Given), c.Kept) << c.Given;
  EXPECT_EQ(PersonOpponent("\x01\x02"), "person:Guest");
}

TEST(PersonOpponent, OnlyTheOneWayOfWritingANameReads) {
  const std::string refused[] = {
      "classic",
      "person",
      "person:",
      "Person:Ann",
      "person:%41nn",      // a letter needs no writing
      "person:Ann%3d",     // the record writes capitals
      "person:Ann%2",      // cut short
      "person:Ann%",       //
      "person:Ann%zz",     //
      "person:%20Ann",     // a blank at the start
      "person:Ann%20",     // ... and at the end
      "person:A%0Ann",     // a control
      "person:A%C2%9Bnn",  // a C1 control
      "person:A%FFnn",     // no character
      "person:A\xffnn",    //
      "person:" + std::string(21, 'x'),
  };
  for (const std::string& opponent : refused) EXPECT_FALSE(PersonOf(opponent)) << opponent;
  EXPECT_EQ(PersonOf("person:" + std::string(20, 'x')), std::string(20, 'x'));
}

}  // namespace
}  // namespace pegwarren
