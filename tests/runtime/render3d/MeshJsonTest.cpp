/*
 * Checks that mesh text in JSON becomes the mesh it describes, and that faulty text is refused
 * with a reason. ParseMeshJson fills a mesh it is given and returns an empty string on success or
 * the reason for refusing. LoadMeshJson and LoadMeshFile return null on failure and report one
 * problem that names the source. The faulty texts go through both the parser and the loader, which
 * ties the reported problem to the parser's reason.
 */
#include "runtime/render3d/MeshJson.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Render3dFixture.h"

namespace {

using render3dtest::Near;
using rt::Vec3;

// The example of the format's description.
constexpr const char* kExample = R"({
  "version": 1,
  "name": "crate",
  "positions": [0, 0, 0,  0, 1, 0,  1, 0, 0],
  "normals":   [0, 0, -1,  0, 0, -1,  0, 0, -1],
  "uvs":       [0, 1,  0, 0,  1, 1],
  "colors":    [1, 1, 1, 1,  1, 1, 1, 1,  1, 1, 1, 1],
  "triangles": [0, 1, 2],
  "boneIndices": [0, 0, 0, 0,  0, 1, 0, 0,  1, 0, 0, 0],
  "boneWeights": [1, 0, 0, 0,  0.5, 0.5, 0, 0,  1, 0, 0, 0],
  "bindPoses": [1, 0, 0, 0,  0, 1, 0, 0,  0, 0, 1, 0,  0, 0, 0, 1,
                1, 0, 0, 0,  0, 1, 0, 0,  0, 0, 1, 0,  -1, 0, 0, 1]
})";

// The base fixture is enough: these tests need a data folder and the list of problems, but no
// camera.
class MeshJsonTest : public brimtest::HeadlessFixture {};

TEST_F(MeshJsonTest, ReadsEveryListOfTheFormat) {
    rt::Mesh mesh;
    ASSERT_EQ(rt::ParseMeshJson(kExample, mesh), "");
    EXPECT_EQ(mesh.name, "crate");
    ASSERT_EQ(mesh.positions.size(), 3u);
    EXPECT_EQ(mesh.positions[1], (Vec3{0, 1, 0}));
    EXPECT_EQ(mesh.normals[2], (Vec3{0, 0, -1}));
    EXPECT_EQ(mesh.uvs[2], (rt::Vec2{1, 1}));
    EXPECT_EQ(mesh.colors.size(), 3u);
    EXPECT_EQ(mesh.indices, (std::vector<uint32_t>{0, 1, 2}));
    ASSERT_EQ(mesh.boneWeights.size(), 3u);
    // Bones and weights come in groups of four per vertex. The second vertex has bones 0, 1, 0, 0
    // with weights 0.5, 0.5, 0, 0, so its second entry is bone 1.
    EXPECT_EQ(mesh.boneWeights[1].bone[1], 1);
    EXPECT_EQ(mesh.boneWeights[1].weight[0], 0.5f);
    // 32 numbers at 16 per matrix make two bind poses.
    ASSERT_EQ(mesh.bindPoses.size(), 2u);
    EXPECT_EQ(mesh.bindPoses[1].Translation(), (Vec3{-1, 0, 0}));  // the last four numbers are the last column
    // The text holds no bounds; they follow from the positions. The corners (0, 0, 0) and (1, 1,
    // 0) give a centre of (0.5, 0.5, 0), and the extents are half the size.
    EXPECT_TRUE(Near(mesh.bounds.center, {0.5f, 0.5f, 0}));
    EXPECT_TRUE(Near(mesh.bounds.extents, {0.5f, 0.5f, 0}));
}

TEST_F(MeshJsonTest, LoadsAFileAndNamesAnUnnamedMeshAfterIt) {
    const auto file = dataDir() / "tri.json";
    // Leaves out the name and the optional lists. The stream is a temporary that closes at the end
    // of this statement, so the file is complete before it is loaded.
    std::ofstream(file) << R"({"version": 1, "positions": [0,0,0, 0,1,0, 1,0,0], "triangles": [0,1,2]})";
    const rt::MeshRef mesh = rt::LoadMeshFile(file);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->name, file.string());
    EXPECT_EQ(mesh->triangleCount(), 1u);
    EXPECT_TRUE(mesh->uvs.empty());
    EXPECT_TRUE(problems().empty());

    // A file that cannot be found gives null and a single report, which has to contain the file's
    // name.
    EXPECT_EQ(rt::LoadMeshFile(dataDir() / "absent.json"), nullptr);
    ASSERT_EQ(problems().size(), 1u);
    EXPECT_NE(problems()[0].find("absent.json"), std::string::npos) << problems()[0];
}

