/*
 * Turns save records into JSON text and back, and refuses text that does not fit. Both directions
 * walk a record through its Fields method and choose a branch by the type of each field, so Write
 * and Read have to treat a type alike. Decode checks kind and version first, fills in what older
 * profiles lack, and only then reads the record. For profiles CheckRanges comes last, as it needs
 * the finished values.
 */
#include "core/save/SaveFormat.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/save/CGameData.h"
#include "core/save/CInventorySaveData.h"
#include "engine/base/Enum.h"

namespace clank {
namespace {

using Json = nlohmann::json;

// Both kinds of file carry this number. When the profile gains a field, raising it goes together
// with a new step in Decode.
constexpr int kVersion = 3;
constexpr std::string_view kProfileKind = "profile";
constexpr std::string_view kInventoryKind = "inventory";

template <class T>
concept Record = requires(T value) {
  value.Fields([](std::string_view, auto&) {});
};

/// A shared pointer or an optional.
template <class T>
concept Nullable = requires(T value) {
  *value;
  value.reset();
};

// Compares with std::vector itself because std::string has a value_type too, and a text has to
// fall through to the branch for plain values.
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
Json Write(T& value) {
  if constexpr (Record<T>) {
    Json members = Json::object();
    value.Fields([&members](std::string_view name, auto& field) { members[std::string(name)] = Write(field); });
    return members;
  } else if constexpr (Nullable<T>) {
    return value ? Write(*value) : Json();
  } else if constexpr (List<T>) {
    // An empty list has to be written as []. A default Json would be null, which Read refuses as
    // no list.
    Json items = Json::array();
    for (typename T::value_type item : value) {
      // Read refuses a null in a list as a gap, so an absent item is dropped here. Those after it
      // move up: A, null, C comes back as A, C.
      if (Json written = Write(item); !written.is_null()) items.push_back(std::move(written));
    }
    return items;
  } else if constexpr (std::floating_point<T>) {
    // JSON has no NaN or infinity. The dump would hold null instead, and ReadScalar would find no
    // number.
    return std::isfinite(value) ? value : 0;
  } else {
    return value;
  }
}

void Require(bool isMet, const char* problem) {
  if (!isMet) throw SaveFormatError(problem);
}

template <class T>
void Read(const Json& json, T& value);

template <class T>
void ReadMember(const Json& json, std::string_view name, T& value) {
  // Each level puts its own name in front as the exception passes up, so a profile without coins
  // gives "record: m_Coin: it is missing". A value that is no object ends here too, since find
  // then returns end().
  try {
    const auto member = json.find(name);
    Require(member != json.end(), "it is missing");
    Read(*member, value);
  } catch (const SaveFormatError& failure) {
    throw SaveFormatError(fmt::format("{}: {}", name, failure.what()));
  }
}

template <class T>
T ReadScalar(const Json& json) {
  if constexpr (std::same_as<T, std::string>) {
    Require(json.is_string(), "it is no text");
  } else if constexpr (std::same_as<T, bool>) {
    Require(json.is_boolean(), "it is neither true nor false");
  } else {
    // An integral type needs a whole number in the file, so 5.0 is refused for an int, while a
    // float accepts 5 as well.
    Require(std::integral<T> ? json.is_number_integer() : json.is_number(), "it is no number of the right kind");
    const auto number = json.get<double>();
    // Has to come before the conversion, which does not complain: 3000000000 is above the
    // 2147483647 of a 32-bit int and would wrap to -1294967296.
    Require(number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max(),
            "it is out of range");
  }
  return json.get<T>();
}

template <class T>
void MakePresent(std::shared_ptr<T>& value) {
  value = std::make_shared<T>();
}

template <class T>
void MakePresent(std::optional<T>& value) {
  value.emplace();
}

template <class T>
void Read(const Json& json, T& value) {
  if constexpr (Record<T>) {
    value.Fields([&json](std::string_view name, auto& field) { ReadMember(json, name, field); });
  } else if constexpr (Nullable<T>) {
    value.reset();
    if (json.is_null()) return;
    MakePresent(value);
    Read(json, *value);
  } else if constexpr (List<T>) {
    Require(json.is_array(), "it is no list");
    value.clear();
    for (const Json& written : json) {
      Require(!written.is_null(), "it has a gap");
      typename T::value_type item{};
      Read(written, item);
      value.push_back(std::move(item));
    }
  } else if constexpr (std::is_enum_v<T>) {
    value = EnumFromInt<T>(ReadScalar<int>(json)).value_or(T{});
  } else {
    value = ReadScalar<T>(json);
  }
}

/// Amounts and counts that the game never takes below 0, so that a file that holds less has been damaged.
constexpr std::string_view kNeverNegative[] = {"m_Coin",
                                               "m_Gem",
                                               "m_TotalWatchAdCount",
                                               "m_TotalIAPInitCount",
                                               "m_TotalIAPPurchaseCount",
                                               "m_SkillResetAmount",
                                               "m_QuickFightWinAmount",
                                               "m_UGQuickFightWinAmount",
                                               "m_TagTeamWinAmount"};

/// What the types alone do not say: the values in their ranges, and each inventory's parts on the shelf of their kind,
/// where the garage looks for them.
void CheckRanges(CGameData& record) {
  record.Fields([]<class T>(std::string_view name, T& value) {
    if constexpr (std::same_as<T, int>) {
      if (value < 0 && std::ranges::find(kNeverNegative, name) != std::end(kNeverNegative)) {
        throw SaveFormatError(fmt::format("{}: it is out of range", name));
      }
    } else if constexpr (std::same_as<T, InventoryBase::InventoryPtr>) {
      if (!value) return;
      for (const InventoryShelf& shelf : kInventoryShelves) {
        for (const PartPtr& part : (*value).*shelf.parts) {
          // No null check is needed, as Read has already refused a list with a gap.
          if (part->m_PartType == shelf.kind) continue;
          throw SaveFormatError(fmt::format("{}: a part of kind {} is among those of kind {}", name,
                                            EnumName(part->m_PartType), EnumName(shelf.kind)));
        }
      }
    }
  });
}

/// What a profile of version 1 lacks: it held no store transactions and no marks of the operator's gifts.
void AddFieldsOfVersion2(Json& record) {
  // Anything but an object is left for ReadMember to refuse. Calling emplace on it could throw a
  // JSON exception, which CSaveLoad does not catch. On an object, emplace keeps a member that is
  // already there.
  if (!record.is_object()) return;
  record.emplace("m_HeldTransactions", Json::array());
  record.emplace("m_GiftAccount", "");
  record.emplace("m_GiftGemsPaid", 0);
  record.emplace("m_GiftCommandRun", 0);
}

/// What a profile of version 2 lacks: it owed no crates.
void AddFieldsOfVersion3(Json& record) {
  if (!record.is_object()) return;
  record.emplace("m_OwedCrates", Json::array());
}

template <class T>
std::string Encode(std::string_view kind, T& record) {
  const Json file{{"kind", kind}, {"version", kVersion}, {"record", Write(record)}};
  // The default handler would throw at text that is not UTF-8, and the save would fail.
  return file.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class T>
void Decode(std::string_view bytes, std::string_view expectedKind, T& record) {
  // With exceptions off, broken text gives a discarded value, which is no object and so fails the
  // next check.
  Json file = Json::parse(bytes, nullptr, false);
  Require(file.is_object(), "it is cut short, or is no save file");

  std::string kind;
  int version = 0;
  ReadMember(file, "kind", kind);
  ReadMember(file, "version", version);
  Require(kind == expectedKind, "it holds another kind of record");
  Require(version >= 1 && version <= kVersion, "it is from another version of the game");
  // The steps add up: version 1 takes both, version 2 only the second, version 3 neither. The test
  // for "record" comes first because file["record"] would otherwise create a null member and hide
  // that it was missing.
  if (kind == kProfileKind && file.contains("record")) {
    if (version < 2) AddFieldsOfVersion2(file["record"]);
    if (version < 3) AddFieldsOfVersion3(file["record"]);
  }
  ReadMember(file, "record", record);
}

}  // namespace

std::string EncodeSave(CGameData& record) {
  return Encode(kProfileKind, record);
}

std::string EncodeSave(CInventorySaveData& record) {
  return Encode(kInventoryKind, record);
}

void DecodeSave(std::string_view bytes, CGameData& record) {
  Decode(bytes, kProfileKind, record);
  CheckRanges(record);
}

void DecodeSave(std::string_view bytes, CInventorySaveData& record) {
  Decode(bytes, kInventoryKind, record);
}

}  // namespace clank
