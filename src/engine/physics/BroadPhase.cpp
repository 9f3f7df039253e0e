#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>

namespace clank {
namespace {

bool HasNaN(const Bounds& bounds) {
  return glm::any(glm::isnan(bounds.low)) || glm::any(glm::isnan(bounds.high));
}

/// The axis along which the centres of these boxes are the most spread out.
int WidestAxis(std::span<const BroadBox> boxes, std::span<const int> order) {
  glm::dvec3 sum{0};
  glm::dvec3 squares{0};
  int counted = 0;
  for (const int index : order) {
    const glm::dvec3 center = (glm::dvec3(boxes[index].bounds.low) + glm::dvec3(boxes[index].bounds.high)) * 0.5;
    if (!std::isfinite(center.x + center.y + center.z)) continue;
    sum += center;
    squares += center * center;
    ++counted;
  }
  if (counted == 0) return 0;
  const glm::dvec3 spread = squares / double(counted) - (sum / double(counted)) * (sum / double(counted));
  return spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
}

}  // namespace

const std::vector<std::pair<int, int>>& BroadPhase::Meetings(std::span<const BroadBox> boxes) {
  m_Order.clear();
  m_Meetings.clear();
  for (int index = 0; index < std::ssize(boxes); ++index) {
    if (!HasNaN(boxes[index].bounds)) m_Order.push_back(index);
  }
  const int axis = WidestAxis(boxes, m_Order);
  std::ranges::sort(m_Order, {}, [&](int index) { return std::pair(boxes[index].bounds.low[axis], index); });

  for (auto first = m_Order.begin(); first != m_Order.end(); ++first) {
    const BroadBox& box = boxes[*first];
    // Those further on start where this one ends or beyond, and so cannot meet it.
    for (auto second = first + 1; second != m_Order.end() && boxes[*second].bounds.low[axis] < box.bounds.high[axis];
         ++second) {
      const BroadBox& other = boxes[*second];
      if ((box.isWanted || other.isWanted) && box.bounds.Meets(other.bounds)) {
        m_Meetings.emplace_back(std::min(*first, *second), std::max(*first, *second));
      }
    }
  }
  std::ranges::sort(m_Meetings);
  return m_Meetings;
}

}  // namespace clank
