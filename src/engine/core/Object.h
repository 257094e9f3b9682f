#pragma once

#include "engine/core/Namespaces.h"

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace ringside {

class Object;

namespace detail {

/// What an object and its handles share. It lives until the last of them lets go.
struct Anchor {
    Object* object;  // Null once the object is gone.
    int references;
};

/// Anchors come from blocks of the engine's own and go back to them at once, since a club's tear-down lets go of
/// thousands in one frame: as blocks of their own they were the most of what the heap then had to merge.
Anchor* NewAnchor(Object* object);
void FreeAnchor(Anchor* anchor);

/// The part of a handle that does not depend on the object's type.
class Link {
public:
    Link() = default;
    explicit Link(const Object* object);
    Link(const Link& other) : m_anchor(other.m_anchor) {
        if (m_anchor) ++m_anchor->references;
    }
    Link(Link&& other) noexcept : m_anchor(std::exchange(other.m_anchor, nullptr)) {}
    Link& operator=(Link other) noexcept {
        std::swap(m_anchor, other.m_anchor);
        return *this;
    }
    ~Link() {
        if (m_anchor && --m_anchor->references == 0) Free();
    }

    Object* Target() const { return m_anchor ? m_anchor->object : nullptr; }
    /// True if it was ever given an object, even one that is gone now.
    bool IsSet() const { return m_anchor != nullptr; }
    /// Makes the object gone for every handle and leaves its memory to the end of the frame.
    void Retire() const;
    bool operator==(const Link&) const = default;

private:
    void Free();

    Anchor* m_anchor = nullptr;
};

[[noreturn]] void ThrowGone(const std::type_info& handle);

}  // namespace detail

/// The base of everything that can be called back or referred to by a Handle.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Unique in the process. Later objects have higher ids, and all have nine digits.
    int GetInstanceID() const { return m_instanceId; }
    /// False once the owner has dropped it, although `this` stays usable to the end of the frame.
    bool IsAlive() const { return m_anchor->object != nullptr; }

private:
    friend class detail::Link;

    detail::Anchor* m_anchor;
    int m_instanceId;
};

/// A reference that may outlive its object: it is false once the object is gone, and using it then throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* object) : m_link(object), m_pointer(object) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U& object) : Handle(&object) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
        : m_link(other.m_link), m_pointer(other.Get()) {}

    /// The object, or null when it is gone.
    T* Get() const { return m_link.Target() ? m_pointer : nullptr; }
    explicit operator bool() const { return m_link.Target() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!m_link.Target()) detail::ThrowGone(typeid(Handle));
        return *m_pointer;
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

protected:
    template <class>
    friend class Handle;

    detail::Link m_link;
    T* m_pointer = nullptr;
};

/// The one owner of an object made by Make(). Dropping it retires the object: handles turn false at once, and the
/// memory is freed at the end of the frame.
template <class T>
class Owned : public Handle<T> {
public:
    Owned() = default;
    Owned(std::nullptr_t) {}
    Owned(Owned&& other) noexcept : Handle<T>(other.Release()) {}
    template <class U>
    requires std::convertible_to<U*, T*> Owned(Owned<U>&& other)
    noexcept : Handle<T>(other.Release()) {}
    Owned& operator=(Owned other) noexcept {
        std::swap(this->m_link, other.m_link);
        std::swap(this->m_pointer, other.m_pointer);
        return *this;
    }
    ~Owned() { this->m_link.Retire(); }

    // Only the owner retires its object, so while it holds one the object is there: unlike a handle, it need not ask.
    T* Get() const { return this->m_pointer; }
    explicit operator bool() const { return this->m_pointer != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!this->m_pointer) detail::ThrowGone(typeid(Handle<T>));
        return *this->m_pointer;
    }

    void Reset() { *this = nullptr; }

private:
    template <class>
    friend class Owned;
    template <class U, class... Arguments>
    friend Owned<U> Make(Arguments&&...);

    Handle<T> Release() { return std::exchange(static_cast<Handle<T>&>(*this), nullptr); }
};

template <class T, class... Arguments>
Owned<T> Make(Arguments&&... arguments) {
    Owned<T> owned;
    static_cast<Handle<T>&>(owned) = new T(std::forward<Arguments>(arguments)...);
    return owned;
}

}  // namespace ringside
