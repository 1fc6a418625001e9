/*
 * Checks that InstallHook puts a new callable into a slot and returns a THookRegistration that
 * puts the replaced callable back. That happens on Remove, on destruction, or when a registration
 * that was moved into is overwritten. A hook removed while a newer one still chains to it is
 * switched off where it stands, not unlinked. Writer and Call record which hooks ran into a
 * journal string.
 */
#include "framework/Hooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace corvane {
namespace {

using Slot = std::function<void(std::string& journal)>;

Slot Writer(const char* name) {
  return [name](std::string& journal) { journal += name; };
}

// Calling an empty std::function throws, so an empty slot yields an empty journal instead.
std::string Call(const Slot& slot) {
  std::string journal;
  if (slot) slot(journal);
  return journal;
}

TEST(Hooks, RemovingTheNewestHookPutsBackTheOneItReplaced) {
  Slot slot = Writer("a");
  THookRegistration b = InstallHook(slot, Writer("b"));
  EXPECT_EQ("b", Call(slot));
  b.Remove();
  EXPECT_EQ("a", Call(slot));
  EXPECT_FALSE(b.Installed());
}

TEST(Hooks, ARegistrationTakesItsHookBackWhenDestroyed) {
  Slot slot;
  {
    const THookRegistration hook = InstallHook(slot, Writer("x"));
    EXPECT_EQ("x", Call(slot));
  }
  EXPECT_FALSE(slot) << "the empty slot is back";
}

// A hook that chained to an older one outlives it: the older one's owner is
// gone and must not be reached through the chain.
TEST(Hooks, AHookRemovedUnderAnotherIsSwitchedOffWhereItStands) {
  Slot slot;
  THookRegistration first = InstallHook(slot, Writer("first"));
  // This copy stands for a hook that keeps its predecessor to call on. After first.Remove it still
  // holds the first hook, which now writes nothing.
  const Slot savedByTheSecond = slot;
  THookRegistration second = InstallHook(slot, [savedByTheSecond](std::string& journal) {
    journal += "second+";
    savedByTheSecond(journal);
  });
  first.Remove();
  EXPECT_EQ("second+", Call(slot)) << "the second stays; the first answers nothing";
  second.Remove();
  EXPECT_EQ("", Call(slot)) << "what the second replaced is back, and it is switched off";
}

TEST(Hooks, AMovedRegistrationStillOwnsTheHook) {
  Slot slot;
  THookRegistration moved;
  {
    THookRegistration original = InstallHook(slot, Writer("m"));
    moved = std::move(original);
  }
  EXPECT_EQ("m", Call(slot));
  // Overwriting the moved-to registration removes the hook; the moved-from one, already destroyed,
  // removed nothing.
  moved = THookRegistration();
  EXPECT_FALSE(slot);
}

}  // namespace
}  // namespace corvane
