#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/core/Object.h"

#include <map>

namespace ringside {
class Node;
}

namespace ringside::GameFramework {

/// The sprites of one folder, by name. It remembers when it was last used.
class SpriteAtlasData {
public:
    SpriteAtlasData(std::string atlasPath, const std::vector<SpriteRef>& sprites);

    /// Null for a name that it does not hold.
    SpriteRef GetOneSprite(std::string_view key);
    void Dispose() { m_SpriteDic.clear(); }
    const std::string& AtlasPath() const { return m_AtlasPath; }
    /// In real seconds since the start.
    double LastTime() const { return m_LastTime; }

private:
    std::string m_AtlasPath;
    std::map<std::string, SpriteRef, std::less<>> m_SpriteDic;
    double m_LastTime;
};

using AtlasRef = std::shared_ptr<SpriteAtlasData>;

/// How one kind of asset is loaded, with `Load(path)` and `LoadAll(folder)`. Specialise it beside any further kind.
template <class T>
struct AssetLoader;

template <>
struct AssetLoader<Node> {
    static Node* Load(std::string_view path);
    static std::vector<Node*> LoadAll(std::string_view folder);
};

template <>
struct AssetLoader<Sprite> {
    static SpriteRef Load(std::string_view path) { return LoadSpriteFile(path); }
    static std::vector<SpriteRef> LoadAll(std::string_view folder) { return LoadSpriteFolder(folder); }
};

/// Loads templates (`ResourceLoad<Node>`) and sprites by resource path. An empty path and every miss give null.
class ResourceManager : public Object {
public:
    /// Minutes between two sweeps of the sheet cache.
    static constexpr int checkResTime = 5;
    static constexpr std::size_t atlasMaxCount = 10;

    static ResourceManager& Instance();

    /// Begins caching sheets, with an empty cache, and sweeping them.
    void InitManifest();

    template <class T>
    auto ResourceLoad(std::string_view path) const {
        return path.empty() ? nullptr : AssetLoader<T>::Load(path);
    }
    template <class T>
    auto ResourceLoadAll(std::string_view path) const -> decltype(AssetLoader<T>::LoadAll(path)) {
        if (path.empty()) return {};
        return AssetLoader<T>::LoadAll(path);
    }
    template <class T>
    auto LoadAssetDataPath(std::string_view abName) const {
        return ResourceLoad<T>(abName);
    }

    /// The atlas of that name below UI/Atlas. It is kept for good, and so is a miss.
    AtlasRef LoadSpriteAtlas(const std::string& AtlasName);
    /// A sprite of the sheet at `resPath`, or without a name the single sprite there.
    SpriteRef ResourceLoadSprite(const std::string& resPath, std::string_view spriteName);

    AtlasRef GetAtlasData(const std::string& atlasPath) const;
    void AddAtlasData(const std::string& atlasPath, AtlasRef atlasData);
    void RemoveAtlasData(const std::string& atlasPath) { m_AtlasDic.erase(atlasPath); }
    /// Keeps the ten sheets used last, or, when there are no more than that, those used in the last five minutes.
    void UnloadSpriteAtlas();

private:
    void AddTimeListener();
    void CheckUseByTime(int id, int time);
    AtlasRef LoadSheet(const std::string& path) const;

    int timeId = -1;
    bool m_cachesSheets = false;
    std::map<std::string, AtlasRef> m_AtlasDic;
    std::map<std::string, AtlasRef> dicSpriteAtlas;
};

}  // namespace ringside::GameFramework
