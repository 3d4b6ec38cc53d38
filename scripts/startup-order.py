#!/usr/bin/env python3
"""Writes app/startup-order.ld: the code and constants that a start of the desktop
program uses, placed ahead of the rest when sumpad is linked.

    python3 scripts/startup-order.py [BUILD-FOLDER]

The kernel maps a program's file into memory in blocks of 64 KiB around every page
that is touched, so the code that a start never runs stays out of memory only where
it is not mixed with code that the start runs. This script builds sumpad as it is
linked without the order (in BUILD-FOLDER, default build-order/), with a link map;
runs it under callgrind on a private Xvfb, as an ordinary user when started by root
(SUMPAD_BENCH_USER, else nobody), once for the About box and once for all five
worksheets, closing each window as the desktop's close box does; and lists every
input section that holds a function those runs called, in the order of the program
as linked, followed by the constants of the same object files.

It needs Xvfb, xdotool, valgrind and nm. Run it again after a change that adds
much code to the start (docs/benchmarks.md); lines that name what a build does not
have match nothing, and code that the list misses only lands among the rest.
"""
import bisect
import os
import pathlib
import pwd
import re
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUTPUT = ROOT / "app" / "startup-order.ld"
RUNS = [[], ["all"]]  # the About box, and the five worksheets in a row


def build(folder):
    folder.mkdir(parents=True, exist_ok=True)
    log = open(folder / "build.log", "w")
    for command in (
        ["cmake", "-S", str(ROOT), "-B", str(folder), "-DCMAKE_BUILD_TYPE=Release", "-DSUMPAD_TESTS=OFF",
         "-DSUMPAD_BENCH=OFF", "-DSUMPAD_STARTUP_ORDER=OFF", "-DSUMPAD_LINK_MAP=ON"],
        ["cmake", "--build", str(folder), "-j8", "--target", "sumpad"],
    ):
        if subprocess.run(command, stdout=log, stderr=subprocess.STDOUT).returncode != 0:
            sys.exit(f"startup-order: the build failed, see {folder / 'build.log'}")
    return folder / "app" / "sumpad", folder / "app" / "sumpad.map"


class Xvfb:
    def __enter__(self):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                sys.exit("startup-order: Xvfb did not start")
            number += chunk
        os.close(read)
        self.display = ":" + number.decode().strip()
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait()


def profile(program, words, display, user, home):
    """Runs the program under callgrind until it ends; the output file's path."""
    out = pathlib.Path(home) / ("callgrind." + ("-".join(words) or "about"))
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": display, "HOME": home,
           "XDG_CONFIG_HOME": home + "/config", "XDG_CACHE_HOME": home + "/cache", "LC_ALL": "C.UTF-8"}
    account = pwd.getpwnam(user) if user else None
    process = subprocess.Popen(
        ["valgrind", "--tool=callgrind", "--demangle=no", f"--callgrind-out-file={out}", str(program)] + words,
        env=env, cwd=home, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        user=account.pw_uid if account else None, group=account.pw_gid if account else None,
        extra_groups=[] if account else None)
    xenv = dict(os.environ, DISPLAY=display)
    end = time.monotonic() + 600
    while process.poll() is None:
        if time.monotonic() > end:
            process.kill()
            sys.exit("startup-order: the program did not end")
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)],
                               env=xenv, capture_output=True, text=True).stdout.split()
        if found:
            time.sleep(3)  # the window's first seconds: its caret, its timers
            subprocess.run(["xdotool", "windowclose", found[-1]], env=xenv, capture_output=True)
        time.sleep(0.5)
    if not out.exists():
        sys.exit(f"startup-order: no callgrind output for {words}")
    return out


