#pragma once

namespace bench {

/// They need a QApplication.
void addGridBenchmarks();

} // namespace bench
