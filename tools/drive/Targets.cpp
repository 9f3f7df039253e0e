/*
 * Turns a script's word into elements on the screen or a point on the canvas. Matches finds all
 * the candidates, and the stricter functions narrow them down: TheOnly settles on one element, and
 * TapPointOf also demands that it can be tapped and is not covered. A word that is a pair of
 * numbers skips the elements altogether. Nothing is kept between calls, so each answer holds only
 * for the screen as it was when asked.
 */
#include "drive/Targets.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Format.h"

namespace clank::drive {
namespace {

constexpr float kCanvasArea = 1920.0f * 1080.0f;

std::optional<Vec2> ParsePlace(const Word& target) {
  const std::vector<std::string_view> numbers = Split(target.text, ',');
  // A quoted "960,540" is a text to look for, not a place.
  if (target.isQuoted || numbers.size() != 2) return std::nullopt;
  const std::optional<float> x = ParseFloat(numbers[0]);
  const std::optional<float> y = ParseFloat(numbers[1]);
  return x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

// The last name must be the element's own; the others must lie above it, in that order.
bool PathFits(const std::string& path, const std::string& pattern) {
  // Names between the wanted ones may be left out: Shop/buy fits Shop/list/buy. It does not fit
  // Shop/buy/icon, whose own name is icon.
  const std::vector<std::string_view> names = Split(path, '/');
  const std::vector<std::string_view> wanted = Split(pattern, '/');
  auto rest = names.begin();
  for (const std::string_view name : wanted) {
    rest = std::find(rest, names.end(), name);
    // Steps past the name just found, so that one name in the path cannot serve for two in the
    // pattern.
    if (rest++ == names.end()) return false;
  }
  return names.back() == wanted.back();
}

std::string StateOf(const VisibleElement& element) {
  // The first reason that applies is the one reported, so a disabled control that is also covered
  // reads "disabled".
  if (!element.takesTouches) return "no control";
  if (!element.isInteractable) return "disabled";
  if (element.tapPoint) return "tappable";
  const Ref<TouchArea> cover = UiInspector::HitTest(element.bounds.Center());
  return cover ? "covered by " + cover->Node().Path() : "covered";
}

// Of several that fit, the one that can be tapped is meant.
VisibleElement TheOnly(const Word& target) {
  std::vector<VisibleElement> matches = Matches(target);
  if (matches.empty()) throw std::runtime_error(fmt::format("{} is not on the screen", target.text));
  // Narrows only when something tappable is left. Otherwise the list would become empty, and a
  // plain label could not be pointed at.
  if (std::any_of(matches.begin(), matches.end(), std::mem_fn(&VisibleElement::IsTappable))) {
    std::erase_if(matches, std::not_fn(&VisibleElement::IsTappable));
  }
  if (matches.size() > 1) {
    throw std::runtime_error(fmt::format("{} could be {} or {}", target.text, matches[0].path, matches[1].path));
  }
  return matches.front();
}

}  // namespace

bool IsCovered(const VisibleElement& element) {
  // A page is open whatever lies over its middle; what a player looks for is smaller than half of the canvas.
  const Vec2 size = element.bounds.high - element.bounds.low;
  // The limit is 1,036,800 square units, so an element of 1920 by 540 or larger never counts as
  // covered.
  return size.x * size.y < kCanvasArea / 2 && UiInspector::CoverOf(element);
}

void ThrowIfCovered(const VisibleElement& element) {
  if (!IsCovered(element)) return;
  // IsCovered has already applied the size limit. The cover is looked up again here only for its
  // name.
  if (const Ref<TouchArea> cover = UiInspector::CoverOf(element)) {
    throw std::runtime_error(fmt::format("{} is covered by {}", element.path, cover->Node().Path()));
  }
}

std::vector<VisibleElement> Matches(const Word& target) {
  std::vector<VisibleElement> elements = UiInspector::VisibleElements();
  std::erase_if(elements, [&](const VisibleElement& element) {
    // A quoted target must equal one of the element's texts in full: "Buy" does not fit "Buy now".
    return target.isQuoted ? std::count(element.texts.begin(), element.texts.end(), target.text) == 0
                           : !PathFits(element.path, target.text);
  });
  return elements;
}

bool IsReady(const Word& target) {
  const std::vector<VisibleElement> matches = Matches(target);
  return std::any_of(matches.begin(), matches.end(), [&](const VisibleElement& element) {
    // Quoted text only has to be seen, even on a disabled control. One fitting element is enough
    // here, while TapPointOf throws when several tappable ones fit.
    return (target.isQuoted || !element.takesTouches || element.IsTappable()) && !IsCovered(element);
  });
}

Vec2 PlaceOf(const Word& target) {
  if (const auto place = ParsePlace(target)) return *place;
  const VisibleElement element = TheOnly(target);
  // An element without a tap point is fine here, since the pointer only has to be over it.
  return element.tapPoint.value_or(element.bounds.Center());
}

Vec2 TapPointOf(const Word& target) {
  // A place is returned as given, with no check of what lies there.
  if (const auto place = ParsePlace(target)) return *place;
  const VisibleElement element = TheOnly(target);
  // This check also guarantees the tap point that is dereferenced at the end.
  if (!element.IsTappable()) throw std::runtime_error(fmt::format("{} is {}", element.path, StateOf(element)));
  ThrowIfCovered(element);
  return *element.tapPoint;
}

std::string Describe(const VisibleElement& element) {
  const Vec2 center = element.bounds.Center();
  std::string line = fmt::format("{} at {:.0f},{:.0f}", element.path, center.x, center.y);
  for (const std::string& text : element.texts) line += fmt::format(" \"{}\"", text);
  // A control reads like Shop/buy at 960,540 "Buy" [tappable]; other elements have no brackets.
  return element.takesTouches ? fmt::format("{} [{}]", line, StateOf(element)) : line;
}

}  // namespace clank::drive
