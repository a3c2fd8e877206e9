#!/usr/bin/env python3
"""Runs clang-tidy (the project's .clang-tidy, warnings as errors) over the program's own
sources in a build tree's compile database, tests and benchmarks aside:

    scripts/check_tidy.py BUILD_DIR [JOBS]      (JOBS: $ZENARCH_JOBS, else every core)

A file that passed is not checked again until it, a header it includes, its compile
command or .clang-tidy changes: the build's dependency records (ninja -t deps) say which
headers each file includes, and a stamp per file in BUILD_DIR/tidy-passed/ records what
passed. A fresh tree checks every file. Exits non-zero when a file has a finding."""

import concurrent.futures
import hashlib
import json
import os
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The folders of the program's own code; tests/ and bench/ have their own habits.
CHECKED = ("app", "avatar", "core", "game", "online", "platform", "players", "profile",
           "room", "server", "tools", "tournament", "ui")
TIDY_SECONDS = 300  # one file; far more than any file takes


def ninja_deps(build):
    """Every object's dependencies as the last build recorded them: {object: [paths]}."""
    try:
        out = subprocess.run(["ninja", "-C", build, "-t", "deps"], capture_output=True, text=True,
                             timeout=120, check=True).stdout
    except (OSError, subprocess.SubprocessError):
        return None  # not a ninja tree: without the includes known, every file is checked
    deps, current = {}, None
    for line in out.splitlines():
        if line and not line.startswith(" "):
            current = line.split(":")[0]
            deps[current] = []
        elif line.strip() and current is not None:
            deps[current].append(line.strip())
    return deps


def fingerprint(entry, deps, config):
    digest = hashlib.sha256(config)
    digest.update(entry["command"].encode())
    for path in [entry["file"]] + deps:
        full = path if os.path.isabs(path) else os.path.join(entry["directory"], path)
        try:
            stat = os.stat(full)
            digest.update(f"{full}:{stat.st_mtime_ns}:{stat.st_size}\n".encode())
        except OSError:
            digest.update(f"{full}:missing\n".encode())
    return digest.hexdigest()


def object_of(entry):
    command = entry["command"].split()
    return command[command.index("-o") + 1] if "-o" in command else None


def tidy(build, entry):
    try:
        run = subprocess.run(["clang-tidy", "--quiet", "-p", build, entry["file"]],
                             capture_output=True, text=True, timeout=TIDY_SECONDS)
    except subprocess.TimeoutExpired:
        return False, f"{entry['file']}: clang-tidy took more than {TIDY_SECONDS} s\n"
    findings = run.stdout if run.returncode != 0 else ""
    return run.returncode == 0, findings


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    jobs = int(sys.argv[2] if len(sys.argv) > 2 else os.environ.get("ZENARCH_JOBS", os.cpu_count()))
    with open(os.path.join(ROOT, ".clang-tidy"), "rb") as f:
        config = f.read()
    with open(os.path.join(build, "compile_commands.json")) as f:
        entries = [e for e in json.load(f)
                   if os.path.relpath(e["file"], ROOT).split(os.sep)[0] in CHECKED]
    deps = ninja_deps(build)
    stamps = os.path.join(build, "tidy-passed")
    os.makedirs(stamps, exist_ok=True)

    todo = []
    for entry in entries:
        key = fingerprint(entry, deps.get(object_of(entry), []), config) if deps is not None else ""
        stamp = os.path.join(stamps, hashlib.sha256(entry["file"].encode()).hexdigest())
        if key and os.path.exists(stamp) and open(stamp).read() == key:
            continue
        todo.append((entry, stamp, key))

    started = time.monotonic()
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        runs = {pool.submit(tidy, build, entry): (entry, stamp, key) for entry, stamp, key in todo}
        for done in concurrent.futures.as_completed(runs):
            entry, stamp, key = runs[done]
            passed, findings = done.result()
            if passed:
                with open(stamp, "w") as f:
                    f.write(key)
            else:
                failed += 1
                sys.stdout.write(findings)
    print(f"clang-tidy: {len(todo)} of {len(entries)} files checked in "
          f"{time.monotonic() - started:.0f} s, {failed} with findings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