def called(outputs, program):
    """The names of the functions of `program` that the runs called."""
    names = set()
    for output in outputs:
        objects, functions, current = {}, {}, None
        for line in open(output, errors="replace"):
            line = line.rstrip("\n")
            m = re.match(r"^(c?ob)=\((\d+)\)(?: (.*))?$", line)
            if m:
                if m.group(3):
                    objects[m.group(2)] = m.group(3)
                if m.group(1) == "ob":
                    current = objects.get(m.group(2))
                continue
            m = re.match(r"^(c?fn)=\((\d+)\)(?: (.*))?$", line)
            if m:
                if m.group(3):
                    functions[m.group(2)] = m.group(3)
                if m.group(1) == "fn" and current == str(program) and m.group(2) in functions:
                    names.add(re.sub(r"'\d+$", "", functions[m.group(2)]))
    return names


def addresses(program, names):
    result = []
    nm = subprocess.run(["nm", "--defined-only", str(program)], capture_output=True, text=True, check=True)
    for line in nm.stdout.splitlines():
        parts = line.split(None, 2)
        if len(parts) == 3 and parts[2] in names:
            result.append(int(parts[0], 16))
    return sorted(result)


def input_sections(mapfile):
    """(address, size, section, file) of every code section of the link map."""
    sections, pending = [], None
    for line in open(mapfile, errors="replace"):
        m = re.match(r"^ (\.text\S*)\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S+)", line)
        if m:
            sections.append((int(m.group(2), 16), int(m.group(3), 16), m.group(1), m.group(4)))
            pending = None
            continue
        m = re.match(r"^ (\.text\S*)\s*$", line)
        if m:
            pending = m.group(1)
            continue
        m = re.match(r"^\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S+)", line)
        if m and pending:
            sections.append((int(m.group(1), 16), int(m.group(2), 16), pending, m.group(3)))
        pending = None
    return sorted(s for s in sections if s[0] and s[1])


def file_pattern(path):
    m = re.match(r"(?:.*/)?([^/]+\.a)\((.*)\)$", path)
    return f"*{m.group(1)}:{m.group(2)}" if m else "*" + path.rsplit("/", 1)[-1]


def main():
    folder = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else ROOT / "build-order"
    for tool in ("Xvfb", "xdotool", "valgrind", "nm"):
        if not shutil.which(tool):
            sys.exit(f"startup-order: {tool} is not installed")
    program, mapfile = build(folder)
    user = (os.environ.get("SUMPAD_BENCH_USER") or "nobody") if os.geteuid() == 0 else None
    home = tempfile.mkdtemp(prefix="sumpad-order-")
    try:
        if user:
            account = pwd.getpwnam(user)
            os.chown(home, account.pw_uid, account.pw_gid)
        with Xvfb() as server:
            outputs = [profile(program, words, server.display, user, home) for words in RUNS]
        names = called(outputs, program)
    finally:
        shutil.rmtree(home, ignore_errors=True)

    sections = input_sections(mapfile)
    starts = [s[0] for s in sections]
    code, files = [], []
    for address in addresses(program, names):
        i = bisect.bisect_right(starts, address) - 1
        if i < 0 or address >= sections[i][0] + sections[i][1]:
            continue
        pattern = file_pattern(sections[i][3])
        entry = f"    {pattern}({sections[i][2]})"
        if entry not in code:
            code.append(entry)
        if pattern not in files:
            files.append(pattern)
    size = sum(s[1] for s in sections if f"    {file_pattern(s[3])}({s[2]})" in set(code))
    with open(OUTPUT, "w") as out:
        out.write("/* The code and constants that a start of the desktop program uses, ahead of the\n"
                  "   rest (the kernel maps the program in blocks of 64 KiB around every page touched).\n"
                  "   Written by scripts/startup-order.py from runs of `sumpad` and `sumpad all`;\n"
                  "   lines that name what a build does not have match nothing. */\n")
        out.write("SECTIONS\n{\n  .text.start :\n  {\n" + "\n".join(code) + "\n  }\n}\nINSERT BEFORE .text;\n")
        out.write("SECTIONS\n{\n  .rodata.start :\n  {\n")
        out.write("\n".join(f"    {f}(.rodata .rodata.*)" for f in files))
        out.write("\n  }\n}\nINSERT BEFORE .rodata;\n")
    print(f"startup-order: {len(code)} code sections ({size // 1024} KiB) of {len(files)} files in {OUTPUT}")


if __name__ == "__main__":
    main()
