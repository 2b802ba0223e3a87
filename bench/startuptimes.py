#!/usr/bin/env python3
"""Start-up time to the first frame and peak memory of programs measured side by side.

Each round starts every program once, in turn, so that a change of the machine's load
between rounds falls on all of them alike; the summary gives medians over the rounds and the
ratios of the first program to the others. The programs end by themselves after their first
frame (VS_EXIT_AFTER_FIRST_FRAME=1) for the time, and once they stand (=settled) for the
memory, whose peak comes from the kernel's accounting of each finished child.

usage: startuptimes.py ROUNDS NAME=COMMAND NAME=COMMAND [NAME=COMMAND ...]
       the first is the program, the second the yardstick of the targets (at most 1.2 x its
       start-up time and its peak memory), any more are shown for reference.
"""
import os
import shlex
import statistics
import sys
import time

WARM_UP_ROUNDS = 3
TARGET = 1.2


def run_once(command, exit_mode):
    env = dict(os.environ, VS_EXIT_AFTER_FIRST_FRAME=exit_mode)
    quiet = [(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
             (os.POSIX_SPAWN_DUP2, 1, 2)]
    start = time.perf_counter()
    # posix_spawn (vfork and exec) costs far less than forking this interpreter would.
    pid = os.posix_spawn(command[0], command, env, file_actions=quiet)
    _, status, usage = os.wait4(pid, 0)
    elapsed = time.perf_counter() - start
    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
        sys.exit(f"FAIL: {shlex.join(command)} did not end by itself after its first frame")
    return elapsed, usage.ru_maxrss  # seconds, KiB


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    rounds = int(sys.argv[1])
    programs = [argument.split("=", 1) for argument in sys.argv[2:]]
    programs = [(name, shlex.split(command)) for name, command in programs]
    times = {name: [] for name, _ in programs}
    memory = {name: [] for name, _ in programs}
    for round_number in range(WARM_UP_ROUNDS + rounds):
        for name, command in programs:
            elapsed, _ = run_once(command, "1")
            if round_number >= WARM_UP_ROUNDS:
                times[name].append(elapsed)
        for name, command in programs:
            _, peak = run_once(command, "settled")
            if round_number >= WARM_UP_ROUNDS:
                memory[name].append(peak)

    first, yardstick = programs[0][0], programs[1][0]
    t0 = statistics.median(times[first])
    m0 = statistics.median(memory[first])
    overhead = statistics.median(run_once(["/bin/true"], "1")[0] for _ in range(20))
    print(f"== Medians of {rounds} interleaved rounds (after {WARM_UP_ROUNDS} to warm up); "
          f"starting and reaping a process that does nothing takes {overhead * 1000:.1f} ms")
    for name, _ in programs:
        t = statistics.median(times[name])
        m = statistics.median(memory[name])
        low, high = min(times[name]) * 1000, max(times[name]) * 1000
        print(f"{name:30} {t * 1000:6.1f} ms (runs {low:.0f} to {high:.0f}), {m / 1024:5.1f} MiB")
    ty = statistics.median(times[yardstick])
    my = statistics.median(memory[yardstick])
    for what, ratio in (("start-up to first frame", t0 / ty), ("peak resident memory", m0 / my)):
        verdict = "met" if ratio <= TARGET else "NOT MET"
        print(f"{what}: {first} / {yardstick} = {ratio:.2f} (target <= {TARGET}: {verdict})")
    for name, _ in programs[2:]:
        t = statistics.median(times[name])
        m = statistics.median(memory[name])
        print(f"for reference, {name}: {t / ty:.2f} x the {yardstick}'s start-up, "
              f"{m / my:.2f} x its memory; the {first} {t0 / t:.2f} x and {m0 / m:.2f} x this")

if __name__ == "__main__":
    main()
