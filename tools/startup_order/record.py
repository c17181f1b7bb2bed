#!/usr/bin/env python3
"""Records which of the program's own functions run from its start to the window shown, as the
list of code sections the window's program links first (app/startup_sections.txt).

Spread over the whole program, those functions touched a page here and there across most of its
code, and the system reads a file's pages into a process in blocks around each page touched: the
0.15 MB of functions the start runs had it hold about 1.1 MB of code. Linked together, they fill
a few blocks.

Run by hand after changes to what the start-up does, from anywhere, with valgrind installed:
    python3 tools/startup_order/record.py [build folder, default build/release]
The build folder must hold a release build of tests/app/bench_startup. The start is the bench's
(the window made, shown, and the first search for converters ended) on the offscreen platform:
the program's own code takes the same path on a display. A stale list costs memory, never
correctness: a section it names that no longer exists is passed over by the linker.
"""
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "app", "startup_sections.txt")
# The sections a function's own code lies in (with -ffunction-sections): the cold parts the
# compiler splits off (.text.unlikely.) stay where they are.
PREFIXES = (".text.", ".text.startup.", ".text.hot.")

HEADER = """\
# The code sections of the functions the program runs from its start to the window shown: the
# window's program links them first, together. Written by tools/startup_order/record.py.
"""


def functions_run(binary, environment):
    """The mangled names of the binary's own functions that ran in one measured start."""
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out")
        subprocess.run(["valgrind", "--tool=callgrind", "--demangle=no",
                        "--callgrind-out-file=" + out, binary, "--program"],
                       env=environment, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        objects, names, current, run = {}, {}, None, set()
        # Names are given once and then referred to by number: "fn=(12) name", later "fn=(12)".
        pattern = re.compile(r"^(ob|cob|fn|cfn)=\((\d+)\)(?: (.*))?$")
        with open(out, errors="replace") as lines:
            for line in lines:
                match = pattern.match(line.rstrip("\n"))
                if not match:
                    continue
                kind, number, name = match.groups()
                table = objects if kind in ("ob", "cob") else names
                if name:
                    table[number] = name
                if kind == "ob":
                    current = objects[number]
                elif kind == "fn" and os.path.realpath(current) == os.path.realpath(binary):
                    run.add(names[number])
        return run


def section_names(run):
    """The names the code of the functions run is filed under: a complete-object constructor or
    destructor (C1, D1) is an alias of the base-object one (C2, D2), whose name its section has;
    a recursive call is counted under the name with a "'2" added."""
    names = set()
    for name in run:
        name = re.sub(r"'\d+$", "", name)
        names.add(name)
        names.add(re.sub(r"C1(?=[EI])", "C2", re.sub(r"D1(?=Ev)", "D2", name)))
    return names


def code_sections(build):
    """Every code section name of the build's libraries and the bench's own object."""
    files = []
    for folder, _, entries in os.walk(build):
        files += [os.path.join(folder, e) for e in entries
                  if e.endswith(".a") or e == "bench_startup.cpp.o"]
    sections = set()
    for path in files:
        listing = subprocess.run(["readelf", "-SW", path], check=True, capture_output=True,
                                 text=True).stdout
        sections.update(re.findall(r"\]\s+(\.text\.\S+)\s", listing))
    return sections


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build",
                                                                                "release"))
    binary = os.path.join(build, "tests", "app", "bench_startup")
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    environment.setdefault("DALVOR_RESOURCES", os.path.join(ROOT, "resources"))
    run = functions_run(binary, environment)
    names = section_names(run)
    chosen = sorted(s for s in code_sections(build)
                    for p in PREFIXES if s.startswith(p) and s[len(p):] in names)
    with open(OUT, "w") as out:
        out.write(HEADER)
        out.write("".join(s + "\n" for s in chosen))
    print("%d functions ran, %d sections listed in %s" % (len(run), len(chosen),
                                                          os.path.relpath(OUT, ROOT)))


if __name__ == "__main__":
    main()
