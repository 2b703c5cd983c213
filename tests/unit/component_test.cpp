// Ownership: a component dies with its owner, last created first, and leaves
// its owner's list when it dies on its own.
#include <gtest/gtest.h>

#include <vector>

#include "Classes.h"

namespace {

struct Probe : TComponent {
    Probe(TComponent* Owner, std::vector<int>* Log, int Id) : TComponent(Owner), FLog(Log), FId(Id) {}
    ~Probe() override { FLog->push_back(FId); }
    void Loaded() override {
        TComponent::Loaded();
        FLog->push_back(100 + FId);
    }
    std::vector<int>* FLog;
    int FId;
};

TEST(Component, OwnerDestroysOwnedInReverseCreationOrder) {
    std::vector<int> Log;
    auto* Root = new Probe(nullptr, &Log, 0);
    new Probe(Root, &Log, 1);
    auto* Second = new Probe(Root, &Log, 2);
    new Probe(Second, &Log, 3);
    EXPECT_EQ(Root->ComponentCount(), 2);
    delete Root;
    // A component logs before its base destroys what it owns.
    EXPECT_EQ(Log, (std::vector<int>{0, 2, 3, 1}));
}

TEST(Component, DeletingOwnedComponentRemovesItFromOwner) {
    std::vector<int> Log;
    Probe Root(nullptr, &Log, 0);
    auto* Child = new Probe(&Root, &Log, 1);
    delete Child;
    EXPECT_EQ(Root.ComponentCount(), 0);
}

TEST(Component, EndLoadingTellsOwnedComponentsBeforeTheOwner) {
    std::vector<int> Log;
    Probe Root(nullptr, &Log, 0);
    new Probe(&Root, &Log, 1);
    new Probe(&Root, &Log, 2);
    Root.EndLoading();
    EXPECT_EQ(Log, (std::vector<int>{101, 102, 100}));
}

TEST(Component, DesigningFlagReachesOwnedComponents) {
    std::vector<int> Log;
    Probe Root(nullptr, &Log, 0);
    auto* Child = new Probe(&Root, &Log, 1);
    EXPECT_FALSE(Child->Designing());
    Root.SetDesigning(true);
    EXPECT_TRUE(Child->Designing());
}

}  // namespace
