#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace clank {

class SimulatedStore;

/// The simulated store's purchase sheet, over every screen.
class StoreSheet final : public Component {
 public:
  StoreSheet(SimulatedStore& store, std::string title, std::string price)
      : m_Store(&store), m_Title(std::move(title)), m_Price(std::move(price)) {}

  /// The store is going away: the sheet answers nothing more.
  void Forget() { m_Store = nullptr; }
  /// Tells the player what became of the payment, until they take note of it.
  void ShowOutcome(const std::string& titleTerm, const std::string& textTerm);

 private:
  void Awake() override;

  void Answer(void (SimulatedStore::*answer)());

  SimulatedStore* m_Store;
  std::string m_Title;
  std::string m_Price;
};

}  // namespace clank
