#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

// Names and members of any `enum class`, read from its declaration. Its values must count up without gaps from -1, 0
// or 1.

namespace clank {
namespace detail {

// The compiler spells a member as "Value = clank::EKind::Name" and any other number as "Value = (clank::EKind)7".
template <auto Value>
constexpr std::string_view MemberName() {
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_prefix(text.find("Value = "));
  text = text.substr(0, text.find_first_of(";]"));
  const std::string_view name = text.substr(text.find_last_of(":) ") + 1);
  return name.front() == '-' || (name.front() >= '0' && name.front() <= '9') ? std::string_view{} : name;
}

template <class E, int Number>
inline constexpr bool kIsMember = !MemberName<static_cast<E>(Number)>().empty();

template <class E>
inline constexpr int kFirstMember = kIsMember<E, -1> ? -1 : (kIsMember<E, 0> ? 0 : 1);

template <class E, int Number>
constexpr std::size_t CountMembersFrom() {
  if constexpr (kIsMember<E, Number>) {
    return 1 + CountMembersFrom<E, Number + 1>();
  } else {
    return 0;
  }
}

}  // namespace detail

template <class E>
inline constexpr std::size_t kEnumCount = detail::CountMembersFrom<E, detail::kFirstMember<E>>();

/// Every member, in the order of declaration.
template <class E>
constexpr std::array<E, kEnumCount<E>> EnumValues() {
  std::array<E, kEnumCount<E>> values{};
  int number = detail::kFirstMember<E>;
  for (E& value : values) value = static_cast<E>(number++);
  return values;
}

/// Every member's name, in the order of declaration.
template <class E>
inline constexpr auto kEnumNames = []<int... Index>(std::integer_sequence<int, Index...>) {
  return std::array{detail::MemberName<static_cast<E>(detail::kFirstMember<E> + Index)>()...};
}
(std::make_integer_sequence<int, kEnumCount<E>>{});

/// The member with this number, for numbers that come from outside.
template <class E>
constexpr std::optional<E> EnumFromInt(long long number) {
  constexpr long long kFirst = detail::kFirstMember<E>;
  if (number < kFirst || number >= kFirst + static_cast<long long>(kEnumCount<E>)) return std::nullopt;
  return static_cast<E>(number);
}

/// The member's name, or "" for a value that is no member.
template <class E>
constexpr std::string_view EnumName(E value) {
  const int number = static_cast<int>(value);
  return EnumFromInt<E>(number) ? kEnumNames<E>[number - detail::kFirstMember<E>] : std::string_view{};
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  for (const E value : EnumValues<E>()) {
    if (EnumName(value) == name) return value;
  }
  return std::nullopt;
}

}  // namespace clank
