#include "core/framework/EventCensus.h"

#include "engine/base/TypeName.h"

namespace clank {

bool EventCensus::Note(const std::type_info& type, bool Uses::*use) {
  Table()[TypeName(type)].*use = true;
  return true;
}

// Filled while static objects are made, so it must be made on first use.
std::map<std::string, EventCensus::Uses>& EventCensus::Table() {
  static std::map<std::string, Uses> table;
  return table;
}

}  // namespace clank
