/*
 * Demangles a type's runtime name and cuts it down: the engine's namespace goes, scope marks
 * become dots, and the short name is taken from the full one.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace ringside {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

}  // namespace

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> readable{abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free};
    std::string name = readable ? readable.get() : type.name();
    ReplaceAll(name, "ringside::", "");
    ReplaceAll(name, "(anonymous namespace)::", "");
    ReplaceAll(name, "::", ".");
    return name;
}

std::string TypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // The search runs back from the first '<', so dots in template arguments do not count:
    // "A.Box<B.C>" gives "Box<B.C>". Without a dot, npos + 1 is 0 and the whole name stays.
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

}  // namespace ringside
