/*
 * Shows past league seasons as one page a year with twelve months each, on a strip dragged
 * sideways. Pages and months are made one piece at a time by BuildPiece, which a timed step calls
 * once a frame and OpenScreen calls until nothing is missing. EvaluateUI fills whatever widgets
 * exist from the result string in CPlayerData, and runs again as each page is completed. The
 * strip's position lives in m_Slider, and PlaceStrip copies it to the scene.
 */
#include "modes/underground/PastResultScreen.h"

#include <chrono>

#include "core/profile/CPlayerData.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TouchArea.h"
#include "frontend/sound/SoundManager.h"
#include "modes/underground/UGRankingUI.h"

namespace clank {
namespace {

constexpr float kEaseSpeed = 5;
/// A drag moves the strip by this much of the pointer's way, on a screen this high.
constexpr float kDragFactor = 1.2f;
constexpr float kReferenceHeight = 650;
constexpr int kMinRecordParts = 4;

// The year turns at midnight UTC, whatever the player's time zone.
int UtcYear() {
  using namespace std::chrono;
  const auto now = sys_seconds(seconds(static_cast<long long>(WallClock::UtcNow())));
  return static_cast<int>(year_month_day(floor<days>(now)).year());
}

// Text that is no number becomes 0, which EvaluateUI skips as a year or month and hides as a rank.
int NumberOr0(std::string_view text) {
  return ParseInt(text).value_or(0);
}

}  // namespace

void PastResultYearlyGroup::HideAllRankUI() {
  // Months not yet built are still null here.
  for (const Ref<UGRankingUI>& month : m_MonthlyRankingUIGroup) {
    if (month) month->Node().SetActive(false);
  }
}

void PastResultScreen::Awake() {
  m_ScreenGroup = Find("screenGroup");
  Find<Button>("screenGroup/close")->OnClick(this, &PastResultScreen::CloseScreen);
  Find<Button>("pastFirstYear")->OnClick(this, &PastResultScreen::EvaluateSliderStartPos);
  auto& viewport = *Find<TouchArea>("pastViewport");
  viewport.OnBeginDrag(this, &PastResultScreen::OnBeginDrag);
  viewport.OnDrag(this, &PastResultScreen::OnDrag);
}

void PastResultScreen::Start() {
  m_ScreenGroup->SetActive(false);
  EvaluateUI();
  StartStep(BuildPiecesInTurn());
}

// m_MonthsBuilt starts at kMonths, so the first call makes a page and never reaches back() on an
// empty list. Each page then takes 13 calls, one for itself and twelve for its months; with
// m_Pages at 2, the 27th call returns false.
bool PastResultScreen::BuildPiece() {
  if (m_MonthsBuilt < PastResultYearlyGroup::kMonths) {
    PastResultYearlyGroup& page = *m_AllMonthlyRankingUIGroup.back();
    page.m_MonthlyRankingUIGroup[m_MonthsBuilt] = m_BuildMonth(page, m_MonthsBuilt);
    // A page shows its records once it is whole.
    if (++m_MonthsBuilt == PastResultYearlyGroup::kMonths) EvaluateUI();
    return true;
  }
  if (std::ssize(m_AllMonthlyRankingUIGroup) == m_Pages) return false;
  m_AllMonthlyRankingUIGroup.push_back(m_BuildPage(static_cast<int>(m_AllMonthlyRankingUIGroup.size())));
  m_MonthsBuilt = 0;
  return true;
}

void PastResultScreen::BuildRest() {
  while (BuildPiece()) {
  }
}

// Waits a frame before the first piece, so Start itself builds nothing. If OpenScreen has built
// the rest meanwhile, the next call returns false and the step ends.
TimedStep PastResultScreen::BuildPiecesInTurn() {
  do {
    co_await NextFrame();
  } while (BuildPiece());
}

void PastResultScreen::EvaluateUI() {
  for (int page = 0; page < std::ssize(m_AllMonthlyRankingUIGroup); ++page) {
    m_AllMonthlyRankingUIGroup[page]->m_YearText->SetText(std::to_string(kFirstYear + page));
    m_AllMonthlyRankingUIGroup[page]->HideAllRankUI();
  }
  const std::string& results = CPlayerData::m_UGLeaguePastResult;
  if (results.empty()) return;
  // The records and their parts are views into this member, so it must not change while the loop
  // runs.
  m_UGPastResultString = results;
  const std::vector<std::string_view> records = Split(m_UGPastResultString, ',');
  // A single record counts as no results, and the months stay hidden.
  if (records.size() < 2) return;
  for (const std::string_view record : records) {
    const std::vector<std::string_view> parts = Split(record, '_');
    if (parts.size() < kMinRecordParts) continue;
    // The record "2021_3_2_15" goes to page 1, month index 2, with rank 2 and position 15.
    const int page = NumberOr0(parts[0]) - kFirstYear;
    const int month = NumberOr0(parts[1]);
    const int rank = NumberOr0(parts[2]);
    const int position = NumberOr0(parts[3]);
    if (page < 0 || page >= std::ssize(m_AllMonthlyRankingUIGroup)) continue;
    if (month < 1 || month > PastResultYearlyGroup::kMonths) continue;
    const Ref<UGRankingUI>& widget = m_AllMonthlyRankingUIGroup[page]->m_MonthlyRankingUIGroup[month - 1];
    if (!widget) continue;  // It is still to come, and will show the record then.
    // A season without an entry has no rank to show.
    if (rank <= 0) {
      widget->Node().SetActive(false);
      continue;
    }
    widget->Node().SetActive(true);
    widget->UpdateRankText(rank, position);
    widget->DisableAllGroup();
  }
}

void PastResultScreen::OpenScreen() {
  BuildRest();
  // In 2023 this is 3: the pages 2020 to 2023 are shown, and with a page size of -1700 the lowest
  // position is -5100. In 2020 the floor of 1 shows two pages.
  const int years = std::max(UtcYear() - kFirstYear, 1);
  m_MinPosX = m_YearlyScreenSize * static_cast<float>(years);
  for (int page = 0; page < std::ssize(m_AllMonthlyRankingUIGroup); ++page) {
    m_AllMonthlyRankingUIGroup[page]->Node().SetActive(page <= years);
  }
  SoundManager::PlayAudio("SFX_UIChime4");
  m_ScreenGroup->SetActive(true);
  m_Slider.Jump(0);
  PlaceStrip(0);
}

void PastResultScreen::CloseScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  m_ScreenGroup->SetActive(false);
}

void PastResultScreen::EvaluateSliderStartPos() {
  // Only the slider jumps here; the next Update moves the strip.
  m_Slider.Jump(0);
}

void PastResultScreen::Update() {
  m_Slider.Ease(kEaseSpeed);
  PlaceStrip(m_Slider.m_Shown);
}

void PastResultScreen::PlaceStrip(float x) {
  m_SliderGrp->SetLocalPosition({x, m_MaxPosY, 0});
}

void PastResultScreen::OnBeginDrag() {
  m_Slider.BeginDrag(Input::PointerPosition().x);
}

void PastResultScreen::OnDrag() {
  // A screen 1300 high gives 1300 / 650 * 1.2 = 2.4.
  const float factor = Screen::Height() / kReferenceHeight * kDragFactor;
  PlaceStrip(m_Slider.DragBy(Input::PointerPosition().x, factor));
}

}  // namespace clank
