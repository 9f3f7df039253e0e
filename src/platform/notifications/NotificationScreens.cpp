/*
 * Puts the permission prompt, the banner and the list of delivered notifications on the screen.
 * Each is held in a Ref here, so opening one that is already up does not load a second. The
 * player's answers and dismissals go back through static methods of NotificationCentre, and the
 * viewer reads its rows from there. A tap on the banner leads to the viewer.
 */
#include "platform/notifications/NotificationScreens.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"

namespace clank {
namespace {

constexpr float kBannerSeconds = 5;

Ref<PermissionPrompt> prompt;
Ref<NotificationBanner> banner;
Ref<NotificationViewer> viewer;

}  // namespace

void PermissionPrompt::Open() {
  if (!prompt) prompt = Layout::Load<PermissionPrompt>(Scene::Persistent(), "economy/notifications/PermissionPrompt");
}

void PermissionPrompt::Awake() {
  Find<Button>("confirm")->OnClick(this, &PermissionPrompt::Close, true);
  Find<Button>("cancel")->OnClick(this, &PermissionPrompt::Close, false);
}

void PermissionPrompt::Close(bool allowed) {
  Node().SetActive(false);
  Node().Destroy();
  NotificationCentre::Answer(allowed);
}

void NotificationBanner::Show(const std::vector<LocalNotification>& due) {
  if (due.empty()) return;
  if (!banner)
    banner = Layout::Load<NotificationBanner>(Scene::Persistent(), "economy/notifications/NotificationBanner");
  banner->Fill(due);
}

void NotificationBanner::Awake() {
  Find<Button>("banner")->OnClick(this, &NotificationBanner::OpenViewer);
}

void NotificationBanner::Fill(const std::vector<LocalNotification>& due) {
  // The newest one speaks for the others.
  const LocalNotification& newest = due.back();
  Find<Label>("bannerTitle")->SetText(newest.title);
  Find<Label>("bannerBody")->SetText(newest.body);
  // Three due at once show the last one's text and "+2"; a single one leaves the label blank.
  Find<Label>("bannerMore")->SetText(due.size() > 1 ? "+" + std::to_string(due.size() - 1) : "");
  // Counted in frames by Update. A new batch that arrives while the banner is up starts the count
  // again.
  m_FramesLeft = static_cast<int>(kBannerSeconds * Time::kFramesPerSecond);
}

void NotificationBanner::Update() {
  if (--m_FramesLeft > 0) return;
  Node().SetActive(false);
  Node().Destroy();
}

void NotificationBanner::OpenViewer() {
  // The banner goes at its next Update, which counts down to -1 and so passes the check.
  m_FramesLeft = 0;
  NotificationViewer::Open();
}

void NotificationViewer::Open() {
  if (!viewer)
    viewer = Layout::Load<NotificationViewer>(Scene::Persistent(), "economy/notifications/NotificationViewer");
}

void NotificationViewer::Awake() {
  Find<Button>("close")->OnClick(this, &NotificationViewer::Close);
  Fill();
}

void NotificationViewer::Fill() {
  GameObject& rows = *Find("rows");
  // They go at the end of the frame; hidden, they take no place meanwhile.
  for (int index = 0; index < rows.ChildCount(); ++index) {
    const Ref<GameObject> row = rows.Child(index);
    row->SetActive(false);
    row->Destroy();
  }
  const std::vector<LocalNotification>& delivered = NotificationCentre::Delivered();
  Find("empty")->SetActive(delivered.empty());
  // DeliverDue appends, so walking backwards loads the newest row first.
  for (auto entry = delivered.rbegin(); entry != delivered.rend(); ++entry) {
    GameObject& row = Layout::Load(rows, "economy/notifications/NotificationRow");
    row.SetName(entry->id);
    row.Find<Label>("rowTitle")->SetText(entry->title);
    row.Find<Label>("rowBody")->SetText(entry->body);
    row.Find<Button>("dismiss")->OnClick(this, &NotificationViewer::Dismiss, entry->id);
  }
}

// The id is taken by value, as the entry it came from leaves the delivered list before Fill builds
// the rows again.
void NotificationViewer::Dismiss(std::string id) {
  NotificationCentre::Dismiss(id);
  Fill();
}

void NotificationViewer::Close() {
  Node().SetActive(false);
  Node().Destroy();
}

}  // namespace clank
