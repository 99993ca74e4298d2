#pragma once
// Work done ahead of need on a worker thread, such as decoding the pictures of windows about to be
// opened. Jobs run in the order they are given. Jobs not yet begun are dropped when the
// application ends; those under way are finished first.

#include <functional>

namespace ahead {

void run(std::function<void()> job);

} // namespace ahead
