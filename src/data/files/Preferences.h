#pragma once

#include <map>
#include <string>

namespace ringside {

/// Small settings that last from one run to the next, apart from the saved game.
class Preferences {
public:
    static Preferences& Instance();
    Preferences();

    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    /// Stores the value at once. Like every saved text it holds no double quote or line break.
    void SetString(const std::string& key, const std::string& value);

private:
    std::string m_path;
    std::map<std::string, std::string> m_values;
};

}  // namespace ringside
