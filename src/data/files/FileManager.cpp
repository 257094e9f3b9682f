#include "data/files/FileManager.h"

#include <fcntl.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/ConstPath.h"
#include "data/files/GamePath.h"
#include "data/files/XXTEAHelper.h"
#include "engine/core/Runtime.h"
#include "framework/log/Log.h"

namespace ringside::Tools {
namespace {

namespace fs = std::filesystem;

std::string FolderOf(const std::string& path) {
    auto end = path.rfind('/');
    if (end == path.npos) end = path.rfind('\\');
    return end == path.npos ? "" : path.substr(0, end);
}

bool WriteWhole(const std::string& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    file.close();
    return file.good();
}

void SyncToDisk(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    if (fsync(descriptor) != 0) Util::LogError("Could not flush", path);
    close(descriptor);
}

}  // namespace

FileManager& FileManager::Instance() {
    return Shared<FileManager>();
}

bool FileManager::SaveFile(const std::string& path, const std::string& content) {
    const auto saved = m_savedTexts.find(path);
    if (saved != m_savedTexts.end() && saved->second == content && IsFileExists(path)) return true;
    if (!SaveBytes(path, XXTEAHelper::Encrypt(content, ConstPath::encryptKey))) return false;
    m_savedTexts[path] = content;
    return true;
}

std::string FileManager::ReadFileText(const std::string& path) {
    if (!IsFileExists(path)) return {};
    const auto bytes = ReadFileBytes(path);
    const auto text = bytes ? XXTEAHelper::Decrypt(*bytes, ConstPath::encryptKey) : std::nullopt;
    if (!text) {
        SetAsideDamaged(path);
        return {};
    }
    return m_savedTexts[path] = *text;
}

void FileManager::SetAsideDamaged(const std::string& path) {
    Util::LogError("A damaged save file counts as absent", path);
    std::error_code ignored;
    fs::rename(path, path + ".damaged", ignored);
}

void FileManager::Flush() {
    std::set<std::string> folders;
    for (const auto& path : std::exchange(m_unflushed, {})) {
        SyncToDisk(path);
        folders.insert(FolderOf(path));
    }
    // The renames are entries of the folders.
    for (const auto& folder : folders) SyncToDisk(folder);
}

bool FileManager::IsFileExists(const std::string& path) const {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

void FileManager::DelFile(const std::string& path) {
    if (IsFileExists(path)) unlink(path.c_str());
}

void FileManager::CheckFileSavePath(const std::string& path) {
    const std::string folder = FolderOf(path);
    if (folder.empty()) return;
    DelFile(folder);
    GamePath::CreateDirectory(folder);
}

bool FileManager::SaveBytes(const std::string& path, std::string_view bytes) {
    CheckFileSavePath(path);
    // A rename replaces the file in one step, so no interruption can leave half of it.
    const std::string temporary = path + ".tmp";
    if (!WriteWhole(temporary, bytes) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        // Some files are written every frame; one line for each spell of failure is enough.
        if (m_failing.insert(path).second) Util::LogError("Could not write", path);
        return false;
    }
    m_failing.erase(path);
    m_savedTexts.erase(path);
    m_unflushed.insert(path);
    return true;
}

bool FileManager::SaveAllLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + '\n';
    return SaveBytes(path, text);
}

std::optional<std::string> FileManager::ReadFileBytes(const std::string& path) const {
    std::ifstream file(path, std::ios::binary);
    if (!file || !IsFileExists(path)) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::optional<std::vector<std::string>> FileManager::ReadAllLines(const std::string& path) const {
    const auto bytes = ReadFileBytes(path);
    if (!bytes) return std::nullopt;
    std::vector<std::string> lines;
    std::istringstream text(*bytes);
    for (std::string line; std::getline(text, line);) {
        if (line.ends_with('\r')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace ringside::Tools
