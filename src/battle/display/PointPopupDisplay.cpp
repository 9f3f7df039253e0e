/*
 * Queues gains as events report them and plays them from the front of m_Waiting. Update fills and
 * shows the group for the first gain, counts its time, then removes it and hides the group, so
 * that a later frame takes up the next one. The group's active state thus doubles as the mark that
 * the front gain is already on show. Gains are not merged, so three of them take about 3.5 s.
 */
#include "battle/display/PointPopupDisplay.h"

#include "core/app/GameInstance.h"
#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace clank {
namespace {

constexpr float kDisplayTime = 1.15f;
// A Gain holds just a view of its path, which stays valid because these constants last for the
// whole run.
constexpr std::string_view kCoin = "ui/icons/coin.svg";
constexpr std::string_view kGem = "ui/icons/gem.svg";
constexpr std::string_view kGlobalPoint = "ui/icons/globe.svg";

}  // namespace

void PointPopupDisplay::Awake() {
  m_DisplayGrp = Find("displayGroup");
  m_DisplayGrp->SetActive(false);
  ListenWhileEnabled(&PointPopupDisplay::CPlayer_OnAddCoin);
  ListenWhileEnabled(&PointPopupDisplay::CPlayer_OnAddGem);
  ListenWhileEnabled(&PointPopupDisplay::CPlayer_OnExtraCoinGemAdded);
  ListenWhileEnabled(&PointPopupDisplay::CPlayer_OnAddGlobalPoint);
}

void PointPopupDisplay::CPlayer_OnAddCoin(const CEventPlayer_AddCoin& evt) {
  if (evt.m_CoinValue > 0) m_Waiting.push_back({kCoin, evt.m_CoinValue});
}

void PointPopupDisplay::CPlayer_OnAddGem(const CEventPlayer_AddGem& evt) {
  if (evt.m_GemValue > 0) m_Waiting.push_back({kGem, evt.m_GemValue});
}

void PointPopupDisplay::CPlayer_OnExtraCoinGemAdded(const CEventPlayer_ExtraCoinGemAdded& evt) {
  m_Waiting.push_back({evt.m_IsGem ? kGem : kCoin, evt.m_ExtraAmount});
}

void PointPopupDisplay::CPlayer_OnAddGlobalPoint(const CEventUI_OnAddGlobalPoint& evt) {
  if (evt.m_AddAmount > 0) m_Waiting.push_back({kGlobalPoint, evt.m_AddAmount});
}

void PointPopupDisplay::Update() {
  // The stop flag also freezes m_Timer, so a gain on show stays until the flag clears and then
  // gets the rest of its time.
  if (GameInstance::m_StopCoinGemTextLerp || m_Waiting.empty()) return;
  if (!m_DisplayGrp->IsActive()) {
    Find<Image>("gain")->SetPicture(std::string(m_Waiting.front().picture));
    Find<Label>("gain")->SetText("+" + FormatThousands(m_Waiting.front().amount));
    m_DisplayGrp->SetActive(true);
  }
  // Also while it shows, as the page below may open or close meanwhile.
  if (const bool inHeader = m_ShowsInHeader && m_ShowsInHeader(); inHeader != m_IsInHeader) {
    m_IsInHeader = inHeader;
    m_DisplayGrp->GetComponent<UiElement>()->Set("inHeader", inHeader);
  }
  m_Timer += Time::kDeltaTime;
  if (m_Timer < kDisplayTime) return;
  m_Timer = 0;
  m_Waiting.pop_front();
  m_DisplayGrp->SetActive(false);
}

}  // namespace clank
