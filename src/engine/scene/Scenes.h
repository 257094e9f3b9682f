#pragma once

#include <memory>
#include <string>

namespace ringside {

enum class LoadSceneMode { Single, Additive };

/// A scene on its way in.
struct SceneLoad {
    /// Stops at 0.9 until the scene is allowed in, and is 1 once it is.
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

/// Loads the resource "Scenes/<name>", a <scene> element of nodes, at once. Single mode first destroys all that
/// does not survive a scene load. False if there is no such scene.
bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

/// The same, over the next frames. Null if there is no such scene.
std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

}  // namespace ringside
