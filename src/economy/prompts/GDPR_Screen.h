#pragma once

#include <string>
#include <utility>

#include "core/framework/Behaviour.h"

namespace clank {

/// Asks once, at the first launch, whether ads may use the player's data. The answer is kept in the preferences
/// ("result_gdpr" once answered, "result_gdpr_sdk" 1 for yes) and read when the ads start; ads come either way.
class GDPR_Screen final : public Behaviour {
 public:
  void onYesClick();
  void onNoClick();
  /// Opens the privacy policy, and stays.
  void onPLClick();

 private:
  void Awake() override;
  void Start() override;
  void Answer(int hasConsent);

  Ref<GameObject> m_ScreenGroup;
};

/// A button that opens one web address.
class GoToWebsite final : public Behaviour {
 public:
  explicit GoToWebsite(std::string webLink) : m_WebLink(std::move(webLink)) {}

  void GoToLink();

  std::string m_WebLink;

 private:
  void Awake() override;
};

}  // namespace clank
