#pragma once

#include <memory>
#include <string>
#include <variant>

#include "engine/base/Math.h"

class QObject;

namespace clank {

/// The value of a QML property. An enumeration takes its number.
using UiValue = std::variant<bool, int, float, std::string, Color>;

/// A weak handle to the properties of a QML object. A property that it lacks, or a value that does not fit, throws.
class UiItem {
 public:
  explicit UiItem(QObject& object);

  /// The property as one of the types of UiValue.
  template <class T>
  T Get(const char* property) const {
    return std::get<T>(Read(property, T{}));
  }
  /// Replaces the property's value and any binding that it had.
  void Set(const char* property, const UiValue& value) const;

 private:
  struct Target;

  UiValue Read(const char* property, const UiValue& ofType) const;

  std::shared_ptr<const Target> m_Target;
};

}  // namespace clank
