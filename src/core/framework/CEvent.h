#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <typeindex>

#include "core/framework/EventCensus.h"
#include "engine/scene/Ref.h"

namespace clank {

/// An event is a plain struct of its payload. While it waits on the bus it is wrapped in one of these.
struct CEvent {
  virtual ~CEvent() = default;
};

template <class T>
struct QueuedEvent final : CEvent {
  explicit QueuedEvent(T event) : payload(std::move(event)) {}
  T payload;
};

/// One method of one component, listening to the type of event that the method takes. Two are equal when they have the
/// same component and method.
class EventDelegate {
 public:
  template <class Target, class Owner, class T>
  EventDelegate(Target* target, void (Owner::*method)(const T&))
      : m_EventType(typeid(T)), m_Target(target->Id()), m_Call([target, method](const CEvent& event) {
          (target->*method)(static_cast<const QueuedEvent<T>&>(event).payload);
        }) {
    static_assert(sizeof method == sizeof m_Method);
    EventCensus::NoteHeard<T>();
    std::memcpy(m_Method.data(), &method, sizeof method);
  }

  std::type_index EventType() const { return m_EventType; }
  bool IsAlive() const { return Object::Exists(m_Target); }
  void operator()(const CEvent& event) const { m_Call(event); }

  bool operator==(const EventDelegate& other) const {
    return m_Target == other.m_Target && m_Method == other.m_Method && m_EventType == other.m_EventType;
  }

 private:
  std::type_index m_EventType;
  ObjectId m_Target;
  std::array<std::byte, sizeof(void (Object::*)())> m_Method;
  std::function<void(const CEvent&)> m_Call;
};

}  // namespace clank
