#pragma once

#include <string>

#include "core/framework/Behaviour.h"

namespace clank {

class Label;

/// One panel of the special offers, with its discounted and its regular price. Opening it starts the offer it stands
/// for, which runs for a day.
class OfferScreen final : public Behaviour {
 public:
  /// An empty price leaves the label's own text.
  void OpenScreen(const std::string& discountPrice, const std::string& originalPrice);
  void CloseScreen();

  Ref<GameObject> m_ScreenGrp;
  Ref<Label> m_DiscountedPrice_Text;
  Ref<Label> m_OriginalPrice_Text;
  /// The running offer's number, which the shop reopens by.
  int m_OfferScreenIndex = 0;
};

}  // namespace clank
