/*
 * Turns effect files into recipes and keeps each one, so that a name is read from content just
 * once. On a miss, Load passes the parsed file to ReadRecipe, which reads the emitters one by one,
 * works out the duration from them and then reads the light. The readers fill an Emitter in place,
 * so an optional field left out of the record keeps the default from the struct or the fallback
 * given here.
 */
#include "engine/render/particles/EffectRecipe.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/storage/Content.h"

namespace clank {
namespace {

constexpr int kMostParticles = 500;

// A single number gives both ends, so 3 becomes {3, 3}; a pair gives low and high as written.
// Their order is not checked here, so a caller that needs low first checks it itself, as
// ReadTiming does for life.
Span ReadSpan(const ContentValue& record, std::string_view key, Span fallback = {}) {
  if (!record.Has(key)) return fallback;
  const ContentValue value = record[key];
  const Vec2 ends = value.IsNumber() ? Vec2(value.As<float>()) : value.As<Vec2>();
  return {ends.x, ends.y};
}

std::optional<float> ReadTime(const ContentValue& record) {
  if (!record.Has("time")) return std::nullopt;
  return record["time"].InRange(0.01f, 60.0f);
}

void ReadTiming(const ContentValue& record, Emitter& emitter) {
  if (record.Has("burst")) emitter.burst = record["burst"].InRange(1, kMostParticles);
  if (record.Has("rate")) emitter.rate = record["rate"].InRange<float>(0.1f, kMostParticles);
  if (emitter.burst == 0 && emitter.rate == 0) record.Fail("needs a burst or a rate");
  emitter.delay = record.Get("delay", 0.0f);
  // A mere burst gets a time of 0, not an empty one: empty means for ever, and ReadRecipe would
  // take the effect for endless. A time in the record counts only along with a rate.
  emitter.time = emitter.rate > 0 ? ReadTime(record) : 0;
  // Left out, life becomes {0, 0} and fails the check below, which makes it a required field.
  emitter.life = ReadSpan(record, "life");
  if (emitter.life.low <= 0 || emitter.life.high < emitter.life.low)
    record.Fail("needs a life above 0, shortest first");
}

void ReadMotion(const ContentValue& record, Emitter& emitter) {
  emitter.at = record.Get("at", emitter.at);
  emitter.box = record.Get("box", emitter.box);
  emitter.radius = record.Get("radius", emitter.radius);
  emitter.direction = Normalized(record.Get("direction", emitter.direction));
  emitter.spread = ReadSpan(record, "spread", {0, 180});
  // A lone number is the edge of a filled cone: 30 gives {0, 30}. ReadSpan alone would give {30,
  // 30}, with every particle on the cone's surface.
  if (record.Has("spread") && record["spread"].IsNumber()) emitter.spread.low = 0;
  emitter.speed = ReadSpan(record, "speed");
  emitter.gravity = record.Get("gravity", emitter.gravity);
  emitter.drag = record.Get("drag", emitter.drag);
  emitter.orbit = record.Get("orbit", emitter.orbit);
  emitter.attached = record.Get("attached", emitter.attached);
}

void ReadLook(const ContentValue& record, Emitter& emitter) {
  emitter.sprite = record["sprite"].As<ESprite>();
  emitter.facing = record.Get("facing", emitter.facing);
  emitter.size = ReadSpan(record, "size", {0.2f, 0.2f});
  emitter.grow = record.Get("grow", emitter.grow);
  emitter.aspect = record.Get("aspect", emitter.aspect);
  emitter.stretch = record.Get("stretch", emitter.stretch);
  emitter.angle = ReadSpan(record, "angle", {0, 360});
  emitter.spin = ReadSpan(record, "spin");
  emitter.front = record.Get("front", emitter.front);
  emitter.glow = ReadSpan(record, "glow", {1, 1});
  for (const ContentValue& color : record["colors"].Items()) emitter.colors.push_back(color.As<Color>());
  // ColorAt blends two neighbouring colours and counts down from the size by 2, which would wrap
  // round for a shorter list.
  if (emitter.colors.size() < 2) record["colors"].Fail("needs at least two colours");
}

Emitter ReadEmitter(const ContentValue& record) {
  // A key that one of the three readers below looks for has to be listed here too.
  record.AllowOnly({"sprite", "facing",    "burst",   "rate",  "delay",   "time",  "life",   "at",       "box",
                    "radius", "direction", "spread",  "speed", "gravity", "drag",  "orbit",  "attached", "size",
                    "grow",   "aspect",    "stretch", "angle", "spin",    "front", "colors", "glow"});
  Emitter emitter;
  ReadTiming(record, emitter);
  ReadMotion(record, emitter);
  ReadLook(record, emitter);
  return emitter;
}

EffectLight ReadLight(const ContentValue& record) {
  record.AllowOnly({"color", "intensity", "range", "time"});
  return {record["color"].As<Color>(), record["intensity"].As<float>(), record["range"].InRange(0.1f, 100.0f),
          ReadTime(record)};
}

EffectRecipe ReadRecipe(const ContentValue& record) {
  record.AllowOnly({"emitters", "light"});
  EffectRecipe recipe;
  bool isEndless = false;
  for (const ContentValue& item : record["emitters"].Items()) {
    const Emitter& emitter = recipe.emitters.emplace_back(ReadEmitter(item));
    isEndless |= !emitter.time;
    // The last particle may be born when the emitter stops and live longest: a delay of 0.5, a
    // time of 2 and a life of 1 to 3 make 5.5 seconds. The longest emitter decides.
    recipe.duration = std::max(recipe.duration, emitter.delay + emitter.time.value_or(0) + emitter.life.high);
  }
  if (recipe.emitters.empty()) record["emitters"].Fail("is empty");
  // One endless emitter outweighs the sums of all the others.
  if (isEndless) recipe.duration = 0;
  if (record.Has("light")) recipe.light = ReadLight(record["light"]);
  return recipe;
}

}  // namespace

const EffectRecipe& EffectRecipe::Load(std::string_view name) {
  // A map never moves its entries, so the references handed out hold while more recipes are added.
  // The std::less<> lets find take the string_view without building a string.
  static std::map<std::string, EffectRecipe, std::less<>> recipes;
  if (const auto known = recipes.find(name); known != recipes.end()) return known->second;
  return recipes.emplace(name, ReadRecipe(Content::Load("effects/" + std::string(name) + ".json"))).first->second;
}

}  // namespace clank
