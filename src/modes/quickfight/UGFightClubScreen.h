#pragma once

#include <array>

#include "core/framework/Behaviour.h"

namespace clank {

class Image;
class Label;

/// The underground fight club's own screen: today's kind of fight, the wins towards the next crate, the streak and what
/// the next win pays. Its fight button is the quick fight's.
class UGFightClubScreen final : public Behaviour {
 public:
  void OpenScreen();
  void CloseScreen();
  /// Lights a mark for each win towards the next crate.
  void EvaluateCrateBoxWinCounterDisplay();
  /// Shows the match type of a weekday, 0 to 6 from Sunday.
  void UpdateMatchIndex(int day);

  int MatchIndex() const { return m_MatchIndex; }
  int WinGoldAmount() const { return m_WinGoldAmount; }

 private:
  void Awake() override;

  Ref<GameObject> m_ScreenGroup;
  std::array<Ref<GameObject>, 4> m_MatchTypeImageList{};
  Ref<GameObject> m_DisabledCrateImage;
  Ref<GameObject> m_EnabledCrateImage;
  Ref<Label> m_CurrentMatchTypeName;
  Ref<Label> m_WinStreak;
  Ref<Label> m_UGWinGoldAmountText;
  std::array<Ref<Image>, 3> m_WinCounterImageList{};
  int m_MatchIndex = 0;
  int m_WinGoldAmount = 11'000;
};

}  // namespace clank
