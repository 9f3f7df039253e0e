#pragma once

#include <string>

namespace clank {

/// One entry of the friend list.
struct FriendData {
  /// What `state` says.
  static constexpr int kRequestSent = 0;
  static constexpr int kRequestReceived = 1;
  static constexpr int kConfirmed = 2;

  std::string id;
  std::string name;
  int state = kRequestSent;
  /// The relay has said so; false until then.
  bool isOnline = false;
};

}  // namespace clank
