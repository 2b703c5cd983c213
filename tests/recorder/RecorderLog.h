// The log that recorder.exe writes: one line per start, holding its module
// path, its command line and its current directory, tab-separated, in the
// ANSI code page, each line ended by CR LF.
#pragma once

#include <string>
#include <vector>

struct StartRecord {
    std::string Module, CommandLine, Directory;
};

// The records of a log's text, in order; a line that is none goes to Malformed.
inline std::vector<StartRecord> ParseStartRecords(const std::string& Text, std::vector<std::string>& Malformed) {
    std::vector<StartRecord> Out;
    size_t Start = 0;
    for (size_t End; (End = Text.find("\r\n", Start)) != std::string::npos; Start = End + 2) {
        const std::string Line = Text.substr(Start, End - Start);
        const size_t A = Line.find('\t'), B = Line.rfind('\t');
        if (A == std::string::npos || A == B) {
            Malformed.push_back(Line);
            continue;
        }
        Out.push_back({Line.substr(0, A), Line.substr(A + 1, B - A - 1), Line.substr(B + 1)});
    }
    return Out;
}
