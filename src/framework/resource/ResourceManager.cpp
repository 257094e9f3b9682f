/*
 * Loads sprite sheets from folders and keeps them in two separate caches. ResourceLoadSprite goes
 * through m_AtlasDic, which a repeating timer trims by when each sheet was last asked for a
 * sprite, while dicSpriteAtlas, filled by LoadSpriteAtlas, is not swept. InitManifest has to run
 * before m_AtlasDic holds anything; until then a sheet is read again for each named sprite.
 */
#include "framework/resource/ResourceManager.h"

#include "engine/assets/ResourceStore.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Templates.h"
#include "framework/time/TimeManager.h"

#include <algorithm>

namespace ringside::GameFramework {
namespace {

constexpr char kAtlasFolder[] = "UI/Atlas/";
constexpr double kLongestIdleSeconds = 300;

}  // namespace

SpriteAtlasData::SpriteAtlasData(std::string atlasPath, const std::vector<SpriteRef>& sprites)
    : m_LastTime(Time::Realtime()) {
    if (!sprites.empty()) m_AtlasPath = std::move(atlasPath);
    for (const SpriteRef& sprite : sprites) m_SpriteDic[sprite->name] = sprite;
}

SpriteRef SpriteAtlasData::GetOneSprite(std::string_view key) {
    // A miss counts as use too and postpones the sheet's removal. Fetching the sheet with
    // GetAtlasData alone does not.
    m_LastTime = Time::Realtime();
    const auto found = m_SpriteDic.find(key);
    return found == m_SpriteDic.end() ? nullptr : found->second;
}

Node* AssetLoader<Node>::Load(std::string_view path) {
    return LoadTemplate(path);
}

std::vector<Node*> AssetLoader<Node>::LoadAll(std::string_view folder) {
    std::vector<Node*> templates;
    for (const std::string& path : Resources().List(folder, ".xml")) {
        if (!path.ends_with(".lib")) templates.push_back(LoadTemplate(path));
    }
    return templates;
}

ResourceManager& ResourceManager::Instance() {
    return Shared<ResourceManager>();
}

void ResourceManager::InitManifest() {
    m_cachesSheets = true;
    m_AtlasDic.clear();
    AddTimeListener();
}

AtlasRef ResourceManager::LoadSpriteAtlas(const std::string& AtlasName) {
    if (!dicSpriteAtlas.contains(AtlasName)) {
        // The right side is evaluated first, so a LoadSheet that throws leaves no entry behind and
        // the next call tries again.
        dicSpriteAtlas[AtlasName] = AtlasName.empty() ? nullptr : LoadSheet(kAtlasFolder + AtlasName);
    }
    return dicSpriteAtlas[AtlasName];
}

SpriteRef ResourceManager::ResourceLoadSprite(const std::string& resPath, std::string_view spriteName) {
    if (spriteName.empty()) return ResourceLoad<Sprite>(resPath);
    AtlasRef sheet = GetAtlasData(resPath);
    if (!sheet) {
        sheet = LoadSheet(resPath);
        AddAtlasData(resPath, sheet);
    }
    return sheet ? sheet->GetOneSprite(spriteName) : nullptr;
}

AtlasRef ResourceManager::LoadSheet(const std::string& path) const {
    const std::vector<SpriteRef> sprites = ResourceLoadAll<Sprite>(path);
    return sprites.empty() ? nullptr : std::make_shared<SpriteAtlasData>(path, sprites);
}

AtlasRef ResourceManager::GetAtlasData(const std::string& atlasPath) const {
    const auto found = m_AtlasDic.find(atlasPath);
    return found == m_AtlasDic.end() ? nullptr : found->second;
}

void ResourceManager::AddAtlasData(const std::string& atlasPath, AtlasRef atlasData) {
    // Null sheets stay out, so a path that gave nothing is tried again on the next call, and the
    // sweep can dereference what it finds.
    if (m_cachesSheets && atlasData && !atlasPath.empty()) m_AtlasDic[atlasPath] = std::move(atlasData);
}

void ResourceManager::AddTimeListener() {
    // Without this, a second InitManifest would leave two timers running.
    if (timeId >= 0) TimeManager::RemoveTime(timeId);
    timeId = TimeManager::SetEveryMinute({this, &ResourceManager::CheckUseByTime}, checkResTime);
}

void ResourceManager::CheckUseByTime(int id, int) {
    if (id == timeId) UnloadSpriteAtlas();
}

void ResourceManager::UnloadSpriteAtlas() {
    // The paths are copies, because the loop below erases their keys from m_AtlasDic.
    std::vector<std::pair<double, std::string>> byLastUse;
    for (const auto& [path, sheet] : m_AtlasDic) byLastUse.emplace_back(sheet->LastTime(), path);
    // Pairs compare by time first, so the least recently used sheet leads and the loop can stop at
    // the first one that stays.
    std::ranges::sort(byLastUse);

    // Decided once, before anything is removed. With 13 sheets the 3 oldest go, however recent
    // their use, and idle time is not looked at in that sweep.
    const bool isCrowded = byLastUse.size() > atlasMaxCount;
    for (const auto& [lastTime, path] : byLastUse) {
        const bool goes =
            isCrowded ? m_AtlasDic.size() > atlasMaxCount : Time::Realtime() - lastTime > kLongestIdleSeconds;
        if (!goes) break;
        // This empties the sheet itself, so another holder of the same AtlasRef finds no sprites
        // in it afterwards.
        m_AtlasDic[path]->Dispose();
        RemoveAtlasData(path);
    }
}

}  // namespace ringside::GameFramework
