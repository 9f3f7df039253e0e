/*
 * Turns records into JSON and back by walking them with one of two visitors: Writer builds a JSON
 * tree from the members, and Reader fills the members from a parsed tree. The record's List drives
 * the walk. Both visitors keep a stack of places in the JSON, pushed by EnterField and EnterItem
 * and popped by Leave, and its top is where the next Visit writes or reads. The detail functions
 * at the end start a walk from a text or a Tree; input that Reader refuses ends it with a
 * DecodeError.
 */
#include "protocol/wire/Fields.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace clank::protocol {

struct Tree::Node {
  nlohmann::json json = nlohmann::json::object();
};

namespace {

using Json = nlohmann::json;

constexpr int kMaxDepth = 16;
constexpr std::size_t kMaxItems = 1000;

std::string Dump(const Json& json) {
  // With `replace`, bytes that are not valid UTF-8 print as the replacement character; the default
  // handler would throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// As Dump, straight onto the end of `text`.
void DumpOnto(std::string& text, const Json& json) {
  using Printer = nlohmann::detail::serializer<Json>;
  // These arguments must match those in Dump, or a Tree printed here would differ from the same
  // record encoded to a string.
  Printer(nlohmann::detail::output_adapter<char, std::string>(text), ' ', Json::error_handler_t::replace)
      .dump(json, false, false, 0);
}

// Copying and printing JSON recurse, so the depth is checked before anything is built.
bool IsTooDeep(std::string_view json) {
  int depth = 0;
  bool isInText = false;
  // Stops at the first bracket past the limit: 16 nested lists pass, and the 17th ends the loop
  // with depth 17.
  for (std::size_t index = 0; index < json.size() && depth <= kMaxDepth; ++index) {
    const char character = json[index];
    if (character == '"') {
      isInText = !isInText;
    } else if (isInText) {
      // Skips the character after a backslash, so an escaped quote does not end the text and
      // brackets inside it stay uncounted.
      index += character == '\\';
    } else {
      depth += (character == '{' || character == '[') - (character == '}' || character == ']');
    }
  }
  return depth > kMaxDepth;
}

class Writer final : public Fields {
 public:
  explicit Writer(Json& root) : m_Path{&root} {}

  void Visit(bool& value) override { Here() = value; }
  void Visit(int& value) override { Here() = value; }
  void Visit(std::int64_t& value) override { Here() = value; }
  void Visit(std::string& value) override { Here() = value; }
  void Visit(TextMap& value) override { Here() = value; }
  void Visit(Value& value) override { Here() = ToJson(value); }
  void Visit(Document& value) override { Here() = Json::parse(value.json); }
  // Moves the JSON out, so the record being written is left with a null tree. Encode and
  // EncodeTree take their record by value, which keeps this from the caller unless it moved the
  // record in.
  void Visit(Tree& value) override { Here() = std::move(value.Held().json); }
  void Visit(ValueMap& values) override {
    BeginRecord();
    for (const auto& [name, value] : values) Here()[name] = ToJson(value);
  }

 private:
  static Json ToJson(const Value& value) {
    return std::visit(
        []<class T>(const T& held) {
          // A Value that holds nothing is written as null, and ToValue reads null back as nothing.
          if constexpr (std::is_same_v<T, std::monostate>) {
            return Json();
          } else {
            return Json(held);
          }
        },
        value);
  }

  void BeginRecord() override { Here() = Json::object(); }
  std::size_t BeginList(std::size_t size) override {
    // Set even for an empty list, which would otherwise print as null instead of [].
    Here() = Json::array();
    return size;
  }
  std::vector<std::string> BeginMap(std::vector<std::string> keys) override {
    BeginRecord();
    return keys;
  }
  bool EnterField(const char* name, bool hasValue) override {
    // Indexing creates the member. An empty optional returns false before that, so its field is
    // left out rather than written as null.
    if (hasValue) m_Path.push_back(&Here()[name]);
    return hasValue;
  }
  // Indexing one past the end grows the array and may move its items. That is harmless because
  // Leave has already popped the pointer to the previous item.
  void EnterItem(std::size_t index) override { m_Path.push_back(&Here()[index]); }
  void Leave() override { m_Path.pop_back(); }

  Json& Here() { return *m_Path.back(); }

  std::vector<Json*> m_Path;
};

class Reader final : public Fields {
 public:
  /// A tree in the record takes its part of `root`, which is left null there.
  explicit Reader(Json& root) : m_Path{{&root, "The body"}}, m_TakesTrees(true) {}
  /// A tree in the record gets a copy of its part.
  explicit Reader(const Json& root) : m_Path{{const_cast<Json*>(&root), "The body"}}, m_TakesTrees(false) {}

  void Visit(bool& value) override {
    Expect(Here().is_boolean(), "true or false");
    value = Here().get<bool>();
  }
  void Visit(int& value) override { value = ToNumber<int>(Here()); }
  void Visit(std::int64_t& value) override { value = ToNumber<std::int64_t>(Here()); }
  void Visit(std::string& value) override { value = ToText(Here()); }
  void Visit(Value& value) override { value = ToValue(Here()); }
  void Visit(Document& value) override { value.json = Dump(Here()); }
  void Visit(Tree& value) override {
    // Taking the part spares a deep copy, which suits a parsed body that is dropped after the
    // walk.
    value.Held().json = m_TakesTrees ? std::move(*m_Path.back().json) : *m_Path.back().json;
  }
  void Visit(TextMap& values) override {
    for (const auto& [name, value] : Members()) values[Checked(name)] = ToText(value);
  }
  void Visit(ValueMap& values) override {
    for (const auto& [name, value] : Members()) values[Checked(name)] = ToValue(value);
  }

 private:
  struct Place {
    Json* json;
    const char* name;
  };

  // Called for its check alone: EnterField searches the current place by name and relies on its
  // being an object.
  void BeginRecord() override { Members(); }
  std::size_t BeginList(std::size_t /*size*/) override { return Items(Here()).size(); }
  std::vector<std::string> BeginMap(std::vector<std::string> /*keys*/) override {
    std::vector<std::string> keys;
    for (const auto& [name, value] : Members()) keys.push_back(Checked(name));
    return keys;
  }
  bool EnterField(const char* name, bool /*hasValue*/) override {
    Json& here = *m_Path.back().json;
    const auto field = here.find(name);
    // For a map, a null member is skipped the same way, so its key gets no record.
    if (field == here.end() || field->is_null()) return false;
    m_Path.push_back({&*field, name});
    return true;
  }
  // The index is always below the size that BeginList returned, so this never grows the array. The
  // item keeps the list's name, which is what an error message then shows.
  void EnterItem(std::size_t index) override { m_Path.push_back({&(*m_Path.back().json)[index], m_Path.back().name}); }
  void Leave() override { m_Path.pop_back(); }

  const Json& Here() const { return *m_Path.back().json; }

  void Expect(bool isMet, const char* what) const {
    if (!isMet) throw DecodeError(std::string(m_Path.back().name) + ": expected " + what);
  }

  const Json::object_t& Members() const {
    Expect(Here().is_object(), "an object");
    // Exactly 1000 members still pass; the 1001st is refused.
    Expect(Here().size() <= kMaxItems, "fewer members");
    return Here().get_ref<const Json::object_t&>();
  }

  const Json::array_t& Items(const Json& json) const {
    Expect(json.is_array(), "a list");
    Expect(json.size() <= kMaxItems, "a shorter list");
    return json.get_ref<const Json::array_t&>();
  }

  // Databases cut a text at its first zero byte.
  const std::string& Checked(const std::string& text) const {
    Expect(text.find('\0') == std::string::npos, "a text without zero bytes");
    return text;
  }

  const std::string& ToText(const Json& json) const {
    Expect(json.is_string(), "a text");
    return Checked(json.get_ref<const std::string&>());
  }

  template <class Number>
  Number ToNumber(const Json& json) const {
    Expect(json.is_number_integer(), "a whole number");
    // The parser stores non-negative numbers as unsigned, and reading a huge one as signed would
    // wrap before the check. For an int, 3000000000 is refused here instead of being cut to a
    // negative number.
    Expect(json.is_number_unsigned() ? std::in_range<Number>(json.get<std::uint64_t>())
                                     : std::in_range<Number>(json.get<std::int64_t>()),
           "a smaller number");
    return json.get<Number>();
  }

  Value ToValue(const Json& json) const {
    if (json.is_null()) return {};
    if (json.is_boolean()) return json.get<bool>();
    // Fractions are refused too: 1.5 fails in ToNumber, since a Value has no type for it.
    if (json.is_number()) return ToNumber<std::int64_t>(json);
    if (!json.is_array()) return ToText(json);
    TextList texts;
    for (const Json& item : Items(json)) texts.push_back(ToText(item));
    return texts;
  }

  std::vector<Place> m_Path;
  bool m_TakesTrees;
};

}  // namespace

Tree::Tree() : m_Node(std::make_unique<Node>()) {}
Tree::Tree(std::unique_ptr<Node> node) : m_Node(std::move(node)) {}
// Defaulted here, where Node is complete; the header only declares Node, and unique_ptr cannot
// delete an incomplete type.
Tree::~Tree() = default;
Tree::Tree(Tree&& other) noexcept = default;
Tree& Tree::operator=(Tree&& other) noexcept = default;

std::string detail::Encode(Visitor visit, void* record) {
  Json json;
  Writer writer(json);
  visit(writer, record);
  return Dump(json);
}

void detail::Decode(std::string_view json, Visitor visit, void* record) {
  // Must come before the parse, as it bounds the recursion of all that later copies or prints the
  // tree.
  if (IsTooDeep(json)) throw DecodeError("The body is nested too deeply");
  // The false turns off the parser's exceptions; a malformed text comes back as a discarded value,
  // reported below as a DecodeError.
  Json parsed = Json::parse(json, nullptr, false);
  if (parsed.is_discarded()) throw DecodeError("The body is not JSON");
  Reader reader(parsed);
  visit(reader, record);
}

Tree detail::EncodeTree(Visitor visit, void* record) {
  auto node = std::make_unique<Tree::Node>();
  Writer writer(node->json);
  visit(writer, record);
  return Tree(std::move(node));
}

void detail::Decode(const Tree& tree, Visitor visit, void* record) {
  // The tree is const, which picks the copying Reader, so the same tree can be decoded again.
  Reader reader(tree.Held().json);
  visit(reader, record);
}

std::size_t detail::PrintOnto(std::string& text, const Tree& tree) {
  const std::size_t start = text.size();
  DumpOnto(text, tree.Held().json);
  return text.size() - start;
}

}  // namespace clank::protocol
