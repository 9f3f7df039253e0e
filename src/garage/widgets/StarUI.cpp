/*
 * Turns a part's star amount into the mode, count, colour and outline values of the item's
 * UiElement.
 */
#include "garage/widgets/StarUI.h"

#include <algorithm>

#include "core/assets/ColorSet_ScriptableObject.h"
#include "core/parts/BasePartDataStruct.h"
#include "engine/base/Enum.h"
#include "engine/ui/UiElement.h"

namespace clank {

void StarUI::SetStarUIAmount(EGameMode gameMode, int amount, int /*partGrade*/, bool isExtraStarSkill) {
  if (amount < 1 || EnumName(gameMode).empty()) {
    HideAllGroup();
    return;
  }
  constexpr int kTopGrade = static_cast<int>(EPartRarity::Omega);
  // With five stars to a grade, amount 7 gives (7 - 1) / 5 = 1, the second colour, and below it 6
  // % 5 + 1 = 2 stars. The cap keeps the colour index in range for larger amounts.
  const int grade = gameMode == EGameMode::UG ? kTopGrade : std::min((amount - 1) / kStarsPerGrade, kTopGrade);

  UiElement& stars = *Node().GetComponent<UiElement>();
  stars.Set("mode", static_cast<int>(gameMode));
  stars.Set("count", (amount - 1) % kStarsPerGrade + 1);
  stars.Set("color", ColorSet_ScriptableObject::m_StarColorList[grade]);
  stars.Set("hasExtraStar", isExtraStarSkill);
}

void StarUI::ShowPart(const BasePartDataStruct& part) {
  SetStarUIAmount(part.m_GameMode, part.GetRarity(), part.GetPartGrade(), part.m_IsExtraStarSkill);
}

void StarUI::HideAllGroup() {
  Node().GetComponent<UiElement>()->Set("count", 0);
}

}  // namespace clank
