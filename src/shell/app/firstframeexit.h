#pragma once

namespace vs {

// For start-up measurements only (scripts/startup.sh): with VS_EXIT_AFTER_FIRST_FRAME set in
// the environment, the first call ends the program as soon as the window system has received
// everything painted so far, on the next turn of the event loop after the paint (whose flush
// to the window system comes first) and before any other work that is waiting. With the value
// "settled" it ends a moment later instead, after the work that follows the first frame, so
// that its peak memory is that of the program once it stands. Without the variable nothing
// happens.
void exitOnceShownIfAsked();

}  // namespace vs
