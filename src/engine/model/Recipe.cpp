/*
 * Reads a recipe's tree of nodes into a Model. RecipeReader first gathers the style and the
 * groups, then ReadNode descends the tree, handing materials down, and ReadMesh turns lines of
 * shapes into one mesh. A line that uses a group is replaced by the group's lines, with its style
 * and placement passed on. BuildModel reads the root first, because the loose meshes are checked
 * against its materials.
 */
#include "engine/model/Recipe.h"

#include "engine/model/Mesher.h"

namespace clank {
namespace {

/// Deeper than this, a group must be using itself.
constexpr int kMaxGroupDepth = 8;

/// Calls `parse` on the value's text, and gives its complaint the value's place.
template <class Parse>
auto ParseLine(const ContentValue& line, Parse parse) {
  const std::string text = line.As<std::string>();
  try {
    return parse(text);
  } catch (const std::invalid_argument& error) {
    line.Fail(std::string(error.what()) + " in \"" + text + "\"");
  }
}

std::vector<Material> ReadMaterials(const ContentValue& value, std::vector<Material> materials) {
  // A single material may stand without a list and counts as slot 0.
  const std::vector<ContentValue> slots = value.IsList() ? value.Items() : std::vector{value};
  for (std::size_t slot = 0; slot < slots.size(); ++slot) {
    // A slot beyond the inherited ones starts as a copy of slot 0, which this list has already
    // changed. Inherited slots beyond the list stay as they were, and `materials` must not be
    // empty.
    if (slot == materials.size()) materials.push_back(materials.front());
    materials[slot] = ReadMaterial(slots[slot], materials[slot]);
  }
  return materials;
}

class RecipeReader {
 public:
  explicit RecipeReader(const ContentValue& recipe) {
    if (recipe.Has("style")) m_Style = ParseLine(recipe["style"], ParseStyle);
    AddGroups(recipe);
    if (!recipe.Has("include")) return;
    for (const ContentValue& include : recipe["include"].Items()) {
      const std::string name = include.As<std::string>();
      if (!Model::Exists(name)) include.Fail("there is no recipe \"" + name + "\"");
      // Takes just the groups of the included recipe. Its style, its nodes and its own includes
      // are not read.
      AddGroups(Content::Load(Model::RecipePath(name)));
    }
  }

  ModelNode ReadNode(const ContentValue& value, const std::vector<Material>& inherited) const {
    ModelNode node;
    node.isActive = value.Get("active", true);
    node.spin = value.Get("spin", Vec3(0));
    if (value.Has("pose")) node.pose = ParseLine(value["pose"], ParsePose);
    if (value.Has("bounds")) node.bounds = value["bounds"].As<Vec3>();
    // Must be settled before the mesh, whose slots are checked against the number of materials.
    node.materials = value.Has("material") ? ReadMaterials(value["material"], inherited) : inherited;
    if (value.Has("shapes")) node.mesh = ReadMesh(value["shapes"], node.materials.size());
    if (!value.Has("children")) return node;
    for (const ContentValue& child : value["children"].Items()) {
      child.AllowOnly({"name", "pose", "active", "spin", "bounds", "shapes", "material", "children"});
      node.children.push_back(ReadNode(child, node.materials));
      node.children.back().name = child["name"].As<std::string>();
    }
    return node;
  }

  std::shared_ptr<const Mesh> ReadMesh(const ContentValue& lines, std::size_t slotCount) const {
    auto mesh = std::make_shared<Mesh>();
    AddLines(*mesh, lines, m_Style, glm::mat4(1), 0);
    // There is one triangle list up to the highest slot used, so a shape in slot 2 needs three
    // materials.
    if (mesh->triangles.size() > slotCount) lines.Fail("a shape uses a slot that has no material");
    mesh->vertices.shrink_to_fit();
    return mesh;
  }

 private:
  /// The first group of a name holds, so a recipe's own come before those it includes.
  void AddGroups(const ContentValue& recipe) {
    if (!recipe.Has("groups")) return;
    for (const auto& [name, lines] : recipe["groups"].Members()) m_Groups.emplace(name, lines);
  }

  void AddLines(Mesh& mesh, const ContentValue& lines, const ShapeStyle& style, const glm::mat4& placement,
                int depth) const {
    for (const ContentValue& line : lines.Items()) {
      // The style passed in is where the line starts from, so options on a "use" line carry into
      // the group's shapes.
      const Shape shape = ParseLine(line, [&](std::string_view text) { return ParseShape(text, style); });
      if (shape.kind != EShape::Group) {
        AddShape(mesh, shape, placement);
        continue;
      }
      const auto group = m_Groups.find(shape.group);
      if (group == m_Groups.end()) line.Fail("there is no group \"" + shape.group + "\"");
      // Lines of the recipe itself are at depth 0, so eight groups may nest and a ninth fails.
      // Without the limit, a group that used itself would recurse forever.
      if (depth == kMaxGroupDepth) line.Fail("the group \"" + shape.group + "\" uses itself");
      // The group's lines are added again for each copy, placed by the copy first and then by what
      // lies outside it.
      for (const glm::mat4& copy : shape.copies)
        AddLines(mesh, group->second, shape.style, placement * copy, depth + 1);
    }
  }

  ShapeStyle m_Style;
  std::map<std::string, ContentValue> m_Groups;
};

}  // namespace

Model BuildModel(const ContentValue& recipe) {
  recipe.AllowOnly(
      {"include", "style", "groups", "meshes", "pose", "active", "spin", "bounds", "shapes", "material", "children"});
  const RecipeReader reader(recipe);
  Model model;
  // Starts from one default material, so slot 0 exists even if the recipe names none.
  model.root = reader.ReadNode(recipe, {Material()});
  if (!recipe.Has("meshes")) return model;
  for (const auto& [name, lines] : recipe["meshes"].Members()) {
    model.meshes[name] = reader.ReadMesh(lines, model.root.materials.size());
  }
  return model;
}

}  // namespace clank
