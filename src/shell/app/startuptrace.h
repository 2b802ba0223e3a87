#pragma once

namespace vs {

// For finding where start-up time goes: with VS_STARTUP_TRACE set in the environment, each mark
// prints the milliseconds since the program started and its name to stderr; without it a mark
// costs one test of a flag.
void startupMark(const char* name);

}  // namespace vs
