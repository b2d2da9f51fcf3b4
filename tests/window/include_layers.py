#!/usr/bin/env python3
"""The include graph of the window's files has no cycle.

Reads the #include "ui/..." lines of every .cpp and .h in the folder given. A .cpp and its .h
are one node; a .cpp without a header of its own that defines members of a class declared in
one of the folder's headers (the form's files, FormDesign.cpp and the like) belongs to that
header's node. Prints each cycle found, with the include lines that close it, and exits 1; with
none, prints the layers from the bottom up (each node includes only nodes of lower layers).
"""

import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"ui/([^"]+)\.h"', re.MULTILINE)
CLASS = re.compile(r"^(?:class|struct)\s+(\w+)\b[^;]*$", re.MULTILINE)
MEMBER = re.compile(r"^[^\s#/][^;{]*?\b(\w+)::~?\w+\s*\(", re.MULTILINE)


def nodes_of(folder):
    files = sorted(p for p in folder.iterdir() if p.suffix in (".cpp", ".h"))
    headers = {p.stem for p in files if p.suffix == ".h"}
    declared = {}
    for p in files:
        if p.suffix == ".h":
            for name in CLASS.findall(p.read_text()):
                declared.setdefault(name, p.stem)
    node = {}
    for p in files:
        node[p] = p.stem
        if p.suffix == ".cpp" and p.stem not in headers:
            owners = {declared[c] for c in MEMBER.findall(p.read_text()) if c in declared}
            if len(owners) == 1:
                node[p] = owners.pop()
    return files, node


def edges_of(files, node):
    edges = {}
    for p in files:
        for included in INCLUDE.findall(p.read_text()):
            if (p.parent / (included + ".h")).exists() and included != node[p]:
                edges.setdefault(node[p], {}).setdefault(included, []).append(p.name)
    return edges


def cycles(names, edges):
    """Tarjan's strongly connected components of more than one node."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in edges.get(v, {}):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            component = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                component.append(w)
                if w == v:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    for v in sorted(names):
        if v not in index:
            visit(v)
    return found


def layers(names, edges):
    level = {}

    def depth(v):
        if v not in level:
            level[v] = 1 + max((depth(w) for w in edges.get(v, {})), default=-1)
        return level[v]

    for v in names:
        depth(v)
    rows = {}
    for v, d in level.items():
        rows.setdefault(d, []).append(v)
    return [sorted(rows[d]) for d in sorted(rows)]


def main():
    if len(sys.argv) != 2:
        print("usage: include_layers.py FOLDER", file=sys.stderr)
        return 2
    folder = pathlib.Path(sys.argv[1])
    files, node = nodes_of(folder)
    if not files:
        print(f"no .cpp or .h files in {folder}", file=sys.stderr)
        return 2
    edges = edges_of(files, node)
    names = set(node.values())
    found = cycles(names, edges)
    for component in found:
        print("include cycle among ui files: " + " ".join(component))
        for v in component:
            for w, where in sorted(edges.get(v, {}).items()):
                if w in component:
                    print(f"  {v} -> {w}  ({', '.join(sorted(set(where)))})")
    if found:
        return 1
    for d, row in enumerate(layers(names, edges)):
        print(f"layer {d}: " + " ".join(row))
    return 0


if __name__ == "__main__":
    sys.exit(main())
