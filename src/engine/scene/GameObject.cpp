/*
 * Keeps the object tree and two things derived from it: activity in the hierarchy and the world
 * pose. Activity is pushed down at once: SetActive and SetParent update the flags of the subtree,
 * then refresh the affected components. World poses are pulled instead: a change only marks the
 * subtree stale, and WorldPose computes on the next read. Changes of structure or activity also
 * raise s_TreeVersion.
 */
#include "engine/scene/GameObject.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/TypeName.h"
#include "engine/scene/SceneState.h"

namespace clank {
namespace {

template <class T>
std::vector<Ref<T>> RefsTo(const std::vector<std::unique_ptr<T>>& owned) {
  std::vector<Ref<T>> refs;
  refs.reserve(owned.size());
  for (const auto& item : owned) refs.emplace_back(item.get());
  return refs;
}

}  // namespace

GameObject::GameObject(std::string name, GameObject* parent)
    : m_Name(std::move(name)), m_Parent(parent), m_IsActiveInHierarchy(!parent || parent->m_IsActiveInHierarchy) {
  ++s_TreeVersion;
}

GameObject::~GameObject() {
  // Taken off the lists first, so that a destructor that looks at the tree finds nothing half gone.
  std::exchange(m_Children, {}).clear();
  std::exchange(m_Components, {}).clear();
  ++s_TreeVersion;
}

GameObject& GameObject::CreateChild(std::string name) {
  return *m_Children.emplace_back(new GameObject(std::move(name), this));
}

void GameObject::Destroy() {
  if (!m_Parent) throw std::logic_error("The root " + m_Name + " cannot be destroyed");
  SceneState::Get().doomedObjects.emplace_back(this);
}

std::string GameObject::Path() const {
  // The root's name is left out unless the root itself is asked. Below a root "Level", a child
  // "Door" gives "Door" and its child "Knob" gives "Door/Knob".
  return m_Parent && m_Parent->m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

std::string GameObject::Describe() const {
  for (const GameObject* object = this; object; object = object->m_Parent) {
    if (!object->m_Origin.empty()) return object->m_Origin + ": " + Path();
  }
  return Path();
}

void GameObject::SetActive(bool active) {
  // The watcher hears only of a real change of the own switch, and at that moment
  // IsActiveInHierarchy still has its old value.
  if (std::exchange(m_IsActive, active) != active) Announce(ObjectWatcher::EChange::Switch);
  RefreshActivity();
}

void GameObject::RefreshActivity() {
  // Every flag is set before the first call, since the calls may switch and move objects in turn.
  std::vector<Component*> affected;
  SpreadActivity(affected);
  // Refresh reads the activity anew, so if an earlier call has switched the object back, the
  // components after it see no difference and get no calls.
  for (Component* component : affected) component->Refresh();
}

void GameObject::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = m_IsActive && (!m_Parent || m_Parent->m_IsActiveInHierarchy);
  // An unchanged flag ends the walk, since everything below was derived from that same value.
  // Switching off a parent thus skips a child that was already off by its own switch.
  if (std::exchange(m_IsActiveInHierarchy, active) == active) return;
  ++s_TreeVersion;
  for (const auto& component : m_Components) {
    // Needed here because Refresh returns early for a disabled component, whose timed steps may
    // still be going.
    if (!active) component->StopSteps();
    affected.push_back(component.get());
  }
  for (const auto& child : m_Children) child->SpreadActivity(affected);
}

void GameObject::SetParent(GameObject& parent, EKeep keep) {
  // The root has no parent to be taken from, and a move below itself would cut the object off from
  // the tree as a loop.
  if (!m_Parent || parent.IsWithin(*this)) throw std::logic_error(Path() + " cannot be moved below " + parent.Path());
  // Must come before m_Parent changes, since WorldPose climbs through the old parent. Without
  // rotation or scale, an object at world x 5 that moves below a parent at x 3 gets the local x 2.
  if (keep == EKeep::WorldPose && &parent != m_Parent) m_Local = parent.WorldPose().Unapply(WorldPose());
  // TakeFromParent looks in the old m_Parent, so the new one is set only afterwards. With the same
  // parent again, the object just becomes its last child.
  parent.m_Children.push_back(TakeFromParent());
  m_Parent = &parent;
  InvalidateWorldPose();
  Announce(ObjectWatcher::EChange::Place);
  RefreshActivity();
}

std::unique_ptr<GameObject> GameObject::TakeFromParent() {
  auto& siblings = m_Parent->m_Children;
  const auto place = siblings.begin() + SiblingIndex();
  // Ownership is moved out before the erase, which would otherwise delete this object in the
  // middle of its own method.
  std::unique_ptr<GameObject> self = std::move(*place);
  siblings.erase(place);
  ++s_TreeVersion;
  return self;
}

void GameObject::Detach() {
  SetParent(Scene::Level());
}

void GameObject::KeepAcrossLevels() {
  SetParent(Scene::Persistent());
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
  return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

Ref<GameObject> GameObject::Child(int index) const {
  return index >= 0 && index < ChildCount() ? m_Children[index].get() : nullptr;
}

std::vector<Ref<GameObject>> GameObject::Children() const {
  return RefsTo(m_Children);
}

std::vector<Ref<GameObject>> GameObject::Subtree() {
  std::vector<Ref<GameObject>> objects;
  std::vector<GameObject*> pending{this};
  while (!pending.empty()) {
    GameObject* const object = pending.back();
    pending.pop_back();
    objects.emplace_back(object);
    // Pushed last to first, so that the stack gives back the first child first. With children A
    // and B, and X below A, the order is this object, A, X, B.
    for (int i = object->ChildCount() - 1; i >= 0; --i) pending.push_back(object->m_Children[i].get());
  }
  return objects;
}

int GameObject::SiblingIndex() const {
  if (!m_Parent) return 0;
  const auto& siblings = m_Parent->m_Children;
  const auto isThis = [this](const auto& sibling) { return sibling.get() == this; };
  return static_cast<int>(std::find_if(siblings.begin(), siblings.end(), isThis) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
  if (!m_Parent) return;
  std::unique_ptr<GameObject> self = TakeFromParent();
  auto& siblings = m_Parent->m_Children;
  // The object is already out of the list, so the index counts the others. Of A, B and C, moving A
  // to 1 gives B, A, C; 2 or more gives B, C, A.
  siblings.insert(siblings.begin() + Clamp(index, 0, m_Parent->ChildCount()), std::move(self));
  Announce(ObjectWatcher::EChange::Place);
}

Ref<GameObject> GameObject::TryFind(std::string_view name) const {
  if (const std::size_t slash = name.find('/'); slash != name.npos) {
    // Only the nearest match for the first part is tried. If that "row" has no "price" below it,
    // the result is empty even where another "row" has one.
    const Ref<GameObject> first = TryFind(name.substr(0, slash));
    return first ? first->TryFind(name.substr(slash + 1)) : nullptr;
  }
  // The list grows while it is walked and serves as a queue, which gives breadth-first order: a
  // child of that name is found before a grandchild.
  std::vector<const GameObject*> byDepth{this};
  for (std::size_t i = 0; i < byDepth.size(); ++i) {
    for (const auto& child : byDepth[i]->m_Children) {
      if (child->m_Name == name) return child.get();
      byDepth.push_back(child.get());
    }
  }
  return {};
}

Ref<GameObject> GameObject::Find(std::string_view name) const {
  const Ref<GameObject> found = TryFind(name);
  if (found) return found;
  // A component often sits just above the layout or model that it searches.
  const bool originIsBelow = m_Origin.empty() && ChildCount() == 1 && !m_Children[0]->m_Origin.empty();
  const GameObject& searched = originIsBelow ? *m_Children[0] : *this;
  throw std::runtime_error(fmt::format("{} has no item named \"{}\"", searched.Describe(), name));
}

void GameObject::ThrowMissingComponent(const std::type_info& type) const {
  throw std::runtime_error(fmt::format("{} is no {}", Describe(), TypeName(type)));
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->m_Node = this;
  // The component knows its object and is listed before Refresh, so an Awake that runs here can
  // already use Node() and find the component through GetComponent.
  m_Components.emplace_back(std::move(component))->Refresh();
}

std::vector<Ref<Component>> GameObject::Components() const {
  return RefsTo(m_Components);
}

void GameObject::SetLocalPose(const Pose& pose) {
  m_Local = pose;
  InvalidateWorldPose();
  Announce(ObjectWatcher::EChange::Pose);
}

const Pose& GameObject::WorldPose() const {
  // A stale pose first refreshes the stale ones above it. A fresh object therefore never has a
  // stale parent, which is what lets InvalidateWorldPose stop early.
  if (std::exchange(m_IsWorldStale, false)) m_World = m_Parent ? m_Parent->WorldPose().Apply(m_Local) : m_Local;
  return m_World;
}

void GameObject::InvalidateWorldPose() {
  // All below a stale object is stale already.
  if (std::exchange(m_IsWorldStale, true)) return;
  for (const auto& child : m_Children) child->InvalidateWorldPose();
}

void GameObject::SetPosition(const Vec3& position) {
  SetLocalPosition(m_Parent ? m_Parent->WorldPose().Unapply(position) : position);
}

void GameObject::SetRotation(const Quat& rotation) {
  SetLocalRotation(m_Parent ? m_Parent->WorldPose().Unapply(Pose{.rotation = rotation}).rotation : rotation);
}

}  // namespace clank
