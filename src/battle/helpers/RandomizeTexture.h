#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Random.h"
#include "engine/ui/Image.h"

namespace clank {

/// Shows one of its pictures at random each time it is enabled.
class RandomizeTexture final : public Component {
 public:
  Ref<Image> m_Sprite;
  /// Content paths; there must be at least one.
  std::vector<std::string> m_RandomSpriteList;

 private:
  void OnEnable() override {
    m_Sprite->SetPicture(m_RandomSpriteList.at(Random::IntBelow(0, static_cast<int>(m_RandomSpriteList.size()))));
  }
};

}  // namespace clank
