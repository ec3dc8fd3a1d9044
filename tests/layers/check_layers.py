#!/usr/bin/env python3
"""The layering of src/: every folder a layer of src/layers.txt, every library linking only
layers below its own, and every #include "..." of a folder naming a header of its own folder or
of a layer below it that its library links (directly or through the layers it links). Prints
one line per breach, naming the file, the line and the include, and exits 1 when there is one.

    check_layers.py SRC_DIR LINKS_FILE [--expect FILE]

SRC_DIR holds layers.txt (bottom to top, one level per line, folders of a line apart from each
other) and one folder per layer; LINKS_FILE has a line "layer: linked layers" per library, as the
build writes it (build/layer_links.txt). With --expect, the check of a tree made to breach the
layering passes only when it prints exactly the lines of FILE (paths relative to SRC_DIR/..)."""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def read_levels(path):
    level = {}
    with open(path, encoding='utf-8') as f:
        n = 0
        for line in f:
            line = line.split('#', 1)[0].split()
            if not line:
                continue
            for name in line:
                level[name] = n
            n += 1
    return level


def read_links(path):
    links = {}
    with open(path, encoding='utf-8') as f:
        for line in f:
            if ':' not in line:
                continue
            name, rest = line.split(':', 1)
            links[name.strip()] = rest.split()
    return links


def closure(name, links):
    seen, todo = set(), list(links.get(name, []))
    while todo:
        lib = todo.pop()
        if lib not in seen:
            seen.add(lib)
            todo.extend(links.get(lib, []))
    return seen


def relation(user, used, level):
    if level[used] == level[user]:
        return 'on the same level as'
    return 'above'


def main(argv):
    expect = None
    if len(argv) == 5 and argv[3] == '--expect':
        expect = argv[4]
    elif len(argv) != 3:
        print(__doc__)
        return 2
    src, links_file = argv[1], argv[2]
    level = read_levels(os.path.join(src, 'layers.txt'))
    links = read_links(links_file)
    faults = []

    folders = sorted(d for d in os.listdir(src) if os.path.isdir(os.path.join(src, d)))
    for d in folders:
        if d not in level:
            faults.append(f'src/{d}/ is a folder of no layer in src/layers.txt')
    for name in level:
        if name not in folders:
            faults.append(f'src/layers.txt names {name}, which is no folder of src/')
        if name not in links:
            faults.append(f'the build made no library {name} (no line in {os.path.basename(links_file)})')

    # The libraries' link lists.
    for name, linked in sorted(links.items()):
        if name not in level:
            continue
        for lib in linked:
            if lib in level and level[lib] >= level[name]:
                faults.append(f'library {name} links {lib}, which is {relation(name, lib, level)} it')

    # Where each header is.
    where = {}
    for d in folders:
        for f in os.listdir(os.path.join(src, d)):
            if f.endswith(('.h', '.hpp')):
                where.setdefault(f, []).append(d)
    for header, dirs in sorted(where.items()):
        if len(dirs) > 1:
            faults.append(f'{header} is in more than one folder: ' + ', '.join(f'src/{d}' for d in dirs))

    # Every include of src/.
    for d in folders:
        if d not in level:
            continue
        reach = closure(d, links)
        for f in sorted(os.listdir(os.path.join(src, d))):
            if not f.endswith(('.h', '.hpp', '.cpp')):
                continue
            path = os.path.join(src, d, f)
            with open(path, encoding='utf-8', errors='replace') as text:
                for number, line in enumerate(text, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    header = os.path.basename(m.group(1))
                    owners = where.get(header)
                    if not owners or d in owners:
                        continue
                    used = owners[0]
                    at = f'src/{d}/{f}:{number}: #include "{m.group(1)}"'
                    if used not in level:
                        continue
                    if level[used] >= level[d]:
                        faults.append(f'{at} uses {used}, which is {relation(d, used, level)} {d}')
                    elif used not in reach:
                        faults.append(f'{at} uses {used}, which the library {d} does not link')

    if faults:
        faults.append(f'{len(faults)} breach(es) of the layering')
    if expect is not None:
        with open(expect, encoding='utf-8') as f:
            wanted = [line.rstrip('\n') for line in f if line.strip()]
        for fault in faults:
            print(fault)
        missing = [w for w in wanted if w not in faults]
        extra = [f for f in faults if f not in wanted]
        for w in missing:
            print(f'NOT NAMED: {w}')
        for f in extra:
            print(f'NOT EXPECTED: {f}')
        return 1 if missing or extra else 0
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f'{len(level)} layers, each using only layers below it')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
