#pragma once

namespace bench {

void addChainBenchmarks();

} // namespace bench
