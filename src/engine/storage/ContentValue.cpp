/*
 * Wraps a parsed JSON document in values that know where they stand in it. Parse makes one shared
 * document, and each value taken from it holds a share, a pointer to its JSON node and its place
 * as text. Reads go through checks that end in Fail, which joins file, place and problem into one
 * message. The larger types are read by way of the smaller ones, so an error names the innermost
 * item that is wrong.
 */
#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/storage/Content.h"

namespace clank {

using Json = nlohmann::ordered_json;

// Not changed once parsed: the values point straight at nodes inside root, and an edit could move
// those.
struct ContentValue::Document {
  std::string file;
  Json root;
};

// Keeps the JSON library out of the header.
struct ContentValue::Access {
  // The cast holds because m_Value is set only from the addresses of Json nodes, in Parse, Member
  // and Items.
  static const Json& Of(const ContentValue& value) { return *static_cast<const Json*>(value.m_Value); }

  // Takes the library's own type test as a member pointer, so that one function does the check and
  // words the error for every kind.
  static const Json& Expect(const ContentValue& value, bool (Json::*is)() const noexcept, std::string_view kind) {
    if (!(Of(value).*is)()) value.Fail(fmt::format("expected {}", kind));
    return Of(value);
  }
  static const Json& Record(const ContentValue& value) { return Expect(value, &Json::is_object, "a record"); }

