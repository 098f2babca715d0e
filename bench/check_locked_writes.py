#!/usr/bin/env python3
"""Reads an strace of copies of the program on one log and counts the
changes to the log, its generation and the files made beside them to be
renamed over them (writes, truncations, renames, unlinks, creations) made by
a process that did not hold the lock on the log's folder at that moment.
Records waiting in a copy's own file (tempa.dat.waiting-*) are not the log.

    strace -f -y -qq -o TRACE -e trace=flock,close,write,pwrite64,ftruncate,rename,unlink,openat PROGRAM
    bench/check_locked_writes.py TRACE [LOG NAME, tempa.dat]
"""
import re
import sys

trace, base = sys.argv[1], (sys.argv[2] if len(sys.argv) > 2 else "tempa.dat")
line_re = re.compile(r"^(\d+)\s+(\w+)\((.*)\)\s+=\s+(-?\d+)")
fd_re = re.compile(r"^(\d+)<([^>]*)>")


def is_log_file(path):
    name = path.rsplit("/", 1)[-1]
    return name.startswith(base) and ".waiting-" not in name


held = {}  # pid -> set of folder fds holding the lock
pending = {}  # pid -> start of an unfinished call
changes = unlocked = 0
examples = []
for raw in open(trace, encoding="utf-8", errors="replace"):
    raw = raw.rstrip("\n")
    m = re.match(r"^(\d+)\s+(.*) <unfinished \.\.\.>$", raw)
    if m:
        pending[m.group(1)] = m.group(2)
        continue
    m = re.match(r"^(\d+)\s+<\.\.\. \w+ resumed>(.*)$", raw)
    if m:
        raw = m.group(1) + " " + pending.pop(m.group(1), "") + m.group(2)
    m = line_re.match(raw)
    if not m:
        continue
    pid, call, args, result = m.group(1), m.group(2), m.group(3), int(m.group(4))
    locks = held.setdefault(pid, set())
    fd = fd_re.match(args)
    if call == "flock" and fd and result == 0 and "LOCK_EX" in args:
        locks.add(fd.group(1))
        continue
    if call == "close" and fd:
        locks.discard(fd.group(1))
        continue
    if result < 0:
        continue
    change = None
    if call in ("write", "pwrite64", "ftruncate") and fd and is_log_file(fd.group(2)):
        change = fd.group(2)
    elif call in ("rename", "unlink"):
        paths = re.findall(r'"([^"]*)"', args)
        if paths and is_log_file(paths[-1]):
            change = paths[-1]
    elif call == "openat" and ("O_CREAT" in args or "O_TRUNC" in args):
        paths = re.findall(r'"([^"]*)"', args)
        if paths and is_log_file(paths[0]):
            change = paths[0]
    if change is None:
        continue
    changes += 1
    if not locks:
        unlocked += 1
        if len(examples) < 5:
            examples.append(raw)
print(f"{changes} changes to the log and its generation, {unlocked} without the lock")
for e in examples:
    print("  " + e)
sys.exit(1 if unlocked else 0)
