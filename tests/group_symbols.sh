#!/usr/bin/env bash
# Checks the objects of one test program for a name that two source files define apart: test
# sources that share a program must not both define an inline function or variable, or a class,
# of the same name, since the linker would keep one definition for both.
# Usage: group_symbols.sh <build folder> <build folder relative to the sources> <object>...
set -euo pipefail
build="${1%/}"
build_relative="${2%/}"
shift 2
for object in "$@"; do
    [[ $object == *.o ]] || continue # a precompiled header
    nm -l -C --defined-only "$object"
done | awk -F'\t' -v build="$build" -v build_relative="$build_relative" '
    # The path without "." and "dir/.." steps: one file may be named through several folders.
    function normal(path,    n, parts, out, i, depth) {
        n = split(path, parts, "/")
        depth = 0
        for (i = 1; i <= n; i++) {
            if (parts[i] == "." || parts[i] == "")
                continue
            if (parts[i] == ".." && depth > 0 && out[depth] != "..")
                depth--
            else
                out[++depth] = parts[i]
        }
        path = ""
        for (i = 1; i <= depth; i++)
            path = path (i > 1 ? "/" : "") out[i]
        return path
    }
    # The debug information names a source file relative to the sources (the build maps their
    # folder out), and nm puts the build folder before such a name; a file included through a
    # relative folder is named from the build folder. Both come to the name below the sources.
    function below_sources(path,    changed) {
        do {
            changed = 0
            if (build != "" && index(path, build "/") == 1) {
                path = substr(path, length(build) + 2)
                changed = 1
            }
            if (build_relative != "" && index(path, build_relative "/") == 1) {
                path = substr(path, length(build_relative) + 2)
                changed = 1
            }
        } while (changed)
        return path
    }
    BEGIN {
        build = normal(build)
        build_relative = normal(build_relative)
    }
    NF == 2 && $1 ~ /^[0-9a-f]+ [TWVuDBR] / && $2 !~ /^\/usr\// {
        name = substr($1, index($1, " ") + 3)
        if (name ~ /^QMetaTypeId</)
            next # Q_DECLARE_METATYPE: the same expansion wherever it is written
        file = $2
        sub(/:[0-9]+$/, "", file)
        file = below_sources(normal(file))
        if (!(name in first))
            first[name] = file
        else if (first[name] != file && !((name, file) in told)) {
            told[name, file] = 1
            printf "%s: defined in %s and in %s\n", name, first[name], file
            clashes++
        }
    }
    END { exit clashes > 0 }'
