#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The duedadi developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The chart plugin loaded is the one checked: a library planted in any folder, or under any
name, that a loader tries beside the plugin never runs. A probe that makes the chart once is
copied into a tree laid out as installed, beside an intact plugin, and traced with strace: every
path under the plugin folder that it looks at, and the folders a loader is known to try for a
processor's variants, get a library whose constructor leaves a mark. Traced again, the chart is
made, no mark is left, and no planted file was opened.
    planted_plugins.py CHART_PROBE CHART_PLUGIN MARKING_LIBRARY"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

probe, chart_plugin, marking = map(os.path.realpath, sys.argv[1:4])
MARK = "loaded-from-current-folder"  # what the marking library leaves in the current folder
name = os.path.basename(chart_plugin)

# Subfolders glibc and Qt have tried for a processor's variants of a library, on any machine.
VARIANTS = ["haswell", "x86_64", "avx512_1", "tls", "tls/haswell", "tls/x86_64", "i686", "sse2",
            "aarch64", "glibc-hwcaps/x86-64-v2", "glibc-hwcaps/x86-64-v3",
            "glibc-hwcaps/x86-64-v4", "glibc-hwcaps/power9", "glibc-hwcaps/power10",
            "glibc-hwcaps/z13", "glibc-hwcaps/z14", "glibc-hwcaps/z15"]
# And the names a library loader makes of a plugin's name.
NAMES = [name, "lib" + name, name + ".so", "lib" + name + ".so", name.removesuffix(".so")]
PATH_CALL = re.compile(r'^\d+\s+\w+\((?:AT_FDCWD|\d+), "([^"]*)"|^\d+\s+\w+\("([^"]*)"')
OPENED = re.compile(r'^\d+\s+(?:open|openat|openat2)\((?:AT_FDCWD, |\d+, )?"([^"]*)".*= \d+$')


class Failed(Exception):
    pass


def asan_options(*more):
    """A sanitized build's options, with `more` after them."""
    return ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), *more]))


def traced(tree, log):
    work = os.path.join(tree, "work")
    os.makedirs(work, exist_ok=True)
    result = subprocess.run(["strace", "-f", "-qq", "-e", "trace=%file", "-o", log,
                             os.path.join(tree, "bin", os.path.basename(probe))],
                            cwd=work, capture_output=True, text=True, timeout=120,
                            env=dict(os.environ, LC_ALL="C", ASAN_OPTIONS=asan_options(
                                "detect_leaks=0")))  # LeakSanitizer cannot run under a tracer
    if result.returncode != 0:
        raise Failed(f"the probe ended with {result.returncode}: {result.stderr}")
    with open(log) as f:
        lines = f.read().splitlines()
    return result.stdout.strip(), lines, os.path.exists(os.path.join(work, MARK))


def paths(lines, pattern):
    for line in lines:
        m = pattern.match(line)
        if m:
            yield next(g for g in m.groups() if g is not None)


def main():
    # The mark works: the library loaded on purpose leaves it. A sanitized library wants its
    # runtime first and is told not to mind.
    asan = asan_options("verify_asan_link_order=0")
    with tempfile.TemporaryDirectory() as scratch:
        subprocess.run(["/bin/true"], cwd=scratch, check=True,
                       env=dict(os.environ, LD_PRELOAD=marking, ASAN_OPTIONS=asan))
        if not os.path.exists(os.path.join(scratch, MARK)):
            raise Failed("the marking library leaves no mark when loaded")

    with tempfile.TemporaryDirectory() as scratch:
        tree = os.path.realpath(scratch)
        os.makedirs(os.path.join(tree, "bin"))
        shutil.copy2(probe, os.path.join(tree, "bin"))
        plugins = os.path.join(tree, "lib", "duedadi", "plugins")
        os.makedirs(plugins, mode=0o755)
        plugin = os.path.join(plugins, name)
        shutil.copy2(chart_plugin, plugin)
        os.chmod(plugin, 0o644)

        said, lines, marked = traced(tree, os.path.join(tree, "before.log"))
        if said != "chart" or marked:
            raise Failed(f"the intact plugin: {said!r}, marked: {marked}")
        looked_at = {p for p in paths(lines, PATH_CALL) if p.startswith(plugins + "/")}
        folders = {os.path.dirname(p) for p in looked_at} | {plugins}
        folders |= {os.path.join(plugins, v) for v in VARIANTS}

        planted = []
        for folder in sorted(folders):
            os.makedirs(folder, mode=0o755, exist_ok=True)
            for n in NAMES:
                target = os.path.join(folder, n)
                if target != plugin and not os.path.isdir(target):
                    shutil.copy2(marking, target)
                    os.chmod(target, 0o644)
                    planted.append(target)
        for p in sorted(looked_at - {plugin}):
            if not os.path.exists(p):
                os.makedirs(os.path.dirname(p), mode=0o755, exist_ok=True)
                shutil.copy2(marking, p)
                planted.append(p)
        # Folders made by the test: no one else may write there, or the plugin is refused.
        for root, dirs, _ in os.walk(plugins):
            for d in dirs:
                os.chmod(os.path.join(root, d), 0o755)

        said, lines, marked = traced(tree, os.path.join(tree, "after.log"))
        opened = set(paths(lines, OPENED))
        ran = sorted(opened & set(planted))
        if marked or ran:
            raise Failed(f"a planted library ran: opened {ran}")
        if said != "chart":
            raise Failed(f"with {len(planted)} libraries planted the chart screen says {said!r}")
        others = sorted(p for p in opened if p.startswith(plugins + "/") and p != plugin)
        if others:
            raise Failed(f"the loader opened other files beside the plugin: {others}")
        if plugin not in opened:
            raise Failed("the plugin was not opened at its own path")
        if not any(re.match(r"/proc/self/fd/\d+$", p) for p in opened):
            raise Failed("the plugin was not loaded through the file the program checked")
        print(f"PASS: {len(planted)} libraries planted in {len(folders)} folders, none ran")


try:
    main()
except (Failed, subprocess.TimeoutExpired) as e:
    print(f"FAIL: {e}", file=sys.stderr)
    sys.exit(1)
