/*
 * Gives each object a slot and a generation number, by which a handle can tell whether its target
 * still exists. An object takes a free slot when it is made, and its destruction raises that
 * slot's generation, so ids taken before no longer match.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>
#include <vector>

#include "engine/base/TypeName.h"

namespace clank {
namespace {

struct Slots {
  std::vector<std::uint32_t> generations;
  std::vector<std::uint32_t> free;
};

Slots& AllSlots() {
  static auto& slots = *new Slots;  // Never freed, so that handles can be read at exit.
  return slots;
}

}  // namespace

const std::uint32_t* Object::s_Generations = nullptr;

Object::Object() {
  Slots& slots = AllSlots();
  if (slots.free.empty()) {
    slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
    slots.generations.push_back(1);
    // Growing the vector may move its storage, so the pointer that Exists reads must be taken
    // anew.
    s_Generations = slots.generations.data();
  }
  m_Id = {slots.free.back(), slots.generations[slots.free.back()]};
  slots.free.pop_back();
}

Object::~Object() {
  Slots& slots = AllSlots();
  // After the object {5, 1} is gone, slot 5 stands at generation 2 and its next object becomes {5,
  // 2}.
  ++slots.generations[m_Id.slot];
  slots.free.push_back(m_Id.slot);
}

void ThrowEmptyRef(const std::type_info& refType) {
  throw std::logic_error("Used an empty " + TypeName(refType));
}

}  // namespace clank
