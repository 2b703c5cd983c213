// Linked into quonta.exe only. The C++ library raises its errors (a bad index,
// an impossible size) through these functions; its own versions build
// std::logic_error and friends, which drag a second string implementation and
// more into the program: about a sixth of its size. These raise the program's
// own Exception instead, which the application's error handler shows like any
// other failure.
#include <cstdarg>
#include <new>
#include <typeinfo>

#include "Classes.h"

namespace {

[[noreturn]] void Raise(const char* What) {
    std::wstring Message = L"内部エラー: ";
    for (const char* P = What; P && *P; ++P) Message.push_back(static_cast<unsigned char>(*P));
    throw Exception(Message);
}

}  // namespace

// Where the C++ runtime keeps the exceptions being handled. Its own version
// keeps them per thread through emulated thread-local storage, which this
// program, whose code runs on one thread, does not need: 1.5 KB less. The
// runtime reads the caught-exception list and the uncaught count from the
// start of the block; the rest is room to spare.
extern "C" {
void* __cxa_get_globals() noexcept {
    static void* Globals[4];
    return Globals;
}
void* __cxa_get_globals_fast() noexcept { return __cxa_get_globals(); }
}

namespace std {

void __throw_bad_alloc() { throw bad_alloc(); }
void __throw_bad_array_new_length() { throw bad_alloc(); }
void __throw_bad_cast() { throw bad_cast(); }
void __throw_bad_typeid() { throw bad_typeid(); }
void __throw_bad_exception() { Raise("bad exception"); }
void __throw_logic_error(const char* What) { Raise(What); }
void __throw_domain_error(const char* What) { Raise(What); }
void __throw_invalid_argument(const char* What) { Raise(What); }
void __throw_length_error(const char* What) { Raise(What); }
void __throw_out_of_range(const char* What) { Raise(What); }
void __throw_out_of_range_fmt(const char* What, ...) { Raise(What); }
void __throw_runtime_error(const char* What) { Raise(What); }
void __throw_range_error(const char* What) { Raise(What); }
void __throw_overflow_error(const char* What) { Raise(What); }
void __throw_underflow_error(const char* What) { Raise(What); }

}  // namespace std
