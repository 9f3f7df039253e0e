/*
 * Turns JSON descriptions of scenery into objects. AddSet creates an inactive child and gives it a
 * SetFiller that holds the loaded description. When the child first wakes, Fill checks the keys
 * and adds the model, atmosphere, lights, sprites and effects that the description has. The
 * sections are optional, and the readers report bad values through the content record they came
 * from.
 */
#include "levels/scenery/Sets.h"

#include "engine/model/Model.h"
#include "engine/model/Shape.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Content.h"

namespace clank {
namespace {

constexpr float kVignette = 0.3f;

// A key that is absent gives an empty list, so the loops in Fill need no test of their own.
std::vector<ContentValue> ItemsOf(const ContentValue& set, std::string_view key) {
  return set.Has(key) ? set[key].Items() : std::vector<ContentValue>{};
}

GameObject& AddPlaced(GameObject& parent, std::string name, const ContentValue& record) {
  GameObject& object = parent.CreateChild(std::move(name));
  try {
    object.SetLocalPose(ParsePose(record["pose"].As<std::string>()));
  } catch (const std::invalid_argument& error) {
    // The parser knows only the text. Passing its message to the pose entry ties the error to the
    // place in the content.
    record["pose"].Fail(error.what());
  }
  return object;
}

Atmosphere ReadAtmosphere(const ContentValue& record) {
  record.AllowOnly({"zenith", "horizon", "above", "below", "fog"});
  const Vec2 fog = record["fog"].As<Vec2>();
  // The two numbers are the start and the end of the fog. Equal ones are refused too: 20 and 60
  // pass, 20 and 20 do not.
  if (fog.y <= fog.x) record["fog"].Fail("must end beyond its start");
  const auto color = [&](std::string_view key) { return record[key].As<Color>(); };
  return {color("zenith"), color("horizon"), color("above"), color("below"), fog.x, fog.y, kVignette};
}

void AddModel(GameObject& parent, const ContentValue& set) {
  GameObject& model = Model::Instantiate(parent, set["model"].As<std::string>());
  // Names one part of the model to switch on, for parts that are inactive by default. The name
  // must exist, as the result is dereferenced.
  if (set.Has("with")) model.Find(set["with"].As<std::string>())->SetActive(true);
  for (const Ref<MeshRenderer>& renderer : model.GetComponentsInChildren<MeshRenderer>()) {
    renderer->SetCastsShadow(false);
    // Only the first material of a renderer is replaced, and the same replacement goes to every
    // renderer in the model. The present material is passed along to the reader.
    if (set.Has("material")) renderer->MaterialAt(0) = ReadMaterial(set["material"], renderer->MaterialAt(0));
  }
}

void Fill(GameObject& object, const ContentValue& set) {
  // Checking the keys first makes a misspelt section an error. Otherwise it would look like an
  // optional one left out.
  set.AllowOnly({"model", "with", "material", "atmosphere", "lights", "sprites", "effects"});
  if (set.Has("model")) AddModel(object, set);
  if (set.Has("atmosphere")) {
    object.CreateChild("Atmosphere").AddComponent<Environment>(ReadAtmosphere(set["atmosphere"]));
  }
  for (const ContentValue& light : ItemsOf(set, "lights")) {
    light.AllowOnly({"kind", "pose", "color", "intensity", "range"});
    AddPlaced(object, "Light", light)
        .AddComponent<Light>(light["kind"].As<ELight>(), light["color"].As<Color>(), light["intensity"].As<float>(),
                             light.Get("range", 1.0f));
  }
  for (const ContentValue& sprite : ItemsOf(set, "sprites")) {
    sprite.AllowOnly({"shape", "pose", "color", "glow"});
    AddPlaced(object, "Sprite", sprite)
        .AddComponent<SpriteRenderer>(sprite["shape"].As<ESprite>(), sprite["color"].As<Color>(),
                                      sprite.Get("glow", 1.0f));
  }
  for (const ContentValue& effect : ItemsOf(set, "effects")) {
    effect.AllowOnly({"name", "pose"});
    AddPlaced(object, "Effect", effect).AddComponent<ParticleEffect>(effect["name"].As<std::string>());
  }
}

// Keeps the description until the object wakes, and builds the children then. This is what delays
// the cost of a set.
class SetFiller : public Component {
 public:
  explicit SetFiller(ContentValue set) : m_Set(std::move(set)) {}

 private:
  void Awake() override { Fill(Node(), m_Set); }

  ContentValue m_Set;
};

}  // namespace

GameObject& AddSet(GameObject& parent, std::string_view name) {
  GameObject& object = parent.CreateChild(std::string(name));
  // Must come before the component is added. On an active object the filler could wake at once and
  // build a set that nobody has asked to see.
  object.SetActive(false);
  // The description is requested here, even for a set that is never shown. Only the building of
  // its objects waits.
  object.AddComponent<SetFiller>(Content::Load("scenery/" + object.Name() + ".json"));
  return object;
}

}  // namespace clank
