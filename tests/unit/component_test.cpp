/*
 * Tests the ownership and loading rules of TComponent through two small subclasses. Recorder
 * appends its load notice and its destruction to a shared journal, and LayoutOwner creates
 * Recorders between the begin and end of component loading. The fixture clears the journal before
 * each test so entries from one test never leak into the next.
 */
#include "framework/Component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

// Shared by every Recorder; a global so destructors run by the owner can still write to it.
std::vector<std::string> g_journal;

// Records its end of loading and its destruction.
class Recorder : public TComponent {
 public:
  Recorder(TComponent* owner, const std::string& name) : TComponent(owner) { SetName(name); }
  ~Recorder() override { g_journal.push_back("destroyed " + Name()); }
  // The entry records whether loading was still on, proving the notice arrives before the flag is
  // cleared; it then calls the base Loaded.
  void Loaded() override {
    g_journal.push_back("loaded " + Name() + (Loading() ? " while loading" : ""));
    TComponent::Loaded();
  }
};

// A form-like owner that builds components as its layout and can be designed.
class LayoutOwner : public TComponent {
 public:
  explicit LayoutOwner(bool designing = false) : TComponent(nullptr) {
    SetName("Owner");
    SetDesigning(designing);
  }
  void Load(const std::vector<std::string>& names) {
    BeginLoadingComponents();
    // Each Recorder is handed to the owner at construction, and the owner deletes it, so no delete
    // appears here.
    for (const std::string& name : names) new Recorder(this, name);
    EndLoadingComponents();
  }
};

class ComponentTest : public testing::Test {
 protected:
  void SetUp() override { g_journal.clear(); }
};

// The inner scope ends the owner, whose destruction must free its components in reverse creation
// order.
TEST_F(ComponentTest, OwnedComponentsAreDestroyedWithTheOwnerNewestFirst) {
  {
    LayoutOwner owner;
    new Recorder(&owner, "first");
    new Recorder(&owner, "second");
    new Recorder(&owner, "third");
  }
  const std::vector<std::string> expected = {"destroyed third", "destroyed second",
                                             "destroyed first"};
  EXPECT_EQ(expected, g_journal);
}

// Deleting an owned component first must remove it from the owner's list and from name lookup, so
// the owner never frees it twice.
TEST_F(ComponentTest, AComponentDestroyedFirstLeavesItsOwner) {
  LayoutOwner owner;
  auto* early = new Recorder(&owner, "early");
  new Recorder(&owner, "late");
  delete early;
  ASSERT_EQ(1u, owner.Components().size());
  EXPECT_EQ("late", owner.Components().front()->Name());
  EXPECT_EQ(nullptr, owner.FindComponent("early"));
}

// Loaded runs once per component, in creation order, after all of them exist and while loading is
// still reported; afterwards every flag, the owner's included, is off.
TEST_F(ComponentTest, EndOfLoadingReachesEachComponentOnceInCreationOrderAfterTheLayout) {
  LayoutOwner owner;
  owner.Load({"a", "b", "c"});
  const std::vector<std::string> expected = {"loaded a while loading", "loaded b while loading",
                                             "loaded c while loading"};
  EXPECT_EQ(expected, g_journal);
  for (TComponent* component : owner.Components()) EXPECT_FALSE(component->Loading());
  EXPECT_FALSE(owner.Loading());
}

TEST_F(ComponentTest, TheDesignFlagComesFromTheOwnerAndIsOffOtherwise) {
  LayoutOwner running;
  LayoutOwner designer(true);
  // Designing is copied from the owner when the component is made; the running owner's default is
  // off.
  EXPECT_FALSE((new Recorder(&running, "r"))->Designing());
  EXPECT_TRUE((new Recorder(&designer, "d"))->Designing());
}

}  // namespace
}  // namespace corvane
