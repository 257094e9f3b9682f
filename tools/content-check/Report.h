#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace ringside {

/// Collects what is wrong with the content. `place` names the file, or the table and row.
class Report {
public:
    void Fail(std::string_view place, std::string_view problem);
    /// Fails with the rule unless it holds, and says whether it does.
    bool Expect(bool holds, std::string_view place, std::string_view rule);

    /// Takes an exception as one more problem, so that the checks after it still run.
    void Attempt(std::string_view place, const std::function<void()>& check);

    /// `sprite` is "Atlas/name".
    void ExpectSprite(std::string_view place, const std::string& sprite);
    void ExpectTemplate(std::string_view place, const std::string& path);
    void ExpectSound(std::string_view place, const std::string& path);
    void ExpectText(std::string_view place, const std::string& key);

    int Count() const { return static_cast<int>(m_problems.size()); }

private:
    // A mistake in a shared template is met once for each user, but told once.
    std::set<std::string> m_problems;
};

}  // namespace ringside
