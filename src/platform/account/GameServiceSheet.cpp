/*
 * Keeps one sign-in question on screen at a time and turns its two buttons into the matching
 * GameService call, which goes out through the service queue.
 */
#include "platform/account/GameServiceSheet.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "platform/account/GameService.h"
#include "platform/services/ServiceQueue.h"

namespace clank {
namespace {

Ref<GameServiceSheet> sheet;

}  // namespace

void GameServiceSheet::Open() {
  if (!sheet) sheet = Layout::Load<GameServiceSheet>(Scene::Persistent(), "economy/achievements/GameServiceSheet");
}

void GameServiceSheet::Awake() {
  Find<Button>("confirm")->OnClick(this, &GameServiceSheet::Close, true);
  Find<Button>("cancel")->OnClick(this, &GameServiceSheet::Close, false);
}

// Both buttons end here with their bound flag. The answer is queued, so it runs outside the click
// that takes the sheet away.
void GameServiceSheet::Close(bool accepted) {
  Node().SetActive(false);
  Node().Destroy();
  AnswerNextFrame(accepted ? GameService::AcceptSignIn : GameService::CancelSignIn);
}

}  // namespace clank
