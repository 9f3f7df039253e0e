/*
 * While enabled, takes in every text event, drops those of another type and writes the rest to
 * whichever text components the object has.
 */
#include "frontend/widgets/TextUpdate.h"

#include "engine/render/WorldText.h"
#include "engine/ui/Label.h"

namespace clank {

void TextUpdate::Awake() {
  ListenWhileEnabled(&TextUpdate::CPlayer_OnUpdateText);
}

void TextUpdate::CPlayer_OnUpdateText(const CEventPlayer_UpdateText& event) {
  if (event.m_TextType != m_TextDataType) return;
  if (const Ref<Label> label = Node().GetComponent<Label>()) label->SetText(event.m_Text);
  if (const Ref<WorldText> text = Node().GetComponent<WorldText>()) text->SetText(event.m_Text);
}

}  // namespace clank
