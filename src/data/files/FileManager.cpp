#include "data/files/FileManager.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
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

/// Straight to the file, without a stream's buffer: a save is written in one piece.
bool WriteWhole(const std::string& path, std::string_view bytes) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) return false;
    bool written = true;
    for (std::size_t done = 0; written && done < bytes.size();) {
        const ssize_t part = write(descriptor, bytes.data() + done, bytes.size() - done);
        if (part < 0 && errno == EINTR) continue;
        written = part > 0;
        if (written) done += static_cast<std::size_t>(part);
    }
    return close(descriptor) == 0 && written;
}

void SyncToDisk(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    if (fsync(descriptor) != 0) Util::LogError("Could not flush", path);
    close(descriptor);
}

}  // namespace

FileManager::FileManager() {
    Runtime::Current().HookStepEnd(Unowned([] { Instance().EndStep(); }));
}

FileManager& FileManager::Instance() {
    return Shared<FileManager>();
}

bool FileManager::SaveFile(const std::string& path, const std::string& content) {
    const auto saved = m_savedTexts.find(path);
    if (saved != m_savedTexts.end() && saved->second == content && IsFileExists(path)) return true;
    if (Runtime::Current().IsStepping()) {
        if (!IsWaiting(path)) m_waiting.push_back(path);
    } else if (!SaveBytes(path, XXTEAHelper::Encrypt(content, ConstPath::encryptKey))) {
        return false;
    }
    m_savedTexts[path] = content;
    return true;
}

std::string FileManager::ReadFileText(const std::string& path) {
    if (IsWaiting(path)) return m_savedTexts[path];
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
    WriteWaiting();
    m_flushDue = false;
    std::set<std::string> folders;
    for (const auto& path : std::exchange(m_unflushed, {})) {
        SyncToDisk(path);
        folders.insert(FolderOf(path));
    }
    // The renames are entries of the folders.
    for (const auto& folder : folders) SyncToDisk(folder);
}

void FileManager::FlushAtStepEnd() {
    if (Runtime::Current().IsStepping()) {
        m_flushDue = true;
    } else {
        Flush();
    }
}

void FileManager::EndStep() {
    if (m_flushDue) {
        Flush();
    } else {
        WriteWaiting();
    }
}

bool FileManager::IsWaiting(const std::string& path) const {
    return std::ranges::find(m_waiting, path) != m_waiting.end();
}

void FileManager::WriteWaiting() {
    for (const auto& path : std::exchange(m_waiting, {})) {
        std::string content = std::move(m_savedTexts[path]);
        // A failed write leaves the old file, which the next save replaces.
        if (SaveBytes(path, XXTEAHelper::Encrypt(content, ConstPath::encryptKey))) {
            m_savedTexts[path] = std::move(content);
        } else {
            m_savedTexts.erase(path);
        }
    }
}

bool FileManager::IsFileExists(const std::string& path) const {
    if (IsWaiting(path)) return true;
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

void FileManager::DelFile(const std::string& path) {
    std::erase(m_waiting, path);
    std::error_code ignored;
    if (fs::is_regular_file(path, ignored)) unlink(path.c_str());
}

void FileManager::CheckFileSavePath(const std::string& path) {
    const std::string folder = FolderOf(path);
    if (folder.empty()) return;
    DelFile(folder);
    GamePath::CreateDirectory(folder);
}

bool FileManager::SaveBytes(const std::string& path, std::string_view bytes) {
    // What is written now replaces what waited.
    std::erase(m_waiting, path);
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
    if (IsWaiting(path)) return XXTEAHelper::Encrypt(m_savedTexts.at(path), ConstPath::encryptKey);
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
