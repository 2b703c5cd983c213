// The main window: three tab pages of five slot buttons, the slot table, and
// the load and save of everything the launcher keeps between runs.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ComCtrls.h"
#include "Dialogs.h"
#include "Forms.h"
#include "IconBtn.h"
#include "IniTamo.h"
#include "Launch.h"
#include "Menus.h"

constexpr int SlotCount = 15;

// What a slot keeps besides its path and name, set in the properties dialog;
// the defaults (empty, 0) start the program as a plain click always has.
struct TSlotProperties {
    // The path as the user keeps it when it is relative or holds %NAME%; the
    // slot's Path then holds what it resolved to, for an older launcher.
    AnsiString Reference;
    AnsiString Arguments;
    AnsiString Folder;
    int32_t Show = ssNormal;
    int32_t RunAs = 0;

    TLaunchOptions Launch() const;
};

class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* AOwner);

    TPageControl* PageControl1;
    TTabSheet* TabSheet1;
    TTabSheet* TabSheet2;
    TTabSheet* TabSheet3;
    // Indexed by slot number 1..15; element 0 is unused.
    std::array<TIconButton*, SlotCount + 1> ID{};
    // PopupMenu1 ... PopupMenu15 by Name, and their items Delete1 ... Delete15.
    std::array<TPopupMenu*, SlotCount + 1> SlotMenu{};
    std::array<TMenuItem*, SlotCount + 1> Delete{};
    // Their items Property1 ... Property15, above Delete.
    std::array<TMenuItem*, SlotCount + 1> Property{};
    TOpenDialog* OpDlg;
    TIniTamo* Ini;
    TPopupMenu* PopMain;
    TMenuItem* setting;
    TMenuItem* N1;
    TMenuItem* N2;
    TMenuItem* Help1;
    TMenuItem* About1;
    TMenuItem* N3;
    TMenuItem* Exit1;

    void FormCreate(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void ID1Click(TObject* Sender);
    // Files dropped onto a slot button: an empty slot takes the first program
    // (or shortcut to one) among them, a registered one starts its program
    // with them as arguments.
    void IDDropFiles(TObject* Sender, const std::vector<std::wstring>& Files);
    // What Delete1Click ... Delete15Click do, for the slot that is theirs.
    void DeleteClick(int Slot);
    // What Property1Click ... Property15Click do: the slot's properties dialog.
    void PropertyClick(int Slot);
    void settingClick(TObject* Sender);
    void N1Click(TObject* Sender);
    void Help1Click(TObject* Sender);
    void About1Click(TObject* Sender);
    void Exit1Click(TObject* Sender);

    int32_t SlotStateOf(int Slot) const { return SlotState[static_cast<size_t>(Slot)]; }
    const AnsiString& SlotPathOf(int Slot) const { return SlotPath[static_cast<size_t>(Slot)]; }
    const AnsiString& SlotHintOf(int Slot) const { return SlotHint[static_cast<size_t>(Slot)]; }
    const TSlotProperties& SlotPropertiesOf(int Slot) const { return SlotProps[static_cast<size_t>(Slot)]; }
    // The properties dialog's OK: the slot's path, name and properties at once.
    void SetSlot(int Slot, const AnsiString& Path, const AnsiString& Hint, const TSlotProperties& Properties);

private:
    void LoadState();
    void ShowSlot(int Slot);
    void RegisterSlot(TIconButton* Button, const AnsiString& Path);
    // The slot's program started with its properties and Dropped after them;
    // what stops the start is shown.
    void StartSlot(int Slot, const std::vector<AnsiString>& Dropped);

    std::array<int32_t, SlotCount + 1> SlotState{};
    std::array<AnsiString, SlotCount + 1> SlotPath;
    std::array<AnsiString, SlotCount + 1> SlotHint;
    std::array<TSlotProperties, SlotCount + 1> SlotProps;
};

extern TForm1* Form1;
