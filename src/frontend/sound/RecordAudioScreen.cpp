/*
 * Leads the player through a voice recording page by page, on one timer that Update advances.
 * Pressing record starts a count-in; when that ends, the sound is muted and the recording count
 * runs, telling SoundManager to start after a short delay. The stop button and SoundManager's own
 * time limit both lead to a queued event, and the handler of that event restores the sound and
 * shows the last page. Both counts share the timer, so ResetTimer must run between them.
 */
#include "frontend/sound/RecordAudioScreen.h"

#include "core/events/AppEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "frontend/sound/SoundManager.h"

namespace clank {
namespace {

// Each count shows 0 for a second before it is over.
constexpr int kCountInFrom = 3;
constexpr int kRecordingCountFrom = 5;
/// Lets the game's own sound die away first.
constexpr float kRecordingDelay = 0.15f;

void ShowCount(Label& label, int from, float elapsed) {
  // Only whole seconds are taken off: from 3, an elapsed 2.4 shows 1.
  label.SetText(std::to_string(from - FloorToInt(elapsed)));
}

}  // namespace

void RecordAudioScreen::Awake() {
  m_ScreenGroup = Find("screenGroup");
  m_MainScreen = Find("mainScreen");
  m_StartRecordScreen = Find("startRecordScreen");
  m_RecordingScreen = Find("recordingScreen");
  m_RecordDoneScreen = Find("recordDoneScreen");
  m_MainScreenHasRecordingGrp = Find("hasRecording");
  m_MainScreenNoRecordingGrp = Find("noRecording");
  m_StartRecordCountdownTimerText = Find<Label>("startCountdown");
  m_RecordingCountdownTimerText = Find<Label>("recordingCountdown");

  Find<Button>("close")->OnClick(this, &RecordAudioScreen::CloseScreen);
  Find<Button>("record")->OnClick(this, &RecordAudioScreen::OnPressRecord);
  Find<Button>("stop")->OnClick(this, &RecordAudioScreen::OnPressEndRecord);
  Find<Button>("play")->OnClick(this, &RecordAudioScreen::OnPressPlayRecord);
  Find<Button>("playBack")->OnClick(this, &RecordAudioScreen::OnPressPlayRecord);
  ListenWhileEnabled(&RecordAudioScreen::CPlayer_OnAudioFinishRecorded);
}

void RecordAudioScreen::OpenScreen() {
  SoundManager::PlayAudio("SFX_UIChime4");
  m_ScreenGroup->SetActive(true);
  ShowPage(m_MainScreen);
  m_MainScreenHasRecordingGrp->SetActive(SoundManager::HasValidRecording());
  m_MainScreenNoRecordingGrp->SetActive(!SoundManager::HasValidRecording());
}

void RecordAudioScreen::CloseScreen() {
  SoundManager::PlayAudio("SFX_Collect");
  m_ScreenGroup->SetActive(false);
}

void RecordAudioScreen::OnPressRecord() {
  m_IsCountDown = true;
  ShowPage(m_StartRecordScreen);
}

void RecordAudioScreen::OnPressEndRecord() {
  SoundManager::EndRecording();
}

void RecordAudioScreen::OnPressPlayRecord() {
  SoundManager::PlayVoiceRecording(1, 1);
}

void RecordAudioScreen::Update() {
  if (m_IsCountDown) UpdateCountdown();
  // Not an else: the frame that ends the count-in also takes the first step of the recording.
  if (m_IsRecording) UpdateRecording();
}

void RecordAudioScreen::UpdateCountdown() {
  m_CountdownTimer += Time::kDeltaTime;
  if (m_CountdownTimer >= kCountInFrom + 1) {
    SoundManager::MuteAllSound();
    ResetTimer();
    m_IsRecording = true;
    ShowPage(m_RecordingScreen);
  }
  // On the last frame the timer is already back at 0, so this writes 3 on the page just hidden,
  // ready for the next count-in.
  ShowCount(*m_StartRecordCountdownTimerText, kCountInFrom, m_CountdownTimer);
}

void RecordAudioScreen::UpdateRecording() {
  m_CountdownTimer += Time::kDeltaTime;
  ShowCount(*m_RecordingCountdownTimerText, kRecordingCountFrom, m_CountdownTimer);
  // Without the flag, each later frame would start another recording with its own time limit.
  if (m_CountdownTimer >= kRecordingDelay && !m_IsStartRecording) {
    m_IsStartRecording = true;
    SoundManager::StartRecording();
  }
  // SoundManager ends a recording five seconds after its start, about 5.15 on this timer, so the
  // finish event normally resets the timer before it gets to 6.
  if (m_CountdownTimer >= kRecordingCountFrom + 1) {
    ResetTimer();
    // The count above has just written 5 - 6 = -1, which this wipes.
    m_RecordingCountdownTimerText->SetText("");
  }
}

void RecordAudioScreen::CPlayer_OnAudioFinishRecorded(const CEventPlayer_AudioFinishRecorded& /*event*/) {
  SoundManager::UnMuteAllSound();
  ResetTimer();
  ShowPage(m_RecordDoneScreen);
  ShowCount(*m_RecordingCountdownTimerText, kRecordingCountFrom, 0);
}

void RecordAudioScreen::ResetTimer() {
  m_CountdownTimer = 0;
  m_IsCountDown = false;
  m_IsRecording = false;
  m_IsStartRecording = false;
}

void RecordAudioScreen::ShowPage(Ref<GameObject> page) const {
  for (const Ref<GameObject>& other : {m_MainScreen, m_StartRecordScreen, m_RecordingScreen, m_RecordDoneScreen}) {
    other->SetActive(other == page);
  }
}

}  // namespace clank
