#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace clank {
namespace {

bool HasNaN(const Bounds& bounds) {
  return glm::any(glm::isnan(bounds.low)) || glm::any(glm::isnan(bounds.high));
}

/// The axis along which the centres of these boxes are the most spread out.
int WidestAxis(std::span<const BroadBox> boxes) {
  glm::dvec3 sum{0};
  glm::dvec3 squares{0};
  int counted = 0;
  for (const BroadBox& box : boxes) {
    const glm::dvec3 center = (glm::dvec3(box.bounds.low) + glm::dvec3(box.bounds.high)) * 0.5;
    if (!std::isfinite(center.x + center.y + center.z)) continue;
    sum += center;
    squares += center * center;
    ++counted;
  }
  if (counted == 0) return 0;
  const glm::dvec3 mean = sum / double(counted);
  const glm::dvec3 spread = squares / double(counted) - mean * mean;
  return spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
}

}  // namespace

const std::vector<std::pair<int, int>>& BroadPhase::Meetings(std::span<const BroadBox> boxes) {
  m_Meetings.clear();
  const int axis = WidestAxis(boxes);
  const auto start = [&](int index) {
    const float low = boxes[index].bounds.low[axis];
    return std::isnan(low) ? std::numeric_limits<float>::infinity() : low;
  };

  // Boxes move little from one step to the next, so last step's order is nearly sorted already. When boxes came or
  // went, or the axis changed, it is no help.
  const bool isNearlySorted = m_Order.size() == boxes.size() && axis == m_Axis;
  m_Axis = axis;
  if (!isNearlySorted) {
    m_Order.resize(boxes.size());
    std::iota(m_Order.begin(), m_Order.end(), 0);
  }
  m_Starts.resize(boxes.size());
  for (std::size_t place = 0; place < m_Order.size(); ++place)
    m_Starts[place] = {start(m_Order[place]), m_Order[place]};
  if (!isNearlySorted) std::ranges::sort(m_Starts);
  // Inserting each in its place, as few move far.
  for (std::size_t place = 1; isNearlySorted && place < m_Starts.size(); ++place) {
    const std::pair<float, int> moving = m_Starts[place];
    std::size_t to = place;
    for (; to > 0 && moving < m_Starts[to - 1]; --to) m_Starts[to] = m_Starts[to - 1];
    m_Starts[to] = moving;
  }

  // Sweeping along the axis, the boxes that began before and still reach this far, wanted or not.
  m_Wanted.clear();
  m_Others.clear();
  const auto meet = [&](std::vector<int>& reaching, int index) {
    const BroadBox& box = boxes[index];
    std::erase_if(reaching, [&](int earlier) { return !(box.bounds.low[axis] < boxes[earlier].bounds.high[axis]); });
    for (const int earlier : reaching) {
      if (box.bounds.Meets(boxes[earlier].bounds))
        m_Meetings.emplace_back(std::min(index, earlier), std::max(index, earlier));
    }
  };
  for (std::size_t place = 0; place < m_Starts.size(); ++place) {
    const int index = m_Order[place] = m_Starts[place].second;
    if (HasNaN(boxes[index].bounds)) continue;
    meet(m_Wanted, index);
    if (boxes[index].isWanted) meet(m_Others, index);
    (boxes[index].isWanted ? m_Wanted : m_Others).push_back(index);
  }
  return m_Meetings;
}

}  // namespace clank
