#!/usr/bin/env python3
"""Rolls per second of `quib-sim play --strategy random` against a baseline, side by side.

    bench_play.py QUIB_SIM BASELINE [PAIRS] [GAMES]

BASELINE is another quib-sim binary, or a git revision of this repository: that revision is
checked out into a worktree beside the build and its quib-sim built as that revision's own
`make` builds it (the build type of its Makefile).
The two run in turns, one thread each, on the same seed; the medians of the rolls per second of
processor time and their ratio are printed. Both must report the same games, wins and losses."""

import os
import re
import statistics
import subprocess
import sys


def baseline_binary(given, build_dir):
    if os.path.isfile(given) and os.access(given, os.X_OK):
        return given
    root = subprocess.check_output(["git", "rev-parse", "--show-toplevel"], text=True).strip()
    rev = subprocess.check_output(["git", "rev-parse", "--verify", given + "^{commit}"],
                                  text=True).strip()
    src = os.path.join(build_dir, "bench-baseline", rev[:12])
    if not os.path.isdir(src):
        subprocess.check_call(["git", "-C", root, "worktree", "add", "--detach", "-q", src, rev])
    out = os.path.join(src, "build")
    # Built as that revision's own `make` builds it: the build type its Makefile gives.
    build_type = "RelWithDebInfo"
    makefile = os.path.join(src, "Makefile")
    if os.path.isfile(makefile):
        m = re.search(r"^CMAKE_FLAGS \?=.*-DCMAKE_BUILD_TYPE=(\S+)", open(makefile).read(), re.M)
        if m:
            build_type = m.group(1)
    subprocess.check_call(["cmake", "-S", src, "-B", out, "-DCMAKE_BUILD_TYPE=" + build_type],
                          stdout=subprocess.DEVNULL)
    subprocess.check_call(["cmake", "--build", out, "-j", os.environ.get("JOBS", "2"),
                           "--target", "quib-sim"], stdout=subprocess.DEVNULL)
    return os.path.join(out, "tools", "quib-sim", "quib-sim")


def run(binary, games):
    """Rolls per second of processor time (the process's own, user and system), which a
    busy machine disturbs far less than the wall clock, and what the games came to."""
    proc = subprocess.Popen([binary, "play", "--strategy", "random", "--games", str(games),
                             "--seed", "1", "--threads", "1"], stdout=subprocess.PIPE, text=True)
    out = proc.stdout.read()
    _, status, usage = os.wait4(proc.pid, 0)
    if status != 0:
        sys.exit("%s failed" % binary)
    rolls = float(re.search(r"rolls per game\s+([0-9.]+)", out).group(1)) * games
    rate = rolls / (usage.ru_utime + usage.ru_stime)
    outcome = [line for line in out.splitlines()
               if re.match(r"(games|won|lost|points|rolls per|chips|Quib)\b", line.strip())]
    return rate, outcome


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    new = sys.argv[1]
    pairs = int(sys.argv[3]) if len(sys.argv) > 3 else 11
    games = int(sys.argv[4]) if len(sys.argv) > 4 else 1_000_000
    old = baseline_binary(sys.argv[2], os.path.dirname(os.path.dirname(os.path.dirname(new))))
    rates = {"this build": [], "baseline": []}
    outcomes = {}
    for _ in range(pairs):
        for name, binary in (("baseline", old), ("this build", new)):
            rate, outcome = run(binary, games)
            rates[name].append(rate)
            outcomes.setdefault(name, outcome)
    if outcomes["baseline"] != outcomes["this build"]:
        sys.exit("the two played different games:\n%s\n%s" % tuple(outcomes.values()))
    med = {k: statistics.median(v) for k, v in rates.items()}
    print("quib-sim play --strategy random, %d games, seed 1, one thread; %d pairs in turns; "
          "rolls per second of processor time"
          % (games, pairs))
    for name in ("baseline", "this build"):
        print("  %-10s median %10.0f rolls/s  (min %.0f, max %.0f)"
              % (name, med[name], min(rates[name]), max(rates[name])))
    print("  ratio      %.2f" % (med["this build"] / med["baseline"]))


if __name__ == "__main__":
    main()
