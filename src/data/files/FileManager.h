#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Namespaces.h"

namespace ringside::Tools {

/// Reads and writes the game's files, by full path. A file is always replaced whole, never left half written.
/// A write that fails says why on standard error, keeps the old file and gives false.
///
/// A save file saved during a step is written once, however often the step saved it: at the end of the step its text
/// is enciphered and handed to the save files' thread, which writes them beside the game in the order they were saved.
/// A kill at any moment finds every save file whole, as some step left it. Until a file is written, the readers here
/// give its new text, and the operations that change files or read them as they lie wait for the thread first.
///
/// A file that could not be written, as on a full disk or in a folder without the right to write, keeps its new
/// text here and counts as waiting: it is tried again at every flush, and at once when a write that had failed
/// works again, so that every file reaches the disk once it can.
class FileManager {
public:
    FileManager();
    FileManager(const FileManager&) = delete;
    FileManager& operator=(const FileManager&) = delete;

    static FileManager& Instance();

    /// Writes an enciphered save file, unless it already holds this text. During a step, the file is written after
    /// its end and this gives true; a failure then is told once the game learns of it. Either way the text is written
    /// later, once it can be.
    bool SaveFile(const std::string& path, const std::string& content);
    /// Whether the player is still to hear that files could not be written: once for each spell of failure, from the
    /// first failure until all of them are written, or until the player was told.
    bool HasFailureToTell() const { return m_failureUntold; }
    void FailureTold() { m_failureUntold = false; }

    /// The text of a save file. Empty when the file is absent or damaged; a damaged one is set aside.
    std::string ReadFileText(const std::string& path);

    /// Renames an unreadable file to "<path>.damaged", so that first-run records do not destroy it.
    void SetAsideDamaged(const std::string& path);
    /// Copies a file whose records had to be mended to "<path>.damaged". The file itself stays until its mended text
    /// replaces it, so that a kill before then loses none of it.
    void KeepDamagedCopy(const std::string& path);

    /// Writes the save files that wait for the end of the step, and forces what was written since the last flush
    /// onto the disk before it returns. It is slow, so only save points call it.
    void Flush();
    /// A flush at the end of the step under way, after its writes, however many save points the step has; at once
    /// outside a step. The thread forces the files onto the disk after writing them, in the order of the flushes, so
    /// that the step does not wait for the disk.
    void FlushAtStepEnd();

    bool IsFileExists(const std::string& path) const;
    void DelFile(const std::string& path);

    /// Makes the folder that the path lies in, removing a file that has the folder's name.
    void CheckFileSavePath(const std::string& path);

    // Plain files. The readers give nothing when the file is absent.
    bool SaveBytes(const std::string& path, std::string_view bytes);
    bool SaveAllLines(const std::string& path, const std::vector<std::string>& lines);
    std::optional<std::string> ReadFileBytes(const std::string& path) const;
    std::optional<std::vector<std::string>> ReadAllLines(const std::string& path) const;

    // General operations that the game has no use for, in legacy/FileUtilities.cpp. They throw on file-system errors,
    // and first wait for the thread to write what it was given; those that change files first hand it what the step
    // saved so far, so that they come after it.
    enum class Encoding { Utf8, Utf16 };
    /// Full paths in name order; nothing when the folder is absent.
    using Paths = std::optional<std::vector<std::string>>;

    void SaveLine(const std::string& path, const std::string& content);
    bool SaveFileByCode(const std::string& path, std::u16string_view content, Encoding code);
    std::int64_t GetFileSize(const std::string& path) const;
    bool IsDirectoryExists(const std::string& path) const;
    void CheckDirection(const std::string& path) const;
    void DelFolder(const std::string& path);
    void DelDir(const std::string& targetDir) { DelFolder(targetDir); }
    /// Removes every folder of the tree that holds no file; true when the top one went too.
    bool RemoveEmptyDirectory(const std::string& directoryName) const;
    void CopyFile(const std::string& path, const std::string& tarPath);
    void MoveFile(const std::string& orgPath, const std::string& tarPath);
    void MoveFolder(const std::string& orgPath, const std::string& tarPath);
    Paths GetAllFiles(const std::string& path, const std::string& exName) const;
    Paths GetAllFilesExcept(const std::string& path, const std::string& exName) const;
    Paths GetAllFilesIncludeList(const std::string& path, std::vector<std::string>& exName) const;
    Paths GetAllFilesExceptList(const std::string& path, std::vector<std::string>& exName) const;
    Paths GetSubFolders(const std::string& path) const;
    Paths GetSubFiles(const std::string& path, const std::string& exName) const;
    Paths GetSubFilesExcept(const std::string& path, const std::string& exName) const;

    ~FileManager();

private:
    class DiskSync;

    DiskSync& Disk();
    void EndStep();
    /// Hands what was written since the last flush to the thread, to be forced after the writes before it.
    void SyncWritten();
    /// Hands the texts saved in the step to the thread.
    void WriteWaiting();
    /// Waits for the thread to write what it was given, and takes in what came of it.
    void Settle();
    /// Hands the thread what the step saved so far, and settles.
    void HandOver();
    /// Waits for the thread to write what it was given, for the operations that cannot take in what came of it.
    void WaitForWrites() const;
    /// Takes in the writes that were done and those that failed, and logs the flushes that failed.
    void TakeOutcomes();
    /// A file did not reach the disk: it waits to be written again, a save file with its text and a plain one with
    /// these bytes.
    void NotWritten(const std::string& path, int error, std::optional<std::string> plainBytes = std::nullopt);
    void Written(const std::string& path);
    /// The file's text that waited to be written again was replaced or deleted.
    void Forget(const std::string& path);
    /// Every save file that could not be written has been written, or was given up.
    void EndFailure();
    /// Whether a text saved for the file waits for the end of the step, for the thread to write it, or to be written
    /// again.
    bool IsWaiting(const std::string& path) const;

    std::map<std::string, std::string>
        m_savedTexts;                    // What each save file is known to hold, or will once the thread wrote it.
    std::vector<std::string> m_waiting;  // The save files to hand over at the step's end, in the order first saved.
    std::set<std::string> m_unflushed;
    // The files that could not be written yet, with the bytes of a plain one; a save file's text is in m_savedTexts.
    std::map<std::string, std::optional<std::string>> m_unwritten;
    bool m_flushDue = false;
    bool m_retryDue = false;  // Whether the next hand-over takes m_unwritten along.
    bool m_failureUntold = false;
    std::unique_ptr<DiskSync> m_sync;
};

}  // namespace ringside::Tools
