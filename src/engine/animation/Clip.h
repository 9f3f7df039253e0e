#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace clank {

class ContentValue;

/// How far a bone is from its rest pose: Euler degrees in its own space, and a shift in its parent's.
struct BoneOffset {
  Vec3 turn{0};
  Vec3 shift{0};
};

/// The keys of one bone. The curve through them is smooth and never overshoots a key.
struct Track {
  struct Key {
    float time;
    BoneOffset value;
    /// The change per second at the key.
    BoneOffset slope;
  };

  BoneOffset Sample(float time) const;

  std::string bone;
  /// In order of time, from the clip's start to its end.
  std::vector<Key> keys;
};

/// Keyed motion for bones that are found by name. docs/content.md describes the files.
struct Clip {
  /// The clip in content/clips/<name>.json. It is read once and kept for the run.
  static const Clip& Load(std::string_view name);
  static Clip Parse(const ContentValue& file);

  /// In seconds.
  float length = 0;
  bool loops = false;
  std::vector<Track> tracks;
};

}  // namespace clank
