/*
 * Turns clip files into per-bone curves and evaluates them. Parse reads the keys, fills gaps from
 * an optional base clip, closes each track at time 0 and at the clip's length, and only then
 * computes slopes, which need the finished neighbours. Sampling relies on that: each track has at
 * least two keys at strictly rising times. Load and Parse call each other for mirrored and base
 * clips, so such references must not lead back to the clip being read.
 */
#include "engine/animation/Clip.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/storage/Content.h"

namespace clank {
namespace {

// A length above zero keeps the first and last key apart, so no span between keys is zero.
constexpr float kShortestClip = 0.01f;
constexpr float kLongestClip = 600;

using Key = Track::Key;

BoneOffset Mirrored(const BoneOffset& offset) {
  // Reflects across the plane where x is 0: a turn of 10, 20, 30 becomes 10, -20, -30, and a shift
  // changes sign in x only.
  return {offset.turn * Vec3{1, -1, -1}, offset.shift * Vec3{-1, 1, 1}};
}

Clip Mirrored(Clip clip) {
  for (Track& track : clip.tracks) {
    char& side = track.bone.back();
    // Sides are told by the last letter of the name. Other bones keep their name but still have
    // their motion reflected.
    if (side == 'L' || side == 'R') side = side == 'L' ? 'R' : 'L';
    for (Key& key : track.keys) key = {key.time, Mirrored(key.value), Mirrored(key.slope)};
  }
  return clip;
}

Track& TrackFor(Clip& clip, const std::string& bone) {
  const auto found = std::ranges::find(clip.tracks, bone, &Track::bone);
  return found != clip.tracks.end() ? *found : clip.tracks.emplace_back(Track{bone});
}

float ReadTime(const std::string& text, const ContentValue& pose, float length) {
  float time = 0;
  const char* const end = text.data() + text.size();
  const std::from_chars_result read = std::from_chars(text.data(), end, time);
  // Trailing characters are refused, so "0.5s" fails, and the negated range test also catches NaN.
  if (read.ec != std::errc{} || read.ptr != end || !(time >= 0 && time <= length)) {
    pose.Fail(fmt::format("a key is named by its time, from 0 to {}", length));
  }
  return time;
}

BoneOffset ReadOffset(const ContentValue& value) {
  const std::vector<ContentValue> numbers = value.Items();
  if (numbers.size() != 3 && numbers.size() != 6)
    value.Fail("expected pitch, yaw and roll, and then perhaps x, y and z");
  BoneOffset offset;
  for (int i = 0; i < std::ssize(numbers); ++i) (i < 3 ? offset.turn : offset.shift)[i % 3] = numbers[i].As<float>();
  return offset;
}

void AddKey(Clip& clip, const std::string& bone, float time, const BoneOffset& offset, const ContentValue& place) {
  if (bone.empty()) place.Fail("a bone needs a name");
  std::vector<Key>& keys = TrackFor(clip, bone).keys;
  // Strictly rising times keep SlopeBetween from dividing by zero. A starred name and one of its
  // sides cannot both have a key at the same time.
  if (!keys.empty() && time <= keys.back().time) place.Fail("this bone already has a key at or after this time");
  keys.push_back({time, offset});
}

void ReadKeys(Clip& clip, const ContentValue& keys) {
  for (const auto& [timeText, pose] : keys.Members()) {
    const float time = ReadTime(timeText, pose, clip.length);
    for (const auto& [bone, value] : pose.Members()) {
      const BoneOffset offset = ReadOffset(value);
      // A trailing star keys both sides at once: "Arm*" gives ArmR the offset as written and ArmL
      // its mirror image.
      if (bone.ends_with('*')) {
        const std::string stem = bone.substr(0, bone.size() - 1);
        AddKey(clip, stem + 'R', time, offset, value);
        AddKey(clip, stem + 'L', time, Mirrored(offset), value);
      } else {
        AddKey(clip, bone, time, offset, value);
      }
    }
  }
}

void FillEnds(Track& track, float length, BoneOffset start, BoneOffset end) {
  // The offsets are taken by value because callers pass ones read from this same track, whose keys
  // may move on insertion.
  if (track.keys.empty() || track.keys.front().time > 0) track.keys.insert(track.keys.begin(), {0, start});
  if (track.keys.back().time < length) track.keys.push_back({length, end});
}

BoneOffset SlopeBetween(const Key& from, const Key& to) {
  const float seconds = to.time - from.time;
  return {(to.value.turn - from.value.turn) / seconds, (to.value.shift - from.value.shift) / seconds};
}

// The harmonic mean, and level where the curve turns round: that is what rules out overshoot.
Vec3 SlopeThrough(const Vec3& before, const Vec3& after) {
  Vec3 slope{0};
  for (int i = 0; i < 3; ++i) {
    // Slopes 1 and 3 give 1.5, nearer the gentler one; opposite signs or a zero leave 0.
    if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
  }
  return slope;
}

void Smooth(std::vector<Key>& keys, bool loops) {
  const std::size_t last = keys.size() - 1;
  for (std::size_t i = 0; i <= last; ++i) {
    // The end keys of a clip that does not loop keep slope 0, so the motion eases in and out.
    if (!loops && (i == 0 || i == last)) continue;
    // In a loop the first and last key both take the final segment as before and the opening one
    // as after, so the slope matches across the seam.
    const std::size_t into = i == 0 ? last : i;
    const std::size_t outOf = i == last ? 0 : i;
    const BoneOffset before = SlopeBetween(keys[into - 1], keys[into]);
    const BoneOffset after = SlopeBetween(keys[outOf], keys[outOf + 1]);
    keys[i].slope = {SlopeThrough(before.turn, after.turn), SlopeThrough(before.shift, after.shift)};
  }
}

}  // namespace

BoneOffset Track::Sample(float time) const {
  // The search stops short of the last key, which is then the result, so there is always a
  // segment; clamping t holds the end value beyond it.
  const auto next = std::find_if(keys.begin() + 1, keys.end() - 1, [time](const Key& key) { return key.time > time; });
  const Key& from = *(next - 1);
  const float span = next->time - from.time;
  const float t = Clamp01((time - from.time) / span);

  // A cubic Hermite curve.
  const float arrived = t * t * (3 - 2 * t);
  // Slopes are per second while t runs from 0 to 1, hence the factor span.
  const float leaving = span * t * (1 - t) * (1 - t);
  const float arriving = span * t * t * (t - 1);
  const auto along = [&](Vec3 BoneOffset::*part) {
    return Lerp(from.value.*part, next->value.*part, arrived) + from.slope.*part * leaving +
           next->slope.*part * arriving;
  };
  return {along(&BoneOffset::turn), along(&BoneOffset::shift)};
}

const Clip& Clip::Load(std::string_view name) {
  static std::map<std::string, Clip, std::less<>> clips;
  const auto found = clips.find(name);
  if (found != clips.end()) return found->second;
  // Map entries do not move when others are added, so references handed out earlier survive the
  // nested loads in Parse.
  return clips.emplace(name, Parse(Content::Load(fmt::format("clips/{}.json", name)))).first->second;
}

Clip Clip::Parse(const ContentValue& file) {
  if (file.Has("mirror")) {
    file.AllowOnly({"mirror"});
    return Mirrored(Load(file["mirror"].As<std::string>()));
  }

  file.AllowOnly({"length", "loop", "base", "keys"});
  Clip clip{file["length"].InRange(kShortestClip, kLongestClip), file.Get("loop", false)};
  ReadKeys(clip, file["keys"]);
  if (file.Has("base")) {
    for (const Track& base : Load(file["base"].As<std::string>()).tracks) {
      // Only the base's first pose is used. A bone keyed at 1 s alone in a 2 s clip gets that pose
      // at 0 and 2 s; a bone without keys holds it throughout.
      FillEnds(TrackFor(clip, base.bone), clip.length, base.keys.front().value, base.keys.front().value);
    }
  }
  for (Track& track : clip.tracks) {
    // Tracks the base has not closed start from rest. A loop then ends where it started, while
    // other clips hold their last key.
    const BoneOffset start = track.keys.front().time == 0 ? track.keys.front().value : BoneOffset{};
    FillEnds(track, clip.length, start, clip.loops ? start : track.keys.back().value);
    Smooth(track.keys, clip.loops);
  }
  return clip;
}

}  // namespace clank
