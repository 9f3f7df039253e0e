#pragma once

#include <string>
#include <vector>

#include "core/parts/GameMode.h"

namespace clank {

/// What the chat and the relay tell the friend screen, which sits above them. The friend screen of the loaded menu
/// registers itself when it wakes, and goes when it is destroyed.
class FriendScreenLink {
 public:
  virtual ~FriendScreenLink() = default;

  /// The relay's answer about one confirmed friend.
  virtual void OnStatusUpdate(const std::string& user, bool isOnline, bool gotMessage, const std::string& message) = 0;
  /// Shows the invitation at the head of the queue; gives whether there was one.
  virtual bool EvaluateNextFightInvite() = 0;
  virtual void OnReceivedOnlineBattleInvite(const std::string& senderID, EGameMode gameMode) = 0;
  virtual void OnCancelOnlineBattleByHost(const std::string& senderID, EGameMode gameMode) = 0;
  virtual void OnDeclinedOnlineBattleByClient(const std::string& senderID) = 0;
  /// The confirmed friends at the last fetch.
  virtual const std::vector<std::string>& FriendIDs() const = 0;

  /// The one registered, or null.
  static FriendScreenLink* Current() { return current; }
  static void Register(FriendScreenLink* screen) { current = screen; }
  static void Unregister(const FriendScreenLink* screen) {
    if (current == screen) current = nullptr;
  }

 private:
  static inline FriendScreenLink* current = nullptr;
};

}  // namespace clank
