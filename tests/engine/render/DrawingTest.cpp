/*
 * Builds small scenes from XML, composes a frame and inspects the lists of meshes, quads and
 * palettes in it, without showing a picture. The fixture puts a tilted orthographic camera in the
 * scene first, since culling and projection depend on it. ComposeFrame can be called again after
 * each change without a step; steps are needed where time passes or where something is destroyed.
 * The last test fixes the place of the picture within a step.
 */
#include "engine/render/Drawing.h"

#include "engine/core/Routine.h"
#include "engine/render/Highlighter.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Script.h"
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"

namespace ringside {
namespace {

using Trace = std::vector<std::string>;

/// Notes the parts of a step between which a picture must fall.
class FrameLog final : public Script {
public:
    void LateUpdate() override { trace->push_back("late update"); }
    void OnDestroy() override { trace->push_back("destroyed"); }

    Routine NoteEndOfFrame() {
        co_await EndOfFrame{};
        trace->push_back("end of frame");
    }

    // Borrowed. It must be set before the first step, as LateUpdate writes through it unchecked,
    // and must outlive the node, as OnDestroy writes too.
    Trace* trace = nullptr;
};

class DrawingTest : public EngineTest {
protected:
    Node& Add(const std::string& xml) {
        // A new path for each scene, so that no two resources share one.
        const std::string path = "Test/" + std::to_string(m_count++);
        AddResource(path + ".xml", xml);
        return *Instantiate(path);
    }

    ParticleSystem& AddEffect(const std::string& settings) {
        return *Add("<node><ParticleSystem " + settings + "/></node>").GetComponent<ParticleSystem>();
    }

    // Must stay above camera: members are initialised in the order of declaration, and the
    // initialiser of camera calls Add, which reads and raises this count.
    int m_count = 0;
    Camera& camera = *Add(R"(<node tag="MainCamera" position="-8.5 2 8.5" rotation="15 135 0">
                                 <Camera orthographicSize="14.4"/></node>)")
                          .GetComponent<Camera>();
};

TEST_F(DrawingTest, TheCameraProjectsBothWaysAndAsItDraws) {
    const Vector3 point{1, -3, 2};
    const Vector3 screen = camera.WorldToScreenPoint(point);
    // The view is 2 * 14.4 = 28.8 units high on 1920 pixels, about 66.7 pixels a unit. The camera
    // looks down by 15 degrees, which shortens upright lengths by cos 15, about 0.966, so 6.43
    // units come to 414 pixels.
    EXPECT_NEAR(screen.y - camera.WorldToScreenPoint(point - kUp * 6.43f).y, 414, 0.5);
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), point), 1e-3);
    const Ray ray = camera.ScreenPointToRay(screen);
    // The ray starts on the near plane, while the depth in screen.z is measured from the camera,
    // hence the subtraction.
    EXPECT_LT(glm::distance(ray.origin + ray.direction * (screen.z - camera.nearClipPlane), point), 1e-3);

    // No division by w is needed, as an orthographic projection leaves it at 1. The result runs
    // from -1 to 1, so adding 1 and multiplying by half the screen gives pixels.
    const Vector2 drawn = camera.ProjectionMatrix() * camera.ViewMatrix() * Vector4{point, 1};
    EXPECT_LT(glm::distance((drawn + 1.0f) * Vector2{540, 960}, Vector2{screen}), 0.1);
}

TEST_F(DrawingTest, WhatIsOffScreenInactiveOrMaskedIsNotDrawn) {
    Node& node = Add(R"(<node layer="3"><Model><part node="Arm"><box/></part></Model><node name="Arm"/></node>)");
    Node& arm = *node.Find("Arm");
    EXPECT_EQ(ComposeFrame().meshes.size(), 1u);

    // Moving the parent takes the arm along and out of view. Setting the arm's own world position
    // then brings the part back while the model's node stays away.
    node.SetPosition({0, -40, 0});
    EXPECT_EQ(ComposeFrame().meshes.size(), 0u);
    arm.SetPosition({0, 0, 0});
    EXPECT_EQ(ComposeFrame().meshes.size(), 1u) << "a part is seen where its own node is";

    arm.SetActive(false);
    EXPECT_EQ(ComposeFrame().meshes.size(), 0u);
    arm.SetActive(true);
    camera.cullingMask = ~(1 << 3);
    EXPECT_EQ(ComposeFrame().meshes.size(), 0u);
}

