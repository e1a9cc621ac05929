"""Counts what a program does from the start of `wine PROGRAM` to the map of its window, in
figures that do not depend on the machine's load: system calls (strace -c -f, by kind), minor page
faults (/proc/PID/stat) and DLLs loaded (WINEDEBUG=+loaddll). The process is killed at the map.
Programs are started in turn, each several times; medians are printed.
Called by bench/count, which provides the screen and the prefix.
"""

import argparse
import os
import re
import statistics
import subprocess
import tempfile

from measure import Closer, parse

LOADED = re.compile(r'Loaded L"([^"]+)"')


def xmapwait(args, title, command, env=None):
    run = subprocess.run([args.xmapwait, "-n", title, "-r", "0", "-k", "-t", "60", "--"] + command,
                         stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=env,
                         check=False)
    if not run.stdout.strip():
        raise SystemExit(f"count: {command[-1]} produced no figures: {run.stderr[-2000:]}")
    return parse(run.stdout.strip()), run.stderr


def system_calls(args, exe, title):
    """{kind: calls} of one start, "total" among them."""
    with tempfile.NamedTemporaryFile("r", suffix=".strace") as out:
        xmapwait(args, title, ["strace", "-f", "-c", "-o", out.name, "wine", exe])
        calls = {}
        for line in out.read().splitlines():
            fields = line.split()
            # % time, seconds, usecs/call, calls, [errors,] syscall
            if len(fields) >= 5 and fields[3].isdigit():
                calls[fields[-1]] = int(fields[3])
        return calls


def faults_and_dlls(args, exe, title):
    env = dict(os.environ, WINEDEBUG="-all,+loaddll")
    figures, log = xmapwait(args, title, ["wine", exe], env)
    # The trace doubles the backslashes of the path.
    dlls = [m.group(1).replace("\\\\", "\\").rsplit("\\", 1)[-1].lower()
            for m in LOADED.finditer(log)]
    return int(figures["minflt"]), dlls


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--xmapwait", required=True)
    parser.add_argument("--closer", required=True)
    parser.add_argument("--runs", type=int, default=4)
    parser.add_argument("program", nargs="+", help="TITLE=EXE")
    args = parser.parse_args()
    programs = [p.split("=", 1) for p in args.program]

    closer = Closer(args.closer)
    calls = {exe: [] for _, exe in programs}
    faults = {exe: [] for _, exe in programs}
    dlls = {}
    for i in range(args.runs):
        order = programs if i % 2 == 0 else programs[::-1]
        for title, exe in order:
            calls[exe].append(system_calls(args, exe, title))
            minflt, loaded = faults_and_dlls(args, exe, title)
            faults[exe].append(minflt)
            dlls[exe] = loaded
            print(f"run {i + 1} {os.path.basename(exe)}: {calls[exe][-1].get('total', 0)} calls,"
                  f" {minflt} faults, {len(loaded)} DLLs", flush=True)
    closer.end()

    def med(exe, kind):
        return statistics.median(run.get(kind, 0) for run in calls[exe])

    print()
    first = programs[0][1]
    for title, exe in programs:
        print(f"{exe}: {med(exe, 'total'):.0f} system calls, "
              f"{statistics.median(faults[exe]):.0f} page faults, {len(dlls[exe])} DLLs: "
              f"{' '.join(dlls[exe])}")
    kinds = sorted({k for exe in calls for run in calls[exe] for k in run if k != "total"})
    print()
    print(f"{'system call':24s}" + "".join(f"{os.path.basename(e)[:14]:>15s}" for _, e in programs)
          + "   (medians; sorted by the first program's excess over the last)")
    last = programs[-1][1]
    kinds.sort(key=lambda k: med(last, k) - med(first, k))
    for kind in kinds + ["total"]:
        row = [med(exe, kind) for _, exe in programs]
        if max(row) >= 20:
            print(f"{kind:24s}" + "".join(f"{v:15.0f}" for v in row))


if __name__ == "__main__":
    main()
