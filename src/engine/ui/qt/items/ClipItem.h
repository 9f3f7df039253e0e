#pragma once

#include <QQuickItem>

namespace clank {

class ItemTransform;

/// Plays a motion on itself and its children. It reads its time from the game's, and costs nothing until it is drawn.
class ClipItem : public QQuickItem {
  Q_OBJECT
  QML_NAMED_ELEMENT(Clip)
  Q_PROPERTY(Motion motion MEMBER m_Motion NOTIFY settingsChanged)
  /// In seconds. The first frame is held during the delay.
  Q_PROPERTY(qreal duration MEMBER m_Duration NOTIFY settingsChanged)
  Q_PROPERTY(qreal delay MEMBER m_Delay NOTIFY settingsChanged)
  /// How far the motion goes, against the usual. A negative amount goes the other way.
  Q_PROPERTY(qreal amount MEMBER m_Amount NOTIFY settingsChanged)
  Q_PROPERTY(bool loops MEMBER m_Loops NOTIFY settingsChanged)
  /// When false, the clip rests at its end until code plays it.
  Q_PROPERTY(bool playsWhenShown MEMBER m_PlaysWhenShown NOTIFY settingsChanged)
  Q_PROPERTY(qreal speed MEMBER m_Speed WRITE SetSpeed NOTIFY settingsChanged)
  Q_PROPERTY(qreal time READ Elapsed WRITE SetElapsed NOTIFY advanced)
  /// From 0 to 1, for motions of a layout's own. It is announced only when drawing, so bind only looks to it.
  Q_PROPERTY(qreal progress READ Progress NOTIFY advanced)

 public:
  enum Motion {
    Custom,
    FadeIn,
    FadeOut,
    PopIn,
    Stamp,
    SlideUp,
    SlideLeft,
    Rise,
    Punch,
    Shake,
    Pulse,
    Blink,
    Bob,
    Spin
  };
  Q_ENUM(Motion)

  explicit ClipItem(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

  qreal Elapsed() const;
  void SetElapsed(qreal seconds);
  void SetSpeed(qreal speed);
  qreal Progress() const;

  void OnShown();
  /// Puts the picture where it should be by now.
  void Apply();

 Q_SIGNALS:
  void settingsChanged();
  void advanced();

 private:
  static constexpr qreal kLongAgo = 1e6;

  Motion m_Motion = Custom;
  qreal m_Duration = 0.3;
  qreal m_Delay = 0;
  qreal m_Amount = 1;
  bool m_Loops = false;
  bool m_PlaysWhenShown = true;
  qreal m_Speed = 1;
  // The clip's time as it was at a moment of game time.
  qreal m_Elapsed = kLongAgo;
  double m_AsOf = 0;
  qreal m_AppliedProgress = -1;
  bool m_IsFading = false;
  ItemTransform* m_Transform = nullptr;
};

}  // namespace clank
