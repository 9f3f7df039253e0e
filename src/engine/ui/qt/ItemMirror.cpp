/*
 * Keeps a tree of objects and a tree of QML items in step, in both directions. Changes to an
 * object set stale flags and queue one Push, which hands its parent, switch and pose to the item;
 * Measure carries the layout's size and place back to the object, except where code has moved it.
 * UiCanvas holds the queues, so changes are gathered first and applied later. Poses count y
 * upwards, and inside a layout from centre to centre, while Qt counts y downwards from the top
 * left, so LaidOutPose and PushPose convert between the two.
 */
#include "engine/ui/qt/ItemMirror.h"

#include <QQmlProperty>
#include <cmath>

#include "engine/host/qt/Stage.h"
#include "engine/scene/Screen.h"
#include "engine/ui/qt/ItemTransform.h"
#include "engine/ui/qt/UiCanvas.h"
#include "engine/ui/qt/items/ClipItem.h"

namespace clank {
namespace {

// A position that code has only read and written back, perhaps as a world position, is off by less than this.
constexpr float kUnmoved = 0.01f;
// A layout that is this far outside the canvas is not drawn. Badges and glows reach out less.
constexpr float kCullingMargin = 200;

constexpr const char* kAnchors[] = {"anchors.fill",   "anchors.centerIn",         "anchors.left",
                                    "anchors.right",  "anchors.horizontalCenter", "anchors.top",
                                    "anchors.bottom", "anchors.verticalCenter",   "anchors.baseline"};

QPointF CenterOf(const QQuickItem& item) {
  return {item.width() / 2, item.height() / 2};
}

// The next two leave out clips and all else in the items' transform lists.
QTransform OwnScaleAndTurn(const QQuickItem& item) {
  return About(item.transformOriginPoint(), item.scale(), item.scale(), item.rotation());
}

/// From where the item's own scale and turn leave it, into the coordinates of `outer`.
QTransform Placement(const QQuickItem& item, const QQuickItem& outer) {
  // Factors on the left apply first. An item at (10, 0) in a plain box at (5, 20) in `outer` comes
  // out at (15, 20).
  const QTransform placed = QTransform::fromTranslate(item.x(), item.y());
  const QQuickItem* const parent = item.parentItem();
  return !parent || parent == &outer ? placed : placed * OwnScaleAndTurn(*parent) * Placement(*parent, outer);
}

/// Keeps the item at its size, whatever it was anchored or bound to.
void Loosen(QQuickItem& item) {
  // Read first, since dropping the anchors and bindings may change it.
  const QSizeF size = item.size();
  for (const char* name : kAnchors) {
    const QQmlProperty anchor(&item, name);
    anchor.write({});  // Only a write removes the binding.
    anchor.reset();
  }
  for (const char* name : {"x", "y"}) QQmlProperty::write(&item, name, 0);
  QQmlProperty::write(&item, "width", size.width());
  QQmlProperty::write(&item, "height", size.height());
}

/// The mirror of an object that lies in a layout. A plain object there gets an empty one.
Ref<ItemMirror> MirrorInLayout(GameObject& object) {
  const Ref<ItemMirror> nearest = object.GetComponentInParents<ItemMirror>();
  // MoveIn comes back here for the parent, by way of Rehome, so a chain of plain objects gets its
  // mirrors up to the nearest element. Outside any layout the result is empty, which puts the item
  // on the canvas.
  if (!nearest || &nearest->Node() == &object) return nearest;
  const auto empty = std::make_shared<LoadedLayout>();
  empty->frame = std::make_unique<QQuickItem>();
  ItemMirror& mirror = ItemMirror::Attach(object, *empty->frame, empty);
  mirror.MoveIn();
  return mirror;
}

/// With `onlyCutShort`, only the texts that do not fit their boxes even at their smallest size, and are cut short.
void CollectTexts(const QQuickItem& item, std::vector<std::string>& texts, bool onlyCutShort = false) {
  if (!item.isVisible()) return;
  if (item.inherits("QQuickText") || item.inherits("QQuickTextInput")) {
    const QString text = item.property("text").toString();
    const bool isShown = !text.isEmpty() && item.property("drawn") != false;
    if (isShown && (!onlyCutShort || item.property("truncated").toBool())) texts.push_back(text.toStdString());
  }
  for (const QQuickItem* child : item.childItems()) {
    // Attach names the items that objects mirror, so a named child's texts are left to its own
    // element.
    if (child->objectName().isEmpty()) CollectTexts(*child, texts, onlyCutShort);
  }
}

}  // namespace

bool IsArranger(const QQuickItem& item) {
  return item.inherits("QQuickBasePositioner") || item.inherits("QQuickLayout");
}

void LoadedLayout::Arrange() {
  // A Row takes its size from those in it, and a RowLayout gives them theirs.
  for (QQuickItem* arranger : arrangers) {
    if (arranger) arranger->ensurePolished();
  }
  for (auto arranger = arrangers.rbegin(); arranger != arrangers.rend(); ++arranger) {
    if (*arranger) (*arranger)->ensurePolished();
  }
}

ItemMirror& ItemMirror::Attach(GameObject& object, QQuickItem& item, const std::shared_ptr<LoadedLayout>& layout) {
  auto& mirror = object.AddComponent<ItemMirror>(item, layout);
  mirror.m_Outer = object.Parent()->GetComponent<ItemMirror>();
  item.setObjectName(QString::fromStdString(object.Name()));
  object.SetWatcher(&mirror);
  layout->mirrors.emplace_back(mirror);
  return mirror;
}

ItemMirror::ItemMirror(QQuickItem& item, std::shared_ptr<LoadedLayout> layout)
    : m_Item(&item), m_Layout(std::move(layout)) {
  // Read once: a later change of the item's clip does not reach hit tests.
  m_IsClipArea = item.clip();
}

ItemMirror::~ItemMirror() {
  Node().SetWatcher(nullptr);
  if (!m_Item) return;
  // Other mirrors may keep the layout, and so the item, alive. It is therefore hidden here, and a
  // row that held it closes the gap.
  m_Item->setVisible(false);
  if (IsArranged()) m_Outer->InvalidateLayout();
}

void ItemMirror::Set(const char* property, const UiValue& value) {
  // The frame is a bare item, so a layout's own properties are found on its root. A plain object's
  // layout has no root, and the call then does nothing.
  QQuickItem* const item = IsFrame() ? m_Layout->root.get() : m_Item.get();
  if (!item) return;
  UiItem(*item).Set(property, value);
  InvalidateLayout();
}

std::vector<std::string> ItemMirror::Texts() const {
  std::vector<std::string> texts;
  if (m_Item) CollectTexts(*m_Item, texts);
  return texts;
}

std::vector<std::string> ItemMirror::CutShortTexts() const {
  std::vector<std::string> texts;
  if (m_Item) CollectTexts(*m_Item, texts, true);
  return texts;
}

void ItemMirror::InvalidateLayout() {
  if (!std::exchange(m_Layout->isStale, true)) UiCanvas::Get().QueueLayout(m_Layout);
}

void ItemMirror::AddClip(ClipItem& clip) {
  AskToPrepare();
  m_Clips.emplace_back(&clip);
  clip.OnShown();
}

void ItemMirror::OnObjectChanged(EChange change) {
  m_IsSwitchStale |= change == EChange::Switch;
  m_IsPlaceStale |= change == EChange::Place;
  if (!std::exchange(m_IsQueued, true)) UiCanvas::Get().QueuePush(*this);
}

void ItemMirror::OnEnable() {
  // A row notices nothing while it is hidden, and what shows it may be outside its layout.
  if (m_IsOnCanvas || IsFrame()) OnObjectChanged(EChange::Switch);
  for (ClipItem* clip : m_Clips) {
    if (clip) clip->OnShown();
  }
  for (const Ref<Drawable>& drawable : m_Drawables) {
    if (drawable) drawable->ShowIfEnabled();
  }
}

void ItemMirror::OnDisable() {
  if (m_IsOnCanvas) OnObjectChanged(EChange::Switch);
}

void ItemMirror::MoveIn() {
  Rehome();
  PushSwitch();
}

void ItemMirror::Push() {
  m_IsQueued = false;
  if (!m_Item) return;
  if (std::exchange(m_IsPlaceStale, false)) {
    Rehome();
    // Leaving or reaching the canvas changes which switches count in PushSwitch.
    m_IsSwitchStale = true;
  }
  if (std::exchange(m_IsSwitchStale, false)) PushSwitch();
  PushPose();
}

void ItemMirror::PushSwitch() {
  // On the canvas no outer item stands for the objects above, so their switches count too. Inside
  // another item, Qt hides this one along with it.
  m_Item->setVisible(m_IsOnCanvas ? Node().IsActiveInHierarchy() : Node().IsActive());
  InvalidateLayout();
  if (IsArranged()) m_Outer->InvalidateLayout();
}

void ItemMirror::Rehome() {
  // The old row must hear of it before m_Outer and the parent item change.
  if (IsArranged()) m_Outer->InvalidateLayout();
  m_Outer = MirrorInLayout(*Node().Parent());
  m_IsOnCanvas = !m_Outer;

  QQuickItem& home = OuterItem();
  if (m_Item->parentItem() != &home) {
    if (!IsFrame() && !std::exchange(m_IsLoose, true)) Loosen(*m_Item);
    m_Item->setParentItem(&home);
    m_Item->setZ(0);
    if (IsArranged()) m_LaidOut.position = Node().LocalPosition();  // So that a layout falls into line.
  } else if (const QQuickItem* last = home.childItems().constLast(); last != m_Item) {
    m_Item->stackAfter(last);  // Restack only ever moves items backwards.
  }

  if (m_Outer) UiCanvas::Get().QueueRestack(*m_Outer);
  if (IsArranged()) m_Outer->InvalidateLayout();
  if (m_IsOnCanvas || IsFrame()) AskToPrepare();
}

void ItemMirror::Restack() {
  if (!m_Item) return;
  const QQuickItem* next = nullptr;
  for (int index = Node().ChildCount() - 1; index >= 0; --index) {
    const Ref<ItemMirror> child = Node().Child(index)->GetComponent<ItemMirror>();
    QQuickItem* item = child ? child->Item() : nullptr;
    while (item && item->parentItem() != m_Item) item = item->parentItem();
    if (!item) continue;
    // Read anew for each child, as stackBefore changes it. For objects A, B, C whose items are
    // stacked C, A, B, the stack becomes B, C, A and then A, B, C.
    const QList<QQuickItem*> stack = m_Item->childItems();
    if (next && stack.indexOf(item) > stack.indexOf(next)) item->stackBefore(next);
    next = item;
  }
}

bool ItemMirror::IsArranged() const {
  return m_Outer && m_Item->parentItem() && IsArranger(*m_Item->parentItem());
}

QQuickItem& ItemMirror::OuterItem() const {
  return m_Outer && m_Outer->m_Item ? *m_Outer->m_Item : Stage::ScreenLayer();
}

void ItemMirror::Measure() {
  if (!m_Item) return;
  if (IsFrame()) FitFrame();
  const Vec2 size(m_Item->width(), m_Item->height());
  const bool wasResized = std::exchange(m_Size, size) != size;
  if (!m_IsLoose) Follow(LaidOutPose());
  PushPose();

  if (wasResized && IsArranged() && m_Outer->m_Layout != m_Layout) m_Outer->InvalidateLayout();
  // The loop below is for frames of other layouts that sit in this item. An arranger may have
  // moved them without changing its own size.
  if (!wasResized && !IsArranger(*m_Item)) return;
  for (const Ref<GameObject>& child : Node().Children()) {
    const Ref<ItemMirror> guest = child->GetComponent<ItemMirror>();
    if (guest && guest->m_Layout != m_Layout && guest->m_Outer.Get() == this) guest->Measure();
  }
}

void ItemMirror::FitFrame() {
  QQuickItem* const root = m_Layout->root.get();
  const QQuickItem& outer = OuterItem();
  const bool isArranged = IsArranged();
  // In a row, a layout that fills its parent has no room of its own to fill and gets 0 by 0. In an
  // outer item of 400 by 300 it gets 400 by 300.
  const QSizeF size = !m_Layout->fillsParent ? root->size() : isArranged ? QSizeF(0, 0) : outer.size();
  if (m_Item->size() != size) InvalidateLayout();
  m_Item->setSize(size);
  if (root && m_Layout->fillsParent) root->setSize(size);
  if (!isArranged) m_Item->setPosition(CenterOf(outer) - CenterOf(*m_Item));
}

Pose ItemMirror::LaidOutPose() const {
  if (m_IsOnCanvas) return Node().Parent()->WorldPose().Unapply(Pose{.position = Vec3(Screen::Size() / 2.0f, 0)});

  const QQuickItem& outer = OuterItem();
  const QTransform toOuter = OwnScaleAndTurn(*m_Item) * Placement(*m_Item, outer);
  // An unscaled item of 40 by 20 in the top left corner of a 200 by 100 one has its centre at (20,
  // 10), against (100, 50). The offset (-80, -40) becomes the position (-80, 40).
  const QPointF offset = toOuter.map(CenterOf(*m_Item)) - CenterOf(outer);
  // This is where one unit along the item's x axis ends up. Its length is the scale, and its
  // angle, which Qt counts anticlockwise, is the turn.
  const QLineF across({}, {toOuter.m11(), toOuter.m12()});
  const auto scale = static_cast<float>(across.length());
  return {Vec3(offset.x(), -offset.y(), 0), AngleAxis(static_cast<float>(across.angle()), kForward),
          Vec3(scale, scale, 1)};
}

void ItemMirror::Follow(const Pose& laidOut) {
  const Pose before = std::exchange(m_LaidOut, laidOut);
  if (before == laidOut) return;
  Pose pose = Node().LocalPose();
  for (const int axis : {0, 1, 2}) {
    // When the layout's x goes from 100 to 120, an object at 100 goes along to 120, and one that
    // code has put at 130 stays there.
    if (std::abs(pose.position[axis] - before.position[axis]) < kUnmoved) pose.position[axis] = laidOut.position[axis];
  }
  if (pose.rotation == before.rotation) pose.rotation = laidOut.rotation;
  if (pose.scale == before.scale) pose.scale = laidOut.scale;

  // The caller pushes the pose anyway.
  const bool wasQueued = std::exchange(m_IsQueued, true);
  Node().SetLocalPose(pose);
  // Left true, it would keep later changes from being queued.
  m_IsQueued = wasQueued;
}

void ItemMirror::PushPose() {
  if (!m_Transform) {
    // An item that still lies where its layout put it needs no transform. Once made, the transform
    // stays and is updated even if the pose goes back.
    if (!m_IsLoose && !m_IsOnCanvas && Node().LocalPose() == m_LaidOut) return;
    m_Transform = new ItemTransform(m_Item);
    m_Transform->appendToItem(m_Item);
  }

  const QQuickItem& outer = OuterItem();
  const Pose& pose = m_IsOnCanvas ? Node().WorldPose() : Node().LocalPose();
  // In a canvas item 1000 high, a world y of 100 lies 900 below the top.
  const QPointF origin = m_IsOnCanvas ? QPointF(0, outer.height()) : CenterOf(outer);
  const QPointF shift = origin + QPointF(pose.position.x, -pose.position.y) - CenterOf(*m_Item);
  // The angle is negated because a positive one turns clockwise in Qt.
  const QTransform wanted = About(CenterOf(*m_Item), pose.scale.x, pose.scale.y, -EulerAngles(pose.rotation).z) *
                            QTransform::fromTranslate(shift.x(), shift.y());
  // Qt applies the transform between the item's own scale and turn, and its placement.
  m_Transform->Set(OwnScaleAndTurn(*m_Item).inverted() * wanted * Placement(*m_Item, outer).inverted());
}

void ItemMirror::AskToPrepare() {
  if (!std::exchange(m_IsPrepared, true)) UiCanvas::Get().PrepareBeforeDrawing(*this);
}

void ItemMirror::PrepareToDraw() {
  if (!m_Item || !IsRunning()) return;

  // Plain objects above do not report their moves to this mirror, so its world pose is read
  // afresh.
  if (m_IsOnCanvas) PushPose();
  if (IsFrame() && !m_Layout->fillsParent) {
    const CanvasRect surroundings{Vec2(-kCullingMargin), Screen::Size() + kCullingMargin};
    // With the margin of 200, a layout whose right edge is at -250 is not drawn, and one at -150
    // still is. Using opacity leaves the item's visible flag to PushSwitch.
    m_Item->setOpacity(Bounds().Intersection(surroundings).IsEmpty() ? 0 : 1);
  }
  for (ClipItem* clip : m_Clips) {
    if (clip && clip->isVisible()) clip->Apply();
  }
}

}  // namespace clank
