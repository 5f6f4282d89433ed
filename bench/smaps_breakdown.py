#!/usr/bin/env python3
"""Where a process's memory lies, from its /proc/PID/smaps (or a saved copy of one).

    bench/smaps_breakdown.py PID|FILE [PID|FILE]   [--top N]

Every mapping is put in a group: the heap, anonymous memory (malloc arenas of other threads,
stacks, the rest), shared memory (X shared-memory window buffers, memfd), and each mapped file
by name (libraries, fonts, data). The groups are printed largest PSS first, the process's own
part (heap, anonymous, shared memory) summed apart from the files. With two inputs (a before
and an after) the second is compared with the first, group by group.
"""
import os
import re
import sys
from collections import defaultdict

FIELDS = ("Rss", "Pss", "Private_Clean", "Private_Dirty")
HEADER = re.compile(r"^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \d+\s*(.*)$")


def group_of(name):
    if name == "[heap]":
        return "heap"
    if name in ("", "[stack]", "[anon]") or name.startswith("[anon:") or name.startswith("[stack:"):
        return "anonymous"
    if name.startswith("/SYSV") or name.startswith("/memfd:") or name.startswith("/dev/shm/"):
        return "shared memory"
    if name.startswith("["):
        return name  # [vdso], [vvar], ...
    return os.path.basename(name.replace(" (deleted)", ""))


OWN = ("heap", "anonymous", "shared memory")


def read(source):
    path = f"/proc/{source}/smaps" if source.isdigit() else source
    groups = defaultdict(lambda: defaultdict(int))
    name = None
    with open(path) as f:
        for line in f:
            m = HEADER.match(line)
            if m:
                name = group_of(m.group(1).strip())
                continue
            key, _, rest = line.partition(":")
            if key in FIELDS:
                groups[name][key] += int(rest.split()[0])
    return groups


def mb(kb):
    return kb / 1024.0


def summary(groups):
    total = defaultdict(int)
    own = defaultdict(int)
    for name, g in groups.items():
        for k in FIELDS:
            total[k] += g[k]
            if name in OWN:
                own[k] += g[k]
    files = {k: total[k] - own[k] for k in FIELDS}
    for label, s in (("total", total), ("own (heap, anonymous, shm)", own), ("files", files)):
        private = s["Private_Clean"] + s["Private_Dirty"]
        print(f"{label:28} RSS {mb(s['Rss']):7.1f}  PSS {mb(s['Pss']):7.1f}  private {mb(private):7.1f} MB")


def change(name, groups, before):
    if before is None:
        return 0
    return groups.get(name, {}).get("Pss", 0) - before.get(name, {}).get("Pss", 0)


def table(groups, before, top):
    everything = set(groups) | set(before or {})  # a group that went away shows as 0 with its change
    names = sorted(everything, key=lambda n: max(groups.get(n, {}).get("Pss", 0), abs(change(n, groups, before))),
                   reverse=True)[:top]
    print(f"{'':34} {'RSS':>7} {'PSS':>7} {'private':>8}" + ("   PSS change" if before else ""))
    for n in names:
        g = groups.get(n, defaultdict(int))
        row = f"{n[:34]:34} {mb(g['Rss']):7.2f} {mb(g['Pss']):7.2f} {mb(g['Private_Clean'] + g['Private_Dirty']):8.2f}"
        if before is not None:
            row += f"   {mb(change(n, groups, before)):+8.2f}"
        print(row)


def main(argv):
    top = 30
    if "--top" in argv:
        i = argv.index("--top")
        top = int(argv[i + 1])
        del argv[i:i + 2]
    if not 1 <= len(argv) <= 2:
        sys.exit(__doc__)
    before = read(argv[0]) if len(argv) == 2 else None
    groups = read(argv[-1])
    summary(groups)
    print()
    table(groups, before, top)


if __name__ == "__main__":
    main(sys.argv[1:])
