// The root of the class library: objects, components owned by components, and
// the exception type that every failure of the program travels in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Events.h"

// Bytes in the system's ANSI code page: paths, captions, anything the user typed
// or the settings file holds. Fixed texts of the program itself are wide literals.
using AnsiString = std::string;

// What Delphi's `is` and `as` ask, answered without the C++ run-time type
// information, which the program is built without (it weighs kilobytes): a
// class that code asks about names itself and its nearest such ancestor.
struct TClassInfo {
    const TClassInfo* Parent;
};

class TObject {
public:
    virtual ~TObject() = default;
    static const TClassInfo ClassInfo;
    virtual const TClassInfo* ClassType() const { return &ClassInfo; }
    bool InheritsFrom(const TClassInfo& Class) const {
        for (const TClassInfo* C = ClassType(); C; C = C->Parent)
            if (C == &Class) return true;
        return false;
    }
};

// The object as a T when it is one (`Object as T`), else null.
template <class T>
T* ObjectAs(TObject* Object) {
    return Object && Object->InheritsFrom(T::ClassInfo) ? static_cast<T*>(Object) : nullptr;
}

// In a class that code asks about with ObjectAs.
#define DECLARE_CLASS_INFO                                                \
    static const TClassInfo ClassInfo;                                    \
    const TClassInfo* ClassType() const override { return &ClassInfo; }

class TPersistent : public TObject {};

// What an event that tells only who sent it calls (OnClick, OnCreate, ...).
using TNotifyEvent = TEvent<void(TObject* Sender)>;

enum TComponentStateFlag : uint32_t {
    csLoading = 1u << 0,
    csDesigning = 1u << 1,
    csDestroying = 1u << 2,
};

enum TOperation : uint8_t { opInsert, opRemove };

class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;

    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return FOwner; }
    const std::vector<TComponent*>& Components() const { return FComponents; }
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }

    AnsiString Name;
    int32_t Tag = 0;

    uint32_t ComponentState() const { return FComponentState; }
    bool Designing() const { return (FComponentState & csDesigning) != 0; }
    // A form designer marks its components; the program itself never does.
    void SetDesigning(bool Value);

    // Called once the stored layout has set the published properties.
    virtual void Loaded();

    // The form reading its layout brackets the reads with these two.
    void BeginLoading() { FComponentState |= csLoading; }
    void EndLoading();

    // Pairs this component with another so that whichever goes first tells
    // the other (Notification with opRemove) and both forget the pairing; a
    // component that points to another it does not own asks for this.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

protected:
    virtual void Notification(TComponent* AComponent, TOperation Operation);

private:
    void Forget(TComponent* AComponent);

    void InsertComponent(TComponent* C);
    void RemoveComponent(TComponent* C);

    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents;
    std::vector<TComponent*> FFreeNotifies;
    uint32_t FComponentState = 0;
};

// Carries its message as wide text so that fixed Japanese texts show whatever
// the system's code page; ANSI data put into it is converted once, on the way in.
class Exception {
public:
    explicit Exception(std::wstring Msg) : FMessage(std::move(Msg)) {}
    virtual ~Exception() = default;
    const std::wstring& Message() const { return FMessage; }

private:
    std::wstring FMessage;
};

