#pragma once

#include <deque>
#include <unordered_map>

#include "core/framework/CSingleton.h"
#include "core/framework/EventCensus.h"

namespace clank {

/// The bus through which managers tell screens and each other what happened. Events wait in one queue and are delivered
/// once a frame, in order, to the listeners of their exact type. Nothing happens once the application is quitting.
class CEventManager final : public CSingleton<CEventManager> {
 public:
  /// `AddListener({this, &Screen::OnEvent})`. Listeners are called in the order in which they were added, and one that
  /// is already there stays as it is. Most components use Behaviour::ListenWhileEnabled instead.
  static void AddListener(const EventDelegate& listener);
  /// A listener that is removed while an event is being delivered still gets that event.
  static void RemoveListener(const EventDelegate& listener);
  bool HasListener(const EventDelegate& listener) const;
  /// Whether an event of this type would reach anyone now.
  template <class T>
  static bool IsHeard() {
    return IsHeard(typeid(T));
  }

  /// The event is dropped when its type has no listener at this moment. One that is queued during delivery is delivered
  /// in the same frame.
  template <class T>
  static void QueueEvent(T event) {
    EventCensus::NoteSent<T>();
    QueueEvent(typeid(T), std::make_unique<QueuedEvent<T>>(std::move(event)));
  }

  /// When set, each event counts as one frame's time, and a frame's delivery stops once that passes the budget.
  bool m_limitQueueProcessing = false;
  /// The budget, in seconds.
  float m_queueProcessTime = 0;

 private:
  struct Queued {
    std::type_index type;
    std::unique_ptr<CEvent> event;
  };

  static void QueueEvent(std::type_index type, std::unique_ptr<CEvent> event);
  static bool IsHeard(std::type_index type);
  void Update() override;
  void OnNotify(const Queued& queued);

  std::deque<Queued> m_queueEvent;
  std::unordered_map<std::type_index, std::vector<EventDelegate>> m_listeners;
};

}  // namespace clank
