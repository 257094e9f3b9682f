#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ringside {

/// The read-only content that comes with the game. Paths ignore case. Only files below the store's folders are
/// known to it, so no path can lead outside.
class ResourceStore {
public:
    /// Lists the Runtime's resource folders.
    ResourceStore();

    bool Has(std::string_view path, std::string_view extension) const { return Find(path, extension) != nullptr; }
    /// Whether `path` + `extension` is there and can be opened, without reading it.
    bool CanRead(std::string_view path, std::string_view extension) const;
    /// The bytes of `path` + `extension`; none if there is no such resource.
    std::optional<std::string> Read(std::string_view path, std::string_view extension) const;
    /// Where it lies on disk, for what is streamed; empty if nowhere.
    std::string FileOf(std::string_view path, std::string_view extension) const;
    /// The paths, without the extension, of all such resources at any depth below a folder ("" for all).
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    /// The folders that were not there, as a game installed in part would have it.
    const std::vector<std::string>& MissingFolders() const { return m_missingFolders; }

    /// Adds or replaces a resource from memory. The path includes the extension.
    void Add(std::string path, std::string bytes);

private:
    struct Entry {
        std::string path;
        std::string file;
        std::string bytes;  // Used when there is no file.
    };

    const Entry* Find(std::string_view path, std::string_view extension) const;

    std::map<std::string, Entry> m_entries;
    std::vector<std::string> m_missingFolders;
};

ResourceStore& Resources();

/// A path in the form in which paths are compared.
std::string ResourceKey(std::string_view path);

}  // namespace ringside
