#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Namespaces.h"

namespace ringside::PerloJson {

/// Writes described records in the save dialect and reads them back. The dialect has no spaces and no escapes,
/// unquoted number keys, and enums as {"value__":N,}.
/// The bodies are in JsonMapping.h: include that in the one file that saves your record.
class Json {
public:
    template <class T>
    static std::string ToJson(const T& record);

    /// Null when the text does not parse or a value does not fit its field. Absent members keep their defaults.
    template <class T>
    static std::shared_ptr<T> ToObject(std::string_view text);
};

}  // namespace ringside::PerloJson
