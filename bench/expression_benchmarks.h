#pragma once

namespace bench {

void addExpressionBenchmarks();

} // namespace bench
