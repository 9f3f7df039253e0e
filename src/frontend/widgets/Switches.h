#pragma once

#include "core/framework/Behaviour.h"

namespace clank {

/// Shows another object while this one is shown, or in reverse while it is not.
class LinkObjectActive final : public Behaviour {
 public:
  LinkObjectActive(Ref<GameObject> connected, bool isReverse) : m_ConnectedObject(connected), m_IsReverse(isReverse) {}

 private:
  void OnEnable() override { m_ConnectedObject->SetActive(!m_IsReverse); }
  void OnDisable() override {
    if (m_ConnectedObject) m_ConnectedObject->SetActive(m_IsReverse);
  }

  Ref<GameObject> m_ConnectedObject;
  bool m_IsReverse;
};

/// A handler for a button that only puts something away.
class UIButtonFunction final : public Behaviour {
 public:
  void HideObject() { m_HideObject->SetActive(false); }

  Ref<GameObject> m_HideObject;
};

}  // namespace clank
