#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/framework/Behaviour.h"
#include "frontend/input/DragStrip.h"

namespace clank {

class Label;
class UGRankingUI;

/// One year of the calendar: a rank for each month the player took part in.
class PastResultYearlyGroup final : public Behaviour {
 public:
  static constexpr int kMonths = 12;

  void HideAllRankUI();

  // Set by the level.
  std::array<Ref<UGRankingUI>, kMonths> m_MonthlyRankingUIGroup{};
  Ref<Label> m_YearText;
};

/// The calendar of the player's seasons in the underground league, a page a year from the first, dragged sideways.
class PastResultScreen final : public Behaviour {
 public:
  static constexpr int kFirstYear = 2020;

  /// Builds the calendar again from the player's past results.
  void EvaluateUI();
  void OpenScreen();
  void CloseScreen();
  void EvaluateSliderStartPos();

  /// Set by the level: makes the page of the year kFirstYear + k without its months, and the rank of one month on a
  /// page. The calendar makes a page or a month a frame from its start, since all at once would hold up the menu, and
  /// whatever is still missing as it opens.
  std::function<Ref<PastResultYearlyGroup>(int page)> m_BuildPage;
  std::function<Ref<UGRankingUI>(PastResultYearlyGroup& page, int month)> m_BuildMonth;
  int m_Pages = 0;
  /// Page k is the year kFirstYear + k.
  std::vector<Ref<PastResultYearlyGroup>> m_AllMonthlyRankingUIGroup;
  Ref<GameObject> m_SliderGrp;
  float& m_MinPosX = m_Slider.m_Lowest;
  float& m_MaxPosX = m_Slider.m_Highest;
  float m_MaxPosY = 0;
  float m_YearlyScreenSize = -1700;

  float Target() const { return m_Slider.m_Target; }
  const std::string& ShownResults() const { return m_UGPastResultString; }

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnBeginDrag();
  void OnDrag();
  void PlaceStrip(float x);
  /// Makes the next page or month that is missing, and says whether there was one.
  bool BuildPiece();
  void BuildRest();
  TimedStep BuildPiecesInTurn();

  Ref<GameObject> m_ScreenGroup;
  DragStrip m_Slider{.m_Lowest = -2850, .m_Highest = -785};
  std::string m_UGPastResultString;
  /// Of the last page made.
  int m_MonthsBuilt = PastResultYearlyGroup::kMonths;
};

}  // namespace clank
