#pragma once

namespace bench {

/// They need a QApplication and the built module.
void addWindowBenchmarks();

} // namespace bench
