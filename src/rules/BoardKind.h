#pragma once

namespace korvi {

// Which of the two boards a model belongs to. They run the same procedures; the differences
// that touch the rules are the pool size, the line markers and the clock that always runs.
enum class BoardKind { Normal, Compact };

} // namespace korvi
