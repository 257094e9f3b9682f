#include "data/files/FileManager.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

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

/// False if the file is there but could not be forced onto the disk.
bool SyncToDisk(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return true;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

}  // namespace

/// Forces files onto the disk on a thread of its own, one after another in the order given. It touches nothing of
/// the game: what it could not force is taken back on the game's thread.
class FileManager::DiskSync {
public:
    DiskSync() : m_thread([this] { Run(); }) {}
    DiskSync(const DiskSync&) = delete;
    DiskSync& operator=(const DiskSync&) = delete;
    ~DiskSync() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

    void Add(std::vector<std::string> paths) {
        {
            const std::lock_guard lock(m_mutex);
            m_queue.insert(m_queue.end(), std::make_move_iterator(paths.begin()), std::make_move_iterator(paths.end()));
        }
        m_changed.notify_all();
    }

    /// Returns once all that was given is on the disk.
    void Wait() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_queue.empty() && !m_busy; });
    }

    std::vector<std::string> TakeFailures() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_failures, {});
    }

private:
    void Run() {
        std::unique_lock lock(m_mutex);
        while (true) {
            m_changed.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            // What was given before the end is still forced.
            if (m_queue.empty()) return;
            const std::string path = std::move(m_queue.front());
            m_queue.pop_front();
            m_busy = true;
            lock.unlock();
            const bool synced = SyncToDisk(path);
            lock.lock();
            m_busy = false;
            if (!synced) m_failures.push_back(path);
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::string> m_queue;
    std::vector<std::string> m_failures;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;  // Last, so that it starts once the rest is there.
};

FileManager::FileManager() {
    Runtime::Current().HookStepEnd(Unowned([] { Instance().EndStep(); }));
}

FileManager::~FileManager() {
    if (m_sync) m_sync->Wait();
    m_sync.reset();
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
    SyncWritten();
    if (m_sync) m_sync->Wait();
    SyncWritten();
}

void FileManager::SyncWritten() {
    m_flushDue = false;
    if (m_sync) {
        for (const auto& path : m_sync->TakeFailures()) Util::LogError("Could not flush", path);
    }
    if (m_unflushed.empty()) return;
    std::vector<std::string> paths;
    std::set<std::string> folders;
    for (const auto& path : std::exchange(m_unflushed, {})) {
        folders.insert(FolderOf(path));
        paths.push_back(path);
    }
    // The renames are entries of the folders.
    paths.insert(paths.end(), folders.begin(), folders.end());
    if (!m_sync) m_sync = std::make_unique<DiskSync>();
    m_sync->Add(std::move(paths));
}

void FileManager::FlushAtStepEnd() {
    if (Runtime::Current().IsStepping()) {
        m_flushDue = true;
    } else {
        Flush();
    }
}

void FileManager::EndStep() {
    WriteWaiting();
    if (m_flushDue) SyncWritten();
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