TEST_F(DrawingTest, TheListOfModelsKeepsTheOrderOfEnablingThroughGapsAndReturns) {
    std::vector<Model*> models;
    for (int i = 0; i < 6; ++i) models.push_back(Add("<node><Model><box/></Model></node>").GetComponent<Model>());
    const auto listed = [] {
        std::vector<const Drawable*> drawn;
        for (const Handle<Drawable>& item : Drawable::AllEnabled()) drawn.push_back(item.Get());
        return drawn;
    };
    using Drawn = std::vector<const Drawable*>;

    models[0]->SetEnabled(false);
    models[3]->GetNode().SetActive(false);
    models[4]->SetEnabled(false);
    EXPECT_EQ(listed(), (Drawn{models[1], models[2], models[5]}));
    models[0]->SetEnabled(true);
    models[3]->GetNode().SetActive(true);
    Destroy(&models[2]->GetNode());
    Step();
    // Models 0 and 3 come back at the end, in the order of their return and not in their old
    // places; the destroyed model 2 is gone.
    EXPECT_EQ(listed(), (Drawn{models[1], models[5], models[0], models[3]}));
    EXPECT_EQ(ComposeFrame().meshes[0].copies, 4);

    // One disabled while the list is gone through leaves its place false until the list is next read.
    const auto& items = Drawable::AllEnabled();
    models[5]->SetEnabled(false);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_FALSE(items[1]);
    EXPECT_EQ(items[2].Get(), models[0]);
    EXPECT_EQ(listed(), (Drawn{models[1], models[0], models[3]}));
}

