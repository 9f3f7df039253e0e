#pragma once

#include <array>

#include "core/framework/Behaviour.h"

namespace clank {

struct CEventPlayer_GameDataFinishLoaded;

/// Shows the background, lights and saw blades that go with the fight type and the player's light setting.
class BackgroundManager final : public Behaviour {
 public:
  enum EBackground { kTraining, kNormal, kChampionship, kFightClub, kLeague, kBackgroundCount };

  /// One thing by day and in the dark, in the order of CPlayerData::m_SelectedLightIndex.
  using Looks = std::array<Ref<GameObject>, 2>;

  std::array<Looks, kBackgroundCount> m_Backgrounds;
  /// The light and the two blades, above ground and below.
  std::vector<Looks> m_BaseFittings, m_UGFittings;
  /// For a fight type that has no background of its own.
  EBackground m_BGIndex = kTraining;

 private:
  void Awake() override;
  void CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded&);
  EBackground ChooseBackground() const;
};

}  // namespace clank
