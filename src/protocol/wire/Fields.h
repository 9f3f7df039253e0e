#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace clank::protocol {

/// Seconds since 1970-01-01 00:00 UTC.
using UtcTime = std::int64_t;
using TextList = std::vector<std::string>;
using TextMap = std::map<std::string, std::string>;
/// What a server function takes or returns.
using Value = std::variant<std::monostate, bool, std::int64_t, std::string, TextList>;
using ValueMap = std::map<std::string, Value>;

/// A record in its JSON form, for an envelope that does not know the record's type.
struct Document {
  std::string json = "{}";
};

/// A record still in its parsed form, which the server hands from a batch to its handler, and from the handler to the
/// reply, without printing and parsing it again. Read or written, it is the same JSON as a Document; empty, it is {}.
class Tree {
 public:
  struct Node;

  Tree();
  explicit Tree(std::unique_ptr<Node> node);
  ~Tree();
  Tree(Tree&& other) noexcept;
  Tree& operator=(Tree&& other) noexcept;

  Node& Held() { return *m_Node; }
  const Node& Held() const { return *m_Node; }

 private:
  std::unique_ptr<Node> m_Node;
};

/// Reads or writes a record: a struct whose `void List(Fields& field)` calls `field("Name", member)` for each member.
/// Reading leaves a member alone when its field is missing or null, and ignores fields that it does not know.
class Fields {
 public:
  template <class T>
  void operator()(const char* name, T& member) {
    if (!EnterField(name, true)) return;
    Visit(member);
    Leave();
  }

  template <class T>
  void operator()(const char* name, std::optional<T>& member) {
    if (!EnterField(name, member.has_value())) return;
    if (!member) member = T{};
    Visit(*member);
    Leave();
  }

  template <class Record>
  void Visit(Record& record) {
    BeginRecord();
    record.List(*this);
  }

  template <class T>
  void Visit(std::vector<T>& list) {
    list.resize(BeginList(list.size()));
    for (std::size_t index = 0; index < list.size(); ++index) {
      EnterItem(index);
      Visit(list[index]);
      Leave();
    }
  }

  /// An object whose members' names are the keys.
  template <class T>
  void Visit(std::map<std::string, T>& records) {
    std::vector<std::string> keys;
    for (const auto& [key, record] : records) keys.push_back(key);
    for (const std::string& key : BeginMap(std::move(keys))) {
      if (!EnterField(key.c_str(), true)) continue;
      Visit(records[key]);
      Leave();
    }
  }

  virtual void Visit(bool& value) = 0;
  virtual void Visit(int& value) = 0;
  virtual void Visit(std::int64_t& value) = 0;
  virtual void Visit(std::string& value) = 0;
  virtual void Visit(TextMap& value) = 0;
  virtual void Visit(Value& value) = 0;
  virtual void Visit(ValueMap& value) = 0;
  virtual void Visit(Document& value) = 0;
  virtual void Visit(Tree& value) = 0;

 protected:
  ~Fields() = default;

 private:
  virtual void BeginRecord() = 0;
  /// Returns the size that the list is to have.
  virtual std::size_t BeginList(std::size_t size) = 0;
  /// Returns the keys that the map is to have: those given, when writing.
  virtual std::vector<std::string> BeginMap(std::vector<std::string> keys) = 0;
  /// False when the field is to be skipped.
  virtual bool EnterField(const char* name, bool hasValue) = 0;
  virtual void EnterItem(std::size_t index) = 0;
  virtual void Leave() = 0;
};

/// A text that is not the JSON of the record it was read as. The message names the field and never quotes its value.
struct DecodeError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

namespace detail {

using Visitor = void (*)(Fields& fields, void* record);

template <class Record>
void VisitAs(Fields& fields, void* record) {
  fields.Visit(*static_cast<Record*>(record));
}

std::string Encode(Visitor visit, void* record);
void Decode(std::string_view json, Visitor visit, void* record);
Tree EncodeTree(Visitor visit, void* record);
void Decode(const Tree& tree, Visitor visit, void* record);
/// Appends the tree's text, as Encode prints it, and returns its length.
std::size_t PrintOnto(std::string& text, const Tree& tree);

}  // namespace detail

template <class Record>
std::string Encode(Record record) {
  return detail::Encode(detail::VisitAs<Record>, &record);
}

/// Throws a DecodeError.
template <class Record>
Record Decode(std::string_view json) {
  Record record{};
  detail::Decode(json, detail::VisitAs<Record>, &record);
  return record;
}

/// The record as a Tree, which prints as Encode would.
template <class Record>
Tree EncodeTree(Record record) {
  return detail::EncodeTree(detail::VisitAs<Record>, &record);
}

/// Reads a record from a Tree as Decode reads it from the Tree's text. Throws a DecodeError.
template <class Record>
Record Decode(const Tree& tree) {
  Record record{};
  detail::Decode(tree, detail::VisitAs<Record>, &record);
  return record;
}

}  // namespace clank::protocol
