/*
 * Parses the one-line texts that describe shapes, styles and poses. Words takes a line apart from
 * the left, and tables map each word to a function that reads its arguments from the same Words.
 * ParseShape reads the shape's name, then its numbers, then its options, which change the shape in
 * the order they are written. Bad text throws std::invalid_argument with what was expected, and
 * the caller adds the place.
 */
#include "engine/model/Shape.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <optional>
#include <stdexcept>

namespace clank {
namespace {

constexpr Color kFrameColor{0.3f, 0.31f, 0.35f, 1};
// Limits one count, not the total: two repeats of 256 on one line make 65536 copies.
constexpr int kMaxCount = 256;

/// The words of a line, taken from the left.
class Words {
 public:
  // Keeps a view of the line, so the text must outlive this object.
  explicit Words(std::string_view line) : m_Rest(line) {}

  bool AtEnd() const { return Peek().empty(); }

  std::string_view Next() {
    const std::string_view word = Peek();
    if (word.empty()) throw std::invalid_argument("the line ends too soon");
    // Only separators stand before the word, so the first match is the word itself. From ", 3 4"
    // this takes "3" and leaves " 4".
    m_Rest.remove_prefix(m_Rest.find(word) + word.size());
    return word;
  }

  /// Takes the next word only if it is a number.
  std::optional<float> OptionalNumber() {
    const std::string_view word = Peek();
    float number = 0;
    const auto result = std::from_chars(word.begin(), word.end(), number);
    // The whole word must be a number, so "2x" is left in place for the next reader. So is the end
    // of the line, where the word is empty.
    if (result.ec != std::errc() || result.ptr != word.end()) return std::nullopt;
    Next();
    return number;
  }

  float Number() {
    if (const auto number = OptionalNumber()) return *number;
    // At the end of the line, Next throws its own complaint before Reject is reached.
    Reject("a number", Next());
  }

  int Count(int least) {
    const int count = RoundToInt(Number());
    if (count < least || count > kMaxCount) Reject(fmt::format("{} to {}", least, kMaxCount), std::to_string(count));
    return count;
  }

  // Braces make the calls run from left to right. As arguments in parentheses they could run in
  // any order and swap the numbers.
  Vec2 Pair() { return {Number(), Number()}; }
  Vec3 Triple() { return {Number(), Number(), Number()}; }

  /// One number for all three axes, or one each.
  Vec3 Scale() {
    const float x = Number();
    const auto y = OptionalNumber();
    // A second number commits the line to a third, so "scale 2 3" fails.
    return y ? Vec3(x, *y, Number()) : Vec3(x);
  }

  Vec3 Axis() {
    static const std::map<std::string_view, Vec3> kAxes{{"x", kRight},   {"y", kUp},   {"z", kForward},
                                                        {"-x", -kRight}, {"-y", -kUp}, {"-z", -kForward}};
    return OneOf(kAxes, "an axis");
  }

  Color HexColor() {
    const std::string_view word = Next();
    unsigned rgb = 0;
    if (word.size() != 7 || word[0] != '#' ||
        std::from_chars(word.begin() + 1, word.end(), rgb, 16).ptr != word.end()) {
      Reject("a colour like #ff8800", word);
    }
    // "#ff8800" gives 255, 136 and 0, which become 1, 0.533 and 0, with full alpha.
    return Color(rgb >> 16, (rgb >> 8) & 255, rgb & 255, 255) / 255.0f;
  }

  template <class T>
  const T& OneOf(const std::map<std::string_view, T>& choices, std::string_view what) {
    const std::string_view word = Next();
    const auto found = choices.find(word);
    if (found == choices.end()) Reject(what, word);
    return found->second;
  }

 private:
  [[noreturn]] static void Reject(std::string_view expected, std::string_view found) {
    throw std::invalid_argument(fmt::format("expected {}, not \"{}\"", expected, found));
  }

  std::string_view Peek() const {
    constexpr std::string_view kSeparators = " ,";
    // Commas and spaces count alike, so "1,2" and "1 2" read the same. With nothing left, the
    // search gives npos, which must be cut to the size or substr would throw.
    const std::string_view text = m_Rest.substr(std::min(m_Rest.find_first_not_of(kSeparators), m_Rest.size()));
    return text.substr(0, text.find_first_of(kSeparators));
  }

