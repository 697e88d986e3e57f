#!/usr/bin/env python3
"""Checks the include graph of src/: no circle between files and dependencies that point one way.

A file is taken with its pair (foo.h and foo.cpp are one node), so foo.cpp including bar.h and
bar.cpp including foo.h is a circle too. The folders are layered: texts <- calc <- everything with
widgets; platform/ (our small layers over the system) uses no widget layer of ours.
Usage: tools/include-graph.py [--graph] [SRC_FOLDER]
Prints what it finds and exits 1 when anything is wrong; with --graph it prints every edge.
"""
import os
import re
import sys

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src')
for arg in sys.argv[1:]:
    if not arg.startswith('--'):
        SRC = arg
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)

# What each folder may include besides itself.
ALLOWED = {
    'texts': set(),
    'calc': {'texts'},
    'platform': {'texts', 'calc'},
}


def folder(node):
    parts = node.split('/')
    return parts[0]


def main():
    edges = {}
    for root, _, files in os.walk(SRC):
        for name in files:
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, SRC).replace(os.sep, '/')
            node = os.path.splitext(rel)[0]
            with open(path, encoding='utf-8') as f:
                text = f.read()
            for inc in INCLUDE.findall(text):
                target = os.path.splitext(inc)[0]
                if target != node and os.path.exists(os.path.join(SRC, inc)):
                    edges.setdefault(node, set()).add(target)
            edges.setdefault(node, set())

    if '--graph' in sys.argv:
        for node in sorted(edges):
            for target in sorted(edges[node]):
                print(f'{node} -> {target}')

    problems = []
    for node, targets in edges.items():
        allowed = ALLOWED.get(folder(node))
        if allowed is None:
            continue
        for target in targets:
            if folder(target) != folder(node) and folder(target) not in allowed:
                problems.append(f'layer: {node} includes {target}')

    # Tarjan's strongly connected components: any component of more than one node is a circle.
    index, low, stack, on_stack, counter = {}, {}, [], set(), [0]
    circles = []

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in edges.get(v, ()):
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
                circles.append(sorted(component))

    sys.setrecursionlimit(10000)
    for v in sorted(edges):
        if v not in index:
            visit(v)
    for circle in circles:
        problems.append('circle: ' + ' <-> '.join(circle))

    for p in problems:
        print(p)
    print(f'{len(edges)} files, {sum(len(t) for t in edges.values())} includes, '
          f'{len(problems)} problems')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
