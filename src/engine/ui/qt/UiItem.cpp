/*
 * Reads and writes a Qt object's properties by name, in the engine's own value types. Set converts
 * whichever alternative the value holds to a QVariant. Read takes a sample value whose type alone
 * picks the conversion back. The target follows the object without owning it, so the object may be
 * destroyed first.
 */
#include "engine/ui/UiItem.h"

#include <fmt/core.h>

#include <QColor>
#include <QPointer>
#include <QQmlProperty>
#include <stdexcept>

namespace clank {
namespace {

QVariant ToQt(auto value) {
  return value;
}

QVariant ToQt(const std::string& text) {
  return QString::fromStdString(text);
}

QVariant ToQt(const Color& color) {
  // Components are held to the range 0 to 1, so a red of 1.5 is written as 1.
  return QColor::fromRgbF(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a));
}

template <class T>
UiValue FromQt(const QVariant& value, const T& /*ofType*/) {
  return value.value<T>();
}

UiValue FromQt(const QVariant& value, const std::string& /*ofType*/) {
  return value.toString().toStdString();
}

UiValue FromQt(const QVariant& value, const Color& /*ofType*/) {
  const auto color = value.value<QColor>();
  return Color(color.redF(), color.greenF(), color.blueF(), color.alphaF());
}

[[noreturn]] void Fail(const QObject* object, const char* property) {
  // The object may already be gone, in which case the message shows an empty name.
  const std::string name = object ? object->objectName().toStdString() : "";
  throw std::invalid_argument(fmt::format(R"(The item "{}" has no property "{}" of that type)", name, property));
}

}  // namespace

struct UiItem::Target {
  QPointer<QObject> object;
};

UiItem::UiItem(QObject& object) : m_Target(std::make_shared<Target>(Target{&object})) {}

void UiItem::Set(const char* property, const UiValue& value) const {
  const QVariant converted = std::visit([](const auto& held) { return ToQt(held); }, value);
  // The write reports false for a name that the object lacks or a value that does not convert.
  if (!QQmlProperty::write(m_Target->object, property, converted)) Fail(m_Target->object, property);
}

UiValue UiItem::Read(const char* property, const UiValue& ofType) const {
  // A destroyed object gives an invalid value and so fails just as a missing property does.
  const QVariant value = m_Target->object ? m_Target->object->property(property) : QVariant();
  if (!value.isValid()) Fail(m_Target->object, property);
  return std::visit([&](const auto& held) { return FromQt(value, held); }, ofType);
}

}  // namespace clank