// Pairs a faulty text with a fragment that its reason must contain, so the words around the
// fragment may change without breaking the test.
struct BadCase {
    const char* text;
    const char* reason;  // part of the reported reason
};

// The longer entries are filled in far enough to reach the check they are meant for. The negative
// weight, for example, comes with a bind pose; without one, the missing pose of bone 0 could be
// the reason given. Index 3 with three vertices is the first value past the valid range of 0 to 2.
const BadCase kBad[] = {
    {"", "not valid JSON"},
    {"{\"version\": 1, \"positions\": [0,0,0", "not valid JSON"},
    {"[1, 2]", "not a JSON object"},
    {R"({"positions": [0,0,0], "triangles": []})", "\"version\" is missing"},
    {R"({"version": 2, "positions": [0,0,0], "triangles": []})", "version 2 is not supported"},
    {R"({"version": 1, "triangles": []})", "\"positions\" is missing"},
    {R"({"version": 1, "positions": [0,0,0]})", "\"triangles\" is missing"},
    {R"({"version": 1, "name": 7, "positions": [], "triangles": []})", "\"name\" is not a string"},
    {R"({"version": 1, "positions": {"x": 0}, "triangles": []})", "\"positions\" is not a list"},
    {R"({"version": 1, "positions": [0,0,0,1], "triangles": []})", "not a multiple of 3"},
    {R"({"version": 1, "positions": [0,"0",0], "triangles": []})", "other than a number"},
    {R"({"version": 1, "positions": [0,0,0, 0,1,0, 1,0,0], "triangles": [0,1,3]})",
     "triangle index 3 is out of range (3 vertices)"},
    {R"({"version": 1, "positions": [0,0,0, 0,1,0, 1,0,0], "triangles": [0,1,-2]})", "out of range"},
    {R"({"version": 1, "positions": [0,0,0, 0,1,0, 1,0,0], "triangles": [0,1,1.5]})", "whole number"},
    {R"({"version": 1, "positions": [0,0,0, 0,1,0, 1,0,0], "triangles": [0,1,2], "uvs": [0,0, 1,1]})",
     "uvs do not match"},
    {R"({"version": 1, "positions": [0,0,0], "triangles": [], "boneIndices": [0,0,0,0]})", "come together"},
    {R"({"version": 1, "positions": [0,0,0, 1,0,0], "triangles": [],
         "boneIndices": [0,0,0,0, 0,0,0,0], "boneWeights": [1,0,0,0]})", "differ in length"},
    {R"({"version": 1, "positions": [0,0,0], "triangles": [],
         "boneIndices": [0,0,0,0], "boneWeights": [1,0,0,0]})", "bone 0 has no bind pose"},
    {R"({"version": 1, "positions": [0,0,0], "triangles": [], "boneIndices": [0,0,0,0],
         "boneWeights": [-1,0,0,0], "bindPoses": [1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1]})", "negative"},
    {R"({"version": 1, "positions": [0,0,0], "triangles": [], "bindPoses": [1,0,0]})", "not a multiple of 16"},
};

TEST_F(MeshJsonTest, BrokenTextIsRefusedWithItsReason) {
    for (const BadCase& c : kBad) {
        SCOPED_TRACE(c.text);
        rt::Mesh mesh;
        const std::string reason = rt::ParseMeshJson(c.text, mesh);
        EXPECT_NE(reason.find(c.reason), std::string::npos) << reason;

        // Problems add up over the whole loop, so the count is compared with the one before this
        // load.
        const size_t before = problems().size();
        EXPECT_EQ(rt::LoadMeshJson(c.text, "hall/door"), nullptr);
        ASSERT_EQ(problems().size(), before + 1);
        EXPECT_NE(problems().back().find("hall/door"), std::string::npos) << problems().back();
        // The report must contain the parser's entire reason, not just the fragment from the
        // table.
        EXPECT_NE(problems().back().find(reason), std::string::npos) << problems().back();
    }
}

}  // namespace
