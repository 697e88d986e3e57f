#!/usr/bin/env python3
"""Checks the include graph of src/: no circle between files and dependencies that point one way.

A file is taken with its pair (foo.h and foo.cpp are one node), so foo.cpp including bar.h and
bar.cpp including foo.h is a circle too. The folders are layered: texts <- calc <- everything with
widgets; platform/ (our small layers over the system) uses no widget layer of ours.

texts/ and calc/ are Qt Core only. Qt's include root is on their path all the same (Qt Core's
headers include each other through it), so a header of Qt Gui or Qt Widgets would compile there:
this check refuses it. A bare class header such as <QString> counts as Qt Core's when Qt Core's
header folder holds it; any other Qt header, <QtCore/...> aside, is refused. A quoted include that
is no file of the tree ("QtGui/QColor" reaches Qt's headers as well) is judged by the same rule.

Usage: tools/include-graph.py [--graph] [--qt-headers DIR] [SRC_FOLDER]
DIR is Qt's include root; without it, qtpaths6 is asked. Prints what it finds and exits 1 when
anything is wrong; with --graph it prints every edge.
"""
import os
import re
import shutil
import subprocess
import sys

SRC = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src')
QT_HEADERS = None
_args = iter(sys.argv[1:])
for arg in _args:
    if arg == '--qt-headers':
        QT_HEADERS = next(_args, None)
    elif not arg.startswith('--'):
        SRC = arg
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s+<([^>]+)>', re.M)

# Folders that may use Qt Core and nothing else of Qt.
CORE_ONLY = {'texts', 'calc'}

# What each folder may include besides itself.
ALLOWED = {
    'texts': set(),
    'calc': {'texts'},
    'platform': {'texts', 'calc'},
}


def folder(node):
    parts = node.split('/')
    return parts[0]


def qt_core_headers():
    """The folder of Qt Core's headers, or None when Qt cannot be found."""
    root = QT_HEADERS
    if not root and shutil.which('qtpaths6'):
        result = subprocess.run(['qtpaths6', '--query', 'QT_INSTALL_HEADERS'],
                                capture_output=True, text=True, check=False)
        root = result.stdout.strip()
    folder_path = os.path.join(root, 'QtCore') if root else None
    return folder_path if folder_path and os.path.isdir(folder_path) else None


def non_core_qt(header, core_folder):
    """Whether an include found on the include path is a Qt header outside Qt Core."""
    first, _, rest = header.partition('/')
    if rest:  # <QtGui/qcolor.h>, <QtCore/QString>
        return first.startswith('Qt') and first != 'QtCore'
    if not re.fullmatch(r'Q\w+|q\w+\.h', header):  # <cmath>, <queue>
        return False
    return not os.path.isfile(os.path.join(core_folder, header))  # <QWidget>, <QtGui>, <qcolor.h>


def main():
    core_folder = qt_core_headers()
    edges = {}
    qt_includes = {}
    for root, _, files in os.walk(SRC):
        for name in files:
            if not name.endswith(('.h', '.cpp')):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, SRC).replace(os.sep, '/')
            node = os.path.splitext(rel)[0]
            with open(path, encoding='utf-8') as f:
                text = f.read()
            qt_includes[node] = qt_includes.get(node, []) + [(h, f'<{h}>') for h in SYSTEM_INCLUDE.findall(text)]
            for inc in INCLUDE.findall(text):
                target = os.path.splitext(inc)[0]
                if not os.path.exists(os.path.join(SRC, inc)):
                    if not os.path.exists(os.path.join(root, inc)):
                        qt_includes[node].append((inc, f'"{inc}"'))  # found on the include path, Qt's among it
                elif target != node:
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

    for node, headers in qt_includes.items():
        if folder(node) not in CORE_ONLY:
            continue
        if core_folder is None:
            problems.append(f'qt: cannot find Qt Core\'s headers to check {node}')
            continue
        for header, written in headers:
            if non_core_qt(header, core_folder):
                problems.append(f'layer: {node} includes {written}, which is not Qt Core')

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
