#!/usr/bin/env python3
"""Plants each one-line fault of a list in turn, builds, runs the tests and puts the line back.

    tests/mutants.py [--build DIR] [--only N[,N...]] [--tests CTEST_ARGUMENTS] [--check] [LIST]

LIST (tests/mutants.txt by default) holds one fault per block, blocks apart by a blank line:

    path/in/the/tree:LINE what the user would notice
    -text on that line as it is
    +the text that takes its place

A missing + line takes the text away. When the line has moved, the one line of the file that
holds the text is taken instead. The tree's configured build (build/ci by default) is built
after each fault and its tests run: the fast ones, `ctest -LE slow`, but for the test of the
sources' layout, which a planted line may upset (--tests gives ctest other arguments). A fault
that does not build is left out of the count. Prints, for each fault, the tests that failed.
The file is put back as it was after each fault, and the build made again from the clean tree
at the end. --check only tells where each fault would go, changing nothing. Run it in a tree of your own: every file it changes must have no changes of yours.
"""
import argparse
import re
import shlex
import signal
import subprocess
import sys
from dataclasses import dataclass
from pathlib import Path

TREE = Path(__file__).resolve().parent.parent


@dataclass
class Fault:
    number: int
    path: str
    line: int
    notice: str
    before: str
    after: str


def read_faults(listing):
    faults = []
    for block in re.split(r"\n\s*\n", listing.read_text(encoding="utf-8")):
        lines = [line for line in block.splitlines() if not line.startswith("#")]
        if not lines:
            continue
        where, _, notice = lines[0].partition(" ")
        path, _, line = where.rpartition(":")
        before = [line[1:] for line in lines[1:] if line.startswith("-")]
        after = [line[1:] for line in lines[1:] if line.startswith("+")]
        if not path or not line.isdigit() or len(before) != 1 or len(after) > 1:
            sys.exit(f"{listing}: cannot read the fault\n{block}")
        faults.append(Fault(len(faults) + 1, path, int(line), notice, before[0], after[0] if after else ""))
    return faults


def plant(fault, text):
    """The file's text with the fault planted, and the line it was planted on."""
    lines = text.splitlines(keepends=True)
    at = fault.line - 1
    if not (0 <= at < len(lines) and fault.before in lines[at]):
        holding = [i for i, line in enumerate(lines) if fault.before in line]
        if len(holding) != 1:
            raise LookupError(f"{fault.path}:{fault.line} does not hold {fault.before!r}")
        at = holding[0]
    lines[at] = lines[at].replace(fault.before, fault.after, 1)
    return "".join(lines), at + 1


def run(command, log):
    """Runs the command in the tree, its output added to the log; returns that output."""
    result = subprocess.run(command, cwd=TREE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    log.write(result.stdout)
    return result


def failed_tests(output):
    """The names that ctest lists after "The following tests FAILED:"."""
    _, found, rest = output.partition("The following tests FAILED:")
    if not found:
        return []
    return [m.group(1) for m in re.finditer(r"^\s*\d+ - (\S+) \(", rest, re.MULTILINE)]


def changed_by_hand(path):
    status = subprocess.run(["git", "status", "--porcelain", "--", path], cwd=TREE, capture_output=True, text=True)
    return status.returncode != 0 or status.stdout.strip() != ""


def try_fault(fault, build, tests, logs):
    source = TREE / fault.path
    original = source.read_bytes()
    planted, line = plant(fault, original.decode("utf-8"))
    try:
        source.write_bytes(planted.encode("utf-8"))
        with open(logs / f"{fault.number:03}.log", "w", encoding="utf-8") as log:
            if run(["cmake", "--build", str(build)], log).returncode != 0:
                return line, None
            return line, failed_tests(run(["ctest", "--test-dir", str(build), *tests], log).stdout)
    finally:
        source.write_bytes(original)


def check(faults):
    """Tells where each fault would be planted; fails if any cannot be."""
    misplaced = 0
    for fault in faults:
        try:
            _, line = plant(fault, (TREE / fault.path).read_text(encoding="utf-8"))
            moved = "" if line == fault.line else f" (listed at {fault.line})"
            print(f"{fault.number:3}  {fault.path}:{line}{moved}")
        except (LookupError, OSError) as error:
            misplaced += 1
            print(f"{fault.number:3}  {error}")
    return 1 if misplaced else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("listing", nargs="?", type=Path, default=TREE / "tests" / "mutants.txt")
    parser.add_argument("--build", type=Path, default=TREE / "build" / "ci")
    parser.add_argument("--only", help="the numbers of the faults to plant, as 3,7,12")
    parser.add_argument("--tests", default="-LE slow -E ^formatting$", help="ctest's arguments")
    parser.add_argument("--check", action="store_true", help="only tell where each fault would go")
    arguments = parser.parse_args()
    faults = read_faults(arguments.listing)
    if arguments.only:
        chosen = {int(n) for n in arguments.only.split(",")}
        faults = [fault for fault in faults if fault.number in chosen]
    if arguments.check:
        return check(faults)
    for fault in faults:
        if changed_by_hand(fault.path):
            sys.exit(f"{fault.path} has changes of its own; commit them or put them aside first")
    if not (arguments.build / "CMakeCache.txt").exists():
        sys.exit(f"{arguments.build} is not a configured build")
    logs = arguments.build / "mutants"
    logs.mkdir(exist_ok=True)
    # A stop asked for by a signal still puts the planted file back.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    tests = shlex.split(arguments.tests)

    built = caught = 0
    for fault in faults:
        try:
            line, failed = try_fault(fault, arguments.build, tests, logs)
        except LookupError as error:
            print(f"{fault.number:3}  {error}", flush=True)
            continue
        where = f"{fault.path}:{line}"
        if failed is None:
            verdict = "does not build"
        else:
            built += 1
            caught += bool(failed)
            verdict = "caught by " + ", ".join(failed) if failed else "SURVIVED"
        print(f"{fault.number:3}  {where:40} {verdict}   ({fault.notice})", flush=True)
    print(f"{caught} of {built} faults that built were caught; logs in {logs}")
    with open(logs / "final-build.log", "w", encoding="utf-8") as log:
        if run(["cmake", "--build", str(arguments.build)], log).returncode != 0:
            sys.exit(f"the clean tree does not build again: see {log.name}")
    return 0 if caught == built else 1


if __name__ == "__main__":
    sys.exit(main())
