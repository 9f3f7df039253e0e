/*
 * Shows fixed text or the translation of a kept term; SetText drops the term, so a later
 * Retranslate leaves that text alone.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/text/Localization.h"

namespace clank {

void Label::SetText(std::string text) {
  m_Term.reset();
  Show(std::move(text));
}

void Label::SetTerm(std::string term) {
  m_Term = std::move(term);
  Retranslate();
}

void Label::Retranslate() {
  if (m_Term) Show(Localization::Translate(*m_Term));
}

void Label::Show(std::string text) {
  // m_Text holds nothing until the first call, so even an empty string is sent to the item once.
  if (m_Text == text) return;  // Countdowns set the same text in most frames.
  m_Item.Set("text", text);
  m_Text = std::move(text);
  m_Element->InvalidateLayout();
}

int Label::SmallestPixelSize() const {
  const int size = m_Item.Get<int>("size");
  const bool fits = m_Item.Get<int>("fontSizeMode") != 0;  // Text.FixedSize keeps its size.
  return fits ? std::min(size, m_Item.Get<int>("minimumPixelSize")) : size;
}

}  // namespace clank
