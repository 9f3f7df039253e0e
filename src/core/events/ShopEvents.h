#pragma once

#include <string>

// The shop, purchases and ads.

namespace clank {

struct CEventPlayer_PurchasedIAPSuccess {
  std::string m_Name;
};
struct CEventPlayer_PurchasedSpecialOfferIAPSuccess {
  std::string m_Name;
};
struct CEventPlayer_PurchasedWarhulk {
  int m_Index = 0;
};

/// An ad was watched or closed.
struct CEventPlayer_FinishedWatchAd {
  int m_AdIndex = 0;
};
/// An ad granted its reward.
struct CEventPlayer_FinishedNimbusWatchAd {
  int m_AdIndex = 0;
};
struct CEventUI_OpenRateScreen {
  int m_EventCount = 0;
};

}  // namespace clank
