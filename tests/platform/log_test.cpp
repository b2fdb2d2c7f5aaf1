/*
 * Checks that control characters and Unicode line breaks in logged text come out as visible
 * escapes, both from Escaped directly and through each logging call. A message therefore stays on
 * one line and cannot pass for a second entry.
 */
#include "platform/log.h"

#include "support/log_capture.h"
#include "support/runtime_test.h"

namespace Kivos {
namespace {

struct EscapeCase {
  QString text;
  QString logged;
};

// A backslash stays single, so the escaped text cannot always be turned back into the original.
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

TEST(Log, EveryLevelWritesOneLineWhateverItsMessageHolds) {
  // The capture has to exist before the first logging call, since its Messages are compared as a
  // whole list.
  const Testing::LogCapture log;
  LogInfo("Received:\r\nkivos: forged");
  LogWarning(QString("Bad name: ") + QChar(0x2028) + "kivos: forged");
  LogError("Error loading asset: nope\nkivos: forged");
  LogUnhandled(std::make_exception_ptr(Error("Cannot load nope\r\nkivos: forged")));
  EXPECT_EQ(log.Messages(), QStringList({R"(Received:\r\nkivos: forged)", R"(Bad name: \u2028kivos: forged)",
                                         R"(Error loading asset: nope\nkivos: forged)",
                                         R"(Unhandled error: Cannot load nope\r\nkivos: forged)"}));
}

}  // namespace
}  // namespace Kivos
