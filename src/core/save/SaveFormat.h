#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// A save file is JSON: {"kind": "profile" or "inventory", "version": 2, "record": {...}}. A record has one member for
// each of its fields. Enumerations are numbers, and null is an object or text that is absent.

namespace clank {

class CGameData;
struct CInventorySaveData;

class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Always gives something that DecodeSave accepts: a number that is not finite becomes 0, a null in a list is left out,
/// and bytes that are not UTF-8 become the replacement character.
std::string EncodeSave(CGameData& record);
std::string EncodeSave(CInventorySaveData& record);

/// Throws a SaveFormatError, with `record` half filled, unless every field is there and fits its type and its range. A
/// number that is no member of its enumeration reads as 0.
void DecodeSave(std::string_view bytes, CGameData& record);
void DecodeSave(std::string_view bytes, CInventorySaveData& record);

}  // namespace clank