  std::string_view m_Rest;
};

/// A shape takes `least` numbers, and after them any number of sets of `more`.
struct ShapeWord {
  EShape kind;
  std::size_t least;
  std::size_t more = 0;
  // The direction a shape starts with, which the option "along" can replace.
  Vec3 axis = kUp;
};

const std::map<std::string_view, ShapeWord> kShapeWords{
    {"box", {EShape::Box, 3}},
    {"wedge", {EShape::Wedge, 3, 0, kRight}},
    {"cyl", {EShape::Cylinder, 2}},
    {"cone", {EShape::Cone, 2}},
    {"sphere", {EShape::Sphere, 1}},
    {"dome", {EShape::Dome, 1}},
    {"ring", {EShape::Ring, 3}},
    {"torus", {EShape::Torus, 2}},
    {"lathe", {EShape::Lathe, 4, 2}},
    {"loft", {EShape::Loft, 8, 4}},
    {"side", {EShape::Extrusion, 7, 2, kRight}},
    {"top", {EShape::Extrusion, 7, 2, kUp}},
    {"front", {EShape::Extrusion, 7, 2, kForward}},
    {"pipe", {EShape::Pipe, 7, 3}},
    {"use", {EShape::Group, 0}},
};

// Also resets the colour, so "color #ff8800 metal" ends up white, while "metal color #ff8800"
// keeps the orange.
void SetSurface(Shape& shape, ESurface surface, const Color& color = kWhite) {
  shape.style.surface = surface;
  shape.style.color = color;
}

void Transform(Shape& shape, const glm::mat4& transform) {
  // Multiplying on the left applies the new step after the earlier ones, about the shape's origin.
  // "at 1 0 0 rot 0 90 0" moves the shape and then swings it round the origin; the other order
  // turns it in place and then moves it.
  for (glm::mat4& copy : shape.copies) copy = transform * copy;
}

/// Makes `count` copies in all of what there is, each one `step` on from the last.
void Repeat(Shape& shape, int count, const glm::mat4& step) {
  const std::size_t originals = shape.copies.size();
  // Reads copies that the loop itself has added. From 2 originals and a count of 3 it adds four:
  // both moved one step, then those two moved once more. A count of 1 adds none.
  for (std::size_t i = 0; i < originals * (count - 1); ++i) shape.copies.push_back(step * shape.copies[i]);
}

glm::mat4 Translation(const Vec3& offset) {
  return glm::translate(glm::mat4(1), offset);
}

glm::mat4 Scaling(const Vec3& scale) {
  return glm::scale(glm::mat4(1), scale);
}

void ReadBevel(Shape& shape, Words& words) {
  shape.style.bevel = words.Number();
  // One number serves for both when the second is left out.
  shape.style.bevelDepth = words.OptionalNumber().value_or(shape.style.bevel);
}

void ReadTaper(Shape& shape, Words& words) {
  shape.taper.x = words.Number();
  shape.taper.y = words.OptionalNumber().value_or(shape.taper.x);
}

void ReadThin(Shape& shape, Words& words) {
  shape.thinTowards = words.Axis();
  shape.thinTo = words.Number();
}

void ReadRepeat(Shape& shape, Words& words) {
  // Read in its own statement, as the order in which a call's arguments are evaluated is not
  // fixed.
  const int count = words.Count(1);
  Repeat(shape, count, Translation(words.Triple()));
}

void ReadRadial(Shape& shape, Words& words) {
  const int count = words.Count(1);
  const Vec3 axis = words.Axis();
  // By default the copies share a full circle, so six stand 60 degrees apart. A given step makes
  // part of one: 3 copies at 30 degrees stand at 0, 30 and 60.
  const float step = words.OptionalNumber().value_or(360.0f / static_cast<float>(count));
  Repeat(shape, count, glm::mat4_cast(AngleAxis(step, axis)));
}

// Most options replace a value, but "shade" multiplies the inherited one, so 0.5 within a style of
// 0.8 gives 0.4. "mirror" keeps the original and adds a copy flipped along the axis: x scales by
// -1, 1, 1, and -x does the same.
const std::map<std::string_view, void (*)(Shape&, Words&)> kOptionWords{
    {"primary", [](Shape& s, Words&) { SetSurface(s, ESurface::Primary); }},
    {"secondary", [](Shape& s, Words&) { SetSurface(s, ESurface::Secondary); }},
    {"metal", [](Shape& s, Words&) { SetSurface(s, ESurface::Metal); }},
    {"dark", [](Shape& s, Words&) { SetSurface(s, ESurface::Metal, kFrameColor); }},
    {"glow", [](Shape& s, Words&) { SetSurface(s, ESurface::Glow); }},
    {"color", [](Shape& s, Words& w) { s.style.color = w.HexColor(); }},
    {"shade", [](Shape& s, Words& w) { s.style.shade *= w.Number(); }},
    {"fade", [](Shape& s, Words& w) { s.style.fade = w.Number(); }},
    {"edge", [](Shape& s, Words& w) { s.style.edge = w.Number(); }},
    {"sides", [](Shape& s, Words& w) { s.style.sides = w.Count(3); }},
    {"slot", [](Shape& s, Words& w) { s.style.slot = w.Count(0); }},
    {"bevel", ReadBevel},
    {"along", [](Shape& s, Words& w) { s.axis = w.Axis(); }},
    {"taper", ReadTaper},
    {"skew", [](Shape& s, Words& w) { s.skew = w.Pair(); }},
    {"thin", ReadThin},
    {"arc", [](Shape& s, Words& w) { s.arc = w.Number(); }},
    {"corner", [](Shape& s, Words& w) { s.corner = w.Number(); }},
    {"keel", [](Shape& s, Words& w) { s.keel = w.Number(); }},
    {"tip", [](Shape& s, Words& w) { s.tip = w.Number(); }},
    {"sym", [](Shape& s, Words&) { s.isSymmetric = true; }},
    {"curve", [](Shape& s, Words&) { s.isCurved = true; }},
    {"flat", [](Shape& s, Words&) { s.isFlat = true; }},
    {"at", [](Shape& s, Words& w) { Transform(s, Translation(w.Triple())); }},
    {"rot", [](Shape& s, Words& w) { Transform(s, glm::mat4_cast(Euler(w.Triple()))); }},
    {"scale", [](Shape& s, Words& w) { Transform(s, Scaling(w.Scale())); }},
    {"mirror", [](Shape& s, Words& w) { Repeat(s, 2, Scaling(1.0f - 2.0f * glm::abs(w.Axis()))); }},
    {"repeat", ReadRepeat},
    {"radial", ReadRadial},
};

// Options run from left to right, so "repeat" copies what stands before it, and a later "at" moves
// all the copies.
void ReadOptions(Shape& shape, Words& words) {
  while (!words.AtEnd()) words.OneOf(kOptionWords, "an option")(shape, words);
}

}  // namespace

Shape ParseShape(std::string_view line, const ShapeStyle& inherited) {
  Words words(line);
  const ShapeWord& word = words.OneOf(kShapeWords, "a shape");
  Shape shape;
  shape.kind = word.kind;
  shape.axis = word.axis;
  shape.style = inherited;
  // The name is taken before the numbers are read, so a group's name may look like a number.
  if (shape.kind == EShape::Group) shape.group = words.Next();
  while (const auto number = words.OptionalNumber()) shape.numbers.push_back(*number);

  const std::size_t count = shape.numbers.size();
  // A lathe takes 4 numbers and then sets of 2, so 6 or 8 pass and 7 fails. The first test keeps
  // the unsigned subtraction from wrapping, and a shape without sets must match exactly.
  if (count < word.least || (word.more ? (count - word.least) % word.more : count - word.least) != 0) {
    const std::string more = word.more ? fmt::format(" and then sets of {}", word.more) : "";
    throw std::invalid_argument(fmt::format("the shape takes {} numbers{}, not {}", word.least, more, count));
  }
  ReadOptions(shape, words);
  return shape;
}

ShapeStyle ParseStyle(std::string_view line) {
  Words words(line);
  // A scratch shape lets styles use the same options. Only its style is returned, so words such as
  // "at" are read but leave no trace.
  Shape shape;
  ReadOptions(shape, words);
  return shape.style;
}

Pose ParsePose(std::string_view line) {
  // Unlike a shape's options, these set separate fields, so their order does not matter and a
  // repeated word replaces the earlier one.
  static const std::map<std::string_view, void (*)(Pose&, Words&)> kPoseWords{
      {"at", [](Pose& p, Words& w) { p.position = w.Triple(); }},
      {"rot", [](Pose& p, Words& w) { p.rotation = Euler(w.Triple()); }},
      {"scale", [](Pose& p, Words& w) { p.scale = w.Scale(); }},
  };
  Words words(line);
  Pose pose;
  while (!words.AtEnd()) words.OneOf(kPoseWords, "at, rot or scale")(pose, words);
  return pose;
}

}  // namespace clank
