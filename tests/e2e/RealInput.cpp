/*
 * Builds SendInput records for keys, pointer moves and Unicode characters and sends each batch in
 * one SendInput call, where a shortfall becomes a non-fatal failure; the key helpers pause after
 * sending so the program can read what arrived.
 */
#include "RealInput.h"

#include <gtest/gtest.h>

INPUT KeyInput(WORD VirtualKey, bool Up) {
    INPUT In = {};
    In.type = INPUT_KEYBOARD;
    In.ki.wVk = VirtualKey;
    In.ki.wScan = static_cast<WORD>(MapVirtualKeyA(VirtualKey, MAPVK_VK_TO_VSC));
    In.ki.dwFlags = Up ? KEYEVENTF_KEYUP : 0;
    return In;
}

INPUT MouseInput(POINT Screen, DWORD Buttons) {
    // Absolute coordinates span 0 to 65535 over the screen's pixels; rounded,
    // so that the event lands on the very pixel.
    const int W = GetSystemMetrics(SM_CXSCREEN), H = GetSystemMetrics(SM_CYSCREEN);
    INPUT In = {};
    In.type = INPUT_MOUSE;
    // Example: on a 1920-pixel-wide screen x = 0 gives 960 / 1919 = 0, and x = 1919 gives (1919 *
    // 65535 + 960) / 1919 = 65535, the right edge.
    In.mi.dx = (Screen.x * 65535 + W / 2) / (W - 1);
    In.mi.dy = (Screen.y * 65535 + H / 2) / (H - 1);
    In.mi.dwFlags = Buttons | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return In;
}

bool SendInputs(std::vector<INPUT> Inputs) {
    const UINT Sent = SendInput(static_cast<UINT>(Inputs.size()), Inputs.data(), sizeof(INPUT));
    EXPECT_EQ(Sent, Inputs.size()) << "SendInput failed, error " << GetLastError();
    return Sent == Inputs.size();
}

bool PressKey(WORD VirtualKey) { return PressKeys({VirtualKey}); }

bool PressKeys(const std::vector<WORD>& Keys) {
    std::vector<INPUT> Inputs;
    for (WORD K : Keys) Inputs.push_back(KeyInput(K, false));
    for (auto It = Keys.rbegin(); It != Keys.rend(); ++It) Inputs.push_back(KeyInput(*It, true));
    const bool Sent = SendInputs(Inputs);
    Sleep(50);
    return Sent;
}

bool TypeText(const std::wstring& Text) {
    bool Sent = true;
    for (wchar_t C : Text) {
        INPUT Char[2] = {};
        for (int I = 0; I < 2; ++I) {
            Char[I].type = INPUT_KEYBOARD;
            // With KEYEVENTF_UNICODE the scan field carries one UTF-16 unit and wVk stays 0, so a
            // character outside the basic plane goes as two units.
            Char[I].ki.wScan = C;
            Char[I].ki.dwFlags = KEYEVENTF_UNICODE | (I ? KEYEVENTF_KEYUP : 0);
        }
        // SendInputs runs before Sent is read, so later characters are still sent after one fails,
        // and the result is false if any failed.
        Sent = SendInputs({Char[0], Char[1]}) && Sent;
    }
    Sleep(100);
    return Sent;
}
