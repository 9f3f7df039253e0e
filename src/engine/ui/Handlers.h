#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"

namespace clank {

/// An ordered list of calls to make when something happens. Each belongs to a component: it is skipped once that is
/// destroyed, but made while it is hidden or disabled.
template <class... Args>
class Handlers {
 public:
  /// `owner` is a pointer or a Ref. `handler` is a method of it or any function; it is given `constants`, then Args.
  template <class Owner, class Handler, class... Constants>
  void Add(const Owner& owner, Handler handler, Constants... constants) {
    auto* const target = &*owner;
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      m_Entries.push_back({target, [=](Args... args) { (target->*handler)(constants..., args...); }});
    } else {
      m_Entries.push_back({target, [=](Args... args) { handler(constants..., args...); }});
    }
  }

  bool IsEmpty() const { return m_Entries.empty(); }

  /// Handlers that are added meanwhile wait for the next call.
  void Call(Args... args) const {
    for (const Entry& entry : std::vector(m_Entries)) {
      if (entry.owner) entry.call(args...);
    }
  }

 private:
  struct Entry {
    Ref<Component> owner;
    std::function<void(Args...)> call;
  };

  std::vector<Entry> m_Entries;
};

}  // namespace clank
