/*
 * Appends, copies, moves, deletes and lists files and folders through std::filesystem. Appending,
 * copying, moving and DelFolder call HandOver before they touch the disk; the listings and folder
 * checks call WaitForWrites first. Methods that put other content at a path also drop what
 * m_savedTexts holds for it. The file listings differ in the extension test they pass to FilesIn,
 * for one folder, or to FilesBelow, for a whole tree.
 */
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>

#include "data/files/FileManager.h"
#include "data/files/legacy/FilePathHelper.h"

namespace ringside::Tools {
namespace {

namespace fs = std::filesystem;

using ExtensionTest = std::function<bool(const std::string&)>;

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Asks for the type of the entry itself, not of a link's target, so symbolic links match neither
// files nor folders and a recursive walk cannot run in circles through them. Throws when the
// folder cannot be opened.
std::vector<std::string> Entries(const std::string& folder, fs::file_type type) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.symlink_status().type() == type) paths.push_back(entry.path().generic_string());
    }
    // A directory iterator gives no fixed order, so sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

FileManager::Paths FilesIn(const std::string& folder, const ExtensionTest& keep) {
    if (!fs::is_directory(folder)) return std::nullopt;
    auto files = Entries(folder, fs::file_type::regular);
    // A file without an extension is tested as the empty string.
    std::erase_if(files, [&](const auto& file) { return !keep(FilePathHelper::GetExName(file).value_or("")); });
    return files;
}

// A folder's own files come before those of its subfolders, so the combined list is sorted within
// each folder but not as a whole.
FileManager::Paths FilesBelow(const std::string& folder, const ExtensionTest& keep) {
    auto files = FilesIn(folder, keep);
    if (!files) return std::nullopt;
    for (const auto& subfolder : Entries(folder, fs::file_type::directory)) {
        const auto more = FilesBelow(subfolder, keep).value();
        files->insert(files->end(), more.begin(), more.end());
    }
    return files;
}

// Lowercases the caller's list in place, then copies it into the test, which therefore does not
// depend on the list afterwards. With wanted false the same test keeps the files that are not
// listed.
ExtensionTest IsListed(std::vector<std::string>& extensions, bool wanted) {
    for (auto& extension : extensions) extension = Lower(extension);
    return [=](const std::string& found) { return (std::ranges::count(extensions, Lower(found)) > 0) == wanted; };
}

// The error code turns a missing path into "not the same" instead of an exception, so a move to a
// new place goes ahead.
bool IsSame(const std::string& first, const std::string& second) {
    std::error_code missing;
    return fs::equivalent(first, second, missing);
}

}  // namespace

void FileManager::SaveLine(const std::string& path, const std::string& content) {
    HandOver();
    CheckFileSavePath(path);
    m_savedTexts.erase(path);
    std::ofstream file;
    // Set before opening, so that a failed open, write or flush throws. Flushing here brings a
    // late write error out before the destructor, which would swallow it.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(path, std::ios::binary | std::ios::app);
    file << content << '\n' << std::flush;
}

bool FileManager::SaveFileByCode(const std::string& path, std::u16string_view content, Encoding code) {
    // A path is the standard library's one converter between encodings that is not deprecated.
    if (code == Encoding::Utf8) return SaveBytes(path, fs::path(content).string());
    // Encodings other than UTF-8 are written as UTF-16LE: the byte order mark, then the low byte
    // of each unit before the high one. U+4E2D becomes 2D 4E.
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : content) bytes += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
    return SaveBytes(path, bytes);
}

std::int64_t FileManager::GetFileSize(const std::string& path) const {
    // As the readers give it: a file saved in this step is not on the disk yet.
    const auto bytes = ReadFileBytes(path);
    // A missing file and an empty one both give 0.
    return bytes ? static_cast<std::int64_t>(bytes->size()) : 0;
}

bool FileManager::IsDirectoryExists(const std::string& path) const {
    WaitForWrites();
    return fs::is_directory(path);
}

