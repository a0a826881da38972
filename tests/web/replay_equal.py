#!/usr/bin/env python3
"""quib-sim compiled for Node against the native quib-sim: both replay every replay case and
scripts made here from a seed, and must print the same standard output and standard error,
byte for byte, and end with the same exit status.

The scripts made here: whole games of quib-sim's own players (each variant with each
strategy), with the state after each roll and press; and the same games with the other
commands mixed in (language, setup, border, bets, statistics, presses anywhere, numbers in
every form the reader takes or refuses), the state after every command, and now and then a
bad line that ends the replay with an error.

Exit status 77 (skipped) when the browser build is missing: `make web` builds it.
"""

import argparse
import concurrent.futures
import difflib
import os
import random
import subprocess
import sys
from pathlib import Path

SKIPPED = 77

VARIANTS = [[], ["--borderless"], ["--setup", "T"], ["--borderless", "--setup", "T"]]
STRATEGIES = ["random", "greedy", "expect"]

# Numbers as a script may write them: those the reader takes and those it refuses (plus sign,
# hexadecimal, infinite, not a number, too large or too small for a float, cut short).
PRESS_NUMBERS = [
    "0", "-0", "2250", "2250.", ".5e3", "2.25E3", "4500", "4499.999", "500.0001", "-250",
    "1e-45", "1e-310", "3.4028235e38", "0.00000000000000000000000001", "1250e0",
    "+2250", "0x10", "1e400", "3.4028236e38", "1e-50", "inf", "-infinity", "nan", "nan(1)",
    ".", "-", "1e", "1e+", "2250,5", "2_250",
]
DRAW_NUMBERS = [
    "0", "0.5", "0.99999999999999989", "0.99999999999999999999", "1", "-0", "1e-320",
    "4.9e-324", "2.4703282292062327e-324", "1e-400", ".25", "0.25e0", "+0.5", "0x0.8",
    "nan", "inf", "5e-1", "0.3333333333333333333333333333333333",
]
# Lines that end a replay with an error, besides bad numbers.
BAD_LINES = [
    "jump", "roll 1", "state now", "new game", "cell 5", "cell 5 9 1", "press 1", "seed",
    "seed -1", "seed 18446744073709551616", "seed 1.5", "draws", "load 1 2 3 4 5",
    "load 0 0 0 0 0 4294967296", "ok 1", "ROLL", "\tstate extra",
]
EXTRA_COMMANDS = [
    "language", "stats", "clearstats", "raise", "raise", "lower", "clearbet", "ok", "repaint",
    "borderless", "setup", "new", "roll",
]


def run(command, script):
    p = subprocess.run(command + ["replay", str(script)], capture_output=True, timeout=300)
    return p.returncode, p.stdout, p.stderr


def play_scripts(native, work, seed, games):
    """Scripts of whole games, written by `quib-sim play` for each variant and strategy."""
    combos = [(v, s) for s in STRATEGIES for v in VARIANTS]
    jobs = []
    for i in range(games):
        variant, strategy = combos[i % len(combos)]
        script = work / f"play_{i:03d}.quib"
        jobs.append((script, [str(native), "play", "--quiet", "--games", "1",
                              "--seed", str(seed * 1000 + i), "--strategy", strategy,
                              *variant, "--script", str(script)]))
    return jobs


def coordinate(rng):
    """A press's coordinate: mostly anywhere on or near the board, now and then odd."""
    if rng.random() < 0.1:
        return rng.choice(PRESS_NUMBERS)
    return repr(rng.uniform(-300, 4800)) if rng.random() < 0.5 else str(rng.randrange(-300, 4800))


