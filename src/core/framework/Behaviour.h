#pragma once

#include "core/framework/CEvent.h"
#include "engine/scene/Component.h"

namespace clank {

/// The base of the game's components: an engine component that can listen to the event bus.
class Behaviour : public Component {
 protected:
  /// Has the bus call `handler`, a method of this component, whenever the component is running. Call it once, in Awake;
  /// the event type comes from the handler's parameter.
  template <class Self, class T>
  void ListenWhileEnabled(void (Self::*handler)(const T&)) {
    ListenWhileEnabled(EventDelegate(static_cast<Self*>(this), handler));
  }

 private:
  void ListenWhileEnabled(const EventDelegate& listener);
};

}  // namespace clank
