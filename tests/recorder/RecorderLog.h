// The log that recorder.exe writes: one line per start, holding its module
// path, its command line, its current directory and the flags of its
// start-up information (STARTUPINFO's dwFlags, in hexadecimal), tab-separated,
// in UTF-8 (each whole, as the system gave them in UTF-16), each line ended
// by CR LF.
#pragma once

#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

struct StartRecord {
    // As the ANSI code page gives them (what GetModuleFileNameA and the like
    // would), and whole.
    std::string Module, CommandLine, Directory;
    std::wstring WideModule, WideCommandLine, WideDirectory;
    unsigned long StartFlags = 0;
};

inline std::wstring FromUtf8(const std::string& S) {
    if (S.empty()) return std::wstring();
    const int N = MultiByteToWideChar(CP_UTF8, 0, S.data(), static_cast<int>(S.size()), nullptr, 0);
    std::wstring W(static_cast<size_t>(N), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, S.data(), static_cast<int>(S.size()), &W[0], N);
    return W;
}

inline std::string ToAnsi(const std::wstring& W) {
    if (W.empty()) return std::string();
    const int N = WideCharToMultiByte(CP_ACP, 0, W.data(), static_cast<int>(W.size()), nullptr, 0, nullptr, nullptr);
    std::string S(static_cast<size_t>(N), '\0');
    WideCharToMultiByte(CP_ACP, 0, W.data(), static_cast<int>(W.size()), &S[0], N, nullptr, nullptr);
    return S;
}

// The records of a log's text, in order; a line that is none goes to Malformed.
inline std::vector<StartRecord> ParseStartRecords(const std::string& Text, std::vector<std::string>& Malformed) {
    std::vector<StartRecord> Out;
    size_t Start = 0;
    for (size_t End; (End = Text.find("\r\n", Start)) != std::string::npos; Start = End + 2) {
        const std::string Line = Text.substr(Start, End - Start);
        // The command line may hold tabs; the other fields hold none.
        const size_t A = Line.find('\t'), C = Line.rfind('\t');
        const size_t B = C == std::string::npos || C == 0 ? std::string::npos : Line.rfind('\t', C - 1);
        if (A == std::string::npos || B == std::string::npos || A >= B) {
            Malformed.push_back(Line);
            continue;
        }
        StartRecord R;
        R.WideModule = FromUtf8(Line.substr(0, A));
        R.WideCommandLine = FromUtf8(Line.substr(A + 1, B - A - 1));
        R.WideDirectory = FromUtf8(Line.substr(B + 1, C - B - 1));
        R.Module = ToAnsi(R.WideModule);
        R.CommandLine = ToAnsi(R.WideCommandLine);
        R.Directory = ToAnsi(R.WideDirectory);
        R.StartFlags = std::strtoul(Line.c_str() + C + 1, nullptr, 16);
        Out.push_back(R);
    }
    return Out;
}
