// The overlay controller with its reaction engine: monitor events reach the member views, the
// snapshot is published at construction, and the menu's actions reach the windows.
#include "tests/stage/ControllerFixture.h"

namespace kibblet {
namespace {

struct ControllerReactionsTest : ControllerFixture {
  void make() { ControllerFixture::make(true); }
};


TEST_F(ControllerReactionsTest, AnEmptiedTrashSendsThePetToTheTrashEnd) {
  make();
  scheduler.advance(5);  // the launch greeting is over
  pet().step();
  pet().brain().enter(PetState::idle, 30);
  trash.full = true;
  scheduler.advance(2.1);
  trash.full = false;
  scheduler.advance(2.1);
  EXPECT_EQ(pet().brain().state, PetState::takeOutTrash);
}

TEST_F(ControllerReactionsTest, TheSnapshotIsPublishedAtConstructionAndTheMenuReachesTheWindows) {
  make();
  ASSERT_TRUE(snapshots.written());
  EXPECT_EQ(snapshots.written()->mood.left(11), QStringLiteral("Your pet is"));
  const std::vector<ReactionMember> members = controller->reactions().members();
  ASSERT_EQ(members.size(), 1u);
  EXPECT_EQ(members[0].id, controller->members()[0].id);
  const std::vector<ContextMenuItem> menu = controller->reactions().contextMenu(members[0].pet);
  ASSERT_FALSE(menu.empty());
  menu.front().action();
  EXPECT_EQ(windowsShown, QStringList{"diary"});
  // The member's view is the one the engine drives.
  controller->reactions().squintAtLight();
  EXPECT_TRUE(pet().isSquinting());
}

}  // namespace
}  // namespace kibblet
