#pragma once

#include "engine/core/Args.h"

#include <string>
#include <vector>

namespace ringside {

/// One line of a scenario, read word by word. A word in double quotes may hold blanks; outside of them, a word that
/// begins with # starts a comment. A word that is missing or of the wrong kind throws std::invalid_argument.
class Words {
public:
    explicit Words(std::string_view line);

    bool AtEnd() const { return m_next == m_words.size(); }
    /// Takes the next word if it is this one, unquoted.
    bool Accept(std::string_view word);
    bool NextIsQuoted() const { return !AtEnd() && m_words[m_next].quoted; }

    std::string Text();
    int Integer();
    float Number();
    /// Seconds; the word may end in s, m, h or d.
    double Duration();
    /// A quoted text, true, false, a number, or "$" and an amount of money.
    Boxed Value();

private:
    struct Word {
        std::string text;
        bool quoted;
    };

    std::vector<Word> m_words;
    std::size_t m_next = 0;
};

/// Whole units, such as "250" or "3e12", in hundredths.
BigInteger ParseAmount(std::string_view text);

}  // namespace ringside