def mixed_script(rng, game_lines):
    """A played game with other commands mixed in and the state after every command."""
    out = []
    if rng.random() < 0.5:
        won, lost = rng.randrange(0, 40), rng.randrange(0, 40)
        total = won + lost + rng.randrange(0, 20)
        credit = rng.choice([0, 50, 5000, 123456, 4999990, 5000001, -20, 2147483647])
        out.append(f"load {won} {lost} {total} {credit} {rng.randrange(0, 6000)} "
                   f"{rng.randrange(-5, 200)}")
    # Rolls past the given draws take the generator's numbers: seeded, not from the clock.
    out.append(f"seed {rng.randrange(0, 2**64)}")
    commands = [line for line in game_lines if line and not line.startswith("#")
                and line != "state"]
    for line in commands:
        out.append(line)
        out.append("state")
        if rng.random() < 0.35:
            kind = rng.random()
            if kind < 0.03:
                out.append(f"seed {rng.randrange(0, 2**64)}")
            elif kind < 0.55:
                out.append(rng.choice(EXTRA_COMMANDS))
            elif kind < 0.8:
                out.append(f"press {coordinate(rng)} {coordinate(rng)}")
            elif kind < 0.9:
                low, high = (-1, 12) if rng.random() < 0.1 else (1, 10)
                out.append(f"cell {rng.randrange(low, high)} {rng.randrange(low, high)}")
            else:
                draws = [rng.choice(DRAW_NUMBERS) if rng.random() < 0.1 else repr(rng.random())
                         for _ in range(rng.randrange(1, 7))]
                out.append("draws " + " ".join(draws))
            out.append("state")
    if rng.random() < 0.25:
        at = rng.randrange(0, len(out) + 1)
        out.insert(at, rng.choice(BAD_LINES + [f"load 1 1 2 {rng.randrange(0, 99)} 0 0"]))
    # Comments, blank lines and the line ends a script may have.
    if rng.random() < 0.3:
        out.insert(rng.randrange(0, len(out) + 1), "   # a comment")
        out.insert(rng.randrange(0, len(out) + 1), "")
    end = "\r\n" if rng.random() < 0.1 else "\n"
    return end.join(out) + (end if rng.random() < 0.9 else "")


def compare(native, web, script):
    """Nothing when both replay the script alike, else what differs; and the exit status."""
    want, got = run(native, script), run(web, script)
    if want == got:
        return None, want[0]
    lines = [f"{script}: differs"]
    for name, a, b in (("exit status", want[0], got[0]), ("stdout", want[1], got[1]),
                       ("stderr", want[2], got[2])):
        if a == b:
            continue
        if name == "exit status":
            lines.append(f"  exit status: native {a}, web {b}")
            continue
        diff = difflib.unified_diff(a.decode(errors="replace").splitlines(),
                                    b.decode(errors="replace").splitlines(),
                                    f"native {name}", f"web {name}", lineterm="", n=1)
        lines.extend("  " + d[:300] for d in list(diff)[:12])
    return "\n".join(lines), want[0]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--native", required=True, type=Path, help="the native quib-sim")
    ap.add_argument("--node", default="node")
    ap.add_argument("--web", required=True, type=Path, help="quib-sim.js of the browser build")
    ap.add_argument("--cases", action="append", default=[], type=Path,
                    help="a folder of replay cases (*.quib); may be given more than once")
    ap.add_argument("--work", required=True, type=Path, help="where the scripts are made")
    ap.add_argument("--seed", type=int, default=18)
    ap.add_argument("--games", type=int, default=300, help="played games")
    ap.add_argument("--mixed", type=int, default=100, help="games with other commands mixed in")
    ap.add_argument("--jobs", type=int, default=2)
    a = ap.parse_args()

    if not a.web.exists() or not a.web.with_suffix(".wasm").exists():
        print(f"SKIPPED: {a.web} (and its .wasm) not built; `make web` builds it")
        return SKIPPED

    a.work.mkdir(parents=True, exist_ok=True)
    for old in a.work.glob("*.quib"):
        old.unlink()
    cases = sorted(p for d in a.cases for p in d.glob("*.quib"))
    if not cases:
        print("no replay cases found in " + ", ".join(map(str, a.cases)))
        return 1

    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        made = play_scripts(a.native, a.work, a.seed, a.games)
        results = list(pool.map(lambda job: subprocess.run(job[1], capture_output=True),
                                made))
        for (script, command), r in zip(made, results):
            if r.returncode != 0 or not script.exists():
                print(f"quib-sim play failed ({r.returncode}): {' '.join(command)}\n"
                      f"{r.stderr.decode(errors='replace')}")
                return 1
        played = [script for script, _ in made]

        rng = random.Random(a.seed)
        mixed = []
        for i in range(a.mixed):
            source = played[i % len(played)].read_text().splitlines()
            script = a.work / f"mixed_{i:03d}.quib"
            script.write_bytes(mixed_script(rng, source).encode())
            mixed.append(script)

        native = [str(a.native)]
        web = [a.node, str(a.web)]
        scripts = cases + played + mixed
        compared = list(pool.map(lambda s: compare(native, web, s), scripts))
    failures = [f for f, _ in compared if f]
    errors = sum(1 for _, status in compared if status != 0)

    for f in failures:
        print(f)
    print(f"{len(scripts) - len(failures)} passed, {len(failures)} failed "
          f"({len(cases)} replay cases, {len(played)} played games, {len(mixed)} mixed scripts, "
          f"{errors} of them ending on a bad line)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
