// The log that recorder.exe writes: one line per start, holding its module
// path, its command line, its current directory, the flags of its start-up
// information (STARTUPINFO's dwFlags, in hexadecimal), the show command in it
// (wShowWindow as a number with STARTF_USESHOWWINDOW, else "-") and its
// arguments as the C runtime parts them (0x1F between them), tab-separated,
// in UTF-8 (each whole, as the system gave them in UTF-16), each line ended
// by CR LF. Only the command line may hold tabs.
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
    std::string Show;
    std::vector<std::string> Arguments;  // without the program's own name, in the ANSI code page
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
        // The command line may hold tabs; the other fields hold none: the
        // first tab ends the module, the last four start the fields after it.
        const size_t A = Line.find('\t');
        size_t Tabs[4];  // from the right
        size_t At = Line.size();
        bool Whole = A != std::string::npos;
        for (size_t& T : Tabs) {
            T = Whole && At > 0 ? Line.rfind('\t', At - 1) : std::string::npos;
            Whole = Whole && T != std::string::npos && T > A;
            At = T;
        }
        if (!Whole) {
            Malformed.push_back(Line);
            continue;
        }
        const auto Field = [&](size_t From, size_t To) { return Line.substr(From + 1, To - From - 1); };
        StartRecord R;
        R.WideModule = FromUtf8(Line.substr(0, A));
        R.WideCommandLine = FromUtf8(Field(A, Tabs[3]));
        R.WideDirectory = FromUtf8(Field(Tabs[3], Tabs[2]));
        R.Module = ToAnsi(R.WideModule);
        R.CommandLine = ToAnsi(R.WideCommandLine);
        R.Directory = ToAnsi(R.WideDirectory);
        R.StartFlags = std::strtoul(Field(Tabs[2], Tabs[1]).c_str(), nullptr, 16);
        R.Show = Field(Tabs[1], Tabs[0]);
        const std::string Args = Line.substr(Tabs[0] + 1);
        for (size_t P = 0; !Args.empty();) {
            const size_t Q = Args.find('\x1F', P);
            R.Arguments.push_back(ToAnsi(FromUtf8(Args.substr(P, Q == std::string::npos ? std::string::npos : Q - P))));
            if (Q == std::string::npos) break;
            P = Q + 1;
        }
        Out.push_back(R);
    }
    return Out;
}
