#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace clank {

class ItemMirror;
struct LoadedLayout;

/// Keeps objects and items in step. It works through what has changed at the start and the end of each frame, with or
/// without a window, so a frame in which no screen changes costs nothing.
class UiCanvas {
 public:
  static UiCanvas& Get();

  void QueuePush(ItemMirror& mirror);
  void QueueRestack(ItemMirror& parent);
  void QueueLayout(const std::shared_ptr<LoadedLayout>& layout);
  /// Calls the mirror's PrepareToDraw before each drawing from now on.
  void PrepareBeforeDrawing(ItemMirror& mirror);

  /// Arranges the layout and gives its objects their places.
  static void Settle(LoadedLayout& layout);

 private:
  UiCanvas();

  void Synchronise();
  void FollowSizeAndLanguage();
  void PrepareToDraw();
  void StackLayers();

  std::vector<Ref<ItemMirror>> m_ToPush;
  std::vector<Ref<ItemMirror>> m_ToRestack;
  std::vector<std::weak_ptr<LoadedLayout>> m_ToSettle;
  std::vector<Ref<ItemMirror>> m_ToPrepare;
  Vec2 m_Size;
  int m_LanguageRevision;
  std::uint64_t m_StackedVersion = 0;
};

}  // namespace clank
