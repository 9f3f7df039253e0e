#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace clank {

struct DrawList;

/// A component that has a part in the picture for as long as it is running.
class Visual : public Component {
 public:
  /// The running ones, in the order in which they were enabled.
  static const std::vector<Visual*>& Running();

  /// Adds this component's part to the frame that is about to be shown. Never called without a window.
  virtual void Draw(DrawList& list) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace clank
