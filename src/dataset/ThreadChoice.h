// A choice between two forms of one computation (a plain one and a faster one that gives the same bits),
// held per thread so that tests and benchmarks run the two side by side.
#pragma once

namespace zv {

// Sets the thread's choice while it lives and puts back the one before at its end. Current() is
// defined, with the default choice, next to the code that reads it.
template <class Choice>
class ThreadChoice {
 public:
  explicit ThreadChoice(Choice choice) : before_(Current()) { Current() = choice; }
  ~ThreadChoice() { Current() = before_; }
  ThreadChoice(const ThreadChoice&) = delete;
  ThreadChoice& operator=(const ThreadChoice&) = delete;

  static Choice& Current();

 private:
  Choice before_;
};

}  // namespace zv
