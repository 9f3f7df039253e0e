#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace clank {

/// What the game service knows of one achievement for the signed-in player.
struct AchievementRecord {
  std::string id;
  bool isCompleted = false;
};

/// The achievements of the platform's game service (platform/account/GameService is its account). Every answer comes
/// in a later frame; an empty error means success.
class AchievementService {
 public:
  using LoadAnswer = std::function<void(std::vector<AchievementRecord> records, std::string error)>;

  virtual ~AchievementService() = default;

  /// Every achievement there is, completed or not.
  virtual void Load(LoadAnswer answer) = 0;
  /// Progress is in per cent; 100 completes it, and completing it again changes nothing.
  virtual void ReportProgress(std::string_view id, double percent, std::function<void(std::string error)> done) = 0;
  /// The service's own list of achievements, over every scene. `closed` is called when the player leaves it.
  virtual void ShowList(std::function<void()> closed) = 0;
};

/// The service in use: the stand-in below unless another was set.
AchievementService& Achievements();
void UseAchievementService(std::unique_ptr<AchievementService> service);

/// A game service of our own. The achievements are those of content/tables/Achievements.json; which ones the player has
/// completed is kept in "achievements.json" in the data directory, apart from the profile. Only a player who is signed
/// in may load or report, and a first completion shows a banner.
class AchievementCentre final : public AchievementService {
 public:
  void Load(LoadAnswer answer) override;
  void ReportProgress(std::string_view id, double percent, std::function<void(std::string error)> done) override;
  void ShowList(std::function<void()> closed) override;

  struct Definition {
    std::string id;
    std::string title;
    std::string description;
  };
  static const std::vector<Definition>& Definitions();
  static bool IsCompleted(std::string_view id);
};

}  // namespace clank
