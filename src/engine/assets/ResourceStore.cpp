/*
 * Keeps an index of content, found in folders or added from memory, under lower-case paths with
 * their extension. The constructor walks the folders once, and bytes on disk are read only when
 * Read is called, so a file that appears later is unknown and one that vanishes reads as none.
 * Lookups go through Find, while List relies on the sorted keys. An entry with an empty file name
 * holds its bytes itself.
 */
#include "engine/assets/ResourceStore.h"

#include "engine/core/Runtime.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace ringside {
namespace {

namespace fs = std::filesystem;

// A program at /opt/game/bin/run gets the two folders in /opt/game/share/ringside.
std::vector<std::string> FoldersBesideProgram() {
    const fs::path share = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/ringside";
    return {share / "assets", share / "generated"};
}

/// Folders that are links are not entered, but a file may be a link, and only one to a file in the store counts.
bool LeadsInto(const fs::path& link, std::string_view root) {
    std::error_code broken;
    // The root ends in a slash, so a link into /data/assets2 does not count as inside
    // /data/assets/.
    return fs::canonical(link, broken).native().starts_with(root) && !broken;
}

}  // namespace

ResourceStore::ResourceStore() {
    const std::vector<std::string>& given = Runtime::Current().Settings().resourceFolders;
    for (const std::string& folder : given.empty() ? FoldersBesideProgram() : given) {
        // The prefix keeps the folder as given, to be cut off the paths found; the root has its
        // links resolved, to compare with a link's real target.
        const std::string prefix = fs::path{folder} / "";
        std::error_code missing;
        const std::string root = fs::canonical(folder, missing) / "";
        if (missing) {
            m_missingFolders.push_back(folder);
            continue;
        }
        for (const auto& file : fs::recursive_directory_iterator(prefix, missing)) {
            if (!file.is_regular_file() || (file.is_symlink() && !LeadsInto(file.path(), root))) continue;
            const std::string path = file.path().native().substr(prefix.size());
            // A later folder replaces an entry of the same key from an earlier one.
            m_entries[ResourceKey(path)] = {path, file.path()};
        }
    }
}

bool ResourceStore::CanRead(std::string_view path, std::string_view extension) const {
    const Entry* entry = Find(path, extension);
    return entry && (entry->file.empty() || std::ifstream{entry->file, std::ios::binary});
}

std::optional<std::string> ResourceStore::Read(std::string_view path, std::string_view extension) const {
    const Entry* entry = Find(path, extension);
    if (!entry) return std::nullopt;
    if (entry->file.empty()) return entry->bytes;

    const std::ifstream file{entry->file, std::ios::binary};
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::string ResourceStore::FileOf(std::string_view path, std::string_view extension) const {
    const Entry* entry = Find(path, extension);
    return entry ? entry->file : "";
}

std::vector<std::string> ResourceStore::List(std::string_view folder, std::string_view extension) const {
    std::string prefix = ResourceKey(folder);
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';

    std::vector<std::string> paths;
    // Keys with the same prefix lie side by side in the map. "Maps" becomes "maps/", which leaves
    // out "mapsold/a.xml". The extension is compared as given, so it has to be in lower case.
    for (auto at = m_entries.lower_bound(prefix); at != m_entries.end() && at->first.starts_with(prefix); ++at) {
        const std::string& path = at->second.path;
        if (at->first.ends_with(extension)) paths.push_back(path.substr(0, path.size() - extension.size()));
    }
    return paths;
}

void ResourceStore::Add(std::string path, std::string bytes) {
    Entry& entry = m_entries[ResourceKey(path)];
    entry = {std::move(path), "", std::move(bytes)};
}

const ResourceStore::Entry* ResourceStore::Find(std::string_view path, std::string_view extension) const {
    const auto found = m_entries.find(ResourceKey(path).append(extension));
    return found == m_entries.end() ? nullptr : &found->second;
}

ResourceStore& Resources() {
    return Shared<ResourceStore>();
}

std::string ResourceKey(std::string_view path) {
    std::string key{path};
    for (char& letter : key) {
        // Folds ASCII letters alone and keeps the length, on which List relies when it cuts the
        // extension off the original spelling.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return key;
}

}  // namespace ringside
