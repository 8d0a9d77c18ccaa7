#pragma once

#include <QStringList>

namespace korvi {

// Start-up measurement for the benchmark. When KORVI_BENCH_FIRST_PAINT is set, the first paint
// of a top-level window named in `windowNames` ends the program as soon as that paint has
// reached the display, after printing one line to stdout:
//     first-paint <monotonic clock in nanoseconds>
// Without the variable nothing is installed and start-up is untouched. Only builds made with
// the CMake option KORVI_BENCH_PROBE (the benchmark's own) have the probe; in every other build,
// the installed game among them, this installs nothing whatever the environment says.
void installStartupProbe(const QStringList& windowNames);

} // namespace korvi
