#pragma once

#include <QPointer>
#include <QQuickItem>
#include <memory>
#include <vector>

#include "engine/ui/Drawable.h"
#include "engine/ui/UiElement.h"

namespace clank {

class ClipItem;
class ItemMirror;
class ItemTransform;

/// The items made from one layout file. They last as long as any object that mirrors one of them, wherever that has
/// been moved to.
struct LoadedLayout {
  /// Lets rows, columns and grids place their children now. Qt would wait for a frame to be drawn.
  void Arrange();

  /// Holds the root, and is what the layout's own object mirrors.
  std::unique_ptr<QQuickItem> frame;
  /// Null in the empty layout of a plain object that code has put between two elements.
  std::unique_ptr<QQuickItem> root;
  /// Inner ones first.
  std::vector<QPointer<QQuickItem>> arrangers;
  /// In tree order, so the frame's comes first.
  std::vector<Ref<ItemMirror>> mirrors;
  int screenLayer = 0;
  bool fillsParent = true;
  bool isStale = false;
};

/// Whether the item is one that places its children.
bool IsArranger(const QQuickItem& item);

/// The UiElement of a QML item. Changes to the object go to the item; the place that the layout gives the item goes
/// to the object. UiCanvas says when.
class ItemMirror final : public UiElement, ObjectWatcher {
 public:
  static ItemMirror& Attach(GameObject& object, QQuickItem& item, const std::shared_ptr<LoadedLayout>& layout);

  ItemMirror(QQuickItem& item, std::shared_ptr<LoadedLayout> layout);
  ~ItemMirror() override;

  void Set(const char* property, const UiValue& value) override;
  std::vector<std::string> Texts() const override;
  std::vector<std::string> CutShortTexts() const override;
  void InvalidateLayout() override;

  QQuickItem* Item() const { return m_Item; }
  bool IsOnCanvas() const { return m_IsOnCanvas; }

  /// Gives the element a clip of its item, or of a nameless item in it, to restart when it is shown.
  void AddClip(ClipItem& clip);
  void AddDrawable(Drawable& drawable) { m_Drawables.emplace_back(drawable); }

  /// For the frame of a new layout: puts it in the item of the element above, or on the canvas.
  void MoveIn();
  /// Passes the object's changes on to the item.
  void Push();
  /// Puts the children's items in the order of their objects.
  void Restack();
  /// Takes the item's size and place from its layout.
  void Measure();
  /// Brings up to date what only the picture needs: clips, culling, and the poses of plain objects above it.
  void PrepareToDraw();

 private:
  void OnObjectChanged(EChange change) override;
  void OnEnable() override;
  void OnDisable() override;
  int ScreenLayer() const override { return m_Layout->screenLayer; }

  bool IsFrame() const { return m_Item == m_Layout->frame.get(); }
  bool IsArranged() const;
  void Rehome();
  void FitFrame();
  Pose LaidOutPose() const;
  void Follow(const Pose& laidOut);
  void PushSwitch();
  void PushPose();
  void AskToPrepare();
  QQuickItem& OuterItem() const;

  /// A Repeater may delete its items.
  QPointer<QQuickItem> m_Item;
  std::shared_ptr<LoadedLayout> m_Layout;
  /// The element whose item holds this one's; empty on the canvas.
  Ref<ItemMirror> m_Outer;
  std::vector<QPointer<ClipItem>> m_Clips;
  std::vector<Ref<Drawable>> m_Drawables;
  /// Made when the object's pose first differs from the layout's.
  ItemTransform* m_Transform = nullptr;
  /// The local pose that the layout last asked for.
  Pose m_LaidOut;
  bool m_IsOnCanvas = false;
  /// Code has taken the item out of the place that its layout gave it.
  bool m_IsLoose = false;
  bool m_IsQueued = false;
  bool m_IsPrepared = false;
  bool m_IsSwitchStale = false;
  bool m_IsPlaceStale = false;
};

}  // namespace clank
