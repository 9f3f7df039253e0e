/*
 * Ties each name in a saved profile to the live static that holds the value. ForEachSavedField
 * hands the visitor one name and one reference after another, and the visitor decides the
 * direction: reading through the reference takes the profile out, assigning through it puts the
 * profile back. SaveFormat.cpp repeats some of the names as plain text, in kNeverNegative and in
 * the AddFieldsOfVersion functions. The compiler does not compare the two, so a name has to change
 * in both places together.
 */
#pragma once

#include "core/inventory/InventoryBase.h"
#include "core/profile/CPlayerData.h"

namespace clank {

/// Calls `visit(name, liveValue)` for everything that the profile files hold. This one list drives copying, writing and
/// reading. A file must have every field, so a change here needs a new version in SaveFormat.cpp.
template <class Visit>
void ForEachSavedField(Visit&& visit) {
  // The visitor is called as an lvalue on every line and never forwarded, since forwarding could
  // let the first call use it up. It meets fields of different types, so it has to be generic,
  // such as a lambda that takes auto&.
  visit("m_CurrentGameMode", CPlayerData::m_CurrentGameMode);
  visit("m_TournamentRewardClaimed", CPlayerData::m_TournamentRewardClaimed);
  // These two live in InventoryBase, the rest in CPlayerData. CheckRanges recognizes an inventory
  // by its type, InventoryBase::InventoryPtr, and not by its name. One that is absent is written
  // as null and passes.
  visit("m_InventoryPartDataList", InventoryBase::m_InventoryPartDataList);
  visit("m_UGInventoryPartDataList", InventoryBase::m_UGInventoryPartDataList);
  // Each name may occur only once. Write stores by name, so a second "m_Machine1" would replace
  // the first one's value in the file, and on reading both fields would get the later value. A
  // copied line needs its name and its member changed.
  visit("m_Machine1", CPlayerData::m_Machine1);
  visit("m_Machine2", CPlayerData::m_Machine2);
  visit("m_Machine3", CPlayerData::m_Machine3);
  visit("m_CurrentSelectedMachineIndex", CPlayerData::m_CurrentSelectedMachineIndex);
  visit("m_UGMachine1", CPlayerData::m_UGMachine1);
  visit("m_UGMachine2", CPlayerData::m_UGMachine2);
  visit("m_UGMachine3", CPlayerData::m_UGMachine3);
  visit("m_CurrentSelectedUGMachineIndex", CPlayerData::m_CurrentSelectedUGMachineIndex);

  visit("m_PlayerName", CPlayerData::m_PlayerName);
  visit("m_RobotName", CPlayerData::m_RobotName);
  // The text is the key in the file, and the member may be called something else, as
  // CPlayerData::Core is here. Renaming the member leaves the files readable; renaming the text
  // makes every existing file lack a field.
  visit("m_Core", CPlayerData::Core);
  visit("m_Head", CPlayerData::Head);
  visit("m_Arm", CPlayerData::Arm);
  visit("m_Leg", CPlayerData::Leg);
  visit("m_LWeapon", CPlayerData::m_LWeapon);
  visit("m_RWeapon", CPlayerData::m_RWeapon);
  visit("m_LShoulderWeapon", CPlayerData::m_LShoulderWeapon);
  visit("m_RShoulderWeapon", CPlayerData::m_RShoulderWeapon);
  visit("m_Chip", CPlayerData::m_Chip);
  visit("m_Chip2", CPlayerData::m_Chip2);
  visit("m_Chip3", CPlayerData::m_Chip3);

  // The order of these lines does not reach the file, because the JSON object sorts its members by
  // name and ReadMember looks them up by name. It can only decide which of several faults is
  // reported, as decoding stops at the first.
  visit("m_HeadColorTint", CPlayerData::HeadColorTint);
  visit("m_CoreColorTint", CPlayerData::CoreColorTint);
  visit("m_ArmColorTint", CPlayerData::ArmColorTint);
  visit("m_LegColorTint", CPlayerData::LegColorTint);
  visit("m_HeadSecondaryColorTint", CPlayerData::HeadSecondaryColorTint);
  visit("m_CoreSecondaryColorTint", CPlayerData::CoreSecondaryColorTint);
  visit("m_ArmSecondaryColorTint", CPlayerData::ArmSecondaryColorTint);
  visit("m_LegSecondaryColorTint", CPlayerData::LegSecondaryColorTint);

  // kNeverNegative holds this name, the next one and m_TagTeamWinAmount. For an int field listed
  // there CheckRanges refuses -1; an int that is not listed may be negative.
  visit("m_QuickFightWinAmount", CPlayerData::m_QuickFightWinAmount);
  visit("m_UGQuickFightWinAmount", CPlayerData::m_UGQuickFightWinAmount);
  visit("m_CurrentScreenIndex", CPlayerData::m_CurrentScreenIndex);
  visit("m_TournamentWinAmount", CPlayerData::m_TournamentWinAmount);
  visit("m_TagTeamWinAmount", CPlayerData::m_TagTeamWinAmount);
  visit("m_TagTeamData", CPlayerData::m_TagTeamData);
  visit("m_ChampionshipPlayerData", CPlayerData::m_ChampionshipPlayerData);
  visit("m_ChampionshipPlayersListLocalCache", CPlayerData::m_ChampionshipPlayersListLocalCache);
  visit("m_ChampPlayfabDataListCache", CPlayerData::m_ChampPlayfabDataListCache);
  visit("m_TagTeamName", CPlayerData::m_TagTeamName);

  // IsProgressPlausible weighs this, m_ReincarnationCount and m_HasFinishedTutorial against each
  // other. Decoding does not, so a file with rank 3 and an unfinished tutorial still decodes, and
  // the guard fails only once the values are live.
  visit("m_PlayerRank", CPlayerData::m_PlayerRank);
  visit("m_ReincarnationCount", CPlayerData::m_ReincarnationCount);
  visit("m_WinStreak", CPlayerData::m_WinStreak);
  visit("m_UGWinStreak", CPlayerData::m_UGWinStreak);
  visit("m_HP", CPlayerData::m_HP);
  visit("m_AtkPower", CPlayerData::m_AtkPower);
  visit("m_Energy", CPlayerData::m_Energy);
  visit("m_EnergyMax", CPlayerData::m_EnergyMax);
  visit("m_Weight", CPlayerData::m_Weight);
  visit("m_Speed", CPlayerData::m_Speed);
  visit("m_Level", CPlayerData::m_Level);
  visit("m_ExpAmount", CPlayerData::m_ExpAmount);
  visit("m_OldExpAmount", CPlayerData::m_OldExpAmount);
  // kNeverNegative uses the file's names, m_Coin and m_Gem. The member names m_CoinAmount and
  // m_GemAmount would match nothing there, and a negative balance would pass without a message.
  visit("m_Coin", CPlayerData::m_CoinAmount);
  visit("m_Gem", CPlayerData::m_GemAmount);

  visit("m_TutorialIndex", CPlayerData::m_TutorialIndex);
  visit("m_HasFinishedTutorial", CPlayerData::m_HasFinishedTutorial);
  visit("m_HasRatedGame", CPlayerData::m_HasRatedGame);
  visit("m_HasFusedPart", CPlayerData::m_HasFusedPart);
  visit("m_HasUnlockedUGMode", CPlayerData::m_HasUnlockedUGMode);
  visit("m_MusicVolumeDecrease", CPlayerData::m_MusicVolumeDecrease);
  visit("m_SoundVolumeDecrease", CPlayerData::m_SoundVolumeDecrease);
  visit("m_IsCursorOff", CPlayerData::m_IsCursorOff);
  visit("m_SelectedLightIndex", CPlayerData::m_SelectedLightIndex);
  visit("m_IsDeletingAccount", CPlayerData::m_IsDeletingAccount);

  // A time held as a floating-point number comes back as 0 if it was infinite or not a number when
  // it was saved.
  visit("m_CrateTimePassed", CPlayerData::CrateTimePassed);
  visit("m_UGCrateTimePassed", CPlayerData::UGCrateTimePassed);
  visit("m_TagTeamTimePassed", CPlayerData::TagTeamTimePassed);
  visit("m_ChampionshipTimePassed", CPlayerData::ChampionshipTimePassed);
  visit("m_FreeCrateTimePassed", CPlayerData::FreeCrateTimePassed);
  visit("m_VendorItemResetTimePassed", CPlayerData::VendorItemResetTimePassed);
  visit("m_ShowIntAdTimePassed", CPlayerData::ShowIntAdTimePassed);
  visit("m_UGQuickFightCostResetTimePassed", CPlayerData::UGQuickFightCostResetTimePassed);

  visit("m_EnableInventoryAutoSort", CPlayerData::m_EnableInventoryAutoSort);
  visit("m_HasActivatedCrateTimer", CPlayerData::m_HasActivatedCrateTimer);
  visit("m_HasActivatedUGCrateTimer", CPlayerData::m_HasActivatedUGCrateTimer);
  visit("m_ActivatedCrateIndex", CPlayerData::m_ActivatedCrateIndex);
  visit("m_ActivatedUGCrateIndex", CPlayerData::m_ActivatedUGCrateIndex);
  visit("m_CrateWatchAdAmount", CPlayerData::m_CrateWatchAdAmount);
  visit("m_UGCrateWatchAdAmount", CPlayerData::m_UGCrateWatchAdAmount);
  visit("m_UGQuickFightAmount", CPlayerData::m_UGQuickFightAmount);
  // Read empties a list before it fills it, so whatever a new record starts with is replaced by
  // the file's items and not added to.
  visit("m_CrateIndexList", CPlayerData::m_CrateIndexList);
  visit("m_UGCrateIndexList", CPlayerData::m_UGCrateIndexList);
  visit("m_UGSpecialItemList", CPlayerData::m_UGSpecialItemList);

  visit("m_JoinedTeamIdList", CPlayerData::m_JoinedTeamIdList);
  visit("m_SkillPoint", CPlayerData::m_SkillPoint);
  visit("m_SkillResetAmount", CPlayerData::m_SkillResetAmount);
  visit("m_TagGroupID", CPlayerData::m_TagGroupID);
  visit("m_InstantCratePurchased", CPlayerData::m_InstantCratePurchased);
  visit("m_RemoveAdsSubscribed", CPlayerData::m_RemoveAdsSubscribed);
  visit("m_Warhulk1Purchased", CPlayerData::m_Warhulk1Purchased);
  visit("m_Warhulk2Purchased", CPlayerData::m_Warhulk2Purchased);
  visit("m_Warhulk3Purchased", CPlayerData::m_Warhulk3Purchased);

  visit("m_HighestUGLeagueRankReached", CPlayerData::m_HighestUGLeagueRankReached);
  visit("m_CollectedSpectrePartsAmount", CPlayerData::m_CollectedSpectrePartsAmount);
  visit("m_UnlockedPartListHead", CPlayerData::m_UnlockedPartListHead);
  visit("m_UnlockedPartListCore", CPlayerData::m_UnlockedPartListCore);
  visit("m_UnlockedPartListArm", CPlayerData::m_UnlockedPartListArm);
  visit("m_UnlockedPartListLeg", CPlayerData::m_UnlockedPartListLeg);
  visit("m_UnlockedPartListWeapon", CPlayerData::m_UnlockedPartListWeapon);
  visit("m_UnlockedPartListChip", CPlayerData::m_UnlockedPartListChip);

  visit("m_InstantCrateFreeActivated", CPlayerData::m_InstantCrateFreeActivated);
  visit("m_InstantCrateFreeDoneBefore", CPlayerData::m_InstantCrateFreeDoneBefore);
  visit("m_InstantCrateFreeTimePassed", CPlayerData::m_InstantCrateFreeTimePassed);
  visit("m_CurrentGoldGemIAP", CPlayerData::m_CurrentGoldGemIAP);
  visit("m_UGLeaguePastResult", CPlayerData::m_UGLeaguePastResult);
  // CheckRanges finds this total and the next two by exactly this spelling.
  visit("m_TotalWatchAdCount", CPlayerData::m_TotalWatchAdCount);
  visit("m_TotalIAPInitCount", CPlayerData::m_TotalIAPInitCount);
  visit("m_TotalIAPPurchaseCount", CPlayerData::m_TotalIAPPurchaseCount);
  // A version 1 record has none of the four fields from here to m_GiftCommandRun.
  // AddFieldsOfVersion2 supplies them under these names, and each default has to be of the JSON
  // type that the field reads: [] for a list, 0 for a number.
  visit("m_HeldTransactions", CPlayerData::m_HeldTransactions);
  visit("m_GiftAccount", CPlayerData::m_GiftAccount);
  visit("m_GiftGemsPaid", CPlayerData::m_GiftGemsPaid);
  visit("m_GiftCommandRun", CPlayerData::m_GiftCommandRun);
  visit("m_CurrentStoryIndex", CPlayerData::m_CurrentStoryIndex);
  visit("m_HasWinCurrentStoryBoss", CPlayerData::m_HasWinCurrentStoryBoss);
  visit("m_UncommonChanceModifier", CPlayerData::m_UncommonChanceModifier);
  visit("m_RareChanceModifier", CPlayerData::m_RareChanceModifier);
  visit("m_LegendaryChanceModifier", CPlayerData::m_LegendaryChanceModifier);

  visit("m_EnablePushNotification", CPlayerData::m_EnablePushNotification);
  visit("m_PushNotificationCrateID", CPlayerData::m_PushNotificationCrateID);
  visit("m_PushNotificationFreeCrateID", CPlayerData::m_PushNotificationFreeCrateID);
  // A new type for a field breaks older files just as a new name does: where true was stored, an
  // int is refused with "it is no number of the right kind".
  visit("m_IsManualControlMode", CPlayerData::m_IsManualControlMode);
  visit("m_IsDisableFightUI", CPlayerData::m_IsDisableFightUI);
  visit("m_IsEnableAutoFight", CPlayerData::m_IsEnableAutoFight);
  visit("m_LastGlobalLeaderboardVersion", CPlayerData::m_LastGlobalLeaderboardVersion);
  visit("m_LastUGLeagueLeaderboardVersion", CPlayerData::m_LastUGLeagueLeaderboardVersion);
  visit("m_ClaimedNewsletterGemReward", CPlayerData::m_ClaimedNewsletterGemReward);
  visit("m_SubscribedEmail", CPlayerData::m_SubscribedEmail);
  visit("m_SpecialOfferTimePassed", CPlayerData::SpecialOfferTimePassed);
  visit("m_IsEnableSpecialOffer", CPlayerData::m_IsEnableSpecialOffer);
  visit("m_SpecialOfferIndex", CPlayerData::m_SpecialOfferIndex);

  // Taking a line out needs no default for older records, since ReadMember asks only for the names
  // it is given and passes over other members. The next save then leaves the value out for good.
  visit("m_PartCollectedAmount", CPlayerData::m_PartCollectedAmount);
  visit("m_PartFusedAmount", CPlayerData::m_PartFusedAmount);
  visit("m_WinMatchTotalAmount", CPlayerData::m_WinMatchTotalAmount);
  visit("m_InstantWinTotalAmount", CPlayerData::m_InstantWinTotalAmount);
  visit("m_BuzzsawWinTotalAmount", CPlayerData::m_BuzzsawWinTotalAmount);
  visit("m_BoostTotalAmount", CPlayerData::m_BoostTotalAmount);
  visit("m_SuperCrateOpenAmount", CPlayerData::m_SuperCrateOpenAmount);
  visit("m_GiantSuperCrateOpenAmount", CPlayerData::m_GiantSuperCrateOpenAmount);
  visit("m_GiantLegendaryCrateOpenAmount", CPlayerData::m_GiantLegendaryCrateOpenAmount);
  visit("m_NoLegWinTotalAmount", CPlayerData::m_NoLegWinTotalAmount);
  visit("m_NoHeadWinTotalAmount", CPlayerData::m_NoHeadWinTotalAmount);
  visit("m_NoArmWinTotalAmount", CPlayerData::m_NoArmWinTotalAmount);
  visit("m_HeavyweightWinTotalAmount", CPlayerData::m_HeavyweightWinTotalAmount);
  visit("m_LightweightWinTotalAmount", CPlayerData::m_LightweightWinTotalAmount);
  visit("m_UltimateRobotWinTotalAmount", CPlayerData::m_UltimateRobotWinTotalAmount);

  visit("m_TotalGameOpenTime", CPlayerData::m_TotalGameOpenTime);
  visit("m_UGModeUnlockAge", CPlayerData::m_UGModeUnlockAge);
  visit("m_InternalWinStreak", CPlayerData::m_InternalWinStreak);
  visit("m_InternalUGWinStreak", CPlayerData::m_InternalUGWinStreak);
  visit("m_UGModeStayCurrentIndex", CPlayerData::m_UGModeStayCurrentIndex);

  visit("m_UGTitleShotUsed", CPlayerData::m_UGTitleShotUsed);
  visit("m_TitleMatchDefStreak_Single", CPlayerData::m_TitleMatchDefStreak_Single);
  visit("m_TitleMatchDefStreak_TagTeam", CPlayerData::m_TitleMatchDefStreak_TagTeam);
  visit("m_TitleMatchDefStreak_3v3", CPlayerData::m_TitleMatchDefStreak_3v3);
  visit("m_TitleMatchDefendedNameList_Single", CPlayerData::m_TitleMatchDefendedNameList_Single);
  visit("m_TitleMatchDefendedNameList_TagTeam", CPlayerData::m_TitleMatchDefendedNameList_TagTeam);
  visit("m_TitleMatchDefendedNameList_3v3", CPlayerData::m_TitleMatchDefendedNameList_3v3);
  // A text held as an optional is written as null when absent and as "" when empty, so the two
  // stay distinct after a load.
  visit("m_TitleMatchLostName_Single", CPlayerData::m_TitleMatchLostName_Single);
  visit("m_TitleMatchLostName_TagTeam", CPlayerData::m_TitleMatchLostName_TagTeam);
  visit("m_TitleMatchLostName_3v3", CPlayerData::m_TitleMatchLostName_3v3);
  visit("m_DefendCountList", CPlayerData::m_DefendCountList);
  visit("m_LongTimeOfflineRewardCount", CPlayerData::m_LongTimeOfflineRewardCount);
  // AddFieldsOfVersion3 supplies this one to versions 1 and 2. A further field follows the same
  // pattern: a line here, kVersion raised to 4, a function that adds the default, and its call in
  // Decode for versions below 4. Without the default, a version 3 file is refused because the
  // field is missing, and CSaveLoad sets it aside.
  visit("m_OwedCrates", CPlayerData::m_OwedCrates);
}

}  // namespace clank
