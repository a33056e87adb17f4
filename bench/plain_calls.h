#pragma once
// A plain virtual call over a contiguous array, for the per-behaviour benchmark to measure
// against. The derived type lives in plain_calls.cpp, so the loop that calls it cannot see the
// only override and turn the call into a type test and an inlined body: the yardstick stays a
// real call through the table, as a behaviour's moment is.

#include <cstddef>
#include <memory>
#include <vector>

struct PlainCall {
  virtual ~PlainCall() = default;
  virtual void Tick() = 0;
};

class PlainCalls {
 public:
  explicit PlainCalls(std::size_t count);
  ~PlainCalls();
  const std::vector<PlainCall*>& calls() const { return calls_; }

 private:
  struct Storage;
  std::unique_ptr<Storage> storage_;
  std::vector<PlainCall*> calls_;
};
