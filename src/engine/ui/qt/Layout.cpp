/*
 * Builds the game objects that stand for a QML layout. Loading makes the items inside a frame of
 * their own, attaches an object to the frame, then walks the items from the root down. An item
 * that has a name, takes touches or clips gets an object with the components that suit it. Objects
 * of deeper items hang from the nearest ancestor that has one. The mirrors share one LoadedLayout,
 * which is settled last, once the whole tree stands.
 */
#include "engine/ui/Layout.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <algorithm>

#include "engine/base/Log.h"
#include "engine/host/qt/Stage.h"
#include "engine/storage/Content.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiClip.h"
#include "engine/ui/qt/ItemMirror.h"
#include "engine/ui/qt/QmlModule.h"
#include "engine/ui/qt/UiCanvas.h"
#include "engine/ui/qt/items/ClipItem.h"
#include "engine/ui/qt/items/GraphicItem.h"

namespace clank {
namespace {

/// Items that hit tests depend on get an object even without a name. Empty for an item that gets none.
std::string ObjectNameOf(const QQuickItem& item) {
  if (!item.objectName().isEmpty()) return item.objectName().toStdString();
  // A property that the item lacks reads as an invalid QVariant, which converts to false.
  if (item.property("takesTouches").toBool()) return "touchArea";
  return item.clip() ? "clipArea" : "";
}

/// The item that a control made of several offers under `property`, or else the item itself if it is of the class.
QObject* PartOf(QQuickItem& item, const char* className, const char* property) {
  // An offered part wins even when the item is itself of the class. Without one the cast gives
  // null and the class decides.
  if (auto* offered = item.property(property).value<QQuickItem*>()) return offered;
  return item.inherits(className) ? &item : nullptr;
}

void AddComponents(ItemMirror& mirror, QQuickItem& item) {
  GameObject& object = mirror.Node();
  if (QObject* label = PartOf(item, "QQuickText", "label")) {
    mirror.AddDrawable(object.AddComponent<Label>(mirror, UiItem(*label)));
  }
  if (QObject* graphic = PartOf(item, GraphicItem::staticMetaObject.className(), "graphic")) {
    mirror.AddDrawable(object.AddComponent<Image>(mirror, UiItem(*graphic)));
  }
  if (qobject_cast<ClipItem*>(&item)) object.AddComponent<UiClip>(UiItem(item));

  // Merely having the property makes a Button, whatever its value. takesTouches then only sets
  // whether it starts enabled.
  if (item.property("interactable").isValid()) {
    object.AddComponent<Button>(mirror, UiItem(item)).SetEnabled(item.property("takesTouches").toBool());
  } else if (item.property("takesTouches").toBool()) {
    object.AddComponent<TouchArea>(mirror);
  }
}

/// Walks a new layout's items and makes their objects.
struct Mirroring {
  void Visit(QQuickItem& item, ItemMirror& outer, bool isInHiddenItem) const {
    // Qt only tells whether an item is visible along with all around it, so each is shown while its inside is walked.
    const bool isVisible = item.isVisible();
    item.setVisible(true);

    // Stays the outer mirror when the item gets no object, so a nameless ClipItem is added to its
    // ancestor's mirror.
    ItemMirror* mirror = &outer;
    if (std::string name = ObjectNameOf(item); !name.empty()) {
      if (isInHiddenItem)
        Log::Error(R"({}: "{}" is in a hidden item that has no objectName to show it by)", path, name);
      GameObject& object = outer.Node().CreateChild(std::move(name));
      object.SetActive(isVisible);
      mirror = &ItemMirror::Attach(object, item, layout);
      AddComponents(*mirror, item);
    }
    if (auto* clip = qobject_cast<ClipItem*>(&item)) mirror->AddClip(*clip);

    QList<QQuickItem*> children = item.childItems();
    // Visits siblings in the order Qt paints them: z values of 0, 1, 0 give the first, the third,
    // then the second.
    std::stable_sort(children.begin(), children.end(), [](auto* a, auto* b) { return a->z() < b->z(); });
    // Hiddenness passes on only through items without an object. An item with one can be shown
    // again through it, so its children start afresh.
    for (QQuickItem* child : children) Visit(*child, *mirror, mirror == &outer && (isInHiddenItem || !isVisible));

    if (IsArranger(item)) layout->arrangers.emplace_back(&item);
    // Restored only after the children are walked, or they would all report themselves invisible
    // and get inactive objects.
    item.setVisible(isVisible);
  }

  const std::string& path;
  const std::shared_ptr<LoadedLayout>& layout;
};

std::shared_ptr<LoadedLayout> Instantiate(const std::string& path, const Layout::Properties& properties) {
  QQmlComponent& component = QmlModule::ComponentOf(path);
  auto layout = std::make_shared<LoadedLayout>();
  layout->frame = std::make_unique<QQuickItem>();
  layout->frame->setParentItem(&Stage::ScreenLayer());

  // The parent is an initial property, so bindings that refer to it find the frame while the root
  // is being created.
  std::unique_ptr<QObject> made(component.createWithInitialProperties(
      {{"parent", QVariant::fromValue(layout->frame.get())}}, Stage::Qml().rootContext()));
  if (!made) throw ContentError(path + ": " + component.errorString().trimmed().toStdString());
  if (!qobject_cast<QQuickItem*>(made.get())) throw ContentError(path + ": the root is no Item");
  layout->root.reset(static_cast<QQuickItem*>(made.release()));
  for (const auto& [name, value] : properties) UiItem(*layout->root).Set(name.c_str(), value);

  // Read after the properties are set, as they may change the size. Only a root with neither width
  // nor height counts.
  layout->fillsParent = layout->root->size().isNull();
  layout->screenLayer = layout->root->property("screenLayer").toInt();
  return layout;
}

}  // namespace

bool Layout::IsAvailable() {
  return Stage::Exists();
}

GameObject& Layout::Load(GameObject& parent, std::string_view name, const Properties& properties) {
  const std::string path = "ui/" + std::string(name) + ".qml";
  // Comes before any object is made, so a file that fails to load leaves the parent as it was.
  const std::shared_ptr<LoadedLayout> layout = Instantiate(path, properties);

  // "menus/Pause" gives "Pause". Without a slash, npos + 1 wraps to 0 and the whole name is kept.
  GameObject& object = parent.CreateChild(std::string(name.substr(name.rfind('/') + 1)));
  object.SetOrigin(path);
  // Attached before the walk, since Settle takes the layout's first mirror for the frame's.
  ItemMirror& frame = ItemMirror::Attach(object, *layout->frame, layout);
  Mirroring{path, layout}.Visit(*layout->root, frame, false);
  frame.MoveIn();
  UiCanvas::Settle(*layout);
  return object;
}

}  // namespace clank
