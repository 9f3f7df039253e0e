#pragma once

#include <map>
#include <string>
#include <typeinfo>

namespace clank {

/// Which event types the program sends and which it hears. CEventManager::QueueEvent and EventDelegate note the type
/// that they are made for, and the note is taken when the program starts, for all the code that is linked in, whether
/// or not that code ever runs. A test holds it against the events that the sources declare.
class EventCensus {
 public:
  struct Uses {
    bool isSent = false;
    bool isHeard = false;
  };

  /// By the name of the type as the source spells it.
  static const std::map<std::string, Uses>& All() { return Table(); }

  template <class T>
  static void NoteSent() {
    static_cast<void>(Noted<T>::kSent);
  }
  template <class T>
  static void NoteHeard() {
    static_cast<void>(Noted<T>::kHeard);
  }

 private:
  static bool Note(const std::type_info& type, bool Uses::*use);
  static std::map<std::string, Uses>& Table();

  // Naming one of these in a function that is compiled is enough for it to be set before main().
  template <class T>
  struct Noted {
    static inline const bool kSent = EventCensus::Note(typeid(T), &Uses::isSent);
    static inline const bool kHeard = EventCensus::Note(typeid(T), &Uses::isHeard);
  };
};

}  // namespace clank