void FileManager::CheckDirection(const std::string& path) const {
    WaitForWrites();
    fs::create_directories(path);
}

void FileManager::DelFolder(const std::string& path) {
    HandOver();
    if (IsDirectoryExists(path)) fs::remove_all(path);
}

// Works from the bottom up: subfolders go first, so a folder that held nothing but empty folders
// is empty itself by the time it is tested. Each call catches its own errors, so one stubborn
// subfolder does not stop its neighbours. A missing folder gives false.
bool FileManager::RemoveEmptyDirectory(const std::string& directoryName) const {
    WaitForWrites();
    try {
        for (const auto& subfolder : Entries(directoryName, fs::file_type::directory)) RemoveEmptyDirectory(subfolder);
        return fs::is_empty(directoryName) && fs::remove(directoryName);
    } catch (const fs::filesystem_error&) {
        return false;
    }
}

void FileManager::CopyFile(const std::string& path, const std::string& tarPath) {
    HandOver();
    // Tested before anything is changed, so a missing source leaves the target and its entry in
    // m_savedTexts alone.
    if (!IsFileExists(path)) return;
    CheckFileSavePath(tarPath);
    m_savedTexts.erase(tarPath);
    fs::copy_file(path, tarPath, fs::copy_options::overwrite_existing);
}

void FileManager::MoveFile(const std::string& orgPath, const std::string& tarPath) {
    HandOver();
    if (!IsFileExists(orgPath) || IsSame(orgPath, tarPath)) return;
    m_savedTexts.erase(tarPath);
    fs::rename(orgPath, tarPath);
}

void FileManager::MoveFolder(const std::string& orgPath, const std::string& tarPath) {
    HandOver();
    // The test for the same folder must come before DelFolder, which would otherwise delete the
    // very folder that is to be moved.
    if (!IsDirectoryExists(orgPath) || IsSame(orgPath, tarPath)) return;
    // A folder move can affect many paths at once, so all entries go rather than one.
    m_savedTexts.clear();
    // A rename cannot replace a folder that has contents, so the old target is removed first.
    DelFolder(tarPath);
    fs::rename(orgPath, tarPath);
}

// Ignores case, and an empty extension selects every file.
FileManager::Paths FileManager::GetAllFiles(const std::string& path, const std::string& exName) const {
    WaitForWrites();
    return FilesBelow(path, [&](const auto& found) { return exName.empty() || Lower(found) == Lower(exName); });
}

// Compares case exactly: excluding "txt" still keeps "a.TXT".
FileManager::Paths FileManager::GetAllFilesExcept(const std::string& path, const std::string& exName) const {
    WaitForWrites();
    return FilesBelow(path, [&](const auto& found) { return found != exName; });
}

FileManager::Paths FileManager::GetAllFilesIncludeList(const std::string& path,
                                                       std::vector<std::string>& exName) const {
    WaitForWrites();
    return FilesBelow(path, IsListed(exName, true));
}

FileManager::Paths FileManager::GetAllFilesExceptList(const std::string& path, std::vector<std::string>& exName) const {
    WaitForWrites();
    return FilesBelow(path, IsListed(exName, false));
}

FileManager::Paths FileManager::GetSubFolders(const std::string& path) const {
    WaitForWrites();
    return IsDirectoryExists(path) ? Paths(Entries(path, fs::file_type::directory)) : std::nullopt;
}

// Compares case exactly, and unlike in GetAllFiles an empty extension selects the files that have
// none.
FileManager::Paths FileManager::GetSubFiles(const std::string& path, const std::string& exName) const {
    WaitForWrites();
    return FilesIn(path, [&](const auto& found) { return found == exName; });
}

FileManager::Paths FileManager::GetSubFilesExcept(const std::string& path, const std::string& exName) const {
    WaitForWrites();
    return FilesIn(path, [&](const auto& found) { return found != exName; });
}

}  // namespace ringside::Tools
