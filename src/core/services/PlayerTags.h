#pragma once

#include <string>

#include "core/services/Service.h"

namespace clank {

/// The tags that other players see on the account of the player who is signed in. The friends provide it.
class PlayerTags {
 public:
  virtual void AddPlayerTag(const std::string& /*tagName*/) {}
  virtual void RemovePlayerTag(const std::string& /*tagName*/) {}
};

}  // namespace clank
