/*
 * Runs each validator over texts it has to accept and texts it has to refuse, all from one table.
 */
#include "core/validators.h"

#include "support/runtime_test.h"

namespace Kivos::Validators {
namespace {

struct Rule {
  bool (*check)(const QString&);
  QStringList valid;
  QStringList invalid;
};

// Four emoji are long enough because QString counts UTF-16 units and each takes two, which makes
// eight. Any decimal digit counts as a number, such as the Arabic ٣, but ½ is no digit. The
// no-break space in an address is refused like a plain one.
const Rule kRules[] = {
    {IsValidEmail,
     {"a@b.c", "First.Last+tag@Example.COM", "jo@bücher.example"},
     {"", "  ", "a@b", "a b@c.d", "a@b .c", "@b.c", "a@.c", "a@b.", "a@@b.c", "a@b@c.d", "a\u00a0b@c.d"}},
    {IsPhoneNumberValid,
     {"+1 555 555 5555", "+15555555555", "(555) 555-5555", "555-555-5555 x123", "555-555-5555 EXT1"},
     {"", "+12 345", "+44 7911 123456", "555-555-5555 x123456"}},
    {IsPasswordLongEnough, {"12345678", "😀😀😀😀"}, {"", "1234567"}},
    {IsPasswordHasNumbers, {"abcdefg1", "abc٣"}, {"abcdefgh", "half½"}},
};

TEST(Validators, AcceptAndRefuse) {
  for (const Rule& rule : kRules) {
    for (const QString& text : rule.valid) EXPECT_TRUE(rule.check(text)) << qPrintable(text);
    for (const QString& text : rule.invalid) EXPECT_FALSE(rule.check(text)) << qPrintable(text);
  }
}

}  // namespace
}  // namespace Kivos::Validators