TEST_F(DrawingTest, ClonesShareADrawCallUntilTheirLooksDiffer) {
    Node& first = Add(R"(<node><Model colors="a #00F"><palette a="#F00"/><box color="@a"/></Model></node>)");
    Model& recolored = *Instantiate(first).GetComponent<Model>();
    Model& faded = *Instantiate(first).GetComponent<Model>();
    ASSERT_EQ(ComposeFrame().meshes.size(), 1u);
    EXPECT_EQ(ComposeFrame().meshes[0].copies, 3);

    recolored.SetColor("a", {0, 1, 0, 1});
    // Changing the material of one clone must not reach the others, which is why the first mesh is
    // checked for a full tint below.
    faded.GetMaterial().color.a = 0.5f;
    const Frame& frame = ComposeFrame();
    ASSERT_EQ(frame.meshes.size(), 3u);
    // Blue comes from the colors attribute, which wins over the red default of the palette. The
    // clone turned green has not changed it.
    EXPECT_EQ(frame.palettes[frame.meshes[0].firstColor], (Color{0, 0, 1, 1}));
    EXPECT_EQ(frame.meshes[0].tint.a, 1);
}

TEST_F(DrawingTest, AGlowFadesOnceAndLeavesTheConstantOutline) {
    auto& highlighter =
        *Add("<node><Highlighter/><node><Model><box/></Model></node></node>").GetComponent<Highlighter>();
    const auto outline = [] { return ComposeFrame().meshes.at(0).outline.a; };
    highlighter.StartGlow();
    Wait(0.5);
    // The glow falls from 1 to 0 in about a second, so half is left here. At 1.25 seconds it is
    // over and has not begun again.
    EXPECT_NEAR(outline(), 0.5, 0.02);
    Wait(0.75);
    EXPECT_EQ(outline(), 0);
    highlighter.SetConstant(true);
    EXPECT_EQ(outline(), 1);
}

TEST_F(DrawingTest, BurstsOverlapButOneStepPlaysOnce) {
    ParticleSystem& effect = AddEffect(R"(burst="5" duration="0.5" lifetime="1")");
    // The effect already plays by itself when it is created. This second start falls into the same
    // step and adds no burst, so five particles are counted below and not ten.
    effect.Play();
    Wait(0.75);
    // The playing time of 0.5 has passed, but the particles live for 1 second. The next Play
    // therefore adds five to the five still alive.
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(effect.LivingParticles().size(), 5u);

    effect.Play();
    EXPECT_EQ(effect.LivingParticles().size(), 10u);
    effect.GetNode().SetActive(false);
    // Switching the node off removes the living particles, and Play on an inactive node makes no
    // new ones.
    effect.Play();
    EXPECT_EQ(effect.LivingParticles().size(), 0u);
}

TEST_F(DrawingTest, ALoopRunsOnOffScreenAndDiesAwayWhenStopped) {
    ParticleSystem& effect = AddEffect(R"(loop="true" rate="10" lifetime="1" speed="2")");
    effect.GetNode().SetPosition({0, -40, 0});
    Wait(30.05);
    EXPECT_EQ(ComposeFrame().quads.size(), 0u);
    effect.GetNode().SetPosition({0, 0, 0});
    effect.Play();
    // Ten a second, each living one second, make ten at a time. Time off screen has neither
    // stopped nor piled them up, and Play on a running loop adds none.
    EXPECT_EQ(ComposeFrame().quads.size(), 10u);

    effect.Stop();
    Wait(0.5);
    // Nothing is born after Stop, so half a second later the older half has died.
    EXPECT_EQ(ComposeFrame().quads.size(), 5u);
    Wait(0.5);
    EXPECT_EQ(ComposeFrame().quads.size(), 0u);
}

TEST_F(DrawingTest, OnACanvasParticlesStayInItsPlaneAndAreDrawnOnlyThere) {
    Node& canvas = Add(R"(<node rect="fill"><Canvas/><node><ParticleSystem burst="8" speed="200"/></node></node>)");
    Wait(0.5);
    const Frame& frame = ComposeFrame();
    // Eight and not sixteen: the camera does not draw the particles of a canvas a second time.
    ASSERT_EQ(frame.quads.size(), 8u);
    EXPECT_EQ(frame.batches.at(0).style.space, QuadStyle::Space::Screen);
    for (const Particle& particle : canvas.GetComponentInChildren<ParticleSystem>()->LivingParticles()) {
        // A speed of 200 for half a second gives 100. The length is taken over x and y alone, so a
        // particle drifting out of the plane would fall short.
        EXPECT_NEAR(glm::length(Vector2{particle.position}), 100, 0.1);
    }
}

TEST_F(DrawingTest, AStepDrawsAfterLateUpdateAndBeforeTheEndOfTheFrameAndDestruction) {
    Trace trace;
    Node& node = Add(R"(<node layer="3"><Model><part node="Arm"><box/></part></Model><node name="Arm"/></node>)");
    FrameLog& log = node.AddComponent<FrameLog>();
    log.trace = &trace;
    Step();
    std::size_t meshes = 0;
    const auto picture = [&] {
        meshes = ComposeFrame().meshes.size();
        trace.push_back("picture");
    };

    trace.clear();
    log.StartRoutine(log.NoteEndOfFrame());
    runtime->Step();
    EXPECT_EQ(trace, (Trace{"late update", "end of frame"})) << "a step without a picture draws nothing";

    trace.clear();
    log.StartRoutine(log.NoteEndOfFrame());
    // Takes effect at the end of the step. Until then the node still gets its LateUpdate, is
    // drawn, and its routine still reaches the end of the frame.
    Destroy(node);
    runtime->Step(picture);
    EXPECT_EQ(trace, (Trace{"late update", "picture", "end of frame", "destroyed"}));
    EXPECT_EQ(meshes, 1u) << "what is destroyed in this frame is still in its picture";
}

}  // namespace
}  // namespace ringside
