#!/usr/bin/env python3
"""Korvi's start-up benchmark.

Measures, for Korvi and for a minimal Qt Widgets program of the same window size (the floor,
bench/floor), the time from process start to the first paint of the board window and the peak
memory (maximum resident set size) of the process. Both run under a private Xvfb server with a
fresh settings folder, alternately, several times; the medians and the ratios Korvi / floor are
reported.

Both programs report their first paint through the start-up probe (KORVI_BENCH_FIRST_PAINT): one
line "first-paint <monotonic ns>" on stdout once the paint has reached the X server, then they
exit. The start time is taken from the same monotonic clock just before the process is spawned.

Usage: python3 bench/startup.py --build build [--runs 15] [--json FILE] [--no-build]
"""

import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SCREEN = "1280x1024x24"
TIME_TARGET = 1.5
MEMORY_TARGET = 1.5
RUN_TIMEOUT = 60.0


def parse_args():
    parser = argparse.ArgumentParser(description="Korvi start-up time and peak memory against a minimal Qt program")
    parser.add_argument("--build", default="build", help="CMake build folder (default: build)")
    parser.add_argument("--runs", type=int, default=15, help="measured runs of each program (default: 15)")
    parser.add_argument("--warmup", type=int, default=2, help="unmeasured runs of each program first (default: 2)")
    parser.add_argument("--json", help="also write the raw figures to this file")
    parser.add_argument("--no-build", action="store_true", help="do not build the two programs first")
    parser.add_argument("--check", action="store_true", help="exit with status 1 when a target is missed")
    return parser.parse_args()


def build(build_dir):
    if not (build_dir / "CMakeCache.txt").exists():
        subprocess.run(["cmake", "-S", str(ROOT), "-B", str(build_dir), "-DCMAKE_BUILD_TYPE=RelWithDebInfo"],
                       check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", str(build_dir), "--target", "korvi", "korvi_floor", "korvi_assets",
                    "-j", str(os.cpu_count() or 2)], check=True, stdout=subprocess.DEVNULL)


def build_type(build_dir):
    try:
        for line in (build_dir / "CMakeCache.txt").read_text().splitlines():
            if line.startswith("CMAKE_BUILD_TYPE:"):
                return line.split("=", 1)[1] or "(none)"
    except OSError:
        pass
    return "unknown"


