// The standard controls: group box, label, single-line edit, push and radio
// buttons. Each is the system's own control, superclassed under our class
// name, so it keeps the system's keyboard handling and accessibility.
#pragma once

#include "Controls.h"

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* AOwner);
    void WndProc(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;
};

class TLabel : public TWinControl {
public:
    explicit TLabel(TComponent* AOwner);

    // Sized to its caption once its window exists, and again on changes.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    void WndProc(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void CaptionChanged() override;
    void FontChanged() override;

private:
    void AdjustSize();
    bool FAutoSize = true;
};

class TCustomEdit : public TWinControl {
public:
    explicit TCustomEdit(TComponent* AOwner);

    // The text as the user left it: what the window holds, whole, once it
    // differs from what the text given to SetText shows as; that text until
    // then (so that bytes the ANSI code page cannot show survive untouched).
    TText Text() const;
    void SetText(const TText& Value);

    // The label a screen reader names the edit after. Wine's standard object
    // knows no superclassed edit, so an edit with a label answers for itself.
    TLabel* AccessibleLabel = nullptr;
    void WndProc(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
};

class TEdit : public TCustomEdit {
public:
    explicit TEdit(TComponent* AOwner);

protected:
    void CreateParams(TCreateParams& Params) override;
};

// Buttons whose clicks come from the system (BN_CLICKED): the mouse capture
// and the click belong to the system's button, not to TControl's press logic.
class TButtonControl : public TWinControl {
public:
    explicit TButtonControl(TComponent* AOwner);
    void WndProc(TMessage& Message) override;

    // The mark of a check box or radio button; a push button has none.
    bool Checked() const { return FChecked; }

protected:
    // The system reports a click (mouse, Space, or a dialog key).
    virtual void Clicked() { Click(); }
    // A marked button's window shows the mark from its making.
    void CreateWnd() override;
    // The mark, and the window's too once it exists.
    void StoreChecked(bool Value);

    bool FChecked = false;
};

class TButton : public TButtonControl {
public:
    explicit TButton(TComponent* AOwner);

    // Enter presses the default button unless another button has the focus;
    // Esc presses the cancel button.
    bool Default() const { return FDefault; }
    void SetDefault(bool Value);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool Value) { FCancel = Value; }
    void WndProc(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;

private:
    bool FDefault = false;
    bool FCancel = false;
};

class TRadioButton : public TButtonControl {
public:
    DECLARE_CLASS_INFO
    explicit TRadioButton(TComponent* AOwner);

    // Marking unmarks the other radio buttons of the same parent and runs
    // OnClick; unmarking runs nothing.
    void SetChecked(bool Value);

protected:
    void CreateParams(TCreateParams& Params) override;
    void Clicked() override;
};

class TCheckBox : public TButtonControl {
public:
    explicit TCheckBox(TComponent* AOwner);

    // Runs nothing: OnClick is the user's click.
    void SetChecked(bool Value) { StoreChecked(Value); }

protected:
    void CreateParams(TCreateParams& Params) override;
    void Clicked() override;
};
