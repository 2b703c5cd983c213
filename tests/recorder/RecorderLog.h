// The log that recorder.exe writes: one line per start, holding its module
// path, its command line, its current directory and the flags of its
// start-up information (STARTUPINFO's dwFlags, in hexadecimal),
// tab-separated, in the ANSI code page, each line ended by CR LF.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

struct StartRecord {
    std::string Module, CommandLine, Directory;
    unsigned long StartFlags = 0;
};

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
        StartRecord R{Line.substr(0, A), Line.substr(A + 1, B - A - 1), Line.substr(B + 1, C - B - 1)};
        R.StartFlags = std::strtoul(Line.c_str() + C + 1, nullptr, 16);
        Out.push_back(R);
    }
    return Out;
}
