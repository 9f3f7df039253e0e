#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/parts/GameMode.h"
#include "core/parts/PartEnums.h"

namespace clank {

/// One value of the cloud save.
struct CloudKey {
  enum class EWhenEmpty {
    LeaveOut,
    /// Left out, and taken as a sign that the profile is damaged.
    Problem
  };

  std::string name;
  /// The value as text. That of a part list or a robot is also put into the inventory record.
  std::function<std::string()> write;
  /// Why a text that is not empty cannot be taken, or an empty text when it can.
  std::function<std::string(const std::string& text)> check;
  /// Takes a text that is not empty and has passed the check.
  std::function<void(const std::string& text)> read;

  /// Where there is one, the key is sent only while it is set.
  bool* dirtyMark = nullptr;
  /// Where there is one, and it is set, an empty text is the truth and is sent.
  bool* emptyMark = nullptr;
  EWhenEmpty whenEmpty = EWhenEmpty::LeaveOut;
};

/// The keys that travel in one request.
struct CloudBatch {
  enum class EKind { PartLists, Robots, Profile };

  EKind kind = EKind::Profile;
  std::vector<CloudKey> keys;
};

/// The two keys by which a device tells that the cloud save is ahead of it.
inline constexpr const char* kTotalTimeCloudKey = "TotalTimePassed";
inline constexpr const char* kTutorialCloudKey = "FinishTutorial";

/// Such as "UGWeaponPartList".
std::string PartListCloudKey(EGameMode mode, EPartSlot kind);

/// The whole cloud save but for the total time, which travels alone, in the order of sending.
const std::vector<CloudBatch>& CloudBatches();

/// The names of all keys, the total time's included.
std::vector<std::string> AllCloudKeyNames();

/// Why a cloud save cannot be taken as a whole, such as "GemAmount: "12abc" is no whole number", or an empty text when
/// every value that it holds can be read whole and is in its range.
std::string CloudSaveProblem(const std::map<std::string, std::string>& cloud);

}  // namespace clank
