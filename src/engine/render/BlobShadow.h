#pragma once

#include "engine/render/Visual.h"

namespace clank {

/// A soft dark spot on the floor (y = 0) straight below its object, however high that is.
class BlobShadow : public Visual {
 public:
  explicit BlobShadow(float radius = 0.9f) : m_Radius(radius) {}

  void Draw(DrawList& list) const override;

 private:
  float m_Radius;
};

}  // namespace clank
