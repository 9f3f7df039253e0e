#pragma once

#include <array>

namespace clank {

/// A shift of a paint's red, green and blue. Zero is the factory colour.
struct ColorVector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  template <class Visit>
  void Fields(Visit&& visit) {
    visit("x", x);
    visit("y", y);
    visit("z", z);
  }

  bool operator==(const ColorVector3&) const = default;
};

/// A robot's paint job: a primary and a secondary tint for each body part.
struct RobotTints {
  ColorVector3 m_HeadColorTint;
  ColorVector3 m_CoreColorTint;
  ColorVector3 m_ArmColorTint;
  ColorVector3 m_LegColorTint;
  ColorVector3 m_HeadSecondaryColorTint;
  ColorVector3 m_CoreSecondaryColorTint;
  ColorVector3 m_ArmSecondaryColorTint;
  ColorVector3 m_LegSecondaryColorTint;

  template <class Visit>
  void Fields(Visit&& visit) {
    visit("m_HeadColorTint", m_HeadColorTint);
    visit("m_CoreColorTint", m_CoreColorTint);
    visit("m_ArmColorTint", m_ArmColorTint);
    visit("m_LegColorTint", m_LegColorTint);
    visit("m_HeadSecondaryColorTint", m_HeadSecondaryColorTint);
    visit("m_CoreSecondaryColorTint", m_CoreSecondaryColorTint);
    visit("m_ArmSecondaryColorTint", m_ArmSecondaryColorTint);
    visit("m_LegSecondaryColorTint", m_LegSecondaryColorTint);
  }

  /// Gives every body part the same two tints.
  void PaintAll(const ColorVector3& primary, const ColorVector3& secondary) {
    m_HeadColorTint = m_CoreColorTint = m_ArmColorTint = m_LegColorTint = primary;
    m_HeadSecondaryColorTint = m_CoreSecondaryColorTint = m_ArmSecondaryColorTint = m_LegSecondaryColorTint = secondary;
  }

  /// The x, y and z of each tint, in the order of kTintsByBodyPart.
  using ComponentList = std::array<float, 24>;
  ComponentList Components() const;
  void SetComponents(const ComponentList& components);

  /// The tints alone, to copy them from one kind of robot record to another.
  RobotTints& Tints() { return *this; }
  const RobotTints& Tints() const { return *this; }

  bool operator==(const RobotTints&) const = default;
};

/// Head, core, arms and legs, each primary tint followed by its secondary.
inline constexpr std::array kTintsByBodyPart{&RobotTints::m_HeadColorTint, &RobotTints::m_HeadSecondaryColorTint,
                                             &RobotTints::m_CoreColorTint, &RobotTints::m_CoreSecondaryColorTint,
                                             &RobotTints::m_ArmColorTint,  &RobotTints::m_ArmSecondaryColorTint,
                                             &RobotTints::m_LegColorTint,  &RobotTints::m_LegSecondaryColorTint};

}  // namespace clank
