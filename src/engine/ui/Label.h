#pragma once

#include <optional>
#include <string>

#include "engine/ui/Drawable.h"

namespace clank {

/// Plain text, never markup, so names from other players are safe in it.
class Label final : public Drawable {
 public:
  using Drawable::Drawable;

  std::string Text() const { return m_Item.Get<std::string>("text"); }
  /// Shows the text as it is.
  void SetText(std::string text);
  /// Shows the term's translation, now and after each change of language.
  void SetTerm(std::string term);

  /// The smallest pixel size that the text may be drawn at before its object's scale, having shrunk to fit.
  int SmallestPixelSize() const;

  /// For the engine, after a change of language.
  void Retranslate();

 private:
  void Show(std::string text);

  std::optional<std::string> m_Text;
  std::optional<std::string> m_Term;
};

}  // namespace clank
