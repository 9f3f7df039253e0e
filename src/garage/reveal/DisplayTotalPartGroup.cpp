/*
 * Builds the summary grid, one tile per item, each popping in a little after the one before.
 * Display only adds tiles, so Reset must run before the next crate's Display.
 */
#include "garage/reveal/DisplayTotalPartGroup.h"

#include "engine/ui/Layout.h"
#include "engine/ui/UiElement.h"
#include "frontend/widgets/Motions.h"

namespace clank {
namespace {

struct GridSize {
  int columns;
  float tileWidth;
};

// Up to 6 items fit in one row, 7 to 10 make two rows of at most 5, and from 11 on the rows hold
// 9.
GridSize GridFor(std::size_t tiles) {
  if (tiles <= 6) return {6, 288};
  if (tiles <= 10) return {5, 272};
  return {9, 190};
}

void SetAnimDelay(GameObject& hiddenClip, float seconds) {
  auto& animation = hiddenClip.AddComponent<DelayPlayAnim>();
  // Set before the object is activated, so the delay is in place when the clip appears.
  animation.m_DelayTime = seconds;
  animation.m_PlaySound = true;
  hiddenClip.SetActive(true);
}

}  // namespace

void DisplayTotalPartGroup::Display(std::span<const GainedItem> items) {
  const GridSize grid = GridFor(items.size());
  Node().GetComponent<UiElement>()->Set("columns", grid.columns);
  float delay = 0;
  for (const GainedItem& item : items) {
    GameObject& tile = Layout::Load(Node(), "garage/reveal/GainedItemTile", {{"width", grid.tileWidth}});
    DisplayTotalPartUI::AddTo(tile, false).Display(item);
    SetAnimDelay(*tile.Find("popIn"), delay);
    delay += kSecondsPerTile;
  }
}

void DisplayTotalPartGroup::Reset() {
  for (const Ref<GameObject>& tile : Node().Children()) tile->Destroy();
}

}  // namespace clank
