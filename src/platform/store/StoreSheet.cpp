#include "platform/store/StoreSheet.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/store/SimulatedStore.h"

namespace clank {

void StoreSheet::Awake() {
  Find<Label>("product")->SetText(m_Title);
  Find<Label>("price")->SetText(m_Price == "0" ? std::string() : m_Price);
  Find<Button>("buy")->OnClick(this, &StoreSheet::Answer, &SimulatedStore::OnSheetBuy);
  Find<Button>("cancel")->OnClick(this, &StoreSheet::Answer, &SimulatedStore::OnSheetCancel);
  Find<Button>("decline")->OnClick(this, &StoreSheet::Answer, &SimulatedStore::OnSheetDecline);
  Find<Button>("defer")->OnClick(this, &StoreSheet::Answer, &SimulatedStore::OnSheetDefer);
}

void StoreSheet::Answer(void (SimulatedStore::*answer)()) {
  if (SimulatedStore* store = std::exchange(m_Store, nullptr)) (store->*answer)();
}

}  // namespace clank
