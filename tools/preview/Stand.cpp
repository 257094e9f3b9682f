/*
 * Wraps a resource in a generated scene, loads it, applies the options to the live nodes and sees
 * to a camera. The tag and rectangle of the resource's root element decide both the wrapping and
 * the usual picture size. The order matters: the screen is sized before the framing, which uses
 * its proportions, and nodes are shown or hidden before it, so that the camera fits what is left.
 * A main camera that the scene brings is kept, and only a missing one is added and framed.
 */
#include "Stand.h"

#include "engine/assets/ResourceStore.h"
#include "engine/assets/XmlLibrary.h"
#include "engine/canvas/RectTransform.h"
#include "engine/input/Screen.h"
#include "engine/render/Highlighter.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"

#include <fmt/core.h>

#include <limits>

namespace ringside {
namespace {

constexpr Vector3 kGameAngle{15, 135, 0};
constexpr Vector2 kPhoneSize{540, 960};
constexpr Vector2 kSingleSize{640, 640};
constexpr Vector2 kSheetSize{320, 400};
/// A view that holds any model, and one for a subject without any, such as an effect.
constexpr float kWholeView = 1000;
constexpr float kEffectView = 4;
// Room around the subject: a half height of 2 becomes a camera size of 2.4.
constexpr float kMargin = 1.2f;

enum class Kind { Scene, Canvas, Solid };

// Anything that is neither a scene nor a node with a rectangle counts as solid, bare model parts
// included.
Kind KindOf(const Element& element) {
    if (element.tag == "scene") return Kind::Scene;
    return element.tag == "node" && RectTransform::IsDescribedBy(element) ? Kind::Canvas : Kind::Solid;
}

/// A scene that holds the resource.
std::string SceneAround(const std::string& path, const Element& element, const PreviewOptions& options) {
    // Parameters from --set become attributes beside "use", which is how they reach the root of
    // the resource.
    std::string use = fmt::format(R"(use="{}")", path);
    for (const auto& [name, value] : options.parameters) use += fmt::format(R"( {}="{}")", name, value);

    if (element.tag == "scene") return fmt::format("<scene {}/>", use);
    if (element.tag != "node") return fmt::format("<scene><node><Model><group {}/></Model></node></scene>", use);
    if (KindOf(element) == Kind::Solid) return fmt::format(R"(<scene><node {} active="true"/></scene>)", use);
    return fmt::format(R"(<scene><node rect="fill"><Canvas/><node {} active="true"/></node></scene>)", use);
}

void SetActive(const std::vector<std::string>& names, bool active) {
    for (const std::string& name : names) {
        // The part before the first slash is looked for anywhere in the scene, and the rest is a
        // path from there: "Panel/Title/Icon" finds Panel, then Title/Icon below it. Without a
        // slash the whole text is the name.
        const std::size_t slash = name.find('/');
        Node* node = SceneRoot().FindDescendant(name.substr(0, slash));
        if (node && slash != std::string::npos) node = node->Find(name.substr(slash + 1));
        if (!node) throw std::invalid_argument(fmt::format("there is no node \"{}\"", name));
        node->SetActive(active);
    }
}

void Highlight() {
    for (Model* model : SceneRoot().GetComponentsInChildren<Model>()) {
        model->GetMaterial().shader = Shader::Sweep;
        model->GetNode().GetOrAddComponent<Highlighter>().SetConstant(true);
    }
}

/// Points the camera at the middle of all models, and zooms until they fill the picture.
void FrameModels(Camera& camera) {
    camera.orthographicSize = kWholeView;
    const Frame& frame = ComposeFrame();
    // Starts inside out, so that the first vertex sets both corners.
    Vector3 low{std::numeric_limits<float>::max()}, high = -low;
    for (const MeshDraw& draw : frame.meshes) {
        for (int copy = 0; copy < draw.copies; ++copy) {
            for (const MeshVertex& vertex : draw.mesh->vertices) {
                // Poses lie copy after copy, one for each part: in a mesh of 3 parts, part 1 of
                // copy 2 is at firstPose + 2 * 3 + 1.
                const Matrix& pose = frame.poses[draw.firstPose + copy * draw.mesh->parts.size() + vertex.part];
                // A pose of zeros would throw its vertices onto the camera's own origin and
                // stretch the box to there.
                if (pose == Matrix{0}) continue;
                // Measured as the camera sees it, so x and y of the box are the picture's width
                // and height at any angle.
                const Vector3 seen = frame.view * (pose * Vector4{vertex.position, 1});
                low = glm::min(low, seen);
                high = glm::max(high, seen);
            }
        }
    }
    // Set before the return, so that a subject without meshes keeps this view.
    camera.orthographicSize = kEffectView;
    if (frame.meshes.empty()) return;

    const Vector3 half = (high - low) * 0.5f;
    // The camera moves into the middle of the box, not in front of it. The near plane that
    // AddCamera puts behind the camera keeps the nearer half in the picture.
    camera.GetNode().SetPosition(camera.GetNode().TransformPoint(low + half));
    // The size is half the view's height, so the width is converted first: on 320x400 a half width
    // of 2 needs 2 * 400 / 320 = 2.5, or 3 with the margin. The larger need wins.
    camera.orthographicSize = kMargin * std::max(half.y, half.x * Screen::Size().y / Screen::Size().x);
}

Camera& AddCamera(const PreviewOptions& options) {
    Node& node = Node::Create("Preview Camera");
    node.SetTag("MainCamera");
    node.SetEulerAngles(kGameAngle + kUp * options.turn);
    Camera& camera = node.AddComponent<Camera>();
    camera.nearClipPlane = -camera.farClipPlane;
    camera.backgroundColor = options.background;
    FrameModels(camera);
    return camera;
}

}  // namespace

void PutOnStand(const std::string& path, const PreviewOptions& options) {
    const std::optional<Element> element = Xml().Load(path);
    if (!element) throw std::invalid_argument(fmt::format("there is no resource \"{}\"", path));

    // Two subjects at three times make six pictures, and so a sheet.
    const bool isSheet = options.subjects.size() * options.times.size() > 1;
    const Vector2 usualSize = KindOf(*element) != Kind::Solid ? kPhoneSize : isSheet ? kSheetSize : kSingleSize;
    const Vector2 size = options.size.value_or(usualSize);
    Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));

    // LoadScene finds this by its name without folder and ending, so the two lines must agree.
    Resources().Add("Scenes/PreviewStand.xml", SceneAround(path, *element, options));
    LoadScene("PreviewStand");
    SetActive(options.shown, true);
    SetActive(options.hidden, false);
    for (ParticleSystem* effect : SceneRoot().GetComponentsInChildren<ParticleSystem>()) {
        if (options.playEffects) effect->Play();
    }
    if (options.highlight) Highlight();

    Camera& camera = Camera::Main() ? *Camera::Main() : AddCamera(options);
    // These come after the framing and override it. The height is halved because the camera counts
    // half of it: 28.8 gives 14.4.
    if (options.lookAt) camera.GetNode().SetPosition(*options.lookAt);
    if (options.viewHeight) camera.orthographicSize = *options.viewHeight / 2;
}

}  // namespace ringside
