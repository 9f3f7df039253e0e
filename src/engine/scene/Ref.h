#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace clank {

/// Names one object for the whole run: no later object has the same id.
struct ObjectId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  bool operator==(const ObjectId&) const = default;
};

/// The base of all that a Ref can point to: game objects and components.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId Id() const { return m_Id; }
  static bool Exists(ObjectId id) { return id.generation != 0 && s_Generations[id.slot] == id.generation; }

 protected:
  Object();

 private:
  static const std::uint32_t* s_Generations;
  ObjectId m_Id;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);

/// A weak handle, and the only way to keep a pointer to an object or a component. It reads as empty once the target has
/// been destroyed, and using an empty one throws. T may be incomplete where the handle is only stored or followed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : m_Target(target), m_Id(target ? target->Id() : ObjectId{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class Derived>
  Ref(const Ref<Derived>& other) requires std::convertible_to<Derived*, T*> : Ref(other.Get()) {}

  /// The target, or null. The pointer is good until the end of the frame.
  T* Get() const { return Object::Exists(m_Id) ? m_Target : nullptr; }
  explicit operator bool() const { return Object::Exists(m_Id); }

  T& operator*() const {
    if (!Object::Exists(m_Id)) ThrowEmptyRef(typeid(Ref));
    return *m_Target;
  }
  T* operator->() const { return &**this; }

  /// All empty handles are equal.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* m_Target = nullptr;
  ObjectId m_Id;
};

}  // namespace clank
