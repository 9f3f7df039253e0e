#pragma once

#include "engine/scene/GameObject.h"

namespace clank {

/// Show and hide a screen's group, each with the sound that most screens make.
void OpenPopup(Ref<GameObject> group);
void ClosePopup(Ref<GameObject> group);

}  // namespace clank
