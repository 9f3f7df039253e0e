#pragma once

#include "engine/scene/Component.h"

namespace clank {

/// The game service's own question whether the player wants to sign in, over every scene.
class GameServiceSheet final : public Component {
 public:
  static void Open();

 private:
  void Awake() override;
  void Close(bool accepted);
};

}  // namespace clank
