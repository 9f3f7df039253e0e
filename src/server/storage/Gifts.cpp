/*
 * Changes the gems and the command that wait on a player's read-only shelf.
 */
#include "server/storage/Gifts.h"

#include <algorithm>

#include "server/storage/Keys.h"

namespace clank::server {

void SetCommand(const Shelf& readOnly, std::string_view command) {
  readOnly.Set(keys::kCommand, command);
  // Setting an empty command uses up no number.
  if (command.empty()) return;
  readOnly.SetNumber(keys::kCommandNumber, readOnly.GetNumber(keys::kCommandNumber).value_or(0) + 1);
}

void ClearGems(const Shelf& readOnly, std::optional<std::int64_t> paidUpTo) {
  // With a total of 100, 70 paid and 50 waiting, 30 stay; the clamp never leaves more than was
  // waiting.
  const std::optional<std::int64_t> total = readOnly.GetNumber(keys::kGemGrantTotal);
  const std::int64_t waiting = readOnly.GetNumber(keys::kGemGrant).value_or(0);
  // Those granted after the game read the total are still to be paid.
  const std::int64_t left = paidUpTo && total ? std::clamp<std::int64_t>(*total - *paidUpTo, 0, waiting) : 0;
  readOnly.SetNumber(keys::kGemGrant, left);
}

void ClearCommand(const Shelf& readOnly, std::optional<std::int64_t> number) {
  // With no number stored, a given one matches nothing and the command stays.
  if (number && number != readOnly.GetNumber(keys::kCommandNumber)) return;
  readOnly.Set(keys::kCommand, "");
}

}  // namespace clank::server
