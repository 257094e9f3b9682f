#pragma once

#include "engine/core/Object.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

namespace ringside {

/// Reports the exception that is being handled, on stderr and to the Runtime's list of errors.
void ReportCurrentException();

/// Marks a closure as safe to call at any time: `Unowned([count] { ... })`. Never capture `this` in one.
template <class F>
struct Unowned {
    explicit Unowned(F closure) : closure(std::move(closure)) {}
    F closure;
};

template <class Signature>
class Delegate;

/// A callback tied to an object: `{this, &Room::OnLevelUp}` or `{this, [this] { ... }}`. It is skipped once that
/// object is gone. The method or closure takes either all the arguments or none. Delegates of one object and method
/// are equal; a closure equals only its own copies.
template <class R, class... A>
class Delegate<R(A...)> {
    template <class F, class... Bound>
    static constexpr bool kAccepts = std::is_invocable_v<F&, Bound..., A...> || std::is_invocable_v<F&, Bound...>;

public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> && kAccepts<Method, T*> Delegate(T* object, Method method)
        : m_owner(object) {
        std::memcpy(m_identity.data(), &method, sizeof method);
        Store([object, method](A... arguments) -> R {
            if constexpr (std::is_invocable_v<Method, T*, A...>) {
                return static_cast<R>((object->*method)(std::forward<A>(arguments)...));
            } else {
                return static_cast<R>((object->*method)());
            }
        });
    }

    template <class F>
    requires(!std::is_member_function_pointer_v<F> && kAccepts<F>) Delegate(const Object* owner, F closure)
        : m_owner(owner) {
        Store(std::move(closure));
    }

    template <class F>
    requires kAccepts<F> Delegate(Unowned<F> unowned) { Store(std::move(unowned.closure)); }

    /// A free function, or a closure that captures nothing, needs no owner.
    template <class F>
    requires(std::is_empty_v<F> || std::is_pointer_v<F>) && kAccepts<F> Delegate(F function) {
        if constexpr (std::is_pointer_v<F>) std::memcpy(m_identity.data(), &function, sizeof function);
        Store(function);
    }

    /// False when it is empty or its object is gone.
    explicit operator bool() const { return m_callable && (!m_owner.IsSet() || m_owner.Target()); }

    /// Does nothing, and gives a default result, when the delegate is false.
    R operator()(A... arguments) const { return *this ? CallRetired(std::forward<A>(arguments)...) : R(); }

    /// Calls without the test. Only for a delegate that was true earlier in this frame, as its object is not freed yet.
    R CallRetired(A... arguments) const {
        const auto callable = m_callable;  // The call may assign to this delegate.
        return callable->Call(std::forward<A>(arguments)...);
    }

    bool operator==(const Delegate& other) const {
        if (m_callable == other.m_callable) return true;
        // The owner first: it tells most delegates apart at once.
        return m_owner == other.m_owner && m_identity != Identity{} && m_identity == other.m_identity;
    }

private:
    using Identity = std::array<char, sizeof(int (Object::*)())>;

    struct Callable {
        virtual ~Callable() = default;
        virtual R Call(A... arguments) = 0;
    };

    template <class F>
    struct Closure final : Callable {
        explicit Closure(F function) : function(std::move(function)) {}
        R Call([[maybe_unused]] A... arguments) override {
            if constexpr (std::is_invocable_v<F&, A...>) {
                return static_cast<R>(function(std::forward<A>(arguments)...));
            } else {
                return static_cast<R>(function());
            }
        }
        F function;
    };

    template <class F>
    void Store(F function) {
        // One block for the closure and its count, as thousands of delegates come and go with a club.
        m_callable = std::make_shared<Closure<F>>(std::move(function));
    }

    detail::Link m_owner;
    Identity m_identity{};
    std::shared_ptr<Callable> m_callable;
};

using Action = Delegate<void()>;

/// A list of delegates, called in the order they were added.
template <class... A>
class Event {
public:
    using Listener = Delegate<void(A...)>;

    /// Where a listener was put on the list. It holds until the list is next swept or cleared.
    struct Place {
        std::size_t index = 0;
        std::uint64_t sweeps = 0;
    };

