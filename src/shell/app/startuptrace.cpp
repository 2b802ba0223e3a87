/*
 * Prints named start-up marks to stderr, timed by one trace that the whole process shares.
 */
#include "shell/app/startuptrace.h"

#include <QElapsedTimer>
#include <QtGlobal>
#include <cstdio>

namespace vs {
namespace {

struct Trace {
    bool on = qEnvironmentVariableIsSet("VS_STARTUP_TRACE");
    QElapsedTimer clock;
    Trace() { clock.start(); }
};

// Built on first use, so the first startupMark call starts the clock and reads the environment
// variable.
Trace& trace() {
    static Trace instance;
    return instance;
}

}  // namespace

void startupMark(const char* name) {
    Trace& t = trace();
    if (t.on) {
        std::fprintf(stderr, "startup %8.3f ms  %s\n",
                     static_cast<double>(t.clock.nsecsElapsed()) / 1e6, name);
    }
}

}  // namespace vs
