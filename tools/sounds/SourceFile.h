#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace ringside::sounds {

/// One line of a source file: plain words, and settings written as name=value.
class Line {
public:
    explicit Line(const std::string& text);

    const std::vector<std::string>& Words() const { return m_words; }
    const std::string& Word(size_t index) const;

    /// Each of these uses the setting up; without it the value stays as it is.
    void Take(const std::string& name, std::string& value);
    void Take(const std::string& name, double& value);
    /// Refuses settings that nobody took, so a misspelt one cannot go unnoticed.
    void ExpectAllTaken() const;

private:
    std::vector<std::string> m_words;
    std::map<std::string, std::string> m_settings;
};

/// Hands over every line that is not blank or a comment. A failure is passed on with the file and line in front.
void ForEachLine(const std::string& path, const std::function<void(Line&)>& read);

}  // namespace ringside::sounds
