/*
 * Shows a collection page by page on one fixed set of cells. Opening the book makes the cells if
 * needed and offers the categories; picking one stores its entries, and each page change refills
 * the same cells from them. Whether the category group is active decides how far CloseScreen goes
 * back.
 */
#include "garage/collection/UnlockedPartsScreen.h"

#include <algorithm>

#include "core/assets/PartImage_ScriptableObject.h"
#include "core/profile/CPlayerData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "frontend/sound/SoundManager.h"
#include "frontend/widgets/Popups.h"

namespace clank {
namespace {

constexpr int kCellsPerPage = 8;

void FillCell(const GameObject& cell, const CollectionEntry& entry) {
  const BasePartDataStruct& part = *entry.part;
  Image& picture = *cell.Find<Image>("picture");
  picture.SetPicture(PartImage_ScriptableObject::PictureOf(part.m_PartType, part.ModelIndex()));
  // A black tint turns the picture into a silhouette. The description below is shown either way,
  // so the player can read how to unlock the model.
  picture.SetTint(entry.isUnlocked ? kWhite : kBlack);
  cell.Find<Label>("partName")->SetText(entry.isUnlocked ? part.GetName() : "?????");
  cell.Find<Label>("description")->SetText(entry.Description());
  cell.Find("baseMark")->SetActive(!entry.isUnderground);
  // Once the underground mode is unlocked, a base model carries both marks; an underground one
  // only ever has this one.
  cell.Find("undergroundMark")->SetActive(entry.isUnderground || CPlayerData::m_HasUnlockedUGMode);
}

}  // namespace

void UnlockedPartsScreen::Awake() {
  m_ScreenGrp = Find("screenGroup");
  m_DisplayGroup = Find("pageView");
  m_CategorySelectGroup = Find("categories");
  // Each category button carries the function that builds its entries.
  Find<Button>("robotParts")->OnClick(this, &UnlockedPartsScreen::OnPressCategory, &RobotPartCollection);
  Find<Button>("weapons")->OnClick(this, &UnlockedPartsScreen::OnPressCategory, &WeaponCollection);
  Find<Button>("nextPage")->OnClick(this, &UnlockedPartsScreen::OnPressPage, 1);
  Find<Button>("previousPage")->OnClick(this, &UnlockedPartsScreen::OnPressPage, -1);
  Find<Button>("back")->OnClick(this, &UnlockedPartsScreen::CloseScreen);
}

void UnlockedPartsScreen::OpenScreen() {
  // Only the first opening loads cells; later ones find all eight in the list.
  while (m_UnlockedPartDisplayUIList.size() < kCellsPerPage) {
    m_UnlockedPartDisplayUIList.emplace_back(Layout::Load(*Find("cells"), "garage/collection/UnlockedPartDisplayUI"));
  }
  OpenPopup(m_ScreenGrp);
  ShowCategories(true);
}

// On the categories this closes the whole book, on a page just the page view. Either way the
// categories are switched back on, ready for the next opening.
void UnlockedPartsScreen::CloseScreen() {
  ClosePopup(m_CategorySelectGroup->IsActive() ? m_ScreenGrp : m_DisplayGroup);
  ShowCategories(true);
}

void UnlockedPartsScreen::OnPressCategory(std::vector<CollectionEntry> (*collection)()) {
  SoundManager::PlayAudio("SFX_UIChime4");
  // Built anew on each press, so the unlocked flags match the pools at that moment.
  m_Entries = collection();
  m_CurrentPageIndex = 0;
  ShowCategories(false);
  PopulateUIData();
}

// The index is not checked here. It stays in range because UpdateCurrentPageIndexText disables the
// button that would lead past either end.
void UnlockedPartsScreen::OnPressPage(int step) {
  SoundManager::PlayAudio("SFX_UIChime3");
  m_CurrentPageIndex += step;
  PopulateUIData();
}

void UnlockedPartsScreen::ShowCategories(bool isShown) const {
  m_CategorySelectGroup->SetActive(isShown);
  m_DisplayGroup->SetActive(!isShown);
}

void UnlockedPartsScreen::PopulateUIData() const {
  int index = m_CurrentPageIndex * kCellsPerPage;
  for (const Ref<GameObject>& cell : m_UnlockedPartDisplayUIList) {
    // With 20 entries, page index 2 starts at entry 16: four cells are filled and the other four
    // hidden.
    cell->SetActive(index < std::ssize(m_Entries));
    if (cell->IsActive()) FillCell(*cell, m_Entries[index++]);
  }
  UpdateCurrentPageIndexText();
}

void UnlockedPartsScreen::UpdateCurrentPageIndexText() const {
  // Counted from 0. Taking 1 off first avoids an empty last page: 16 entries give 15 / 8 = 1, so
  // two pages, and 17 give three.
  const auto lastPage = (std::ssize(m_Entries) - 1) / kCellsPerPage;
  // Counts the whole collection, not just the page on show.
  const auto unlocked = std::ranges::count(m_Entries, true, &CollectionEntry::isUnlocked);
  Find<Label>("page")->SetText(fmt::format("{} / {}", m_CurrentPageIndex + 1, lastPage + 1));
  Find<Label>("unlockedCount")->SetText(fmt::format("{} / {}", unlocked, m_Entries.size()));
  Find<Button>("previousPage")->SetInteractable(m_CurrentPageIndex > 0);
  Find<Button>("nextPage")->SetInteractable(m_CurrentPageIndex < lastPage);
}

}  // namespace clank
