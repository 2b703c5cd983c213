// Linked into the programs only, never into the tests: pieces of the C++
// runtime in the smaller form this program needs, each written to the
// runtime's published interface. The runtime reads them instead of its own.
//
// The C++ library raises its errors (a bad index, an impossible size) through
// the std::__throw_ functions; its own versions build std::logic_error and
// friends, which drag a second string implementation and more into the
// program: about a sixth of its size. These raise the program's own Exception
// instead, which the application's error handler shows like any other failure.
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

#if defined(__i386__)
// How an exception finds the unwind record of each function it passes. The
// runtime's own search sorts every record into tables made at the first
// throw: 10 KB of code for a program that throws only to show an error box.
// This one reads the records in place, one after the other: the start-up code
// hands over where they begin, and a zero length ends them. The 64-bit
// program unwinds through the system's tables and needs none of this.
namespace {

const unsigned char* GUnwindRecords;

uint32_t Word(const unsigned char* P) {
    uint32_t W;
    std::memcpy(&W, P, sizeof W);
    return W;
}

const unsigned char* SkipLeb128(const unsigned char* P) {
    while (*P++ & 0x80) {
    }
    return P;
}

// The pointer encoding that a common information entry gives the start of
// its functions ('R' in its augmentation); 0xFF for one this reader cannot read.
unsigned FunctionStartEncoding(const unsigned char* Cie) {
    const char* Augmentation = reinterpret_cast<const char*>(Cie + 9);
    if (Augmentation[0] != 'z') return Augmentation[0] ? 0xFF : 0x00;
    const unsigned char* P = reinterpret_cast<const unsigned char*>(Augmentation) + std::strlen(Augmentation) + 1;
    P = SkipLeb128(SkipLeb128(P));                   // code and data alignment
    P = Cie[8] == 1 ? P + 1 : SkipLeb128(P);         // the return address column
    P = SkipLeb128(P);                               // the augmentation data's length
    for (const char* A = Augmentation + 1; *A; ++A) {
        const unsigned Encoding = *P++;
        if (*A == 'R') return Encoding;
        if (*A == 'P') {
            if ((Encoding & 0x0F) != 0x00 && (Encoding & 0x0F) != 0x03 && (Encoding & 0x0F) != 0x0B) return 0xFF;
            P += 4;
        } else if (*A != 'L') {
            return 0xFF;
        }
    }
    return 0x00;
}

}  // namespace

extern "C" {

// What the runtime asks besides the record: the bases that relative
// encodings start from (none here) and the function's first byte.
struct TUnwindBases {
    void* TextBase;
    void* DataBase;
    void* Function;
};

void __register_frame_info(const void* Begin, void*) { GUnwindRecords = static_cast<const unsigned char*>(Begin); }
// The records are part of the program's image and stay readable to the end.
void* __deregister_frame_info(const void*) { return nullptr; }

const void* _Unwind_Find_FDE(void* Pc, TUnwindBases* Bases) {
    const uintptr_t Address = reinterpret_cast<uintptr_t>(Pc);
    for (const unsigned char* R = GUnwindRecords; R && Word(R) != 0; R += 4 + Word(R)) {
        const uint32_t CieDistance = Word(R + 4);
        if (CieDistance == 0) continue;  // a common entry, not a function's
        const unsigned Encoding = FunctionStartEncoding(R + 4 - CieDistance);
        // This compiler writes 4-byte starts, absolute or from the field itself.
        const unsigned Format = Encoding & 0x0F, Application = Encoding & 0x70;
        if ((Format != 0x00 && Format != 0x03 && Format != 0x0B) || (Application != 0x00 && Application != 0x10) ||
            (Encoding & 0x80))
            continue;
        uintptr_t Start = Word(R + 8);
        if (Application == 0x10) Start += reinterpret_cast<uintptr_t>(R + 8);
        if (Address - Start < Word(R + 12)) {
            Bases->TextBase = nullptr;
            Bases->DataBase = nullptr;
            Bases->Function = reinterpret_cast<void*>(Start);
            return R;
        }
    }
    return nullptr;
}

}  // extern "C"
#endif

extern "C" {

// The record the runtime keeps of an exception lies just before the thrown
// object, and is this size in this compiler's runtime; a dependent record
// (std::rethrow_exception) stands alone. The runtime's own allocator
// adds a reserve for throwing when memory runs out and a lock around it,
// 4 KB with their thread support in the 32-bit program, and the reserve is
// memory taken at every start; this one takes the records from the heap, and
// a program out of memory even for that ends.
static_assert(__GNUC__ == 12, "the record sizes below are those of GCC 12's runtime: check them against this one");
#if defined(__i386__)
constexpr size_t ExceptionRecord = 0x60, DependentRecord = 0x50;
#else
constexpr size_t ExceptionRecord = 0xA0, DependentRecord = 0x90;
#endif

void* __cxa_allocate_exception(size_t Size) noexcept {
    auto* P = static_cast<char*>(std::calloc(1, ExceptionRecord + Size));
    if (!P) std::abort();
    return P + ExceptionRecord;
}
void __cxa_free_exception(void* Object) noexcept { std::free(static_cast<char*>(Object) - ExceptionRecord); }
void* __cxa_allocate_dependent_exception() noexcept {
    void* P = std::calloc(1, DependentRecord);
    if (!P) std::abort();
    return P;
}
void __cxa_free_dependent_exception(void* Record) noexcept { std::free(Record); }

}  // extern "C"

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
