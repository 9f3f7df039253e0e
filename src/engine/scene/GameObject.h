#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace clank {

class Component;

/// What a change of parent leaves as it was.
enum class EKeep { WorldPose, LocalPose };

/// Hears of changes that are made to one object itself, as opposed to those above it. For services that keep a copy.
class ObjectWatcher {
 public:
  /// Place is the parent, or the index among siblings.
  enum class EChange { Switch, Pose, Place };

  /// Must not change the tree.
  virtual void OnObjectChanged(EChange change) = 0;

 protected:
  ~ObjectWatcher() = default;
};

/// A node of the one tree that holds the world and the screens alike. Its parent owns it; it owns its components.
class GameObject final : public Object {
 public:
  ~GameObject() override;

  /// A new, active, last child at this object's origin. Objects at the top are children of Scene::Level().
  GameObject& CreateChild(std::string name);
  /// Destroys the object, with its components and children, at the end of the frame.
  void Destroy();

  const std::string& Name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  /// The names from the top of the tree down to this object, joined by "/".
  std::string Path() const;
  /// Names the content file that this object and those below it were made from, for error messages.
  void SetOrigin(std::string file) { m_Origin = std::move(file); }

  const std::string& Tag() const { return m_Tag; }
  void SetTag(std::string tag) { m_Tag = std::move(tag); }
  /// The physics layer, from 0 to 31.
  int Layer() const { return m_Layer; }
  void SetLayer(int layer) { m_Layer = layer; }

  /// An object has one watcher at most, which takes itself off with null before it goes.
  void SetWatcher(ObjectWatcher* watcher) { m_Watcher = watcher; }

  // Activity

  /// The object's own switch.
  bool IsActive() const { return m_IsActive; }
  /// Whether this object and all above it are active.
  bool IsActiveInHierarchy() const { return m_IsActiveInHierarchy; }
  /// Makes the Awake, OnEnable and OnDisable calls before it returns: parents first, in tree order.
  void SetActive(bool active);

  // The tree

  Ref<GameObject> Parent() const { return m_Parent; }
  /// Makes this the last child of `parent`, which must not lie below it.
  void SetParent(GameObject& parent, EKeep keep = EKeep::WorldPose);
  /// Moves the object to the top of the level, where it stands.
  void Detach();
  /// Moves the object out of the level, so that it outlives level changes.
  void KeepAcrossLevels();
  /// Whether `ancestor` is this object or lies above it.
  bool IsWithin(const GameObject& ancestor) const;

  int ChildCount() const { return static_cast<int>(m_Children.size()); }
  /// Empty when there is no such child.
  Ref<GameObject> Child(int index) const;
  /// The children as they are now, so the tree may change while the caller walks them.
  std::vector<Ref<GameObject>> Children() const;
  /// This object and all below it, active or not, in tree order.
  std::vector<Ref<GameObject>> Subtree();

  int SiblingIndex() const;
  /// Moves the object among its siblings. On screens, later siblings are drawn over earlier ones.
  void SetSiblingIndex(int index);
  /// A number that changes whenever any object is created, deleted, moved in the tree or switched on or off.
  static std::uint64_t TreeVersion() { return s_TreeVersion; }

  /// The nearest object of that name below this one, active or not; "row/price" looks for "price" below "row".
  /// Empty when there is none.
  Ref<GameObject> TryFind(std::string_view name) const;
  /// As TryFind, but a missing object or component throws an error that names it and its content file.
  Ref<GameObject> Find(std::string_view name) const;
  template <class T>
  Ref<T> Find(std::string_view name) const {
    const Ref<GameObject> found = Find(name);
    const Ref<T> component = found->GetComponent<T>();
    if (!component) found->ThrowMissingComponent(typeid(T));
    return component;
  }

  // Components

  /// On an object that is active in the hierarchy, Awake and OnEnable run before this returns. Levels are built
  /// inactive, so a builder can set fields first.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  /// The first component that is a T, or empty.
  template <class T>
  Ref<T> GetComponent() const {
    for (const auto& component : m_Components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
  }
  /// The first T on this object or the nearest one above it, or empty.
  template <class T>
  Ref<T> GetComponentInParents() const {
    const Ref<T> own = GetComponent<T>();
    return own || !m_Parent ? own : m_Parent->GetComponentInParents<T>();
  }
  /// Every T on this object and below it, active or not, in tree order.
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren() const {
    std::vector<Ref<T>> found;
    Collect(found);
    return found;
  }
  /// The components as they are now, in the order in which they were added.
  std::vector<Ref<Component>> Components() const;

  // Pose, relative to the parent

  const Pose& LocalPose() const { return m_Local; }
  void SetLocalPose(const Pose& pose);
  Vec3 LocalPosition() const { return m_Local.position; }
  void SetLocalPosition(const Vec3& position) { SetLocalPose({position, m_Local.rotation, m_Local.scale}); }
  Quat LocalRotation() const { return m_Local.rotation; }
  void SetLocalRotation(const Quat& rotation) { SetLocalPose({m_Local.position, rotation, m_Local.scale}); }
  Vec3 LocalScale() const { return m_Local.scale; }
  void SetLocalScale(const Vec3& scale) { SetLocalPose({m_Local.position, m_Local.rotation, scale}); }

  // Pose in the world. For screens that is canvas pixels from the bottom left corner.

  const Pose& WorldPose() const;
  Vec3 Position() const { return WorldPose().position; }
  void SetPosition(const Vec3& position);
  Quat Rotation() const { return WorldPose().rotation; }
  void SetRotation(const Quat& rotation);

  /// The object's axes in the world, at length 1. A mirroring scale does not flip them.
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

 private:
  friend class Scene;
  friend struct SceneState;

  GameObject(std::string name, GameObject* parent);

  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : m_Components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
    for (const auto& child : m_Children) child->Collect(found);
  }

  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<GameObject> TakeFromParent();
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void InvalidateWorldPose();
  void Announce(ObjectWatcher::EChange change) {
    if (m_Watcher) m_Watcher->OnObjectChanged(change);
  }
  /// The path, with the content file in front where one is known.
  std::string Describe() const;
  [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

  static inline std::uint64_t s_TreeVersion = 0;

  std::string m_Name;
  std::string m_Tag;
  std::string m_Origin;
  GameObject* m_Parent;
  ObjectWatcher* m_Watcher = nullptr;
  std::vector<std::unique_ptr<GameObject>> m_Children;
  std::vector<std::unique_ptr<Component>> m_Components;
  Pose m_Local;
  mutable Pose m_World;
  mutable bool m_IsWorldStale = true;
  int m_Layer = 0;
  bool m_IsActive = true;
  bool m_IsActiveInHierarchy;
};

}  // namespace clank
