/*
 * Collects the problems that the content checks find and prints each one as soon as it turns up.
 * The Expect methods all end in Fail, which drops repeats, so a check may ask for the same thing
 * many times.
 */
#include "Report.h"

#include <fmt/core.h>

#include "data/tables/StaticData.h"
#include "data/tables/SystemTables.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/XmlLibrary.h"

namespace ringside {

void Report::Fail(std::string_view place, std::string_view problem) {
    // Only the whole text counts as a repeat: the same problem at another place is printed again.
    const auto [line, isNew] =
        m_problems.insert(place.empty() ? std::string(problem) : fmt::format("{}: {}", place, problem));
    if (isNew) fmt::print("{}\n", *line);
}

bool Report::Expect(bool holds, std::string_view place, std::string_view rule) {
    if (!holds) Fail(place, rule);
    return holds;
}

void Report::Attempt(std::string_view place, const std::function<void()>& check) {
    try {
        check();
    } catch (const ContentError& error) {
        Fail("", error.what());
    } catch (const std::exception& error) {
        Fail(place, error.what());
    }
}

void Report::ExpectSprite(std::string_view place, const std::string& sprite) {
    Expect(Resources().Has("UI/Atlas/" + sprite, ".svg"), place, "there is no sprite " + sprite);
}

void Report::ExpectTemplate(std::string_view place, const std::string& path) {
    Expect(Xml().Has(path), place, "there is no template " + path);
}

void Report::ExpectSound(std::string_view place, const std::string& path) {
    Expect(Resources().Has(path, ".wav"), place, "there is no sound " + path);
}

void Report::ExpectText(std::string_view place, const std::string& key) {
    const auto row = StaticData::GetData<std_language_data>(ConfigType::std_language, key);
    Expect(row != nullptr, place, "assets/Language has no text for " + key);
}

}  // namespace ringside
