#pragma once

namespace bench {

void addEngineBenchmarks();

} // namespace bench
