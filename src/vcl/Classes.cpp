#include "Classes.h"

#include <algorithm>

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    FComponentState |= csDestroying;
    // Last created goes first, so that a component never outlives one it was
    // created after and may point to.
    while (!FComponents.empty()) {
        TComponent* C = FComponents.back();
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
