// Linked into quonta.exe only. The library's archive holds its strings'
// functions in one object for char and one for wchar_t, and the linker keeps
// every function of such an object through its unwind tables: taking one
// takes all, some 60 KB. Made here without unwind tables, the functions the
// program does not call are cut. Built without the whole-program
// optimisation, which stops on these explicit instantiations with an
// internal error.
#include <bits/c++config.h>
#undef _GLIBCXX_EXTERN_TEMPLATE
#define _GLIBCXX_EXTERN_TEMPLATE 0
#include <string>

template class std::__cxx11::basic_string<char>;
template class std::__cxx11::basic_string<wchar_t>;
