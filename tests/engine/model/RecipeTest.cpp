/*
 * Builds meshes and models from recipe text and checks their geometry, paint and error messages.
 * Single shape lines go through the parser and mesher alone, while whole recipes go through
 * BuildModel, which also resolves groups. Volumes are compared with values worked out by hand, so
 * a wrong shape shows without any stored mesh. The last test builds the recipes found in the
 * game's content.
 */
#include "engine/model/Recipe.h"

#include <gtest/gtest.h>

#include <numbers>

#include "engine/model/Mesher.h"

namespace clank {
namespace {

Mesh MeshOf(std::string_view line) {
  Mesh mesh;
  AddShape(mesh, ParseShape(line));
  return mesh;
}

Model ModelOf(std::string_view recipe) {
  return BuildModel(ContentValue::Parse(recipe, "Test.json"));
}

// A hole, an inside-out face or a badly filled cap changes the volume, the more so far from the origin.
TEST(Recipe, EveryShapeIsClosedAndRightSideOut) {
  constexpr float kPi = std::numbers::pi_v<float>;
  // Some volumes need working out. The bevelled cube loses 12 edge prisms of 0.125 and 5/6 of each
  // of its 8 corner cubes of 0.125: 8 - 1.5 - 0.833 = 17/3. The torus has a hexagonal tube of area
  // 2.598, carried round a circle of length 4 pi. Words that add copies multiply the volume: the
  // wedge of 3 is mirrored to make 6.
  const std::pair<std::string, float> kVolumes[] = {
      {"box 1 2 3", 6},
      {"box 1 2 3 along -z taper 0", 2},
      {"box 2 2 2 bevel .5", 17.0f / 3},
      {"wedge 1 2 3 mirror x", 6},
      {"cyl 1 2 sides 64 along x bevel .01", 2 * kPi},
      {"cone 1 3 sides 64", kPi},
      {"sphere 1 sides 64 scale -1 1 1", 4 * kPi / 3},
      {"dome 1 sides 64", 2 * kPi / 3},
      {"ring 2 1 1 sides 64 arc 180", 1.5f * kPi},
      {"torus 2 1 sides 64", 4 * kPi * 2.598f},
      {"lathe 1 1, 1 0 sides 64 radial 3 z", 3 * kPi},
      {"loft 1 2 2 0, 0 2 2 5 corner 1", 2},
      {"side 2, 0 0, 3 0, 3 2, 2 2, 2 1, 1 1, 1 2, 0 2", 10},
      {"front 1, 0 0, 1 0, 1 2, 0 1 sym repeat 2 5 0 0", 6},
      {"pipe 1, 0 0 0, 0 0 1, 0 0 2 curve sides 4", 4},
  };
  for (const auto& [line, expected] : kVolumes) {
    const Mesh mesh = MeshOf(line + " at 3 4 5");
    const std::vector<std::uint32_t>& indices = mesh.triangles[0];
    float volume = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      const Vertex& a = mesh.vertices[indices[i]];
      const Vec3 area = glm::cross(mesh.vertices[indices[i + 1]].position - a.position,
                                   mesh.vertices[indices[i + 2]].position - a.position);
      // Each triangle spans a tetrahedron with the origin, whose signed volume is a sixth of this
      // product. Over a closed surface the parts outside the shape cancel.
      volume += glm::dot(a.position, area) / 6;
      // The stored normal has to agree with the winding, which a mirrored or negatively scaled
      // shape could easily get wrong.
      ASSERT_GT(glm::dot(a.normal, area), 0) << line;
    }
    EXPECT_NEAR(volume, expected, expected / 100) << line;
  }
}

TEST(Recipe, PlacingWordsActInOrderAndGroupsPassOnTheirPaint) {
  const Model model = ModelOf(R"({
    "groups": {"Stud": ["box 2 2 2 at 0 0 5"]},
    "meshes": {"Row": ["use Stud secondary shade .5 rot 0 90 0 repeat 2 0 3 0"]}})");
  const Mesh& row = *model.FindMesh("Row");
  // The box first spans z 4 to 6; the quarter turn about y brings that onto x. The second copy is
  // 3 higher, so y runs from -1 to 4. Another order of the words would give other bounds.
  EXPECT_LT(glm::distance(row.boundsMin, Vec3(4, -1, -1)), 1e-4f);
  EXPECT_LT(glm::distance(row.boundsMax, Vec3(6, 4, 1)), 1e-4f);
  EXPECT_EQ(row.vertices[0].surface, ESurface::Secondary);
  EXPECT_EQ(row.vertices[0].color.r, 0.5f);
}

TEST(Recipe, MistakesAreNamedWithTheirFile) {
  const std::pair<std::string, std::string> kMistakes[] = {
      {"blob 1", "expected a shape, not \"blob\""},
      {"box 1 2", "takes 3 numbers, not 2"},
      {"lathe 1 1 1 1 1", "sets of 2"},
      {"box 1 1 1 at 1 2 glow", "expected a number, not \"glow\""},
      {"box 1 1 1 mirror", "ends too soon"},
      {"box 1 1 1 slot 1", "no material"},
      {"use Nothing", "no group \"Nothing\""},
      {"use Loop", "uses itself"},
  };
  for (const auto& [line, complaint] : kMistakes) {
    try {
      ModelOf(R"({"groups": {"Loop": ["use Loop"]}, "shapes": [")" + line + "\"]}");
      // Reached just when nothing was thrown; the loop then goes on to the remaining mistakes.
      ADD_FAILURE() << line;
    } catch (const ContentError& error) {
      const std::string message = error.what();
      EXPECT_TRUE(message.starts_with("Test.json") && message.find(complaint) != std::string::npos) << message;
    }
  }
}

TEST(Recipe, EveryRecipeOfTheGameBuilds) {
  const std::vector<std::string> paths = Content::List("models", ".json");
  // With an empty list the loop below would pass without building anything.
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) EXPECT_NO_THROW(BuildModel(Content::Load(path)));
}

}  // namespace
}  // namespace clank
