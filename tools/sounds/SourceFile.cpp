/*
 * Reads text files line by line and splits each line into words and settings. The reading function
 * gets a line and takes out the settings it knows; whatever is left when it returns is an error.
 * It must therefore take every setting it allows, even one it then ignores.
 */
#include "SourceFile.h"

#include <fmt/core.h>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ringside::sounds {

Line::Line(const std::string& text) {
    std::istringstream stream(text);
    // A sharp sign starts a comment only at the start of a word: inside one it belongs to a note.
    for (std::string word; stream >> word && word.front() != '#';) {
        // Splits at the first equals sign, so a value may contain more of them. Settings may stand
        // anywhere among the words, and the last of two with the same name counts.
        if (const size_t equals = word.find('='); equals != std::string::npos) {
            m_settings[word.substr(0, equals)] = word.substr(equals + 1);
        } else {
            m_words.push_back(word);
        }
    }
}

const std::string& Line::Word(size_t index) const {
    if (index >= m_words.size()) throw std::runtime_error("a word is missing");
    return m_words[index];
}

void Line::Take(const std::string& name, std::string& value) {
    // Extracting removes the entry, which is what ExpectAllTaken relies on.
    if (auto setting = m_settings.extract(name)) value = setting.mapped();
}

void Line::Take(const std::string& name, double& value) {
    const auto setting = m_settings.extract(name);
    if (!setting) return;
    const std::string& text = setting.mapped();
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit: "12x" yields 12 but ends before the
    // x, so the end is checked as well.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::runtime_error(fmt::format("{}: '{}' is not a number", name, text));
    }
}

void Line::ExpectAllTaken() const {
    if (!m_settings.empty()) throw std::runtime_error(fmt::format("unknown setting '{}'", m_settings.begin()->first));
}

void ForEachLine(const std::string& path, const std::function<void(Line&)>& read) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(fmt::format("{}: cannot be read", path));
    std::string text;
    for (int number = 1; std::getline(file, text); ++number) {
        try {
            Line line(text);
            // A line of settings alone is not handed over, and the check below then refuses it.
            if (!line.Words().empty()) read(line);
            line.ExpectAllTaken();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", path, number, error.what()));
        }
    }
}

}  // namespace ringside::sounds
