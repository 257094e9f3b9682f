/*
 * Finds, creates, parents and clears scene nodes, and changes their layer or heading.
 * NewSceneObject and AddChildByGUI both finish in SetParent with `need_init` set, so a new node
 * starts at its parent's origin and on its layer. With a null parent SetParent returns early, and
 * the node stays as it was created.
 */
#include "framework/util/NodeUtil.h"

#include "engine/scene/Templates.h"

namespace ringside::GameFramework::Util {

Node* Child(const Node& tf, std::string_view subnode) {
    return tf.Find(subnode);
}

Node* Peer(const Node& go, std::string_view subnode) {
    return go.Parent() ? go.Parent()->Find(subnode) : nullptr;
}

void SetParent(Handle<Node> root, Handle<Node> go, bool need_init) {
    if (!root || !go) return;
    go->SetParent(root.Get(), false);
    if (!need_init) return;
    go->SetLocalPosition(Vector3{0});
    go->SetLocalRotation(kNoRotation);
    go->SetLocalScale(Vector3{1});
    go->SetLayer(root->Layer());
}

Node& NewSceneObject(Handle<Node> root, std::string name) {
    Node& node = Node::Create(std::move(name));
    SetParent(root, node, true);
    return node;
}

Node* AddChildByGUI(Handle<Node> parent, Handle<Node> original) {
    if (!original) return nullptr;
    Node& instance = Instantiate(*original);
    SetParent(parent, instance, true);
    return &instance;
}

void ClearChild(Handle<Node> tf) {
    if (!tf) return;
    // Runs from the last child to the first, so the indices still to come stay valid even if a
    // child leaves the list at once.
    for (int i = tf->ChildCount() - 1; i >= 0; --i) Destroy(tf->GetChild(i));
}

Node& FindOrCreateNode(const std::string& name) {
    Node* found = FindNode(name);
    return found ? *found : Node::Create(name);
}

}  // namespace ringside::GameFramework::Util

namespace ringside::ViewExtension {

bool InScene(const Node& go) {
    return !go.IsTemplate();
}

void SetLayerRecursively(Node& tf, int layer) {
    tf.SetLayer(layer);
    for (const auto& child : tf.Children()) SetLayerRecursively(*child, layer);
}

void LookAt2D(Node& tf, Vector2 p) {
    // Both points lose their height, so the node never tilts. One that stands exactly on `p` keeps
    // its rotation, as a zero vector has no direction.
    const Vector3 direction = ToVector3(p - ToVector2(tf.Position()));
    if (glm::length(direction) > 0) tf.SetRotation(LookRotation(direction));
}

}  // namespace ringside::ViewExtension
