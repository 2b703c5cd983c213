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
constexpr int SlotsPerPage = 5;

// What a slot keeps besides its path and name, set in its properties dialog;
// the defaults (empty, 0) start the program as a plain click always has.
struct TSlotProperties {
    // The path as the user keeps it when it is relative or holds %NAME%; the
    // slot's Path then holds what it resolved to, for an older launcher.
    TText Reference;
    TText Arguments;
    TText Folder;
    int32_t Show = ssNormal;
    int32_t RunAs = 0;
    // Another file's icon, and its index there; none: the program's own.
    TText IconFile;
    int32_t IconIndex = 0;

    TLaunchOptions Launch() const;
};

// The icon a slot shows at Size pixels: the chosen one, else (none chosen, or
// its file gone) the first of Program, resolved as its start would be.
void ExtractSlotIcon(TIcon& Icon, const TText& IconFile, int32_t IconIndex, const TText& Program, int Size);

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
    // Keys anywhere in the window: Tab and Shift+Tab through the tab row and
    // the slots of the page showing; 1 to 5 (top row or keypad) click that
    // slot of the page; Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageDown and
    // Ctrl+PageUp switch pages.
    void FormShortCut(uint16_t Key, TShiftState Shift, bool Repeat, bool& Handled);
    // A slot as a screen reader announces it: by its program's name,
    // "未登録 N" when empty, "無効 N" (and unavailable) when inert.
    void NameSlot(int Slot);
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
    const TText& SlotPathOf(int Slot) const { return SlotPath[static_cast<size_t>(Slot)]; }
    const TText& SlotHintOf(int Slot) const { return SlotHint[static_cast<size_t>(Slot)]; }
    const TSlotProperties& SlotPropertiesOf(int Slot) const { return SlotProps[static_cast<size_t>(Slot)]; }
    // The properties dialog's OK: the slot's path, name and properties at once.
    void SetSlot(int Slot, const TText& Path, const TText& Hint, const TSlotProperties& Properties);

private:
    void LoadState();
    void ShowSlot(int Slot);
    // Shows the page Step pages on, round at either end; a slot with the
    // focus hands it to the slot in its place on that page.
    void SwitchPage(int Step);
    void RegisterSlot(TIconButton* Button, const std::wstring& Path);
    // The slot's program started with its properties and Dropped after them;
    // what stops the start is shown.
    void StartSlot(int Slot, const std::vector<std::wstring>& Dropped);

    // Texts of the slots: bytes as the settings file gave them, or whole as
    // the system gave them (Texts.h).
    using TSlotTexts = std::array<TText, SlotCount + 1>;
    // Each of the slot table's texts with the section that keeps it, in the
    // order a slot's keys are written.
    struct TSlotTextField {
        const char* Section;
        TSlotTexts TForm1::*Values;
    };
    static const TSlotTextField SlotTextFields[2];

    std::array<int32_t, SlotCount + 1> SlotState{};
    TSlotTexts SlotPath;
    TSlotTexts SlotHint;
    std::array<TSlotProperties, SlotCount + 1> SlotProps;
};

extern TForm1* Form1;
