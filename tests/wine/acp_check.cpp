// Prints the ANSI code page Wine gives programs; the test runner refuses to go
// on unless it is 932, since Wine silently falls back to 1252 without the locale.
#include <windows.h>

#include <cstdio>

int main() {
    std::printf("%u\n", GetACP());
    return GetACP() == 932 ? 0 : 1;
}
