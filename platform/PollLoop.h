#pragma once
// A repeating main-thread task: polls, sleeps for the interval on the scheduler's monotonic
// clock, polls again, until stopped. Stopping (or destroying the loop) cancels the sleep, and a
// cancelled sleep never polls.
#include <functional>

#include "platform/Scheduler.h"

namespace kibblet {

class PollLoop {
 public:
  PollLoop(platform::Scheduler& scheduler, double interval, std::function<void()> poll);
  ~PollLoop();
  PollLoop(const PollLoop&) = delete;
  PollLoop& operator=(const PollLoop&) = delete;

  // Starts polling: the first poll after `firstDelay` seconds (0: on the next turn of the loop),
  // then every interval. Does nothing while running.
  void start(double firstDelay = 0);
  void stop();
  bool isRunning() const { return running_; }
  double interval() const { return interval_; }
  // The sleep before each later poll. A poll that sets it sets the sleep that follows it; set
  // during a sleep, it applies from the next one.
  void setInterval(double seconds) { interval_ = seconds; }

 private:
  void arm(double delay);

  platform::Scheduler& scheduler_;
  double interval_;
  std::function<void()> poll_;
  platform::TaskHandle pending_;
  bool running_ = false;
};

}  // namespace kibblet
