/*
 * Reads and writes whole files and cuts text into trimmed pieces, which ReadSourceLines uses to
 * pair a file's lines with their numbers.
 */
#include "TextFile.h"

#include <fmt/core.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace ringside {
namespace {

std::string Trim(std::string_view text) {
    // Files are read in binary mode, so the '\r' of a Windows line ending is still there to be
    // trimmed.
    constexpr std::string_view kSpaces = " \t\r";
    const auto first = text.find_first_not_of(kSpaces);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kSpaces) - first + 1));
}

}  // namespace

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<SourceLine> ReadSourceLines(const std::string& path) {
    std::vector<SourceLine> lines;
    int number = 0;
    for (const auto& text : SplitTrimmed(ReadFile(path), '\n')) {
        // Skipped lines count too, so the place matches the number that an editor shows.
        ++number;
        if (!text.empty() && !text.starts_with('#')) lines.push_back({text, fmt::format("{}:{}", path, number)});
    }
    return lines;
}

void WriteFile(const std::string& path, std::string_view text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush brings out a write error here, since the destructor would close the file without
    // reporting it. A file that failed to open is caught here as well.
    if (!(file << text).flush()) throw std::runtime_error("cannot write " + path);
}

std::vector<std::string> SplitTrimmed(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const auto end = text.find(separator);
        // Empty pieces are kept, so "a||b" split at '|' gives three. Even empty text gives one,
        // which is why callers can take front() unchecked.
        pieces.push_back(Trim(text.substr(0, end)));
        if (end == text.npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

}  // namespace ringside
