/*
 * Checks how structs turn into JSON and back in the field form and the property form, and how
 * Decimal parses, rounds and compares. Sample gathers the kinds of member the field tests need: an
 * enum, numbers, an optional, nested structs, containers and a vector. Its text goes through both
 * forms, and the error cases read into it as well.
 */
#include "platform/json/json.h"

#include <map>

#include <gtest/gtest.h>

#include "platform/json/glm_codec.h"

namespace Kivos::Json {
namespace {

enum class Mode : std::uint8_t { Cpu, Gpu };

struct Part {
  QString Name;
  bool On = false;
  KIVOS_FIELDS(Name, On)
};

// Renderer, Port, Size and Tint default to values other than zero, so a member left alone can be
// told from one that was cleared.
struct Sample {
  Mode Renderer = Mode::Gpu;
  int Port = 7000;
  float Size = 0.1F;
  std::optional<QString> Note;
  std::vector<Part> Parts;
  QStringList Labels;
  std::map<QString, int> Counts;
  glm::vec4 Tint{1};
  KIVOS_FIELDS(Renderer, Port, Size, Note, Parts, Labels, Counts, Tint)
};

TEST(Json, FieldFormWritesEveryFieldInOrderAndReadsItBack) {
  const Sample sample{.Parts = {{"a \"b\"\né", true}}, .Labels = {"x"}, .Counts = {{"k", 2}}};
  const QString text = ToFieldJson(sample);
  // The field form writes an enum as its number and an empty optional string as "", where the
  // property form writes null.
  EXPECT_EQ(text, R"({"Renderer":1,"Port":7000,"Size":0.1,"Note":"","Parts":[{"Name":"a \"b\"\né","On":true}],)"
                  R"("Labels":["x"],"Counts":{"k":2},"Tint":{"r":1.0,"g":1.0,"b":1.0,"a":1.0}})");
  EXPECT_EQ(ToFieldJson(FromFieldJson<Sample>(text)), text);
  EXPECT_TRUE(ToPropertyJson(sample).contains(R"("Note":null)"));
}

TEST(Json, AbsentNullAndUnknownMembersLeaveTheDefaults) {
  // The first three bytes are a UTF-8 byte order mark, which the reader has to skip.
  const QByteArray text =
      "\xEF\xBB\xBF"
      R"({"Renderer":0,"Size":null,"port":1,"Other":[{}]})";
  const auto sample = FromFieldJson<Sample>(text);
  EXPECT_EQ(sample.Renderer, Mode::Cpu);
  EXPECT_EQ(sample.Size, 0.1F);
  EXPECT_EQ(sample.Port, 7000);
  EXPECT_EQ(FromPropertyJson<Sample>(text).Port, 1) << "only this form ignores letter case";
  // Blank text gives an optional no value, while a plain Sample refuses empty text.
  EXPECT_FALSE(FromFieldJson<std::optional<Sample>>(" \n"));
}

TEST(Json, BadInputSaysWhereWithoutQuotingIt) {
  // Byte positions count from 1: the unclosed string is 15 bytes long, so its error is at byte 16,
  // just past the end. 4294967296 is 2^32, too big for an int, and 1e39 is beyond a float's range.
  const std::pair<QString, QString> kCases[] = {
      {"", "Invalid JSON at byte 1."},
      {R"({"Note":"secret)", "Invalid JSON at byte 16."},
      {"null", "Expected an object but found null."},
      {R"({"Parts":[{"On":"secret"}]})", "Parts: On: Expected a boolean but found a string."},
      {R"({"Port":4294967296})", "Port: The number is out of range."},
      {R"({"Port":1.5})", "Port: Expected a whole number."},
      {R"({"Size":1e39})", "Size: The number is out of range."},
      {QString(100'000, '['), "JSON is nested deeper than 64 levels."},
  };
  for (const auto& [text, message] : kCases) {
    try {
      FromFieldJson<Sample>(text);
      ADD_FAILURE() << "accepted: " << qPrintable(text);
    } catch (const JsonError& error) {
      EXPECT_EQ(MessageOf(error), message);
    }
  }
}

TEST(Decimal, KeepsItsScaleAndRoundsOnlyWhatDoesNotFit) {
  // The largest coefficient is 2^96 - 1, with at most 28 decimal places. A tie goes to the even
  // digit: 2.5 units of the last place become 2, but 2.51 become 3. Adding .5 to the largest
  // number would round it up past the limit, so it is out of range.
  const std::pair<QString, QString> kCases[] = {
      {"2.50", "2.50"},
      {"-0.0", "0.0"},
      {"0", "0"},
      {"1.5e3", "1500"},
      {"-15e-3", "-0.015"},
      {"79228162514264337593543950335", "79228162514264337593543950335"},
      {"79228162514264337593543950336", "out of range"},
      {"79228162514264337593543950335.5", "out of range"},
      {"9.99999999999999999999999999999", "10.000000000000000000000000000"},
      {"0.00000000000000000000000000025", "0.0000000000000000000000000002"},
      {"0.000000000000000000000000000251", "0.0000000000000000000000000003"},
      {"1e-999999999", "0.0000000000000000000000000000"},
      {"1e999999999", "out of range"},
  };
  for (const auto& [text, expected] : kCases) {
    const std::optional<Decimal> number = Decimal::Parse(text);
    EXPECT_EQ(number ? number->ToString() : "out of range", expected);
  }
}

TEST(Decimal, ComparesAndHashesByValue) {
  const auto of = [](const char* text) { return FromPropertyJson<Decimal>(text); };
  EXPECT_EQ(of("1.0"), of("1.00"));
  // Numbers that compare equal must hash alike, whatever their scale.
  EXPECT_EQ(of("10.0").GetHashCode(), Decimal(10).GetHashCode());
  EXPECT_LT(of("-2"), of("-1.5"));
  // Both have the same digits and differ only in scale, so comparing coefficients alone would call
  // them equal.
  EXPECT_LT(of("7.9228162514264337593543950335"), of("79228162514264337593543950335"));
  // ToInt drops the fraction towards zero, and a number too big for an int becomes the largest
  // int.
  EXPECT_EQ(of("-2.9").ToInt(), -2);
  EXPECT_EQ(of("1e20").ToInt(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace Kivos::Json
