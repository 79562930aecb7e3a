// The memory probe: whatever the machine and its control group report, a
// drawing gets a usable share of it and never more than 2 GiB.
#include <gtest/gtest.h>

#include "growthplot/AvailableMemory.h"

namespace growthplot {
namespace {

TEST(WordMemoryLimit, AShareOfWhatIsAvailableAtMostTwoGigabytes) {
  const uint64_t limit = WordMemoryLimit();
  EXPECT_GT(limit, 0u);
  EXPECT_LE(limit, uint64_t{2} << 30);
}

}  // namespace
}  // namespace growthplot
