// The memory a drawing may take, from what the machine and this process's
// control group have left.
#pragma once

#include <cstdint>

namespace growthplot {

// How many bytes this process may spend on one word and its building blocks
// without making the machine unusable: a share of the memory available (to
// the machine and to the process's control group), at most 2 GiB.
[[nodiscard]] uint64_t WordMemoryLimit();

}  // namespace growthplot
