/*
 * Keeps a list of listeners per event type and one queue of events, which Update empties through
 * OnNotify. Handlers may queue events or add and remove listeners meanwhile, because each event
 * leaves the queue first and goes to a copy of its list. The static calls test IsQuitting first,
 * as Instance() is empty from then on.
 */
#include "core/framework/CEventManager.h"

#include <algorithm>

namespace clank {

void CEventManager::AddListener(const EventDelegate& listener) {
  if (IsQuitting() || Instance()->HasListener(listener)) return;
  Instance()->m_listeners[listener.EventType()].push_back(listener);
}

void CEventManager::RemoveListener(const EventDelegate& listener) {
  if (!IsQuitting()) std::erase(Instance()->m_listeners[listener.EventType()], listener);
}

bool CEventManager::HasListener(const EventDelegate& listener) const {
  const auto found = m_listeners.find(listener.EventType());
  return found != m_listeners.end() && std::count(found->second.begin(), found->second.end(), listener) > 0;
}

void CEventManager::QueueEvent(std::type_index type, std::unique_ptr<CEvent> event) {
  if (IsQuitting()) return;
  CEventManager& bus = *Instance();
  std::vector<EventDelegate>& listeners = bus.m_listeners[type];
  std::erase_if(listeners, [](const EventDelegate& listener) { return !listener.IsAlive(); });
  if (!listeners.empty()) bus.m_queueEvent.push_back({type, std::move(event)});
}

bool CEventManager::IsHeard(std::type_index type) {
  if (IsQuitting()) return false;
  const CEventManager& bus = *Instance();
  const auto found = bus.m_listeners.find(type);
  return found != bus.m_listeners.end() &&
         std::ranges::any_of(found->second, [](const EventDelegate& listener) { return listener.IsAlive(); });
}

// A listener that throws ends this frame's delivery; the rest of the queue goes out in the next.
void CEventManager::Update() {
  // With the limit on and a budget of 0, the first event still goes out, as 0 <= 0, and the next
  // waits for another frame.
  float sum = 0;
  while (!m_queueEvent.empty() && (!m_limitQueueProcessing || sum <= m_queueProcessTime)) {
    const Queued queued = std::move(m_queueEvent.front());
    m_queueEvent.pop_front();
    OnNotify(queued);
    sum += Time::kDeltaTime;
  }
}

void CEventManager::OnNotify(const Queued& queued) {
  const std::vector<EventDelegate> listenersAtStart = m_listeners[queued.type];
  for (const EventDelegate& listener : listenersAtStart) {
    // An earlier handler may have destroyed this listener's component, so each is checked right
    // before its call.
    if (listener.IsAlive()) listener(*queued.event);
  }
}

}  // namespace clank
