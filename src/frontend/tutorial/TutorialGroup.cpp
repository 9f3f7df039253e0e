/*
 * Shows a list of pages one at a time and turns them on request. Moves hide the old page and then
 * go through ShowPage, which keeps the index within the list, while Page turns a bad index into an
 * empty reference.
 */
#include "frontend/tutorial/TutorialGroup.h"

#include <algorithm>
#include <string>

#include "frontend/sound/SoundManager.h"

namespace clank {

TutorialGroup& TutorialGroup::AddTo(GameObject& list, std::string_view prefix, int count) {
  auto& group = list.AddComponent<TutorialGroup>();
  for (int page = 0; page < count; ++page) {
    // The names are numbered from 0: prefix "page" and count 3 give page0, page1 and page2, in
    // reading order.
    group.m_GroupList.push_back(list.Find(std::string(prefix) + std::to_string(page)));
  }
  return group;
}

void TutorialGroup::OnEnable() {
  // Clears whatever was left visible, then reopens at the page last reached.
  for (const auto& page : m_GroupList) page->SetActive(false);
  if (const Ref<GameObject> page = Page(m_CurrentGroupIndex)) page->SetActive(true);
}

Ref<GameObject> TutorialGroup::Page(int index) const {
  if (index < 0 || index >= static_cast<int>(m_GroupList.size())) return {};
  return m_GroupList[static_cast<std::size_t>(index)];
}

void TutorialGroup::ShowPage(int index) {
  const int last = static_cast<int>(m_GroupList.size()) - 1;
  // On the last of three pages, going next asks for 3 and gets 2, so the same page is shown again.
  // With no pages, last is -1, and the inner max keeps the upper bound from falling below the
  // lower one, which std::clamp requires.
  m_CurrentGroupIndex = std::clamp(index, 0, std::max(last, 0));
  if (const Ref<GameObject> page = Page(m_CurrentGroupIndex)) page->SetActive(true);
}

void TutorialGroup::GoNext() {
  SoundManager::PlayAudio("SFX_UIChime3");
  if (const Ref<GameObject> page = Page(m_CurrentGroupIndex)) page->SetActive(false);
  ShowPage(m_CurrentGroupIndex + 1);
}

void TutorialGroup::GoBack() {
  SoundManager::PlayAudio("SFX_UIChime3");
  if (const Ref<GameObject> page = Page(m_CurrentGroupIndex)) page->SetActive(false);
  ShowPage(m_CurrentGroupIndex - 1);
}

void TutorialGroup::GoTo(int index) {
  SoundManager::PlayAudio("SFX_UIChime3");
  for (const auto& page : m_GroupList) page->SetActive(false);
  ShowPage(index);
}

void TutorialGroup::CloseGroup() {
  SoundManager::PlayAudio("SFX_UIChime3");
  // The index stays, so the group can later resume here.
  if (const Ref<GameObject> page = Page(m_CurrentGroupIndex)) page->SetActive(false);
}

void TutorialGroup::SetGroupActive(bool isActive) {
  if (m_CurrentGroupIndex >= static_cast<int>(m_GroupList.size())) {
    m_CurrentGroupIndex = std::max(static_cast<int>(m_GroupList.size()) - 1, 0);
  }
  if (const Ref<GameObject> page = Page(m_CurrentGroupIndex)) page->SetActive(isActive);
}

}  // namespace clank
