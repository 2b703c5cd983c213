/*
 * Test helpers that read a window's client accessible object and invoke its default action the way
 * an assistive tool would. ReadAccessible fetches role, state, name, value and default action
 * inside one COM scope. It fails the assertion only when role or state is missing, leaving any
 * unreadable text empty. DoDefaultAction makes its call on a worker thread with its own apartment,
 * and a call that outlasts ShortWait is reported as not returning. StateNames turns a state mask
 * into words for failure messages.
 */
#include "Accessibility.h"

#include <oleacc.h>

#include "Session.h"
#include "Text.h"

namespace {

// The import library's IID_IAccessible is a thunk into oleacc.dll, not the data.
const IID AccessibleIid = {0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

// Initialises COM as a single-threaded apartment for the enclosing scope and uninitialises it when
// the scope ends.
struct ComScope {
    ComScope() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    ~ComScope() { CoUninitialize(); }
};

// CHILDID_SELF in a VT_I4 variant addresses the object itself rather than one of its children.
VARIANT Self() {
    VARIANT V;
    VariantInit(&V);
    V.vt = VT_I4;
    V.lVal = CHILDID_SELF;
    return V;
}

// Takes ownership of the BSTR: copies it by its stored length, so embedded nulls survive, then
// frees it. A null BSTR gives an empty string.
std::wstring TakeText(BSTR Text) {
    std::wstring Out = Text ? std::wstring(Text, SysStringLen(Text)) : std::wstring();
    SysFreeString(Text);
    return Out;
}

struct DefaultActionCall {
    HWND Wnd;
    // Stays E_PENDING until the worker thread writes the outcome of its calls.
    HRESULT Result = E_PENDING;
};

// Runs on its own thread, so the test thread only waits on a handle and can judge the call by how
// long it takes.
DWORD WINAPI CallDefaultAction(void* Param) {
    auto* Call = static_cast<DefaultActionCall*>(Param);
    ComScope Com;
    IAccessible* Object = nullptr;
    Call->Result = AccessibleObjectFromWindow(Call->Wnd, static_cast<DWORD>(OBJID_CLIENT), AccessibleIid,
                                              reinterpret_cast<void**>(&Object));
    if (SUCCEEDED(Call->Result) && Object) {
        Call->Result = Object->accDoDefaultAction(Self());
        Object->Release();
    }
    return 0;
}

}  // namespace

::testing::AssertionResult ReadAccessible(HWND Wnd, AccessibleReading& Out) {
    ComScope Com;
    IAccessible* Object = nullptr;
    const HRESULT Got = AccessibleObjectFromWindow(Wnd, static_cast<DWORD>(OBJID_CLIENT), AccessibleIid,
                                                   reinterpret_cast<void**>(&Object));
    if (FAILED(Got) || !Object)
        return ::testing::AssertionFailure() << "AccessibleObjectFromWindow fails, error " << std::hex << Got;
    // Reset first, so a field that can't be read holds its default rather than a value from an
    // earlier reading.
    Out = AccessibleReading();
    BSTR Text = nullptr;
    VARIANT V;
    VariantInit(&V);
    // Missing role and state go into one message instead of stopping at the first: both failing
    // gives "no role; no state; ".
    auto Failure = ::testing::AssertionFailure();
    bool Failed = false;
    if (SUCCEEDED(Object->get_accRole(Self(), &V)) && V.vt == VT_I4) {
        Out.Role = V.lVal;
    } else {
        Failure << "no role; ";
        Failed = true;
    }
    // Cleared before the variant is reused for the state; for VT_I4 this only resets the type.
    VariantClear(&V);
    if (SUCCEEDED(Object->get_accState(Self(), &V)) && V.vt == VT_I4) {
        Out.State = V.lVal;
    } else {
        Failure << "no state; ";
        Failed = true;
    }
    VariantClear(&V);
    if (SUCCEEDED(Object->get_accName(Self(), &Text))) Out.Name = TakeText(Text);
    // Reset after TakeText has freed the string, so no freed pointer is carried into the next
    // getter.
    Text = nullptr;
    if (SUCCEEDED(Object->get_accValue(Self(), &Text))) Out.Value = TakeText(Text);
    Text = nullptr;
    if (SUCCEEDED(Object->get_accDefaultAction(Self(), &Text))) Out.DefaultAction = TakeText(Text);
    Object->Release();
    return Failed ? Failure : ::testing::AssertionSuccess();
}

::testing::AssertionResult DoDefaultAction(HWND Wnd) {
    DefaultActionCall Call{Wnd};
    HANDLE Thread = CreateThread(nullptr, 0, CallDefaultAction, &Call, 0, nullptr);
    if (!Thread) return ::testing::AssertionFailure() << "no thread for the call";
    // Returned depends on the first wait alone. Example: an action that takes longer than
    // ShortWait counts as not returning, even if it completes afterwards.
    const bool Returned = WaitForSingleObject(Thread, ShortWait) == WAIT_OBJECT_0;
    if (!Returned) {
        // The thread cannot be left running on Call.
        WaitForSingleObject(Thread, INFINITE);
    }
    CloseHandle(Thread);
    if (!Returned) return ::testing::AssertionFailure() << "accDoDefaultAction does not return";
    if (FAILED(Call.Result)) return ::testing::AssertionFailure() << "accDoDefaultAction fails, error " << std::hex << Call.Result;
    return ::testing::AssertionSuccess();
}

// Lists the set flags in table order, separated by spaces. Example: unavailable plus focusable
// gives "unavailable focusable". A mask with none of the six flags gives "none", and any other
// flags are ignored.
std::string StateNames(long State) {
    static const struct {
        long Flag;
        const char* Name;
    } Names[] = {{STATE_SYSTEM_UNAVAILABLE, "unavailable"}, {STATE_SYSTEM_FOCUSED, "focused"},
                 {STATE_SYSTEM_INVISIBLE, "invisible"},     {STATE_SYSTEM_FOCUSABLE, "focusable"},
                 {STATE_SYSTEM_PRESSED, "pressed"},         {STATE_SYSTEM_OFFSCREEN, "offscreen"}};
    std::string Out;
    for (const auto& N : Names)
        if (State & N.Flag) Out += std::string(Out.empty() ? "" : " ") + N.Name;
    return Out.empty() ? "none" : Out;
}
