/*
 * Component ownership and free notification. An owner keeps the components made with it in
 * FComponents and deletes them when it is destroyed. FreeNotification links two components both
 * ways, so whichever is destroyed first removes itself from the other and calls the other's
 * Notification with opRemove. Loading and designing flags pass down the ownership tree.
 */
#include "Classes.h"

#include <algorithm>

const TClassInfo TObject::ClassInfo{nullptr};

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    FComponentState |= csDestroying;
    // Forget drops the reverse link before Notification runs, so the notified side keeps no
    // pointer to this component.
    while (!FFreeNotifies.empty()) {
        TComponent* C = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        C->Forget(this);
        C->Notification(this, opRemove);
    }
    // Last created goes first, so that a component never outlives one it was
    // created after and may point to.
    while (!FComponents.empty()) {
        TComponent* C = FComponents.back();
        // Removed first so that the child's destructor finds no owner and does not search this
        // list again.
        RemoveComponent(C);
        delete C;
    }
    if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::SetDesigning(bool Value) {
    if (Value)
        FComponentState |= csDesigning;
    else
        FComponentState &= ~uint32_t(csDesigning);
    for (TComponent* C : FComponents) C->SetDesigning(Value);
}

void TComponent::Loaded() { FComponentState &= ~uint32_t(csLoading); }

void TComponent::EndLoading() {
    // Children finish loading before their owner, depth first.
    for (TComponent* C : FComponents) C->EndLoading();
    Loaded();
}

void TComponent::InsertComponent(TComponent* C) {
    FComponents.push_back(C);
    C->FOwner = this;
}

void TComponent::RemoveComponent(TComponent* C) {
    auto It = std::find(FComponents.begin(), FComponents.end(), C);
    if (It != FComponents.end()) FComponents.erase(It);
    C->FOwner = nullptr;
}

void TComponent::FreeNotification(TComponent* AComponent) {
    if (!AComponent || AComponent == this) return;
    // Links are always added on both sides, so checking this side alone keeps them unique.
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) != FFreeNotifies.end()) return;
    FFreeNotifies.push_back(AComponent);
    AComponent->FFreeNotifies.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    if (!AComponent) return;
    Forget(AComponent);
    AComponent->Forget(this);
}

void TComponent::Forget(TComponent* AComponent) {
    auto It = std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent);
    if (It != FFreeNotifies.end()) FFreeNotifies.erase(It);
}

void TComponent::Notification(TComponent*, TOperation) {}
