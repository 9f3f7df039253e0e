#pragma once

#include "core/framework/Behaviour.h"

namespace clank {

class Label;
struct CEventPlayer_AudioFinishRecorded;

/// Counts the player in and through a voice recording, with the game muted, and plays the voice clip.
class RecordAudioScreen final : public Behaviour {
 public:
  void OpenScreen();
  void CloseScreen();
  void OnPressRecord();
  void OnPressEndRecord();
  void OnPressPlayRecord();

 private:
  void Awake() override;
  void Update() override;
  void CPlayer_OnAudioFinishRecorded(const CEventPlayer_AudioFinishRecorded& event);

  void UpdateCountdown();
  void UpdateRecording();
  void ResetTimer();
  /// Hides the other three.
  void ShowPage(Ref<GameObject> page) const;

  Ref<GameObject> m_ScreenGroup;
  Ref<GameObject> m_MainScreen;
  Ref<GameObject> m_StartRecordScreen;
  Ref<GameObject> m_RecordingScreen;
  Ref<GameObject> m_RecordDoneScreen;
  Ref<GameObject> m_MainScreenHasRecordingGrp;
  Ref<GameObject> m_MainScreenNoRecordingGrp;
  Ref<Label> m_StartRecordCountdownTimerText;
  Ref<Label> m_RecordingCountdownTimerText;

  float m_CountdownTimer = 0;
  bool m_IsCountDown = false;
  bool m_IsRecording = false;
  /// The sound service has been told to start.
  bool m_IsStartRecording = false;
};

}  // namespace clank