    Place Add(Listener listener) {
        // Listeners that were removed or whose object is gone are swept out once the list has doubled since the
        // last sweep, so that a long list is not gone through at every addition.
        if (m_listeners.size() >= m_sweepAt) {
            std::erase_if(m_listeners, [](const Listener& old) { return !old; });
            m_sweepAt = std::max(kFewestSwept, 2 * m_listeners.size());
            ++m_sweeps;
        }
        m_listeners.push_back(std::move(listener));
        return {m_listeners.size() - 1, m_sweeps};
    }

    /// Removes the latest listener that equals this one. Its place stays empty until a sweep, so that the listeners
    /// after it in a long list need not move up.
    void Remove(const Listener& listener) {
        for (auto at = m_listeners.end(); at != m_listeners.begin();) {
            if (*--at == listener) {
                Empty(at);
                return;
            }
        }
    }

    /// Removes the listener at the place that Add gave it, without going through the list, while it is still
    /// there; else as Remove does, unless its object is gone. A club that is torn down takes back its listeners from
    /// the front of long lists.
    void Remove(const Listener& listener, Place place) {
        if (place.sweeps == m_sweeps && place.index < m_listeners.size() && m_listeners[place.index] == listener) {
            Empty(m_listeners.begin() + static_cast<std::ptrdiff_t>(place.index));
        } else if (listener) {
            Remove(listener);
        } else {
            // Its object is gone, and so is that of every listener equal to it: none of them is called again, and a
            // sweep may have taken it already. Looking for it would go through the whole list for each listener of
            // a club that ends after the new one has listened.
            Empty(m_listeners.end());
        }
    }

    void Clear() {
        m_listeners.clear();
        m_sweepAt = kFewestSwept;
        ++m_sweeps;
    }

    /// Whether the object of any listener still exists.
    bool Any() const {
        // From the back, where the empty places have been taken off.
        return std::any_of(m_listeners.rbegin(), m_listeners.rend(), [](const Listener& l) { return bool(l); });
    }

    /// The number of listeners whose object still exists.
    int Count() const {
        int count = 0;
        for (const Listener& listener : m_listeners) count += listener ? 1 : 0;
        return count;
    }

    /// Calls those who listen as the call begins, even if one of them is removed or dropped on the way. A listener
    /// that fails is reported, and the others still hear.
    void operator()(A... arguments) const {
        Call([&](const Listener& listener) {
            try {
                listener.CallRetired(arguments...);
            } catch (...) {
                ReportCurrentException();
            }
        });
    }

    /// As a call, but the failure of a listener goes to the caller, and those after it do not hear.
    void Send(A... arguments) const {
        Call([&](const Listener& listener) { listener.CallRetired(arguments...); });
    }

private:
    static constexpr std::size_t kFewestSwept = 8;

    template <class Tell>
    void Call(const Tell& tell) const {
        // The list goes back to the spares however the call ends.
        struct Present {
            std::vector<Listener> listeners = TakeSpare();
            ~Present() {
                listeners.clear();
                Spares().push_back(std::move(listeners));
            }
        } present;
        for (const Listener& listener : m_listeners) {
            if (listener) present.listeners.push_back(listener);
        }
        for (const Listener& listener : present.listeners) tell(listener);
    }

    /// Empties that place, if it is one, and takes off the listeners at the end that are removed or gone.
    void Empty(typename std::vector<Listener>::iterator at) {
        if (at != m_listeners.end()) *at = nullptr;
        while (!m_listeners.empty() && !m_listeners.back()) m_listeners.pop_back();
    }

    /// Lists emptied by earlier calls, kept for their room: messages go out every step, and a listener may send
    /// another while the first is under way, so there is one for each call in progress.
    static std::vector<std::vector<Listener>>& Spares() {
        thread_local std::vector<std::vector<Listener>> spares;
        return spares;
    }
    static std::vector<Listener> TakeSpare() {
        auto& spares = Spares();
        if (spares.empty()) return {};
        std::vector<Listener> spare = std::move(spares.back());
        spares.pop_back();
        return spare;
    }

    std::vector<Listener> m_listeners;
    std::size_t m_sweepAt = kFewestSwept;
    std::uint64_t m_sweeps = 0;  // Places given before the last sweep no longer hold.
};

}  // namespace ringside
