/*
 * Fills the purchase sheet's labels and turns its clicks into calls on the simulated store. The
 * five buttons share one handler, Answer, and differ only in the store method bound to the click.
 */
#include "platform/store/StoreSheet.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/store/SimulatedStore.h"

namespace clank {

void StoreSheet::Awake() {
  Find<Label>("product")->SetText(m_Title);
  // "0" stands for a price that the store cannot show, so the label is left empty.
  Find<Label>("price")->SetText(m_Price == "0" ? std::string() : m_Price);
  Find<Button>("buy")->OnClick(this, &StoreSheet::Answer, &SimulatedStore::OnSheetBuy);
  Find<Button>("cancel")->OnClick(this, &StoreSheet::Answer, &SimulatedStore::OnSheetCancel);
  Find<Button>("decline")->OnClick(this, &StoreSheet::Answer, &SimulatedStore::OnSheetDecline);
  Find<Button>("defer")->OnClick(this, &StoreSheet::Answer, &SimulatedStore::OnSheetDefer);
  Find<Button>("ok")->OnClick(this, &StoreSheet::Answer, &SimulatedStore::OnSheetNoted);
}

void StoreSheet::ShowOutcome(const std::string& titleTerm, const std::string& textTerm) {
  Find("choice")->SetActive(false);
  Find("outcome")->SetActive(true);
  Find<Label>("outcomeTitle")->SetTerm(titleTerm);
  Find<Label>("outcomeText")->SetTerm(textTerm);
}

// Does nothing after Forget, so a late click cannot reach a store that is gone.
void StoreSheet::Answer(void (SimulatedStore::*answer)()) {
  // A first answer hides the buttons that gave it, and the store forgets the sheet once it is closed.
  if (m_Store) (m_Store->*answer)();
}

}  // namespace clank
