// The log that recorder.exe writes: one line per start, holding its module
// path, its command line, its current directory, the show command it was
// given and its arguments as the C runtime split them, tab-separated, in the
// ANSI code page, each line ended by CR LF. The command line may hold tabs of
// its own; the fields after it hold none (the arguments are parted by 0x1F).
#pragma once

#include <string>
#include <vector>

struct StartRecord {
    std::string Module, CommandLine, Directory;
    // STARTUPINFO's wShowWindow as a number when STARTF_USESHOWWINDOW is set, "-" otherwise.
    std::string Show;
    std::vector<std::string> Arguments;  // without the program's own name
};

// The records of a log's text, in order; a line that is none goes to Malformed.
inline std::vector<StartRecord> ParseStartRecords(const std::string& Text, std::vector<std::string>& Malformed) {
    std::vector<StartRecord> Out;
    size_t Start = 0;
    for (size_t End; (End = Text.find("\r\n", Start)) != std::string::npos; Start = End + 2) {
        const std::string Line = Text.substr(Start, End - Start);
        const size_t A = Line.find('\t');
        size_t Tabs[3];  // the last three, from the right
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
        StartRecord R{Line.substr(0, A), Line.substr(A + 1, Tabs[2] - A - 1),
                      Line.substr(Tabs[2] + 1, Tabs[1] - Tabs[2] - 1), Line.substr(Tabs[1] + 1, Tabs[0] - Tabs[1] - 1),
                      {}};
        const std::string Args = Line.substr(Tabs[0] + 1);
        for (size_t P = 0; !Args.empty() && P <= Args.size();) {
            const size_t Q = Args.find('\x1F', P);
            R.Arguments.push_back(Args.substr(P, Q == std::string::npos ? std::string::npos : Q - P));
            if (Q == std::string::npos) break;
            P = Q + 1;
        }
        Out.push_back(R);
    }
    return Out;
}
