// The account --allow names: another that exists, never this one.
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "program/friend_table.h"

namespace pegwarren {
namespace {

TEST(AllowedAccounts, AnotherAccountIsItsUidAndAnyOtherIsOneLine) {
  std::string problem;
  EXPECT_TRUE(AllowedUids({}, problem).empty());
  EXPECT_EQ(problem, "");

  EXPECT_TRUE(AllowedUids({"no-such-account-here"}, problem).empty());
  EXPECT_EQ(problem, "--allow: there is no user no-such-account-here");

  const passwd* self = ::getpwuid(::geteuid());
  ASSERT_NE(self, nullptr);
  const std::string own = self->pw_name;
  problem.clear();
  EXPECT_TRUE(AllowedUids({own}, problem).empty());
  EXPECT_EQ(problem, "--allow: " + own +
                         " is this account, which may always join: --allow "
                         "names another");

  // Any account of the machine's that is not this one.
  const passwd* other = ::getpwuid(::geteuid() == 0 ? 65534 : 0);
  if (other == nullptr) GTEST_SKIP() << "no second account to allow";
  problem.clear();
  EXPECT_EQ(AllowedUids({other->pw_name}, problem), std::vector<uid_t>{other->pw_uid});
  EXPECT_EQ(problem, "");
}

}  // namespace
}  // namespace pegwarren
