#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

namespace clank {

/// A content file is missing or wrong. The message reads "file: place: what is wrong".
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A value in a JSON content file that knows its place there. Asking for anything that it is not throws a ContentError
/// which names both. Copies are cheap and keep the file's data alive.
class ContentValue {
 public:
  /// Reads JSON, in which comments are allowed. `file` is only used in errors.
  static ContentValue Parse(std::string_view text, std::string file);

  bool IsNumber() const;
  bool IsString() const;
  bool IsList() const;
  bool IsRecord() const;

  /// The value as a bool, int, float, double, std::string, Vec2, Vec3, Color or an enumeration (by member name).
  /// A colour is "#rrggbb", "#rrggbbaa" or a list of three or four numbers.
  template <class T>
  T As() const {
    T value{};
    Read(value);
    return value;
  }
  /// A number that must lie from `low` to `high`.
  template <class T>
  T InRange(T low, T high) const {
    const T value = As<T>();
    if (value < low || value > high) FailRange(low, high);
    return value;
  }

  // Records

  bool Has(std::string_view key) const;
  ContentValue operator[](std::string_view key) const;
  /// The member as a T, or `fallback` when the record does not have it.
  template <class T>
  T Get(std::string_view key, T fallback) const {
    return Has(key) ? (*this)[key].template As<T>() : fallback;
  }
  /// The members in the order of the file.
  std::vector<std::pair<std::string, ContentValue>> Members() const;
  /// Fails on any other key, so that a misspelt one is not passed over.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  // Lists

  std::vector<ContentValue> Items() const;
  /// The items of a list that must have exactly `count`.
  std::vector<ContentValue> Items(std::size_t count) const;

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Document;
  struct Access;
  ContentValue(std::shared_ptr<const Document> document, const void* value, std::string place);

  void Read(bool& value) const;
  void Read(int& value) const;
  void Read(float& value) const;
  void Read(double& value) const;
  void Read(std::string& value) const;
  void Read(Vec2& value) const;
  void Read(Vec3& value) const;
  void Read(Color& value) const;
  template <class E>
  void Read(E& value) const requires std::is_enum_v<E> {
    const std::string name = As<std::string>();
    const std::optional<E> member = ParseEnum<E>(name);
    if (!member) Fail("unknown name \"" + name + "\"");
    value = *member;
  }
  [[noreturn]] void FailRange(double low, double high) const;

  std::shared_ptr<const Document> m_Document;
  const void* m_Value;
  std::string m_Place;
};

/// The game's read-only files, by their path below content/, such as "tables/Weapons.json". Files that the build makes
/// are found the same way.
class Content {
 public:
  static bool Exists(std::string_view path);
  /// Where the file is on disk. Throws a ContentError when it is missing, as the two below do.
  static std::string Locate(std::string_view path);
  static std::string ReadText(std::string_view path);
  static ContentValue Load(std::string_view path);
  /// The paths of the files in and below `folder` that end in `extension`, sorted.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);

  /// Looks in `directory` before anywhere else. For tests and tools.
  static void Overlay(std::string directory);
};

}  // namespace clank
