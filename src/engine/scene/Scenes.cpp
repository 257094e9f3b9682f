/*
 * Loads a scene's XML and has NodeBuilder build it, either at once or from a queue that is served
 * in the scene load phase. Requests are served strictly in order, so one that is not allowed in
 * holds up those behind it. Caller and queue share the SceneLoad: permission goes in through it
 * and progress comes out.
 */
#include "engine/scene/Scenes.h"

#include "engine/assets/XmlLibrary.h"
#include "engine/scene/NodeBuilder.h"
#include "engine/scene/Stage.h"

#include <deque>

namespace ringside {
namespace {

constexpr float kReadyProgress = 0.9f;

std::string PathOf(const std::string& scene) {
    return "Scenes/" + scene;
}

class SceneLoader : public Object {
public:
    struct Request {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<SceneLoad> load;
    };

    SceneLoader() { Runtime::Current().Hook(Phase::SceneLoad, {this, &SceneLoader::Advance}); }

    std::deque<Request> requests;

private:
    void Advance() {
        if (requests.empty()) return;
        const Request request = requests.front();
        // The first visit raises progress from 0 to 0.9 and returns; the next finds 0.9, which is
        // not below 0.9, and goes on.
        if (std::exchange(request.load->progress, kReadyProgress) < kReadyProgress) return;
        if (!request.load->allowSceneActivation) return;

        // The request is a copy and so outlives this pop, and the queue is settled before waking
        // scripts can add to it.
        requests.pop_front();
        request.load->progress = 1;
        request.load->isDone = true;
        LoadScene(request.name, request.mode);
    }
};

}  // namespace

bool LoadScene(const std::string& name, LoadSceneMode mode) {
    // Read before the stage is cleared, so an unknown name leaves the current scene standing.
    const std::optional<Element> scene = Xml().Load(PathOf(name));
    if (!scene) return false;
    if (mode == LoadSceneMode::Single) Shared<Stage>().Clear(true);
    NodeBuilder::BuildScene(*scene);
    return true;
}

std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!Xml().Has(PathOf(name))) return nullptr;
    auto load = std::make_shared<SceneLoad>();
    Shared<SceneLoader>().requests.push_back({name, mode, load});
    return load;
}

}  // namespace ringside
