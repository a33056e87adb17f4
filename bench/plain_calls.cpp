/*
 * Builds the counting objects and hands out base pointers to them, sizing the array before taking
 * addresses because a later resize could move them.
 */
#include "plain_calls.h"

#include <benchmark/benchmark.h>

namespace {

struct PlainTicker : PlainCall {
  int ticks = 0;
  void Tick() override { benchmark::DoNotOptimize(++ticks); }
};

}  // namespace

struct PlainCalls::Storage {
  std::vector<PlainTicker> items;
};

PlainCalls::PlainCalls(std::size_t count) : storage_(std::make_unique<Storage>()) {
  storage_->items.resize(count);
  for (PlainTicker& t : storage_->items) calls_.push_back(&t);
}

PlainCalls::~PlainCalls() = default;
