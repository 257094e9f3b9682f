/*
 * Moves, places, switches, searches and tears down the nodes of an owning tree. Structural changes
 * pass through Adopt, Attach and LeaveParent, after which activity is spread downwards and the
 * parent's components are told. World matrices are computed on demand: a change of placement marks
 * the subtree, and LocalToWorld clears the marks from the top down. Callbacks may change the tree
 * while it is being worked on, so flags are stored before they run, and component lists are
 * collected beforehand or read by index.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Stage.h"

#include <glm/ext/quaternion_geometric.hpp>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace ringside {
namespace {

/// Children and components given to any node so far. Only its changes are read, so no restart needs to reset it.
std::uint64_t arrivals = 0;

/// A list kept from one tear-down to the next, so that each does not grow one of thousands of components anew.
struct SpareComponentList {
    std::vector<Component*> components;
};

/// Divides axis by axis, taking `fallback` where the divisor is 0. Canvas nodes often have no depth.
Vector3 Divide(Vector3 value, Vector3 divisor, Vector3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        if (divisor[axis] != 0) fallback[axis] = value[axis] / divisor[axis];
    }
    return fallback;
}

// Tests a node before those below it and skips whole branches that are switched off. `above`
// itself is not tested.
template <class Test>
Node* FindActive(const Node& above, const Test& test) {
    for (const auto& child : above.Children()) {
        if (!child->ActiveSelf()) continue;
        if (Node* found = test(*child)) return found;
        if (Node* found = FindActive(*child, test)) return found;
    }
    return nullptr;
}

}  // namespace

Node& Node::Create(std::string name, Node* parent) {
    Node& node = (parent ? *parent : Shared<Stage>().Root()).Adopt(Make<Node>());
    node.m_name = std::move(name);
    // A new node has no components to notify, so the flag is copied without RefreshActivity.
    node.m_activeInHierarchy = node.m_parent->m_activeInHierarchy;
    node.m_parent->TellChildrenChanged();
    return node;
}

void Node::SetActive(bool active) {
    if (std::exchange(m_activeSelf, active) == active || !m_parent) return;
    RefreshActivity();
    // Tested again because a callback may have torn this node down, and RetireContents clears
    // m_parent.
    if (m_parent) m_parent->TellChildrenChanged();
}

void Node::SetParent(Node* parent, bool keepWorld) {
    Node& to = parent ? *parent : Shared<Stage>().Root();
    if (!IsAlive() || !to.IsAlive()) throw std::logic_error("A destroyed node cannot be moved: " + m_name);
    // IsChildOf is true for the node itself too, so this also refuses a node as its own parent. A
    // loop in the tree would make the recursive walks endless.
    if (to.IsChildOf(*this)) throw std::logic_error("A node cannot go below itself: " + m_name);

    Node& from = *m_parent;
    if (keepWorld && &from != &to) {
        // Must run while the old parent is still in place. With a scale of 3 below one of 2,
        // moving under a parent of scale 4 gives 6 / 4 = 1.5. Where the new parent's scale is 0,
        // the old local scale stays. Position() may be read last, as a node's own scale and
        // rotation do not affect its origin.
        m_scale = Divide(LossyScale(), to.LossyScale(), m_scale);
        m_rotation = Inverse(to.Rotation()) * Rotation();
        m_position = to.InverseTransformPoint(Position());
    }
    to.Adopt(LeaveParent());
    MarkMoved();

    for (Component* component : ComponentsBelow(true)) {
        if (component->m_awake) Guarded([&] { component->OnParentChanged(keepWorld); });
    }
    // Comes after OnParentChanged, so a component learns of its new place before this move enables
    // or disables it.
    RefreshActivity();
    from.TellChildrenChanged();
    to.TellChildrenChanged();
}

int Node::SiblingIndex() const {
    const auto& siblings = m_parent->m_children;
    // Needs a parent, and searches its children one by one.
    return static_cast<int>(std::ranges::find(siblings, this, &Owned<Node>::Get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    Owned<Node> self = LeaveParent();
    auto& siblings = m_parent->m_children;
    // The node is already out of the list, so ChildCount() is the last valid place: of 4 siblings
    // 3 remain, and index 9 becomes 3, the end. LeaveParent leaves m_parent set, which this relies
    // on.
    siblings.insert(siblings.begin() + std::clamp(index, 0, m_parent->ChildCount()), std::move(self));
    m_parent->TellChildrenChanged();
}

bool Node::IsChildOf(const Node& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsChildOf(ancestor));
}

bool Node::IsTemplate() const {
    return IsChildOf(Shared<Stage>().Templates());
}

Node* Node::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const auto goOn = [&](const Node& next) {
        return slash == std::string_view::npos ? const_cast<Node*>(&next) : next.Find(path.substr(slash + 1));
    };

    // An empty step stays here, so "/btn" means the same as "btn". FindNode depends on this.
    if (name.empty() || name == ".") return goOn(*this);
    if (name == "..") return m_parent ? goOn(*m_parent) : nullptr;
    for (const auto& child : m_children) {
        if (child->m_name != name) continue;
        // Several children may share a name. If the rest of the path fails below the first, the
        // next one is tried.
        if (Node* found = goOn(*child)) return found;
    }
    return nullptr;
}

Node* Node::FindDescendant(std::string_view name) const {
    for (const auto& child : m_children) {
        if (child->m_name == name) return child.Get();
        if (Node* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

std::string Node::Path() const {
    return Parent() ? Parent()->Path() + "/" + m_name : m_name;
}

void Node::SetLocalPosition(Vector3 position) {
    m_position = position;
    MarkMoved();
}

void Node::SetLocalRotation(const Quaternion& rotation) {
    m_rotation = rotation;
    MarkMoved();
}

void Node::SetLocalScale(Vector3 scale) {
    m_scale = scale;
    MarkMoved();
}

void Node::Rotate(Vector3 degrees) {
    // Multiplying on the right turns about the node's own axes. Normalizing keeps rounding errors
    // from building up over many turns.
    SetLocalRotation(glm::normalize(m_rotation * FromEuler(degrees)));
}

const Matrix& Node::LocalToWorld() const {
    // Asking the parent clears its mark as well, so a node without a mark has no marked node above
    // it. MarkMoved needs this rule to stop early.
    if (std::exchange(m_moved, false)) {
        const Matrix local = Compose(m_position, m_rotation, m_scale);
        m_localToWorld = m_parent ? m_parent->LocalToWorld() * local : local;
    }
    return m_localToWorld;
}

Quaternion Node::Rotation() const {
    // Multiplies the rotations themselves, because scale is mixed into the axes of the matrix.
    return m_parent ? m_parent->Rotation() * m_rotation : m_rotation;
}

Vector3 Node::LossyScale() const {
    return m_parent ? m_parent->LossyScale() * m_scale : m_scale;
}

void Node::SetPosition(Vector3 position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(m_parent ? Inverse(m_parent->Rotation()) * rotation : rotation);
}

Vector3 Node::InverseTransformPoint(Vector3 world) const {
    // Undoes the transforms from the top down, and at each level position, then rotation, then
    // scale. Unrotated at x = 1 with scale 2, a point at x = 5 becomes (5 - 1) / 2 = 2.
    const Vector3 inParent = m_parent ? m_parent->InverseTransformPoint(world) : world;
    return Divide(Inverse(m_rotation) * (inParent - m_position), m_scale, Vector3{0});
}

Component& Node::AddComponent(Owned<Component> component) {
    Component& added = Attach(std::move(component));
    // Components of a template stay asleep, so they get neither OnEnable nor OnDestroy.
    if (!IsTemplate()) added.Wake();
    return added;
}

// The lists of plain pointers below stay valid through any callback, as nothing is freed before the frame ends.
std::vector<Component*> Node::ComponentsBelow(bool includeInactive) const {
    std::vector<Component*> found;
    CollectComponents(found, includeInactive);
    return found;
}

// Lists a node's components before those of its children. Without `includeInactive` it leaves out
// branches that are switched off, but does not check the starting node itself.
void Node::CollectComponents(std::vector<Component*>& found, bool includeInactive) const {
    for (const auto& component : m_components) found.push_back(component.Get());
    for (const auto& child : m_children) {
        if (includeInactive || child->m_activeSelf) child->CollectComponents(found, includeInactive);
    }
}

Node& Node::Adopt(Owned<Node> child) {
    child->m_parent = this;
    ++arrivals;
    return *m_children.emplace_back(std::move(child));
}

Component& Node::Attach(Owned<Component> component) {
    component->m_node = this;
    ++arrivals;
    return *m_components.emplace_back(std::move(component));
}

// Hands ownership to the caller and leaves m_parent pointing at the old parent until Adopt or
// RetireContents changes it.
Owned<Node> Node::LeaveParent() {
    auto& siblings = m_parent->m_children;
    const auto place = siblings.begin() + SiblingIndex();
    Owned<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::MarkMoved() {
    // Below a node that is already marked, all are.
    if (std::exchange(m_moved, true)) return;
    for (const auto& child : m_children) child->MarkMoved();
}

void Node::RefreshActivity() {
    // All flags first, so that every callback sees the tree as it will be.
    std::vector<Component*> changed;
    SpreadActivity(changed);
    // Refresh works out the state afresh, so a component that an earlier callback ended or
    // disabled gets no late OnEnable.
    for (Component* component : changed) component->Refresh();
}

void Node::SpreadActivity(std::vector<Component*>& changed) {
    const bool active = m_activeSelf && m_parent && m_parent->m_activeInHierarchy;
    // Where the result is unchanged, nothing below can change either. Switching on a parent thus
    // passes over a child that is itself switched off, with its whole branch.
    if (std::exchange(m_activeInHierarchy, active) == active) return;
    for (const auto& component : m_components) changed.push_back(component.Get());
    for (const auto& child : m_children) child->SpreadActivity(changed);
}

void Node::TellChildrenChanged() {
    // Goes by index because a callback may add a component, and the growing vector would
    // invalidate iterators.
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        if (m_components[i]->m_awake) Guarded([&] { m_components[i]->OnChildrenChanged(); });
    }
}

void Node::Remove(Component& component) {
    // Ends while still in the list, so its OnDestroy can find it through GetComponent.
    component.End();
    std::erase_if(m_components, [&](const auto& owned) { return owned.Get() == &component; });
}

// Repeats while a pass both ended something and saw an arrival. If an OnDestroy adds a component,
// a second pass ends that one too; if nothing arrived, one pass is enough.
void Node::Demolish() {
    // Every OnDestroy still finds the whole tree, and may move a child out of it or add to it. Only what arrived
    // while the components ended can be left to end.
    for (std::uint64_t before = arrivals; EndComponents() && arrivals != before; before = arrivals) {
    }
    // An OnDestroy may already have demolished this node.
    if (!IsAlive()) return;
    Node& parent = *m_parent;
    // Holds the node until the function returns, since RetireContents still works on it. The
    // parent is fetched beforehand because m_parent is cleared there.
    const Owned<Node> self = LeaveParent();
    RetireContents();
    parent.TellChildrenChanged();
}

bool Node::EndComponents() {
    // An OnDestroy that tears down another tree takes an empty list of its own.
    std::vector<Component*> below = std::exchange(Shared<SpareComponentList>().components, {});
    CollectComponents(below, true);
    bool endedAny = false;
    for (Component* component : below) {
        // An earlier OnDestroy may have ended this component, or moved its node out of the tree,
        // where it lives on.
        if (component->m_ended || !component->m_node->IsChildOf(*this)) continue;
        component->End();
        endedAny = true;
    }
    below.clear();
    std::vector<Component*>& spare = Shared<SpareComponentList>().components;
    // clear() keeps the memory. A nested tear-down may have left a list of its own here, so the
    // larger one is kept.
    if (below.capacity() > spare.capacity()) spare = std::move(below);
    return endedAny;
}

// Cuts the links at every level, so a pointer still held to a retired node finds it empty,
// inactive and without a parent.
void Node::RetireContents() {
    for (const auto& child : m_children) child->RetireContents();
    m_children.clear();
    m_components.clear();
    m_parent = nullptr;
    m_activeInHierarchy = false;
}

void Destroy(Handle<Node> node, float delay) {
    if (node) Shared<Stage>().DestroyLater(node, delay);
}

void Destroy(Handle<Component> component, float delay) {
    if (component) Shared<Stage>().DestroyLater(component, delay);
}

void DestroyImmediate(Handle<Node> node) {
    if (node) Stage::DestroyNow(*node);
}

void DontDestroyOnLoad(Node& node) {
    Stage::Keep(node);
}

Node* FindNode(std::string_view nameOrPath) {
    const std::string_view name = nameOrPath.substr(0, nameOrPath.find('/'));
    return FindActive(SceneRoot(), [&](Node& node) {
        // "shop/btn" looks for a node "shop" and follows "/btn" from it; plain "shop" leaves "",
        // which is the node itself. Find also passes through inactive nodes, so the result is
        // checked, and the search goes on if it is inactive.
        Node* found = node.Name() == name ? node.Find(nameOrPath.substr(name.size())) : nullptr;
        return found && found->ActiveInHierarchy() ? found : nullptr;
    });
}

Node* FindNodeWithTag(std::string_view tag) {
    return FindActive(SceneRoot(), [&](Node& node) { return node.Tag() == tag ? &node : nullptr; });
}

const Node& SceneRoot() {
    return Shared<Stage>().Root();
}

}  // namespace ringside
