/*
 * Builds meshes from short snippets of model XML and checks the geometry that comes out. Read
 * wraps a snippet in a model element, parses it and hands it to ReadMesh; the tests then measure
 * enclosed volume, triangle counts, sections or palette colours. Volume catches holes and inward
 * faces, while the counts cover shapes that are left open on purpose. The last test feeds in bad
 * snippets and matches the error text.
 */
#include "engine/render/models/ModelReader.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace ringside {
namespace {

using MeshTest = EngineTest;

std::shared_ptr<const Mesh> Read(const std::string& shapes) {
    return ReadMesh(ParseXml("<model>\n" + shapes + "</model>", "Test.xml"));
}

/// Right only for a closed surface whose triangles all face outward; measured from afar so that a hole shows.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // Each triangle adds the signed volume of a tetrahedron reaching to the origin. On a
        // closed surface the shift cancels out; with a hole it leaves a remainder.
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position + Vector3{3, 4, 5}; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(MeshTest, SolidShapesAreClosedAndFaceOutward) {
    // Expected volumes follow from plain geometry. The mirrored box gives 4 copies times 3 steps,
    // so 12 unit cubes; the scaled group holds a bar 5 long, doubled to 10, and its negative
    // factor must not turn the faces inward. The torus has a six-sided section, hence 2.598 rather
    // than pi.
    const std::pair<const char*, float> cases[] = {
        {R"(<box size="1 2 3" turn="10 20 30"/>)", 6},
        {R"(<box size="2" round="1" steps="16"/>)", 4 * kPi / 3},
        {R"(<box taper="0 1" flat="true"/>)", 0.5f},
        {R"(<box at="2 0 1" mirror="x z" count="3" step="0 2 0"/>)", 12},
        {R"(<group scale="-1 2 1"><box from="0 0 0" to="3 4 0"/></group>)", 10},
        {R"(<sphere radius="1" slice="0.5 1" sides="64"/>)", 2 * kPi / 3},
        {R"(<capsule radius="1" from="0 0 0" to="0 -2 0" sides="64"/>)", 10 * kPi / 3},
        {R"(<cylinder radius="1" round="0.01" sides="64"/>)", kPi},
        {R"(<cone radius="1" height="3" sides="64"/>)", kPi},
        {R"(<lathe points="1 2, 1 1, 2 1, 2 0" sides="64"/>)", 5 * kPi},
        {R"(<torus radius="2" thickness="2" sides="64"/>)", 2.598f * 4 * kPi},
        {R"(<extrude points="0 0, 0 2, 1 2, 1 1, 2 1, 2 0, 1 0" depth="2" round="0.01"/>)", 6},
        {R"(<tube points="0 0 0, 0 2 0, 2 2 0" radius="0.5" sides="64"/>)", kPi},
    };
    for (const auto& [shapes, volume] : cases) EXPECT_NEAR(Volume(*Read(shapes)), volume, volume / 100) << shapes;
}

TEST_F(MeshTest, OpenShapesLeaveOutOnlyTheirLids) {
    const auto triangles = [](const std::string& shapes) { return Read(shapes)->indices.size() / 3; };
    // With 8 sides the wall takes 16 triangles and each lid 8, so a closed cylinder has 16 + 2 * 8
    // = 32. A half sphere has one lid to lose, 32 - 8 = 24.
    const std::pair<const char*, std::size_t> cases[] = {
        {R"(<cylinder sides="8"/>)", 32},
        {R"(<cylinder sides="8" open="true"/>)", 16},
        {R"(<sphere slice="0.5 1" sides="8"/>)", 32},
        {R"(<sphere slice="0.5 1" sides="8" open="true"/>)", 24},
        {R"(<lathe points="1 0, 1 1" sides="8"/>)", 32},
        // An outline that reaches the axis keeps that end closed.
        {R"(<lathe points="1 0, 1 1, 0 1" sides="8" open="true"/>)", 24},
    };
    for (const auto& [shapes, count] : cases) EXPECT_EQ(triangles(shapes), count) << shapes;
}

TEST_F(MeshTest, PartsMergeIntoOneSolidAndOneTranslucentSection) {
    const std::string shapes = R"(<box/><shadow/><part node="A"><sphere/><box alpha="0.5"/></part>)";
    const auto mesh = Read(shapes);
    ASSERT_EQ(mesh->sections.size(), 2u);
    EXPECT_EQ(mesh->sections[0].indexCount, 3 * (12 + 80));
    EXPECT_EQ(mesh->sections[1].indexCount, 3 * (36 + 12));
    // Compares pointers, not contents: the same text must yield the same shared mesh.
    EXPECT_EQ(Read(shapes), mesh);
    EXPECT_NE(Read(shapes + "<box/>"), mesh);
}

TEST_F(MeshTest, OuterAndLaterPalettesWin) {
    const auto mesh =
        Read(R"(<group><palette a="#000"/><box color="@a"/></group><palette a="#F00"/><palette a="#0F0"/>)");
    EXPECT_EQ(mesh->colors.at(0), (Color{0, 1, 0, 1}));
}

TEST_F(MeshTest, MistakesNameTheirLineAndCause) {
    // Repeated points do not count: the tube is left with one point, and the outline that returns
    // to its start with two.
    const std::pair<const char*, const char*> cases[] = {
        {"<cube/>", "Test.xml:2: there is no shape <cube>"},
        {R"(<box radius="1"/>)", "Test.xml:2: radius: <box> has no such attribute"},
        {R"(<box color="red"/>)", "Test.xml:2: \"red\" is not a colour"},
        {R"(<box color="@skin"/>)", "no palette gives @skin"},
        {R"(<tube points="0 0 0, 0 0 0"/>)", "at least 2 points"},
        {R"(<extrude points="0 0, 1 1, 0 0"/>)", "at least 3 points"},
        {R"(<plane texture="Nowhere"/>)", "no texture \"Nowhere\""},
    };
    for (const auto& [shapes, message] : cases) {
        EXPECT_THAT([text = shapes] { Read(text); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace ringside
