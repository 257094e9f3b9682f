#pragma once

#include "engine/core/Fields.h"

#include <initializer_list>
#include <memory>
#include <stdexcept>

namespace ringside {

/// A mistake in content. The message reads "file:line: cause".
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Where something was written.
struct Origin {
    std::shared_ptr<const std::string> file;
    int line = 0;

    [[noreturn]] void Fail(std::string_view cause) const;
};

struct Attribute {
    std::string name;
    std::string value;
    Origin origin;

    /// Calls `read` with the value, and gives file and line to a text that it rejects.
    template <class F>
    void Read(F&& read) const {
        try {
            read(std::string_view{value});
        } catch (const std::invalid_argument& error) {
            origin.Fail(name + ": " + error.what());
        }
    }
};

/// An element of an XML resource.
struct Element {
    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    std::string text;
    Origin origin;

    const Attribute* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    /// The attribute's value as ParseField reads it.
    template <class T>
    T Get(std::string_view name, T fallback = {}) const {
        if (const Attribute* found = Find(name))
            found->Read([&](std::string_view value) { ParseField(value, fallback); });
        return fallback;
    }

    template <class T>
    T Require(std::string_view name) const {
        if (!Has(name)) Fail("<" + tag + "> needs " + std::string{name});
        return Get<T>(name);
    }

    /// Fails on any other attribute, which catches misspellings.
    void Allow(std::initializer_list<std::string_view> names) const;
    [[noreturn]] void Fail(std::string_view cause) const { origin.Fail(cause); }

    /// Adds the attribute last, in place of any of that name.
    void Set(Attribute attribute);
    /// Removes the attribute and returns it.
    std::optional<Attribute> Take(std::string_view name);
};

/// Throws a ContentError if the text is not well formed.
Element ParseXml(std::string_view text, std::string file);

}  // namespace ringside
