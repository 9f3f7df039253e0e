/*
 * Moves or times single interface objects, with each behaviour working alone on its own state: one
 * eases, one loops a drag, one delays a clip.
 */
#include "frontend/widgets/Motions.h"

#include "engine/ui/UiClip.h"
#include "frontend/sound/SoundManager.h"

namespace clank {

void LerpToPosition::Awake() {
  m_RestPosition = Node().Position();
}

void LerpToPosition::Update() {
  Node().SetLocalPosition(Lerp(Node().LocalPosition(), m_RestPosition, Time::kDeltaTime * m_LerpSpeed));
}

void UI_Lerp::Update() {
  Advance();
  // Fades out as the object arrives. Halfway, with sagPercent at 0.8, the share is 0.4, which puts
  // it 108 below the line at the default settings.
  const float sag = m_ScreenHeight * m_UpDownScreenPercent * Clamp01(m_Run.sagPercent * (1 - m_Run.percent));
  const Vec3 onLine = Lerp(m_StartPos->Position() + m_StartOffset, m_EndPos->Position() + m_EndOffset, m_Run.percent);
  m_SelfTransform->SetPosition(onLine + kUp * sag);
}

void UI_Lerp::Advance() {
  constexpr float kStep = Time::kDeltaTime;
  m_Run.timer += kStep;
  if (m_Run.percent >= 1) {
    if (m_Run.timer >= m_EndHoldTime) m_Run = {};
  } else if (m_Run.timer >= m_StartHoldTime) {
    // The speed feeds its own growth, so the object starts gently and rushes at the end.
    m_Run.acceleration += kStep * (m_LerpSpeed + m_Run.acceleration);
    m_Run.percent += kStep * m_Run.acceleration;
    if (m_EnableUpDownPosAdd) m_Run.sagPercent += kStep * m_LerpSpeed * m_UpDownLerpSpeed;
    if (m_Run.percent >= 1) m_Run.timer = 0;
  }
}

void DelayPlayAnim::OnEnable() {
  StartStep(Play(Node().GetComponent<UiClip>()));
}

TimedStep DelayPlayAnim::Play(Ref<UiClip> clip) {
  clip->SetSpeed(0);
  clip->Play();
  co_await Wait(m_DelayTime);
  if (m_PlaySound) SoundManager::PlayAudio(m_SoundName);
  clip->SetSpeed(1);
}

}  // namespace clank
