#pragma once

namespace korvi {

// Sets Korvi up, starts the chosen board and runs the event loop.
int Main(int argc, char* argv[]);

} // namespace korvi