class Xvfb:
    """A private X server on a display number it picks itself (-displayfd)."""

    def __init__(self):
        self.process = None
        self.display = None

    def __enter__(self):
        if not shutil.which("Xvfb"):
            sys.exit("Xvfb is missing: install the Debian package xvfb (make test-deps)")
        read_fd, write_fd = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", SCREEN, "-dpi", "96", "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        number = b""
        with os.fdopen(read_fd, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    break
                number += chunk
        if not number.strip():
            self.__exit__(None, None, None)
            sys.exit("Xvfb did not start")
        self.display = ":" + number.decode().strip()
        return self

    def __exit__(self, *exc):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def run_once(program, display, scratch):
    """One start: returns (seconds to first paint, max RSS in KiB)."""
    config = tempfile.mkdtemp(prefix="config-", dir=scratch)
    runtime = tempfile.mkdtemp(prefix="runtime-", dir=scratch)
    env = {key: value for key, value in os.environ.items()
           if not key.startswith(("QT_", "KORVI_", "WAYLAND_", "XDG_")) and key != "DISPLAY"}
    env.update({
        "DISPLAY": display,
        "QT_QPA_PLATFORM": "xcb",
        "XDG_CONFIG_HOME": config,
        "XDG_RUNTIME_DIR": runtime,
        "KORVI_BENCH_FIRST_PAINT": "1",
    })
    start = time.monotonic_ns()
    process = subprocess.Popen([str(program)], env=env, cwd=scratch, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, start_new_session=True)
    deadline = time.monotonic() + RUN_TIMEOUT
    output = b""
    rusage = None
    try:
        while True:
            pid, status, rusage = os.wait4(process.pid, os.WNOHANG)
            if pid:
                break
            if time.monotonic() > deadline:
                os.killpg(process.pid, signal.SIGKILL)
                _, status, rusage = os.wait4(process.pid, 0)
                raise RuntimeError(f"{program.name} showed no first paint within {RUN_TIMEOUT:.0f} s")
            time.sleep(0.002)
        process.returncode = os.waitstatus_to_exitcode(status)
        output = process.stdout.read()
    finally:
        process.stdout.close()
        shutil.rmtree(config, ignore_errors=True)
        shutil.rmtree(runtime, ignore_errors=True)
    for line in output.decode(errors="replace").splitlines():
        fields = line.split()
        if len(fields) == 2 and fields[0] == "first-paint":
            return (int(fields[1]) - start) / 1e9, rusage.ru_maxrss
    raise RuntimeError(f"{program.name} exited ({process.returncode}) without reporting its first paint")


def quartiles(values):
    if len(values) < 4:
        return min(values), max(values)
    q = statistics.quantiles(values, n=4)
    return q[0], q[2]


def main():
    args = parse_args()
    build_dir = Path(args.build)
    if not build_dir.is_absolute():
        build_dir = ROOT / build_dir
    if not args.no_build:
        build(build_dir)
    programs = {"korvi": build_dir / "bin" / "korvi", "floor": build_dir / "bench" / "korvi_floor"}
    for name, path in programs.items():
        if not path.exists():
            sys.exit(f"{path} is missing: build the targets korvi and korvi_floor first")

    times = {name: [] for name in programs}
    memory = {name: [] for name in programs}
    with tempfile.TemporaryDirectory(prefix="korvi-bench-") as scratch, Xvfb() as server:
        for _ in range(args.warmup):
            for path in programs.values():
                run_once(path, server.display, scratch)
        for i in range(args.runs):
            # Alternate the order too, so neither program always follows the other.
            order = list(programs.items()) if i % 2 == 0 else list(reversed(programs.items()))
            for name, path in order:
                seconds, rss = run_once(path, server.display, scratch)
                times[name].append(seconds)
                memory[name].append(rss)

    median_time = {name: statistics.median(values) for name, values in times.items()}
    median_rss = {name: statistics.median(values) for name, values in memory.items()}
    time_ratio = median_time["korvi"] / median_time["floor"]
    memory_ratio = median_rss["korvi"] / median_rss["floor"]

    print(f"Start-up to first paint of the board, {args.runs} alternating runs each "
          f"(Xvfb {SCREEN}, {os.cpu_count()} cores, {build_type(build_dir)} build)")
    print(f"{'':8}{'median ms':>12}{'IQR ms':>16}{'median max RSS MiB':>22}{'IQR MiB':>16}")
    for name in programs:
        lo, hi = quartiles(times[name])
        mlo, mhi = quartiles(memory[name])
        print(f"{name:8}{median_time[name] * 1000:12.1f}{f'{lo * 1000:.1f}-{hi * 1000:.1f}':>16}"
              f"{median_rss[name] / 1024:22.1f}{f'{mlo / 1024:.1f}-{mhi / 1024:.1f}':>16}")
    time_ok = time_ratio <= TIME_TARGET
    memory_ok = memory_ratio <= MEMORY_TARGET
    print(f"korvi / floor: time {time_ratio:.2f}x ({'meets' if time_ok else 'misses'} the {TIME_TARGET}x target), "
          f"memory {memory_ratio:.2f}x ({'meets' if memory_ok else 'misses'} the {MEMORY_TARGET}x target)")

    if args.json:
        Path(args.json).write_text(json.dumps({
            "runs": args.runs, "screen": SCREEN, "cores": os.cpu_count(), "build_type": build_type(build_dir),
            "seconds": times, "max_rss_kib": memory,
            "median_seconds": median_time, "median_max_rss_kib": median_rss,
            "time_ratio": time_ratio, "memory_ratio": memory_ratio,
        }, indent=2) + "\n")
    if args.check and not (time_ok and memory_ok):
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
