// What an event or a callback holds: a small function object (a lambda that
// captures `this`, a handler, a few references), called through one pointer.
// std::function would copy, destroy and perhaps allocate it behind every
// assignment and call; in a program of some fifty handlers that is kilobytes.
// A capture too large or not trivially copyable does not compile.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>

template <class Signature>
class TEvent;

template <class R, class... Args>
class TEvent<R(Args...)> {
public:
    TEvent() = default;
    TEvent(std::nullptr_t) {}
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, TEvent>>>
    TEvent(F Function) {
        static_assert(sizeof(F) <= sizeof(FData), "an event holds at most four pointers' worth of captures");
        static_assert(std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F>,
                      "an event holds only captures that copy as plain bytes");
        ::new (static_cast<void*>(FData)) F(Function);
        FCall = [](const void* Data, Args... A) -> R {
            return (*std::launder(static_cast<const F*>(Data)))(static_cast<Args&&>(A)...);
        };
    }

    explicit operator bool() const { return FCall != nullptr; }
    R operator()(Args... A) const { return FCall(FData, static_cast<Args&&>(A)...); }

private:
    alignas(void*) unsigned char FData[4 * sizeof(void*)] = {};
    R (*FCall)(const void*, Args...) = nullptr;
};
