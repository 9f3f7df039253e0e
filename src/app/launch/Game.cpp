#include "app/launch/Game.h"

#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "levels/catalogue/Levels.h"
#include "platform/links/LinkNotice.h"
#include "platform/notifications/Notifications.h"

namespace clank {

Game::Game(const HostOptions& options, EWebPace pace) : m_Host(options), m_Server(pace) {
  // What came due while the game was closed is in the list before the game looks.
  NotificationCentre::Install();
  LinkNotice::Install();
  RegisterLevels();
  Scene::LoadLevel("Start");
  m_Host.Step();
}

Game::~Game() {
  Application::QuitNow();
}

}  // namespace clank
