// The program killed at random points of its close, as a crash, the task
// manager or a power cut would: the settings file is afterwards either the one
// it started with or the one the close writes, whole, never empty or torn.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "IniDoc.h"
#include "MainWindow.h"
#include "Session.h"

namespace {

constexpr int Kills = 50;

// Fifteen registered slots in forms that the save writes differently (no
// brackets, quotation marks, hexadecimal), so that every section changes.
std::string StartingFile(const Placement& Where) {
    std::string F = "[Window]\r\n";
    const char* Keys[] = {"Flags", "Show", "MaxX", "MaxY", "X", "Y", "XSize", "YSize"};
    const int32_t Values[] = {Where.Flags, Where.Show, Where.MaxX, Where.MaxY,
                              Where.X,     Where.Y,    Where.XSize, Where.YSize};
    for (int I = 0; I < 8; ++I) F += std::string("Form.") + Keys[I] + "=" + std::to_string(Values[I]) + "\r\n";
    F += "[TabSetting]\r\nTab1=Tools\r\nTab2=\"Games\"\r\nTab3=Misc\r\nTabPos=tpBottom\r\n";
    std::string State = "[State]\r\n", Path = "[Path]\r\n", Hint = "[Hint]\r\n";
    for (int N = 1; N <= 15; ++N) {
        const std::string K = std::to_string(N);
        State += K + "=0x1\r\n";
        Path += K + "=C:\\apps\\tool" + K + ".exe\r\n";
        Hint += K + "=\"tool " + K + "\"\r\n";
    }
    return F + State + Path + Hint;
}

LauncherState StateOf() {
    LauncherState S;
    S.Tabs[0] = "Tools";
    S.Tabs[1] = "Games";
    S.Tabs[2] = "Misc";
    S.TabsAtBottom = true;
    for (int N = 1; N <= 15; ++N)
        S.Slots[N] = {1, "C:\\apps\\tool" + std::to_string(N) + ".exe", "tool " + std::to_string(N)};
    return S;
}

TEST(KilledDuringTheClose, LeavesTheOldSettingsFileOrTheNewOneWhole) {
    QuontaSession Run;
    RECT Frame = {0, 0, 259, 79};
    AdjustWindowRectEx(&Frame, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, FALSE, 0);
    const Placement Where = {0, 1, -1, -1, 120, 300, 120 + Frame.right - Frame.left, 300 + Frame.bottom - Frame.top};
    const std::string Old = StartingFile(Where);
    IniDoc Doc(Old);
    ApplySave(Doc, Where, StateOf());
    const std::string New = Doc.Text();
    ASSERT_NE(Old, New);

    // One close left alone: the file it writes, and how long the close takes.
    Run.WriteSettings(Old);
    ASSERT_TRUE(Run.Start());
    ASSERT_EQ(PlacementOf(Run.Form()), Where);
    DWORD Began = GetTickCount();
    ASSERT_TRUE(RequestClose(Run.Form(), CloseRequest::CloseMessage));
    ASSERT_TRUE(Run.WaitForExit(LongWait));
    const DWORD CloseMs = GetTickCount() - Began;
    std::string Saved;
    ASSERT_TRUE(Run.ReadSettings(Saved));
    ASSERT_TRUE(SameBytes(New, Saved));

    // Kills spread over the whole close, from the moment of the request to
    // its end: at first the end that the undisturbed close took, then the
    // shortest delay that a close has outlived, as the machine's load varies.
    const unsigned Seed = GetTickCount();
    std::printf("kill delays drawn with seed %u from 0 to at most %lu ms\n", Seed, CloseMs);
    std::mt19937 Random(Seed);
    DWORD Longest = CloseMs;
    int FoundOld = 0, FoundNew = 0, EndedFirst = 0, Made = 0;
    for (int Kill = 1; Kill <= Kills; ++Kill) {
        ++Made;
        SCOPED_TRACE("kill " + std::to_string(Kill));
        // A new file left beside it by the last kill stays: it must be ignored.
        Run.WriteSettings(Old);
        ASSERT_TRUE(Run.Start());
        const DWORD Wait = std::uniform_int_distribution<DWORD>(0, Longest)(Random);
        PostMessageA(Run.Form(), WM_CLOSE, 0, 0);
        Sleep(Wait);
        if (Run.Running()) {
            TerminateProcess(Run.Process(), 9);
        } else {
            ++EndedFirst;
            Longest = Wait > 10 ? Wait : 10;
        }
        ASSERT_TRUE(Run.WaitForExit(LongWait));
        std::string Found;
        ASSERT_TRUE(Run.ReadSettings(Found)) << "no settings file after a kill at " << Wait << " ms";
        if (Found == Old) {
            ++FoundOld;
        } else if (Found == New) {
            ++FoundNew;
        } else {
            ADD_FAILURE() << "after a kill at " << Wait << " ms the file is neither the old nor the new one: "
                          << Found.size() << " bytes\n"
                          << Visible(Found);
            break;
        }
    }
    std::printf("%d kills: %d left the old file, %d the new one; %d runs had ended before the kill\n", Made, FoundOld,
                FoundNew, EndedFirst);

    // After all that, a close left alone still saves the whole state.
    Run.WriteSettings(Old);
    ASSERT_TRUE(Run.Start());
    ASSERT_TRUE(RequestClose(Run.Form(), CloseRequest::CloseMessage));
    ASSERT_TRUE(Run.WaitForExit(LongWait));
    ASSERT_TRUE(Run.ReadSettings(Saved));
    EXPECT_TRUE(SameBytes(New, Saved));
    EXPECT_EQ(GetFileAttributesA((Run.IniPath() + ".tmp~").c_str()), INVALID_FILE_ATTRIBUTES)
        << "the new file of the save is left beside the settings file";
}

}  // namespace
