#!/usr/bin/env python3
"""The differential run: generates the cases, runs them through the native case runner and
the WebAssembly one (under node), and requires the two outputs to be byte-identical.

Usage: compare.py --native RUNNER --work DIR [--count N] -- NODE [NODE_FLAGS...] RUNNER.js
"""

import argparse
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def run(command, cases, output):
    started = time.monotonic()
    subprocess.run(command + [cases, output], check=True)
    return time.monotonic() - started


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--native", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--count", type=int, default=120000)
    parser.add_argument("wasm", nargs="+")
    args = parser.parse_args()

    os.makedirs(args.work, exist_ok=True)
    cases = os.path.join(args.work, "cases.txt")
    native_out = os.path.join(args.work, "native.txt")
    wasm_out = os.path.join(args.work, "wasm.txt")
    subprocess.run([sys.executable, os.path.join(HERE, "generate_cases.py"), cases,
                    str(args.count)], check=True)
    native_seconds = run([args.native], cases, native_out)
    wasm_seconds = run(args.wasm, cases, wasm_out)

    with open(cases, "rb") as f:
        case_lines = f.read().split(b"\n")[:-1]
    with open(native_out, "rb") as f:
        native = f.read()
    with open(wasm_out, "rb") as f:
        wasm = f.read()
    native_lines = native.split(b"\n")[:-1]
    wasm_lines = wasm.split(b"\n")[:-1]

    failures = []
    if len(native_lines) != len(case_lines) + 1:
        failures.append("native output has %d lines for %d cases" %
                        (len(native_lines), len(case_lines)))
    if any(line == b"bad case" for line in native_lines):
        failures.append("the native runner could not parse some cases")
    if native != wasm:
        differing = [i for i, (a, b) in enumerate(zip(native_lines, wasm_lines)) if a != b]
        failures.append("%d lines differ (native %d lines, wasm %d)" %
                        (len(differing), len(native_lines), len(wasm_lines)))
        for i in differing[:5]:
            case = case_lines[i - 1] if 0 < i <= len(case_lines) else b"(header)"
            failures.append("case %s\n  native %s\n  wasm   %s" %
                            (case[:300].decode(), native_lines[i][:600].decode(),
                             wasm_lines[i][:600].decode()))
    if failures:
        print("\n".join(failures))
        return 1
    summary = ("differential: %d cases, %d output bytes byte-identical; native %.1f s, "
               "WebAssembly %.1f s" % (len(case_lines), len(native), native_seconds, wasm_seconds))
    print(summary)
    with open(os.path.join(args.work, "summary.txt"), "w") as f:
        f.write(summary + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
