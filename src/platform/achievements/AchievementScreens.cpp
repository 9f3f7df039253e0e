/*
 * Shows two layouts above the scenes: a banner that counts down its own frames and a paged list of
 * the achievements. Both read the definitions and completion marks straight from
 * AchievementCentre. A file-wide reference to each lets a second request reuse the one on screen.
 * The list fills a fixed row of cards anew for each page and reports its closing through the
 * service queue.
 */
#include "platform/achievements/AchievementScreens.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiElement.h"
#include "platform/achievements/Achievements.h"
#include "platform/services/ServiceQueue.h"

namespace clank {
namespace {

constexpr float kBannerSeconds = 4;
constexpr int kCardsPerPage = 8;

Ref<AchievementBanner> banner;
Ref<AchievementList> list;

// Rounds up, so 17 achievements give (17 + 7) / 8 = 3 pages. An empty table still gives one page,
// which keeps the range of the clamp in ShowPage valid.
int PageCount() {
  const int count = static_cast<int>(AchievementCentre::Definitions().size());
  return std::max(1, (count + kCardsPerPage - 1) / kCardsPerPage);
}

}  // namespace

// A banner still on screen takes the new title and starts its time again, so two quick completions
// do not stack.
void AchievementBanner::Show(const std::string& title) {
  if (!banner) banner = Layout::Load<AchievementBanner>(Scene::Persistent(), "economy/achievements/AchievementBanner");
  banner->Find<Label>("unlockedTitle")->SetTerm(title);
  banner->m_FramesLeft = static_cast<int>(kBannerSeconds * Time::kFramesPerSecond);
}

void AchievementBanner::Update() {
  if (--m_FramesLeft > 0) return;
  Node().SetActive(false);
  Node().Destroy();
}

// A list that is already open stays on its page and takes the new callback in place of the old
// one.
void AchievementList::Open(std::function<void()> closed) {
  if (!list) list = Layout::Load<AchievementList>(Scene::Persistent(), "economy/achievements/AchievementList");
  list->m_Closed = std::move(closed);
}

void AchievementList::Awake() {
  Find<Button>("close")->OnClick(this, &AchievementList::Close);
  Find<Button>("previous")->OnClick(this, [this] { ShowPage(m_Page - 1); });
  Find<Button>("next")->OnClick(this, [this] { ShowPage(m_Page + 1); });
  const auto& all = AchievementCentre::Definitions();
  const auto done =
      std::count_if(all.begin(), all.end(), [](const auto& entry) { return AchievementCentre::IsCompleted(entry.id); });
  Find<Label>("completed")->SetText(std::to_string(done) + " / " + std::to_string(all.size()));
  ShowPage(0);
}

// Any page number may come in, since it is clamped before use. With 10 achievements, page 1 fills
// slots 0 and 1 with entries 8 and 9 and hides the other six cards.
void AchievementList::ShowPage(int page) {
  m_Page = std::clamp(page, 0, PageCount() - 1);
  Find<Button>("previous")->SetInteractable(m_Page > 0);
  Find<Button>("next")->SetInteractable(m_Page < PageCount() - 1);
  Find<Label>("page")->SetText(std::to_string(m_Page + 1) + " / " + std::to_string(PageCount()));

  const auto& all = AchievementCentre::Definitions();
  for (int slot = 0; slot < kCardsPerPage; ++slot) {
    const Ref<GameObject> card = Find("card" + std::to_string(slot));
    const std::size_t index = static_cast<std::size_t>(m_Page * kCardsPerPage + slot);
    card->SetActive(index < all.size());
    if (index >= all.size()) continue;
    const bool isDone = AchievementCentre::IsCompleted(all[index].id);
    card->Find<Label>("cardTitle")->SetTerm(all[index].title);
    card->Find<Label>("cardDescription")->SetTerm(all[index].description);
    card->Find("done")->SetActive(isDone);
    card->Find("locked")->SetActive(!isDone);
  }
}

void AchievementList::Close() {
  Node().SetActive(false);
  Node().Destroy();
  // The exchange empties the callback as it is queued, so a second Close cannot announce the
  // closing twice.
  if (m_Closed) AnswerNextFrame(std::exchange(m_Closed, nullptr));
}

}  // namespace clank
