#pragma once
// A group of layer changes. Transactions nest; each one begins when it is made and commits at
// commit() or when it goes out of scope.
//
// Its completion runs once every animation added while it was open (nested transactions
// included) has ended, finished or removed; with none, it runs at commit. Changes of opacity,
// background colour and transform animate only inside a transaction that sets an animation
// duration (and does not disable actions); everywhere else they apply at once.
#include <functional>

namespace kibblet::layers {

class Engine;

class Transaction {
 public:
  Transaction();
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void setAnimationDuration(double seconds);
  void setDisableActions(bool disable);
  void setCompletion(std::function<void()> completion);
  // Commits this transaction and any still open inside it. Further calls do nothing.
  void commit();

 private:
  bool open() const;

  Engine* engine_;
  size_t depth_;
  bool committed_ = false;
};

}  // namespace kibblet::layers
