/*
 * Animates a currency counter. A load event takes the starting total from the player's profile. An
 * update event for the same currency sets a target and a speed, and the frame update then moves
 * the shown number up to it. EndLerp finishes each count and also serves a total that did not
 * rise.
 */
#include "economy/currency/LerpCoinGemText.h"

#include <algorithm>
#include <cmath>

#include "core/app/GameInstance.h"
#include "core/events/AppEvents.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Format.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"

namespace clank {
namespace {

// A gain of this much, or more, counts at the slowest speed.
constexpr double kLargeGemGain = 100;
constexpr double kLargeCoinGain = 10000;
constexpr double kSlowestSpeed = 0.33;
constexpr double kFastestSpeed = 0.833;

}  // namespace

void LerpCoinGemText::Awake() {
  m_Text = Node().GetComponent<Label>();
  ListenWhileEnabled(&LerpCoinGemText::CPlayer_OnUpdateText);
  ListenWhileEnabled(&LerpCoinGemText::CPlayer_OnGameDataFinishLoaded);
}

void LerpCoinGemText::CPlayer_OnGameDataFinishLoaded(const CEventPlayer_GameDataFinishLoaded& /*event*/) {
  if (m_TextDataType == ETextType::Coin) {
    m_CurrentAmount = CPlayerData::m_CoinAmount;
    m_IsCoin = true;
  } else if (m_TextDataType == ETextType::Gem) {
    m_CurrentAmount = CPlayerData::m_GemAmount;
    m_IsGem = true;
  }
  m_LerpToAmount = m_CurrentAmount;
}

void LerpCoinGemText::CPlayer_OnUpdateText(const CEventPlayer_UpdateText& event) {
  if (event.m_TextType != m_TextDataType) return;
  m_LerpToAmount = ParseInt(event.m_Text).value_or(0);
  // Starts from the number now on show, so a second gain during a count carries on from there.
  m_StartLerpAmount = m_CurrentAmount;
  if (m_LerpToAmount <= m_CurrentAmount) return EndLerp();

  const double gain = static_cast<double>(m_LerpToAmount) - m_CurrentAmount;
  const double largeGain = m_IsGem ? kLargeGemGain : kLargeCoinGain;
  // A gain of 50 gems gives 1 - 50/100 = 0.5, so 2 s; one of 500 coins gives 0.95, held to 0.833.
  m_LerpSpeed = static_cast<float>(std::clamp(1 - gain / largeGain, kSlowestSpeed, kFastestSpeed));
  m_LerpTimer = 0;
  m_IsLerping = true;
}

void LerpCoinGemText::Update() {
  // The timer stands still too, so a held count later runs its full remaining time.
  if (!m_IsLerping || GameInstance::m_StopCoinGemTextLerp) return;
  m_LerpTimer += Time::kDeltaTime * m_LerpSpeed;
  // In double: a float cannot hold every total above 16.7 million, and the count might never arrive.
  const double progress = std::clamp(static_cast<double>(m_LerpTimer), 0.0, 1.0);
  const double start = m_StartLerpAmount;
  // Rounded up, so a gain of 1 arrives on the first frame with any progress.
  const double value = std::ceil(start + (static_cast<double>(m_LerpToAmount) - start) * progress);
  m_CurrentAmount = static_cast<int>(value);
  if (m_CurrentAmount >= m_LerpToAmount) return EndLerp();
  m_Text->SetText(FormatThousands(m_CurrentAmount));
}

void LerpCoinGemText::EndLerp() {
  m_LerpTimer = 0;
  m_IsLerping = false;
  m_CurrentAmount = m_StartLerpAmount = m_LerpToAmount;
  m_Text->SetText(FormatThousands(m_LerpToAmount));
}

}  // namespace clank
