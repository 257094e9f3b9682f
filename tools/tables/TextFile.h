#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ringside {

/// A line of a source file that is neither blank nor a comment.
struct SourceLine {
    std::string text;
    std::string place;  // "file:line", for messages.
};

std::string ReadFile(const std::string& path);
std::vector<SourceLine> ReadSourceLines(const std::string& path);

/// Makes the folder too.
void WriteFile(const std::string& path, std::string_view text);

/// The pieces between the separators, without the spaces around them.
std::vector<std::string> SplitTrimmed(std::string_view text, char separator);

}  // namespace ringside
