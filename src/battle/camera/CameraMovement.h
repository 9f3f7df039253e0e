#pragma once

#include "core/framework/Behaviour.h"

namespace clank {

class Camera;
struct CEventPlayer_SawbladeActivated;

/// The side view of a fight. It keeps the fighters in the picture and closes in as they do, shows the whole arena for a
/// moment when the saws start, and ends on the winner. Its object carries the Camera.
class CameraMovement final : public Behaviour {
 public:
  void SetTagTeamMode() { m_TagTeamMode = true; }
  void SetWinner(GameObject& winner, bool isTankLeg, bool isGigabot);
  void SetTagWinner(GameObject& winner, GameObject& winnerTag, bool isTankLeg);

  /// The moving objects of the deployed robots. The last two count only in a tag team.
  Ref<GameObject> m_Player, m_Enemy, m_PlayerTag, m_EnemyTag;

 private:
  void Awake() override;
  void Update() override;
  void CPlayer_OnSawbladeActivated(const CEventPlayer_SawbladeActivated& evt);

  void Follow();
  void FindTarget();
  void Zoom();
  void ShowSawBlades();
  void ShowWinner();
  void CloseInOnWinner(float fieldOfView, float heightFactor);
  void Ease();

  Ref<Camera> m_Camera;
  bool m_TagTeamMode = false;
  Vec3 m_LerpToPos{0};
  float m_DefaultPosZ = 0;
  /// How far from the centre the camera may aim, now and when the fighters are far apart.
  float m_CamBoundX = 0;
  float m_DefaultCamBoundX = 0;
  float m_CalculateCamPosTimer = 0;
  /// How far apart the fighters are.
  float m_DeltaPosX = 0;

  bool m_SawBladeActivated = false;
  float m_SawBladeCameraTimer = 0;

  Ref<GameObject> m_Winner, m_WinnerTag;
  bool m_IsTankLeg = false;
  bool m_IsGigabot = false;
  bool m_EndsInCloseUp = false;
  float m_EndLerpTimer = 0;
};

}  // namespace clank
