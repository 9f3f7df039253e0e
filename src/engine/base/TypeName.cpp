/*
 * Demangles a type's name and strips the namespace prefixes wherever they occur, template
 * arguments included.
 */
#include "engine/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string_view>

namespace clank {

std::string TypeName(const std::type_info& type) {
  // The buffer comes from malloc, so std::free releases it once copied; it is null on failure.
  char* const demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
  std::string name = demangled ? demangled : type.name();
  std::free(demangled);

  for (const std::string_view prefix : {"clank::", "(anonymous namespace)::"}) {
    for (std::size_t at = name.find(prefix); at != name.npos; at = name.find(prefix)) name.erase(at, prefix.size());
  }
  return name;
}

}  // namespace clank