  static ContentValue Member(const ContentValue& record, std::string_view key, const Json& member) {
    // The dot is left out at the top level: a member "guns" has the place "guns", and a member
    // "damage" in it "guns.damage".
    return {record.m_Document, &member, fmt::format("{}{}{}", record.m_Place, record.m_Place.empty() ? "" : ".", key)};
  }
};

ContentValue::ContentValue(std::shared_ptr<const Document> document, const void* value, std::string place)
    : m_Document(std::move(document)), m_Value(value), m_Place(std::move(place)) {}

ContentValue ContentValue::Parse(std::string_view text, std::string file) {
  const auto document = std::make_shared<Document>();
  document->file = std::move(file);
  try {
    document->root = Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::exception& failure) {
    const std::string_view message = failure.what();  // The library's own error code comes first, in brackets.
    // Skips the bracketed code and the space after it, so that the message starts with the
    // library's description.
    throw ContentError(fmt::format("{}: {}", document->file, message.substr(message.find("] ") + 2)));
  }
  // The value shares ownership of the document, which keeps the pointer to its root good after
  // this returns.
  return {document, &document->root, ""};
}

bool ContentValue::IsNumber() const {
  return Access::Of(*this).is_number();
}

bool ContentValue::IsString() const {
  return Access::Of(*this).is_string();
}

bool ContentValue::IsList() const {
  return Access::Of(*this).is_array();
}

bool ContentValue::IsRecord() const {
  return Access::Of(*this).is_object();
}

bool ContentValue::Has(std::string_view key) const {
  // Asking a list or a number for a key is an error, not a plain "no".
  return Access::Record(*this).contains(key);
}

ContentValue ContentValue::operator[](std::string_view key) const {
  // Must come first, since the result of find is dereferenced below without a test.
  if (!Has(key)) Fail(fmt::format("\"{}\" is missing", key));
  return Access::Member(*this, key, *Access::Of(*this).find(key));
}

std::vector<std::pair<std::string, ContentValue>> ContentValue::Members() const {
  std::vector<std::pair<std::string, ContentValue>> members;
  // The record is a reference into the shared document, so the member addresses stay good after
  // the loop.
  for (const auto& member : Access::Record(*this).items()) {
    members.emplace_back(member.key(), Access::Member(*this, member.key(), member.value()));
  }
  return members;
}

void ContentValue::AllowOnly(std::initializer_list<std::string_view> keys) const {
  // Stops at the first key that is not allowed, in the order of the file. Keys that are allowed
  // but absent are no error.
  for (const auto& member : Access::Record(*this).items()) {
    const bool isAllowed = std::find(keys.begin(), keys.end(), member.key()) != keys.end();
    if (!isAllowed) Fail(fmt::format("unknown key \"{}\"", member.key()));
  }
}

std::vector<ContentValue> ContentValue::Items() const {
  std::vector<ContentValue> items;
  for (const Json& item : Access::Expect(*this, &Json::is_array, "a list")) {
    // The size before the addition is the item's index, so the third item of "guns" gets the place
    // "guns[2]".
    items.push_back({m_Document, &item, fmt::format("{}[{}]", m_Place, items.size())});
  }
  return items;
}

std::vector<ContentValue> ContentValue::Items(std::size_t count) const {
  std::vector<ContentValue> items = Items();
  if (items.size() != count) Fail(fmt::format("expected {} items, found {}", count, items.size()));
  return items;
}

void ContentValue::Fail(std::string_view problem) const {
  // With the places above, a message could read "content/a.json: guns[2].damage: expected a
  // number".
  throw ContentError(fmt::format("{}: {}: {}", m_Document->file, m_Place.empty() ? "top level" : m_Place, problem));
}

void ContentValue::FailRange(double low, double high) const {
  Fail(fmt::format("expected a number from {:g} to {:g}", low, high));
}

void ContentValue::Read(bool& value) const {
  value = Access::Expect(*this, &Json::is_boolean, "true or false").get<bool>();
}

void ContentValue::Read(int& value) const {
  // Goes by how the number is written: 3 passes, while 3.0 is a floating-point number to the
  // library and is refused.
  Access::Expect(*this, &Json::is_number_integer, "a whole number");
  // The range is checked as a double, which holds every int exactly, so 4000000000 fails with a
  // message instead of wrapping round.
  value = static_cast<int>(InRange<double>(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void ContentValue::Read(float& value) const {
  // Checked before narrowing, so 1e300 is refused rather than turned into infinity. Digits beyond
  // a float's precision are rounded off.
  value = static_cast<float>(InRange<double>(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()));
}

void ContentValue::Read(double& value) const {
  value = Access::Expect(*this, &Json::is_number, "a number").get<double>();
}

void ContentValue::Read(std::string& value) const {
  value = Access::Expect(*this, &Json::is_string, "a text").get<std::string>();
}

void ContentValue::Read(Vec2& value) const {
  // Fails unless there are exactly two, so the indexing below stays within the list.
  const std::vector<ContentValue> items = Items(2);
  value = {items[0].As<float>(), items[1].As<float>()};
}

void ContentValue::Read(Vec3& value) const {
  const std::vector<ContentValue> items = Items(3);
  value = {items[0].As<float>(), items[1].As<float>(), items[2].As<float>()};
}

void ContentValue::Read(Color& value) const {
  constexpr std::string_view kExpected = "expected a colour: \"#rrggbb\", \"#rrggbbaa\", or three or four numbers";
  // A colour given with three channels keeps the fourth from kWhite.
  value = kWhite;
  if (IsList()) {
    int channel = 0;
    const std::vector<ContentValue> items = Items();
    if (items.size() != 3 && items.size() != 4) Fail(kExpected);
    // The numbers are taken as they are, neither scaled nor held to a range, unlike the digit
    // pairs below, which are divided by 255.
    for (const ContentValue& item : items) value[channel++] = item.As<float>();
    return;
  }

  const std::string text = IsString() ? As<std::string>() : "";
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) Fail(kExpected);
  // Half the length, rounded down, is the number of channels: 7 characters give 3, and 9 give 4.
  // Their pairs start at 1, 3, 5 and 7, after the "#".
  for (int channel = 0; channel < static_cast<int>(text.size() / 2); ++channel) {
    const char* const digits = &text[1 + 2 * channel];
    unsigned level = 0;
    // Parsing stops at the first character that is not a hexadecimal digit, so "1g" ends one short
    // and is refused.
    if (std::from_chars(digits, digits + 2, level, 16).ptr != digits + 2) Fail(kExpected);
    // The pair "80" is 128 and becomes about 0.502; "ff" becomes exactly 1.
    value[channel] = static_cast<float>(level) / 255;
  }
}

}  // namespace clank
