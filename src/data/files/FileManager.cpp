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

/// Makes the folder that the path lies in, removing a file that has the folder's name.
void MakeFolderOf(const std::string& path) {
    const std::string folder = FolderOf(path);
    if (folder.empty()) return;
    std::error_code ignored;
    if (fs::is_regular_file(folder, ignored)) unlink(folder.c_str());
    GamePath::CreateDirectory(folder);
}

/// A whole new file beside the old one, then a rename over it, so that no interruption can leave half of it.
bool ReplaceWhole(const std::string& path, std::string_view bytes) {
    MakeFolderOf(path);
    const std::string temporary = path + ".tmp";
    if (WriteWhole(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    unlink(temporary.c_str());
    return false;
}

}  // namespace

/// Writes the save files and forces them onto the disk on a thread of its own, one after another in the order given,
/// so that the game's steps do not wait for the disk. New bytes for a file whose older bytes still wait take their
/// place, so a slow disk makes the queue no longer than the files. It touches nothing of the game: what came of each
/// write, and what it could not force, is taken back on the game's thread.
class FileManager::DiskSync {
public:
    enum class Result { Written, NotWritten, NotForced };
    struct Outcome {
        std::string path;
        Result result;
    };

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

    /// Writes the file after what was given before, or in the place of its own older bytes that still wait.
    void Write(const std::string& path, std::string bytes) {
        {
            const std::lock_guard lock(m_mutex);
            const auto older = std::ranges::find_if(m_queue, [&](const Job& job) { return job.IsWriteOf(path); });
            if (older != m_queue.end()) {
                older->bytes = std::move(bytes);
            } else {
                m_queue.push_back({path, std::move(bytes), true});
            }
        }
        m_changed.notify_all();
    }

    /// Forces the files and folders onto the disk after what was given before. A file that still waits to be forced,
    /// and has no write after that, is forced once.
    void Sync(const std::vector<std::string>& paths) {
        {
            const std::lock_guard lock(m_mutex);
            for (const auto& path : paths) {
                const auto waiting = std::ranges::find_if(m_queue.rbegin(), m_queue.rend(),
                                                          [&](const Job& job) { return job.Touches(path); });
                if (waiting == m_queue.rend() || waiting->write) m_queue.push_back({path, {}, false});
            }
        }
        m_changed.notify_all();
    }

    /// Whether bytes for the file wait or are being written.
    bool IsWriting(const std::string& path) {
        const std::lock_guard lock(m_mutex);
        return m_current.IsWriteOf(path) ||
               std::ranges::any_of(m_queue, [&](const Job& job) { return job.IsWriteOf(path); });
    }

    /// Returns once all that was given is written; what was to be forced before the last write is forced too.
    void WaitForWrites() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] {
            return !m_current.write && std::ranges::none_of(m_queue, [](const Job& job) { return job.write; });
        });
    }

    /// Returns once all that was given is written and on the disk.
    void Wait() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_queue.empty() && !m_busy; });
    }

    std::vector<Outcome> TakeOutcomes() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_outcomes, {});
    }

private:
    struct Job {
        std::string path;
        std::string bytes;
        bool write = false;  // Else the file or folder is forced onto the disk.

        bool IsWriteOf(const std::string& file) const { return write && path == file; }
        /// Whether a sync of the file or folder waits, or a write changes it.
        bool Touches(const std::string& file) const { return path == file || (write && FolderOf(path) == file); }
    };

    void Run() {
        std::unique_lock lock(m_mutex);
        while (true) {
            m_changed.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            // What was given before the end is still done.
            if (m_queue.empty()) return;
            m_current = std::move(m_queue.front());
            m_queue.pop_front();
            m_busy = true;
            lock.unlock();
            std::optional<Result> result;
            if (m_current.write) {
                result = ReplaceWhole(m_current.path, m_current.bytes) ? Result::Written : Result::NotWritten;
            } else if (!SyncToDisk(m_current.path)) {
                result = Result::NotForced;
            }
            lock.lock();
            if (result) m_outcomes.push_back({std::move(m_current.path), *result});
            m_current = {};
            m_busy = false;
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_queue;
    Job m_current;  // What the thread does now, taken from the queue.
    std::vector<Outcome> m_outcomes;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;  // Last, so that it starts once the rest is there.
};

FileManager::FileManager() {
    Runtime::Current().HookStepEnd(Unowned([] { Instance().EndStep(); }));
}

// A new run reads what this one saved.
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
        if (std::ranges::find(m_waiting, path) == m_waiting.end()) m_waiting.push_back(path);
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
    Settle();
    std::error_code ignored;
    fs::rename(path, path + ".damaged", ignored);
}

