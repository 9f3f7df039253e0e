#include "backend/gateway/PlayFabLogin.h"

#include "backend/cloud/PlayFabSaveData.h"

namespace clank {

// With no sign-in to wait for, the game may save from the start.
void PlayFabLogin::Start() {
  m_FinishedAllDataLoading = true;
  PlayFabSaveData::Init();
}

}  // namespace clank
