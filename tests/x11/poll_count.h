// Counts the poll calls of the thread that made it, for as long as it
// lives: a wait that sleeps polls a few times, one that spins thousands.
#pragma once

namespace quillor::testing {

class PollCount {
 public:
  PollCount();
  ~PollCount();
  PollCount(const PollCount&) = delete;
  PollCount& operator=(const PollCount&) = delete;

  int calls() const { return calls_; }

 private:
  int calls_ = 0;
};

}  // namespace quillor::testing
