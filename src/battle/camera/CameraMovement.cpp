/*
 * Each frame moves the camera part of the way towards m_LerpToPos, and one of three modes sets
 * that target: showing the winner, standing back for the saws, or following the fighters, in this
 * order of precedence. Following picks its aim only at intervals but eases every frame. The modes
 * set a depth after easing, which then counts from the next frame on.
 */
#include "battle/camera/CameraMovement.h"

#include <cmath>

#include "core/events/FightEvents.h"
#include "core/fights/FightTypes.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"

namespace clank {
namespace {

constexpr float kLerpSpeed = 2.5f;
constexpr float kRetargetInterval = 0.1f;
constexpr float kWideAspect = 1.778f;
constexpr float kNarrowAspect = 1.5f;
constexpr float kFieldOfViewPerAspect = 15;

constexpr float kFarBoundX = 1.5f;
constexpr float kCloseBoundX = 4;
constexpr float kStartZoomDistance = 3;
constexpr float kZoomInPosZ = -6;
constexpr float kApartStepBack = 0.5f;

constexpr float kSawBladeViewTime = 2;
constexpr float kSawBladeStepBack = 4;

constexpr float kWinnerStepIn = 3.5f;
constexpr float kCloseUpDelay = 4;
constexpr float kCloseUpRate = kLerpSpeed * 1.5f;
constexpr float kWidestPair = 5;
constexpr float kWidePairPosZ = -9;

float XOf(const Ref<GameObject>& object) {
  return object->Position().x;
}

}  // namespace

void CameraMovement::Awake() {
  ListenWhileEnabled(&CameraMovement::CPlayer_OnSawbladeActivated);
  m_Camera = Node().GetComponent<Camera>();
  m_LerpToPos = Node().Position();
  m_DefaultPosZ = m_LerpToPos.z;
  m_DeltaPosX = std::abs(XOf(m_Player) - XOf(m_Enemy));

  // A narrow window sees less to the sides, so it may pan further and gets a wider angle.
  const float aspect = Screen::Width() / Screen::Height();
  // An aspect of 1.778 gives 1.5 and one of 4:3 about 1.875. The limit of 0 keeps the bounds in
  // FindTarget from crossing in a very wide window.
  m_CamBoundX = m_DefaultCamBoundX = std::max(kFarBoundX * (2 - aspect / kWideAspect), 0.0f);
  if (aspect < kNarrowAspect) {
    m_Camera->SetFieldOfView(m_Camera->FieldOfView() + kFieldOfViewPerAspect * Clamp01(aspect - 1));
  }
}

void CameraMovement::CPlayer_OnSawbladeActivated(const CEventPlayer_SawbladeActivated& evt) {
  m_SawBladeActivated = evt.m_IsActivate;
}

void CameraMovement::SetWinner(GameObject& winner, bool isTankLeg, bool isGigabot) {
  m_Winner = winner;
  m_IsTankLeg = isTankLeg;
  m_IsGigabot = isGigabot;
  // This selects the framing for one robot even after a tag team fight.
  m_TagTeamMode = false;
  m_EndsInCloseUp = FightTypes::Current().closeUpOnWinner;
}

void CameraMovement::SetTagWinner(GameObject& winner, GameObject& winnerTag, bool isTankLeg) {
  m_Winner = winner;
  m_WinnerTag = winnerTag;
  m_IsTankLeg = isTankLeg;
  m_TagTeamMode = true;
}

void CameraMovement::Update() {
  m_CalculateCamPosTimer += Time::kDeltaTime;
  if (m_Winner) return ShowWinner();
  m_SawBladeActivated ? ShowSawBlades() : Follow();
}

void CameraMovement::Ease() {
  Node().SetPosition(Lerp(Node().Position(), m_LerpToPos, Time::kDeltaTime * kLerpSpeed));
}

void CameraMovement::Follow() {
  if (m_CalculateCamPosTimer > kRetargetInterval) FindTarget();
  Ease();
  Zoom();
}

void CameraMovement::FindTarget() {
  m_CalculateCamPosTimer = 0;
  float middle = (XOf(m_Player) + XOf(m_Enemy)) / 2;
  m_DeltaPosX = std::abs(XOf(m_Player) - XOf(m_Enemy));
  // The two pairs are averaged: fighters at -1 and 3 with partners at -3 and 1 give a middle of 0
  // and a distance of 4.
  if (m_TagTeamMode && m_PlayerTag && m_EnemyTag) {
    middle = (middle + (XOf(m_PlayerTag) + XOf(m_EnemyTag)) / 2) / 2;
    m_DeltaPosX = (m_DeltaPosX + std::abs(XOf(m_PlayerTag) - XOf(m_EnemyTag))) / 2;
  }
  m_LerpToPos.x = Clamp(middle, -m_CamBoundX, m_CamBoundX);
}

void CameraMovement::Zoom() {
  // A distance of 3 gives 0 and one of 1.5 gives 0.5, which puts the depth halfway to -6 and
  // widens a default bound of 1.5 to 2.75.
  const float closeness = 1 - m_DeltaPosX / kStartZoomDistance;
  m_LerpToPos.z = closeness < 0 ? m_DefaultPosZ - kApartStepBack : Lerp(m_DefaultPosZ, kZoomInPosZ, closeness);
  m_CamBoundX = Lerp(m_DefaultCamBoundX, kCloseBoundX, closeness);
}

void CameraMovement::ShowSawBlades() {
  m_SawBladeCameraTimer += Time::kDeltaTime;
  if (m_SawBladeCameraTimer >= kSawBladeViewTime) {
    m_SawBladeCameraTimer = 0;
    m_SawBladeActivated = false;
  }
  // After the full two seconds m_CalculateCamPosTimer is past its interval, so Follow measures the
  // distance anew before Zoom can use this 0.
  m_LerpToPos.x = m_DeltaPosX = 0;
  Ease();
  m_LerpToPos.z = m_DefaultPosZ - kSawBladeStepBack;
}

void CameraMovement::ShowWinner() {
  m_EndLerpTimer += Time::kDeltaTime;
  m_LerpToPos.x = m_TagTeamMode ? (XOf(m_Winner) + XOf(m_WinnerTag)) / 2 : XOf(m_Winner);
  // Partners at 0 and 6 are more than 5 apart, so the camera aims at 3 from depth -9 without
  // closing in.
  if (m_TagTeamMode && std::abs(XOf(m_Winner) - XOf(m_WinnerTag)) > kWidestPair) {
    m_LerpToPos.z = kWidePairPosZ;
  } else if (m_TagTeamMode) {
    CloseInOnWinner(20, 1);
  } else if (m_EndsInCloseUp) {
    m_IsGigabot ? CloseInOnWinner(22.5f, 1.35f) : CloseInOnWinner(18, 1);
  }
  Ease();
  // This is the depth for the next frame, unless the branch for a wide pair replaces it before
  // Ease.
  m_LerpToPos.z = m_DefaultPosZ + kWinnerStepIn;
}

void CameraMovement::CloseInOnWinner(float fieldOfView, float heightFactor) {
  if (m_EndLerpTimer <= kCloseUpDelay) return;
  // The height is only a target that Ease approaches; a gigabot on tank legs gets 1.85 * 1.35,
  // about 2.5.
  m_LerpToPos.y = (m_IsTankLeg ? 1.85f : 1.55f) * heightFactor;
  m_Camera->SetFieldOfView(Lerp(m_Camera->FieldOfView(), fieldOfView, Time::kDeltaTime * kCloseUpRate));
}

}  // namespace clank
