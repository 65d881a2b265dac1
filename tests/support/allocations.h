#pragma once

#include <functional>

namespace Testing {

/// How often this thread takes memory from the heap, by whatever means, while `work` runs.
int CountAllocations(const std::function<void()>& work);

}  // namespace Testing
