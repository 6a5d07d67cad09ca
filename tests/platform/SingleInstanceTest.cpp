/*
 * Checks the two halves of keeping one running instance: the encoding of the messages and replies
 * that instances exchange, and the lock in the runtime folder that decides which instance is
 * first. Encoded messages are decoded again and compared, and malformed ones must be refused.
 */
#include "platform/SingleInstance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace kibblet::platform {
namespace {

TEST(SingleInstance, MessagesAndRepliesKeepTheirContentAndRejectEverythingElse) {
  InstanceMessage command;
  command.arguments = {"focus", "start", "25", "kibblet://tr%65at", "ünïcode \"quoted\""};
  const auto back = InstanceMessage::decode(command.encode());
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->quit);
  EXPECT_EQ(back->arguments, command.arguments);
  EXPECT_TRUE(command.encode().endsWith('\n'));
  EXPECT_EQ(command.encode().count('\n'), 1) << "one line, whatever the arguments hold";

  InstanceMessage quit;
  quit.quit = true;
  ASSERT_TRUE(InstanceMessage::decode(quit.encode()));
  EXPECT_TRUE(InstanceMessage::decode(quit.encode())->quit);

  // A message is either quit set to true or a list of string arguments, never both. So {"quit":
  // false} alone is refused, and a single number among the arguments spoils the whole list.
  for (const char* bad : {"", "[]", "not json", R"({"arguments": "treat"})",
                          R"({"arguments": ["treat", 3]})", R"({"quit": false})",
                          R"({"quit": true, "arguments": []})", R"({"other": 1})"})
    EXPECT_FALSE(InstanceMessage::decode(bad)) << bad;

  const auto refused = InstanceReply::decode(InstanceReply{false, "No."}.encode());
  ASSERT_TRUE(refused);
  EXPECT_FALSE(refused->ok);
  EXPECT_EQ(refused->error, "No.");
  EXPECT_TRUE(InstanceReply::decode(InstanceReply{}.encode())->ok);
  EXPECT_FALSE(InstanceReply::decode(R"({"ok": "yes"})"));
}

TEST(SingleInstance, OneLockPerFolderAndTheFolderIsTheUsersAlone) {
  QTemporaryDir dir;
  const QString folder = dir.path() + "/runtime";
  SingleInstance first(folder);
  EXPECT_EQ(QFile::permissions(folder) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
            QFile::Permissions());
  ASSERT_TRUE(first.tryLock());
  EXPECT_TRUE(first.tryLock()) << "taking a lock already held is no failure";

  SingleInstance second(folder);
  // The lock belongs to the object, not the process: a second SingleInstance in this same process
  // is refused too, which is why the holder it reports is our own pid.
  EXPECT_FALSE(second.tryLock());
  EXPECT_EQ(second.lockHolder(), QCoreApplication::applicationPid());
}

}  // namespace
}  // namespace kibblet::platform
