#include "data/files/FileManager.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "data/ConstPath.h"
#include "data/files/XXTEAHelper.h"
#include "engine/core/Runtime.h"
#include "framework/log/Log.h"

#include <fmt/core.h>

namespace ringside::Tools {
namespace {

namespace fs = std::filesystem;

std::string FolderOf(const std::string& path) {
    auto end = path.rfind('/');
    if (end == path.npos) end = path.rfind('\\');
    return end == path.npos ? "" : path.substr(0, end);
}

/// Straight to the file, without a stream's buffer: a save is written in one piece. 0, or the error that stopped it.
int WriteWhole(const std::string& path, std::string_view bytes) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) return errno;
    int error = 0;
    for (std::size_t done = 0; error == 0 && done < bytes.size();) {
        const ssize_t part = write(descriptor, bytes.data() + done, bytes.size() - done);
        if (part < 0 && errno == EINTR) continue;
        if (part <= 0) error = part < 0 ? errno : EIO;
        if (error == 0) done += static_cast<std::size_t>(part);
    }
    if (close(descriptor) != 0 && error == 0) error = errno;
    return error;
}

/// 0, or the error that kept a file that is there from being forced onto the disk.
int SyncToDisk(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return 0;
    const int error = fsync(descriptor) == 0 ? 0 : errno;
    close(descriptor);
    return error;
}

/// Makes the folder that the path lies in, removing a file that has the folder's name. 0, or the error that kept
/// the folder from being made.
int MakeFolderOf(const std::string& path) {
    const std::string folder = FolderOf(path);
    if (folder.empty()) return 0;
    std::error_code error;
    if (fs::is_regular_file(folder, error)) unlink(folder.c_str());
    fs::create_directories(folder, error);
    return error.value();
}

/// A whole new file beside the old one, then a rename over it, so that no interruption can leave half of it. 0, or
/// the error that stopped it; then the old file stays as it was.
int ReplaceWhole(const std::string& path, std::string_view bytes) {
    // Why a folder could not be made says more than that it is missing.
    if (const int error = MakeFolderOf(path); error != 0) return error;
    const std::string temporary = path + ".tmp";
    int error = WriteWhole(temporary, bytes);
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) unlink(temporary.c_str());
    return error;
}

/// On standard error even without --debug, as the player should be able to learn why the game stopped saving. It may
/// lie on the same full disk, so what cannot be written there is let go.
void Complain(const std::string& line) {
    if (GameFramework::Debugger::IsLogging()) {
        Util::LogError(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

std::string CouldNotWrite(const std::string& path, int error) {
    return fmt::format("Could not write {}: {}", path, std::strerror(error));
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
        int error = 0;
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
            int error = 0;
            if (m_current.write) {
                error = ReplaceWhole(m_current.path, m_current.bytes);
                result = error == 0 ? Result::Written : Result::NotWritten;
            } else if ((error = SyncToDisk(m_current.path)) != 0) {
                result = Result::NotForced;
            }
            lock.lock();
            if (result) m_outcomes.push_back({std::move(m_current.path), *result, error});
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
    if (saved != m_savedTexts.end() && saved->second == content && !m_unwritten.contains(path) && IsFileExists(path)) {
        return true;
    }
    if (Runtime::Current().IsStepping()) {
        if (std::ranges::find(m_waiting, path) == m_waiting.end()) m_waiting.push_back(path);
        m_savedTexts[path] = content;
        return true;
    }
    // What is written now replaces what waited, and comes after what the thread was given.
    std::erase(m_waiting, path);
    Settle();
    m_savedTexts[path] = content;
    const int error = ReplaceWhole(path, XXTEAHelper::Encrypt(content, ConstPath::encryptKey));
    if (error != 0) {
        NotWritten(path, error);
        return false;
    }
    Written(path);
    m_unflushed.insert(path);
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

void FileManager::KeepDamagedCopy(const std::string& path) {
    Settle();
    std::error_code ignored;
    fs::copy_file(path, path + ".damaged", fs::copy_options::overwrite_existing, ignored);
}

void FileManager::Flush() {
    m_retryDue = true;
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
        m_retryDue = true;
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
    return std::ranges::find(m_waiting, path) != m_waiting.end() || m_unwritten.contains(path) ||
           (m_sync && m_sync->IsWriting(path));
}

void FileManager::WriteWaiting() {
    if (std::exchange(m_retryDue, false)) {
        for (const auto& [path, bytes] : m_unwritten) {
            if (bytes) {
                Disk().Write(path, *bytes);
                m_unflushed.insert(path);
            } else if (std::ranges::find(m_waiting, path) == m_waiting.end()) {
                m_waiting.push_back(path);
            }
        }
    }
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
    for (const auto& [path, result, error] : m_sync->TakeOutcomes()) {
        switch (result) {
            case DiskSync::Result::Written: Written(path); break;
            case DiskSync::Result::NotWritten: NotWritten(path, error); break;
            case DiskSync::Result::NotForced:
                Util::LogError(fmt::format("Could not flush {}: {}", path, std::strerror(error)));
                break;
        }
    }
}

void FileManager::NotWritten(const std::string& path, int error, std::optional<std::string> plainBytes) {
    if (m_unwritten.empty()) {
        Complain("Progress is not being saved. The game tries again at every save.");
        m_failureUntold = true;
    }
    // Some files are saved every step; one line for each file in each spell of failure is enough.
    if (!m_unwritten.contains(path)) Complain(CouldNotWrite(path, error));
    // What the thread could not write again keeps the bytes that it was given.
    if (plainBytes) {
        m_unwritten.insert_or_assign(path, std::move(plainBytes));
    } else {
        m_unwritten.try_emplace(path);
    }
}

void FileManager::Written(const std::string& path) {
    if (m_unwritten.erase(path) == 0) return;
    if (m_unwritten.empty()) {
        EndFailure();
    } else {
        // Writing works again, so the others need not wait for the next save point.
        m_retryDue = true;
    }
}

void FileManager::Forget(const std::string& path) {
    if (m_unwritten.erase(path) != 0 && m_unwritten.empty()) EndFailure();
}

void FileManager::EndFailure() {
    Complain("Progress is saved again.");
    // A player who was not told yet need not hear of it now.
    m_failureUntold = false;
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
    Forget(path);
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
    // These bytes take the place of a save file's text that could not be written.
    m_savedTexts.erase(path);
    const int error = ReplaceWhole(path, bytes);
    if (error != 0) {
        NotWritten(path, error, std::string{bytes});
        return false;
    }
    Written(path);
    m_unflushed.insert(path);
    return true;
}

bool FileManager::SaveAllLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + '\n';
    return SaveBytes(path, text);
}

std::optional<std::string> FileManager::ReadFileBytes(const std::string& path) const {
    if (const auto unwritten = m_unwritten.find(path); unwritten != m_unwritten.end() && unwritten->second) {
        return unwritten->second;
    }
    if (std::ranges::find(m_waiting, path) != m_waiting.end() || m_unwritten.contains(path)) {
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
