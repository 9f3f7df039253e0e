#include "app/launch/Game.h"

#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "levels/catalogue/Levels.h"

namespace clank {

Game::Game(const HostOptions& options) : m_Host(options) {
  RegisterLevels();
  Scene::LoadLevel("Start");
  m_Host.Step();
}

Game::~Game() {
  Application::QuitNow();
}

}  // namespace clank