void FileManager::Flush() {
    WriteWaiting();
    SyncWritten();
    if (m_sync) m_sync->Wait();
    TakeOutcomes();
}

void FileManager::SyncWritten() {
    m_flushDue = false;
    if (m_unflushed.empty()) return;
    std::vector<std::string> paths;
    std::set<std::string> folders;
    for (const auto& path : std::exchange(m_unflushed, {})) {
        folders.insert(FolderOf(path));
        paths.push_back(path);
    }
    // The renames are entries of the folders.
    paths.insert(paths.end(), folders.begin(), folders.end());
    Disk().Sync(paths);
}

void FileManager::FlushAtStepEnd() {
    if (Runtime::Current().IsStepping()) {
        m_flushDue = true;
    } else {
        Flush();
    }
}

FileManager::DiskSync& FileManager::Disk() {
    if (!m_sync) m_sync = std::make_unique<DiskSync>();
    return *m_sync;
}

void FileManager::EndStep() {
    TakeOutcomes();
    WriteWaiting();
    if (m_flushDue) SyncWritten();
}

bool FileManager::IsWaiting(const std::string& path) const {
    return std::ranges::find(m_waiting, path) != m_waiting.end() || (m_sync && m_sync->IsWriting(path));
}

void FileManager::WriteWaiting() {
    for (const auto& path : std::exchange(m_waiting, {})) {
        Disk().Write(path, XXTEAHelper::Encrypt(m_savedTexts[path], ConstPath::encryptKey));
        m_unflushed.insert(path);
    }
}

void FileManager::Settle() {
    WaitForWrites();
    TakeOutcomes();
}

void FileManager::HandOver() {
    WriteWaiting();
    Settle();
}

void FileManager::WaitForWrites() const {
    if (m_sync) m_sync->WaitForWrites();
}

void FileManager::TakeOutcomes() {
    if (!m_sync) return;
    for (const auto& [path, result] : m_sync->TakeOutcomes()) {
        switch (result) {
            case DiskSync::Result::Written: m_failing.erase(path); break;
            case DiskSync::Result::NotWritten:
                // The old file stays, and the next save replaces it. Some files are saved every step; one line for
                // each spell of failure is enough.
                if (m_failing.insert(path).second) Util::LogError("Could not write", path);
                if (!IsWaiting(path)) m_savedTexts.erase(path);
                break;
            case DiskSync::Result::NotForced: Util::LogError("Could not flush", path); break;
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
    // A write that waits would bring the file back.
    Settle();
    std::error_code ignored;
    if (fs::is_regular_file(path, ignored)) unlink(path.c_str());
}

void FileManager::CheckFileSavePath(const std::string& path) {
    Settle();
    MakeFolderOf(path);
}

bool FileManager::SaveBytes(const std::string& path, std::string_view bytes) {
    // What is written now replaces what waited, and comes after what the thread was given.
    std::erase(m_waiting, path);
    Settle();
    m_savedTexts.erase(path);
    if (!ReplaceWhole(path, bytes)) {
        if (m_failing.insert(path).second) Util::LogError("Could not write", path);
        return false;
    }
    m_failing.erase(path);
    m_unflushed.insert(path);
    return true;
}

bool FileManager::SaveAllLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + '\n';
    return SaveBytes(path, text);
}

std::optional<std::string> FileManager::ReadFileBytes(const std::string& path) const {
    if (std::ranges::find(m_waiting, path) != m_waiting.end()) {
        return XXTEAHelper::Encrypt(m_savedTexts.at(path), ConstPath::encryptKey);
    }
    if (m_sync && m_sync->IsWriting(path)) WaitForWrites();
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
