/*
 * Keeps a map of strings in memory, read once from a JSON file at construction, and writes the
 * whole map back as plain bytes at each change.
 */
#include "data/files/Preferences.h"

#include "data/files/FileManager.h"
#include "data/files/GamePath.h"
#include "data/json/JsonMapping.h"
#include "engine/core/Runtime.h"

namespace ringside {

Preferences& Preferences::Instance() {
    return Shared<Preferences>();
}

Preferences::Preferences() : m_path(GamePath::Instance().RootPath() + "Preferences.txt") {
    const auto text = FileManager::Instance().ReadFileBytes(m_path);
    // An absent file counts as empty text. When parsing gives nothing, the map stays empty and
    // lookups return their defaults.
    if (const auto values = Json::ToObject<decltype(m_values)>(text.value_or(""))) m_values = *values;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? defaultValue : found->second;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    m_values[key] = value;
    FileManager::Instance().SaveBytes(m_path, Json::ToJson(m_values));
}

}  // namespace ringside
