#include "platform/log.h"

#include "support/runtime_test.h"

namespace Kivos {
namespace {

struct EscapeCase {
  QString text;
  QString logged;
};

const EscapeCase kEscapes[] = {
    {"plain text, ünïcode and \\ stay", "plain text, ünïcode and \\ stay"},
    {"a\r\nkivos: forged", "a\\r\\nkivos: forged"},
    {"tab\there", "tab\\there"},
    {QString("\x1b[31mred\x7f"), "\\x1b[31mred\\x7f"},
    {QString("line") + QChar(0x2028) + "para" + QChar(0x2029) + "next" + QChar(0x85),
     "line\\u2028para\\u2029next\\x85"},
};

TEST(Log, OutsideTextCanNeitherEndItsLineNorForgeAnother) {
  for (const auto& [text, logged] : kEscapes) EXPECT_EQ(Escaped(text), logged) << text.toStdString();
}

}  // namespace
}  // namespace Kivos
