/*
 * Derives a clip's look from the game's clock on demand. The clip keeps its time as of one moment,
 * and Elapsed reckons on from there, so nothing has to tick. Apply turns that time into a
 * progress, the progress into a look, and the look into a transform and an opacity.
 */
#include "engine/ui/qt/items/ClipItem.h"

#include <QEasingCurve>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/scene/Time.h"
#include "engine/ui/qt/ItemTransform.h"

namespace clank {
namespace {

/// How the picture differs from rest. Shifts are in pixels, y down.
struct Look {
  // Added to a scale of 1, so 0.35 shows the item at 1.35 times its size when the amount is 1.
  qreal growth = 0;
  QPointF shift;
  qreal turn = 0;
  // Empty when the motion leaves the opacity alone.
  std::optional<qreal> opacity;
};

Look LookAt(ClipItem::Motion motion, qreal t) {
  static const QEasingCurve kOvershoot(QEasingCurve::OutBack);
  // Falls fast and then eases out: halfway through SlideUp it is 0.125, so 25 of the 200 pixels
  // remain.
  const qreal left = std::pow(1 - t, 3);
  const qreal appearing = qMin(t * 3, 1.0);
  const auto wave = [t](qreal cycles) { return std::sin(t * cycles * 2 * std::numbers::pi); };
  // Rises from 0 to 1 at halfway and returns to 0, so a looping motion joins up without a jump.
  const qreal swell = std::pow(wave(0.5), 2);

  switch (motion) {
    case ClipItem::Custom:
      break;
    case ClipItem::FadeIn:
      return {.opacity = t};
    case ClipItem::FadeOut:
      return {.opacity = 1 - t};
    case ClipItem::PopIn:
      return {.growth = 0.3 * (kOvershoot.valueForProgress(t) - 1), .opacity = appearing};
    case ClipItem::Stamp:
      return {.growth = 1.5 * left, .opacity = appearing};
    case ClipItem::SlideUp:
      return {.shift = {0, 200 * left}, .opacity = appearing};
    case ClipItem::SlideLeft:
      return {.shift = {200 * left, 0}, .opacity = appearing};
    case ClipItem::Rise:
      return {.shift = {0, -100 * (1 - left)}, .opacity = qMin((1 - t) * 4, 1.0)};
    case ClipItem::Punch:
      return {.growth = 0.35 * wave(0.5) * (1 - t)};
    case ClipItem::Shake:
      return {.shift = {16 * wave(4) * (1 - t), 0}};
    case ClipItem::Pulse:
      return {.growth = 0.07 * swell};
    case ClipItem::Blink:
      return {.opacity = 1 - 0.85 * swell};
    case ClipItem::Bob:
      return {.shift = {0, -20 * swell}};
    case ClipItem::Spin:
      return {.turn = 360 * t};
  }
  return {};
}

}  // namespace

qreal ClipItem::Elapsed() const {
  // With 2 seconds stored at game time 10 and a speed of 0.5, game time 14 gives 4.
  return m_Elapsed + (Time::Now() - m_AsOf) * m_Speed;
}

void ClipItem::SetElapsed(qreal seconds) {
  m_Elapsed = seconds;
  m_AsOf = Time::Now();
  // Lies outside the range of Progress, so the next Apply cannot take the look for unchanged.
  m_AppliedProgress = -1;
}

void ClipItem::SetSpeed(qreal speed) {
  // Banks the time run at the old speed. Otherwise the new speed would count for it too and the
  // clip would jump.
  SetElapsed(Elapsed());
  m_Speed = speed;
  Q_EMIT settingsChanged();
}

qreal ClipItem::Progress() const {
  if (m_Duration <= 0) return 1;
  const qreal cycles = qMax(Elapsed() - m_Delay, 0.0) / m_Duration;
  // With a duration of 0.5 and a delay of 0.1, 1.35 seconds make 2.5 cycles: 0.5 when looping,
  // else 1.
  return m_Loops ? std::fmod(cycles, 1) : qMin(cycles, 1.0);
}

void ClipItem::OnShown() {
  if (m_PlaysWhenShown) SetElapsed(0);
}

void ClipItem::Apply() {
  const qreal progress = Progress();
  if (std::exchange(m_AppliedProgress, progress) == progress) return;
  Q_EMIT advanced();

  if (!m_Transform) {
    m_Transform = new ItemTransform(this);
    m_Transform->prependToItem(this);
  }
  const Look look = LookAt(m_Motion, progress);
  const qreal zoom = 1 + look.growth * m_Amount;
  const QPointF shift = look.shift * m_Amount;
  // QTransform applies the left factor first, so the shift is neither scaled nor turned.
  m_Transform->Set(About(transformOriginPoint(), zoom, zoom, look.turn * m_Amount) *
                   QTransform::fromTranslate(shift.x(), shift.y()));
  // After a fading look, the first one without an opacity restores 1, and later ones leave the
  // opacity alone.
  if (look.opacity || m_IsFading) setOpacity(look.opacity.value_or(1));
  m_IsFading = look.opacity.has_value();
}

}  // namespace clank
