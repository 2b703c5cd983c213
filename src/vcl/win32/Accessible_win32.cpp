// The client object that a control's window gives a screen reader: a small
// IAccessible that asks the window for every answer (CM_GETACCESSIBLE), so it
// never outlives what it describes, and posts the default action.
#include <windows.h>
#include <oleacc.h>

#include "../Accessible.h"
#include "SystemDll.h"

// The class library's roles, states and object id are handed to readers unchanged, so they must
// equal the system's values; a mismatch stops the build.
static_assert(acc::RolePushButton == ROLE_SYSTEM_PUSHBUTTON && acc::RoleText == ROLE_SYSTEM_TEXT && acc::StateUnavailable == STATE_SYSTEM_UNAVAILABLE &&
                  acc::StateFocused == STATE_SYSTEM_FOCUSED && acc::StateInvisible == STATE_SYSTEM_INVISIBLE &&
                  acc::StateFocusable == STATE_SYSTEM_FOCUSABLE && acc::ObjIdClient == OBJID_CLIENT,
              "accessibility");

namespace {

// The interfaces' identifiers, here rather than from the import libraries,
// whose IID_IAccessible would tie the program to oleacc.dll from its start.
const IID UnknownIid = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID DispatchIid = {0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID AccessibleIid = {0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

// Entry points looked up at run time. AccessibleObject declines when any one is null, so no client
// object exists that could call a null one.
struct AccessLibrary {
    LRESULT(WINAPI* ResultFromObject)(REFIID, WPARAM, LPUNKNOWN) = nullptr;
    HRESULT(WINAPI* ObjectFromWindow)(HWND, DWORD, REFIID, void**) = nullptr;
    BSTR(WINAPI* AllocString)(const OLECHAR*) = nullptr;
};

// Loaded on the first request. The reader's calls come in through this
// thread's message loop, in a single-threaded apartment.
const AccessLibrary& Library() {
    // A function-local static: the apartment setup and the lookups run once, on the first request,
    // and every later call reuses the result.
    static const AccessLibrary L = [] {
        using InitFn = HRESULT(WINAPI*)(void*, DWORD);
        // The result of CoInitializeEx is ignored, so a thread already in another apartment still
        // goes on to load the library.
        if (const InitFn Init = SystemProc<InitFn>(L"ole32.dll", "CoInitializeEx")) Init(nullptr, COINIT_APARTMENTTHREADED);
        AccessLibrary A;
        A.ResultFromObject = SystemProc<decltype(A.ResultFromObject)>(L"oleacc.dll", "LresultFromObject");
        A.ObjectFromWindow = SystemProc<decltype(A.ObjectFromWindow)>(L"oleacc.dll", "AccessibleObjectFromWindow");
        A.AllocString = SystemProc<decltype(A.AllocString)>(L"oleaut32.dll", "SysAllocString");
        return A;
    }();
    return L;
}

// Only the object itself, CHILDID_SELF as a 4-byte integer, is a valid child, because the object
// has no children.
bool IsSelf(const VARIANT& Child) { return Child.vt == VT_I4 && Child.lVal == CHILDID_SELF; }

// An empty answer gives S_FALSE with a null string, the reply for a property that is not there; a
// failed allocation gives E_OUTOFMEMORY.
HRESULT Text(const std::wstring& Value, BSTR* Out) {
    *Out = nullptr;
    if (Value.empty()) return S_FALSE;
    *Out = Library().AllocString(Value.c_str());
    return *Out ? S_OK : E_OUTOFMEMORY;
}

HRESULT NoText(BSTR* Out) {
    *Out = nullptr;
    return S_FALSE;
}

void SetSelf(VARIANT* Out) {
    Out->vt = VT_I4;
    Out->lVal = CHILDID_SELF;
}

// Holds only the window handle and fetches each answer from the window when asked. Once the window
// is destroyed, calls fail with CO_E_OBJNOTCONNECTED instead of using stale data.
class ClientObject final : public IAccessible {
public:
    explicit ClientObject(HWND Wnd) : FWnd(Wnd) {}

    // All three identifiers get the same pointer, since IAccessible derives from IDispatch and
    // IUnknown. Each success adds a reference that the caller must release.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID Iid, void** Out) override {
        if (Iid == UnknownIid || Iid == DispatchIid || Iid == AccessibleIid) {
            *Out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *Out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&FReferences)); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG Left = InterlockedDecrement(&FReferences);
        // The object deletes itself when its last reference goes; the private destructor leaves
        // Release as the only way to free it.
        if (Left == 0) delete this;
        return static_cast<ULONG>(Left);
    }

    // No type information: readers call the interface itself.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* Count) override {
        *Count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

    // The parent is the system's window-level object for the same window, which places this client
    // object inside the window's accessible tree.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** Out) override {
        *Out = nullptr;
        if (!IsWindow(FWnd)) return CO_E_OBJNOTCONNECTED;
        return Library().ObjectFromWindow(FWnd, static_cast<DWORD>(OBJID_WINDOW), DispatchIid,
                                          reinterpret_cast<void**>(Out));
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* Count) override {
        *Count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT, IDispatch** Out) override {
        *Out = nullptr;
        return E_INVALIDARG;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT Child, BSTR* Out) override {
        return AskText(Child, &TAccessibleInfo::Name, Out);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT Child, BSTR* Out) override {
        return AskText(Child, &TAccessibleInfo::Value, Out);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT, BSTR* Out) override { return NoText(Out); }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT Child, VARIANT* Out) override {
        return AskNumber(Child, &TAccessibleInfo::Role, Out);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT Child, VARIANT* Out) override {
        return AskNumber(Child, &TAccessibleInfo::State, Out);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* Out) override { return NoText(Out); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* File, VARIANT, long* Topic) override {
        *Topic = 0;
        return NoText(File);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* Out) override { return NoText(Out); }
    // Reports itself only while its own window holds keyboard focus; otherwise the answer is
    // S_FALSE with an empty VARIANT.
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* Out) override {
        Out->vt = VT_EMPTY;
        if (!IsWindow(FWnd)) return CO_E_OBJNOTCONNECTED;
        if (GetFocus() != FWnd) return S_FALSE;
        SetSelf(Out);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* Out) override {
        Out->vt = VT_EMPTY;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT Child, BSTR* Out) override {
        return AskText(Child, &TAccessibleInfo::DefaultAction, Out);
    }
    // Any flags that include SELFLAG_TAKEFOCUS move focus and succeed, and the other flags are
    // ignored. Without SELFLAG_TAKEFOCUS the call gives E_NOTIMPL.
    HRESULT STDMETHODCALLTYPE accSelect(long Flags, VARIANT Child) override {
        if (!IsSelf(Child)) return E_INVALIDARG;
        if (!(Flags & SELFLAG_TAKEFOCUS)) return E_NOTIMPL;
        SetFocus(FWnd);
        return S_OK;
    }
    // Screen coordinates from the window rectangle, given as a size: left 100 and right 180 give a
    // width of 80.
    HRESULT STDMETHODCALLTYPE accLocation(long* Left, long* Top, long* Width, long* Height, VARIANT Child) override {
        RECT R{};
        if (!IsSelf(Child)) return E_INVALIDARG;
        if (!GetWindowRect(FWnd, &R)) return CO_E_OBJNOTCONNECTED;
        *Left = R.left;
        *Top = R.top;
        *Width = R.right - R.left;
        *Height = R.bottom - R.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long, VARIANT, VARIANT* Out) override {
        Out->vt = VT_EMPTY;
        return E_NOTIMPL;
    }
    // Tests the point against the window rectangle in screen coordinates. PtInRect leaves out the
    // right and bottom edges, so a point at x equal to right gives S_FALSE.
    HRESULT STDMETHODCALLTYPE accHitTest(long X, long Y, VARIANT* Out) override {
        RECT R{};
        Out->vt = VT_EMPTY;
        if (!GetWindowRect(FWnd, &R)) return CO_E_OBJNOTCONNECTED;
        if (!PtInRect(&R, POINT{X, Y})) return S_FALSE;
        SetSelf(Out);
        return S_OK;
    }
    // Posted, so that the reader's call returns before the action runs: it
    // may open a modal window, the open-file dialog of an empty slot.
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT Child) override {
        if (!IsSelf(Child)) return E_INVALIDARG;
        // PostMessageW fails once the window is gone, and that failure is reported as a
        // disconnected object.
        return PostMessageW(FWnd, CM_ACCDEFAULTACTION, 0, 0) ? S_OK : CO_E_OBJNOTCONNECTED;
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    ~ClientObject() = default;

    // One field of the window's answer, each a call of its own: every
    // question then shares one copy of the asking.
    __attribute__((noinline)) HRESULT AskText(const VARIANT& Child, std::wstring TAccessibleInfo::*Field,
                                              BSTR* Out) const {
        TAccessibleInfo Info;
        *Out = nullptr;
        // A failure from Ask is passed on as it is, with the out string left null.
        if (HRESULT H = Ask(Child, Info); H != S_OK) return H;
        return Text(Info.*Field, Out);
    }
    __attribute__((noinline)) HRESULT AskNumber(const VARIANT& Child, uint32_t TAccessibleInfo::*Field,
                                                VARIANT* Out) const {
        TAccessibleInfo Info;
        Out->vt = VT_EMPTY;
        if (HRESULT H = Ask(Child, Info); H != S_OK) return H;
        Out->vt = VT_I4;
        // Role and state are passed on unconverted, relying on the static_assert above to keep
        // them equal to the system's values.
        Out->lVal = static_cast<LONG>(Info.*Field);
        return S_OK;
    }

    // The window's answer now; sent, so that it comes from the window's own
    // thread whichever thread the reader's call arrived on.
    HRESULT Ask(const VARIANT& Child, TAccessibleInfo& Info) const {
        if (!IsSelf(Child)) return E_INVALIDARG;
        // The window fills Info in answer to CM_GETACCESSIBLE. A zero reply, such as DefWindowProc
        // gives for a message it does not know, counts as disconnected.
        if (!IsWindow(FWnd) || !SendMessageW(FWnd, CM_GETACCESSIBLE, 0, reinterpret_cast<LPARAM>(&Info)))
            return CO_E_OBJNOTCONNECTED;
        return S_OK;
    }

    // The handle is not owned: the object never destroys the window, and the window may be
    // destroyed first.
    const HWND FWnd;
    // Starts at one, for the reference of the code that creates it; AccessibleObject drops that
    // reference after handing the object on.
    LONG FReferences = 1;
};

}  // namespace

namespace WinApi {

intptr_t AccessibleObject(TWindowHandle Wnd, uintptr_t WParam) {
    const AccessLibrary& L = Library();
    // Without all three entry points, 0 leaves the request to the system's standard object.
    if (!L.ResultFromObject || !L.ObjectFromWindow || !L.AllocString) return 0;
    auto* Object = new ClientObject(static_cast<HWND>(Wnd));
    const LRESULT Result = L.ResultFromObject(AccessibleIid, WParam, Object);
    // LresultFromObject takes its own reference, so dropping the creator's reference keeps the
    // object only as long as the reader holds it. On failure this frees the object at once.
    Object->Release();
    // A failure leaves the window to the system's standard object.
    return Result > 0 ? Result : 0;
}

void NotifyAccessibleChange(TWindowHandle Wnd) {
    // Name and state changes are both announced on every call, so a reader asks again for whatever
    // it has cached.
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, static_cast<HWND>(Wnd), OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(EVENT_OBJECT_STATECHANGE, static_cast<HWND>(Wnd), OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace WinApi
