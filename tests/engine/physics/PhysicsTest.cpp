/*
 * Places boxes in an empty scene and checks what rays, presses, falling bodies and flat point
 * queries find. Box builds a node with a collider, and Sensor writes each message it receives into
 * one string, so both the choice of receiver and the order of messages can be compared. Presses
 * take the whole path from Input through the camera to the collider, so they need a node tagged
 * MainCamera.
 */
#include "engine/physics/Physics.h"

#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Script.h"
#include "support/EngineTest.h"

namespace ringside {
namespace {

class Sensor final : public Script, public PressReceiver, public ContactReceiver {
public:
    void OnMouseDown() override { heard += "down "; }
    void OnMouseUp() override { heard += "up "; }
    void OnCollisionEnter(Node& other) override { heard += other.Name() + " "; }
    void OnTriggerEnter(Node&) override { heard += "in "; }
    void OnTriggerExit(Node&) override { heard += "out "; }

    std::string heard;
};

BoxCollider& Box(std::string name, Vector3 position, Vector3 size = Vector3{1}) {
    Node& node = Node::Create(std::move(name));
    node.SetPosition(position);
    auto& collider = node.AddComponent<BoxCollider>();
    collider.size = size;
    return collider;
}

std::string NameHit(const Ray& ray, float maxDistance = Physics::kUnlimited, int mask = Physics::kAllLayers) {
    const auto hit = Physics::Raycast(ray, maxDistance, mask);
    return hit ? hit->GetNode().Name() : "none";
}

using PhysicsTest = EngineTest;

TEST_F(PhysicsTest, ARayFindsTheNearestBoxOfItsLayers) {
    Box("far", {0, 0, 10}).GetNode().SetLayer(3);
    // The ray starts inside this box, and such a box is not hit.
    Box("around", {0, 0, 0});
    Box("behind", {0, 0, -5});
    Node& near = Box("near", {0, 0, 5}).GetNode();

    EXPECT_EQ(NameHit({}), "near");
    // The front of the near box is at 4.5, just out of reach.
    EXPECT_EQ(NameHit({}, 4), "none");
    EXPECT_EQ(NameHit({}, Physics::kUnlimited, 1 << 3), "far");

    // At scale 2 the box reaches 1 to the side, short of 1.3. Turned by 45 degrees its corner
    // reaches about 1.41, so the ray hits it.
    const Ray pastTheSide{{1.3f, 0, 0}};
    near.SetLocalScale(Vector3{2});
    EXPECT_EQ(NameHit(pastTheSide), "none");
    near.SetLocalEulerAngles({0, 45, 0});
    EXPECT_EQ(NameHit(pastTheSide), "near");

    near.SetActive(false);
    EXPECT_EQ(NameHit({}), "far");
}

TEST_F(PhysicsTest, APressGoesToTheNearestReceiverAndItsReleaseFollows) {
    Node& eye = Node::Create("Camera");
    eye.SetTag("MainCamera");
    const Vector2 middle = eye.AddComponent<Camera>().WorldToScreenPoint({0, 0, 5});
    // Nearest of all, but without a receiver, so the press passes through to the next box that has
    // one.
    Box("deaf", {0, 0, 2});
    const auto& far = Box("far", {0, 0, 9}).GetNode().AddComponent<Sensor>();
    const auto& near = Box("near", {0, 0, 5}).GetNode().AddComponent<Sensor>();

    Input::Push(PointerInput{PointerInput::Action::Press, middle});
    // The release is far from the box and still goes to the receiver of the press.
    Input::Push(PointerInput{PointerInput::Action::Release, {1, 1}});
    Step(3);
    EXPECT_EQ(near.heard, "down up ");
    EXPECT_EQ(far.heard, "");
}

TEST_F(PhysicsTest, ACoinLandsOnAThinFloorAtAnySpeedAndComesToRest) {
    Box("floor", {0, 0, 0}, {20, 0.02f, 20}).solid = true;
    Box("gate", {0, 4, 0}, {20, 2, 20}).isTrigger = true;
    // Neither solid nor a trigger, so the coin falls through it and hears nothing of it.
    Box("tap box", {0, 2, 0}, {20, 1, 20});

    for (const float speed : {0.0f, 80.0f}) {
        Node& coin = Box("coin", {0, 8, 0}, Vector3{0.4f}).GetNode();
        const auto& sensor = coin.AddComponent<Sensor>();
        auto& body = coin.AddComponent<Rigidbody>();
        body.bounciness = 0;
        body.AddForce(Vector3{1, -speed, 0} * 60.0f);
        Wait(4);

        EXPECT_EQ(sensor.heard, "in out floor ") << speed;
        // The top of the floor is at 0.01 and half the coin is 0.2, so it rests at 0.21. A fast
        // coin could skip a floor this thin if its positions were tested and not its path.
        EXPECT_NEAR(coin.Position().y, 0.21f, 0.001f);
        EXPECT_GT(coin.Position().x, 0);
        EXPECT_LT(glm::length(body.velocity), 0.001f);
    }
}

TEST_F(PhysicsTest, AFlatColliderIsFoundAtItsPointsWhateverTheDepth) {
    Node& node = Node::Create("flat");
    node.SetPosition({3, 3, 50});
    node.AddComponent<BoxCollider2D>();
    // The point is 0.4 from the centre on both axes and the next one 0.6, on either side of the
    // edge. The depth of 50 plays no part.
    EXPECT_TRUE(Physics2D::OverlapPoint({3.4f, 2.6f}));
    EXPECT_FALSE(Physics2D::OverlapPoint({3.6f, 3}));
}

}  // namespace
}  // namespace ringside
