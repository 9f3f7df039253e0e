#pragma once

#include "drive/Script.h"
#include "engine/ui/UiInspector.h"

// A script points at things in three ways: by name (buy, or Shop/buy), by the text that they show ("Buy"), or by a
// place on the canvas (960,540).

namespace clank::drive {

/// The visible elements that a name or a text fits.
std::vector<VisibleElement> Matches(const Word& target);

/// Whether the target can be seen, clear of pop-ups and tutorial cards, and, if it is a control, also tapped.
bool IsReady(const Word& target);

/// Where to put the pointer to be over the target. Throws unless exactly one thing fits.
Vec2 PlaceOf(const Word& target);

/// Where a tap reaches the target. Throws, and says why, when it is missing, disabled, covered or not the only one.
Vec2 TapPointOf(const Word& target);

/// Whether a pop-up or a tutorial card lies over the middle of the element, where a player would look for it.
bool IsCovered(const VisibleElement& element);
/// Throws, and names the cover, when it does.
void ThrowIfCovered(const VisibleElement& element);

/// One line about an element: its path, place, texts and state.
std::string Describe(const VisibleElement& element);

}  // namespace clank::drive
