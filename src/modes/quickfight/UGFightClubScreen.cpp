/*
 * Shows the fight club's state each time it is opened and starts no fight itself. OpenScreen reads
 * the profile afresh and passes it to the helpers that set the marks and the match type, so
 * nothing is updated while the screen stays open. The rules come from FightClub, which keeps the
 * figures here equal to those used when a fight starts and when it pays. Opening and closing also
 * switch the main menu off and on.
 */
#include "modes/quickfight/UGFightClubScreen.h"

#include "core/app/GameInstance.h"
#include "core/assets/Text_ScriptableObject.h"
#include "core/events/PartEvents.h"
#include "core/framework/CEventManager.h"
#include "core/profile/CPlayerData.h"
#include "engine/base/Format.h"
#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frontend/sound/SoundManager.h"
#include "modes/quickfight/FightClub.h"

namespace clank {
namespace {

constexpr Color kLitMark{1, 1, 1, 1};
constexpr Color kUnlitMark{0.35f, 0.38f, 0.42f, 1};

}  // namespace

void UGFightClubScreen::Awake() {
  m_ScreenGroup = Find("screenGroup");
  // The pictures are numbered from 0, like the match index, but the marks below from 1.
  for (std::size_t i = 0; i < m_MatchTypeImageList.size(); ++i) {
    m_MatchTypeImageList[i] = Find("matchPicture" + std::to_string(i));
  }
  for (std::size_t i = 0; i < m_WinCounterImageList.size(); ++i) {
    m_WinCounterImageList[i] = Find<Image>("mark" + std::to_string(i + 1));
  }
  m_DisabledCrateImage = Find("crateUnlit");
  m_EnabledCrateImage = Find("crateLit");
  m_CurrentMatchTypeName = Find<Label>("matchName");
  m_WinStreak = Find<Label>("winStreak");
  m_UGWinGoldAmountText = Find<Label>("nextWinGold");
  Find<Button>("close")->OnClick(this, &UGFightClubScreen::CloseScreen);
  m_ScreenGroup->SetActive(false);
}

void UGFightClubScreen::OpenScreen() {
  // Without the underground unlocked the press does nothing, with no message. A missing core does
  // get one.
  if (!CPlayerData::m_HasUnlockedUGMode) return;
  if (!CPlayerData::Core || CPlayerData::Core->m_CoreIndex == ECore::None) {
    CEventManager::QueueEvent(CEventPlayer_NoCoreEquipped{});
    return;
  }
  SoundManager::PlayAudio("SFX_UIChime4");
  m_ScreenGroup->SetActive(true);
  // CloseScreen sets this back, so the two must stay paired.
  GameInstance::m_MainMenuIsActive = false;
  EvaluateCrateBoxWinCounterDisplay();
  m_WinStreak->SetText(std::to_string(CPlayerData::m_UGWinStreak));
  // Counts the win still to come: a streak of 3 shows 28,000, which is what the end screen pays
  // once the streak is 4.
  m_WinGoldAmount = FightClub::NextWinGold(CPlayerData::m_UGWinStreak);
  m_UGWinGoldAmountText->SetText("+" + FormatThousands(m_WinGoldAmount));
  // The same day as the quick fight's panel takes.
  const double now = GameInstance::m_LoginDateTime > 0 ? GameInstance::m_LoginDateTime : WallClock::UtcNow();
  UpdateMatchIndex(FightClub::WeekdayOf(now));
}

void UGFightClubScreen::CloseScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  m_ScreenGroup->SetActive(false);
  GameInstance::m_MainMenuIsActive = true;
}

void UGFightClubScreen::EvaluateCrateBoxWinCounterDisplay() {
  const int wins = CPlayerData::UGQuickFightWinAmount();
  for (std::size_t i = 0; i < m_WinCounterImageList.size(); ++i) {
    // Lights the marks from the left: with 2 wins, marks 1 and 2 are lit and mark 3 is not.
    m_WinCounterImageList[i]->SetTint(static_cast<int>(i) < wins ? kLitMark : kUnlitMark);
  }
  // Two wins down, the next one brings the crate.
  m_EnabledCrateImage->SetActive(wins > 1);
  m_DisabledCrateImage->SetActive(wins <= 1);
}

// One index picks both the name and the picture, so the list of names has to follow the same order
// as the pictures.
void UGFightClubScreen::UpdateMatchIndex(int day) {
  m_MatchIndex = FightClub::MatchIndexOfDay(day);
  m_CurrentMatchTypeName->SetTerm(Text_ScriptableObject::m_UGFightClubMatchTypesName[m_MatchIndex]);
  for (std::size_t i = 0; i < m_MatchTypeImageList.size(); ++i) {
    m_MatchTypeImageList[i]->SetActive(static_cast<int>(i) == m_MatchIndex);
  }
}

}  // namespace clank
