#include "../Dialogs.h"
#include "HostDialogs.h"

HostDialogs& HostDialogs::Get() {
    static HostDialogs D;
    return D;
}

void HostDialogs::Reset() { Get() = HostDialogs(); }

bool TOpenDialog::Execute() {
    auto& D = HostDialogs::Get();
    D.OfferedNames.push_back(FileName);
    if (D.Choices.empty()) return false;
    AnsiString Choice = D.Choices.front();
    D.Choices.pop_front();
    if (Choice.empty()) return false;
    FileName = Choice;
    return true;
}

void StartProgram(const AnsiString& CommandLine) { StartProgram(CommandLine, {}); }

void StartProgram(const AnsiString& CommandLine, const std::vector<AnsiString>& Arguments) {
    HostDialogs::Get().Started.push_back(CommandLine);
    HostDialogs::Get().StartedArguments.push_back(Arguments);
}
