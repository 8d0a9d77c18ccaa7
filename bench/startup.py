#!/usr/bin/env python3
"""Korvi's start-up benchmark.

Measures, for Korvi and for a minimal Qt Widgets program of the same window size (the floor,
bench/floor), the time from process start to the first paint of the board window and the peak
memory (maximum resident set size) of the process. Both run under a private Xvfb server,
alternately, several times; the medians and the ratios Korvi / floor are reported.

Two kinds of start are measured:
  first start  a fresh, empty settings folder (XDG_CONFIG_HOME) for every run, so Korvi writes
               its settings file from scratch each time;
  later start  one settings folder per program, kept from run to run, as on a player's machine.

Both programs report their first paint through the start-up probe (KORVI_BENCH_FIRST_PAINT): one
line "first-paint <monotonic ns>" on stdout once the paint has reached the X server, then they
exit. The start time is taken from the same monotonic clock just before the process is spawned.
Only a build configured with -DKORVI_BENCH_PROBE=ON has the probe, so the benchmark keeps a build
folder of its own (build-bench) and configures it so.

Usage: python3 bench/startup.py [--build build-bench] [--runs 15] [--json FILE] [--no-build] [--check]
"""

import argparse
import datetime
import json
import os
import platform
import select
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
KINDS = {
    "first": "first start (a fresh settings folder for every run)",
    "later": "later start (the settings folder kept from run to run)",
}


def parse_args():
    parser = argparse.ArgumentParser(description="Korvi start-up time and peak memory against a minimal Qt program")
    parser.add_argument("--build", default="build-bench",
                        help="the benchmark's CMake build folder, with the start-up probe (default: build-bench)")
    parser.add_argument("--runs", type=int, default=15, help="measured runs of each program and start (default: 15)")
    parser.add_argument("--warmup", type=int, default=2, help="unmeasured runs of each program first (default: 2)")
    parser.add_argument("--json", help="also write the raw figures to this file")
    parser.add_argument("--no-build", action="store_true", help="do not build the two programs first")
    parser.add_argument("--check", action="store_true",
                        help="exit with status 1 when the first start misses a target")
    args = parser.parse_args()
    if args.runs < 1 or args.warmup < 0:
        parser.error("--runs must be at least 1 and --warmup at least 0")
    return args


def build(build_dir):
    # Configured every time: the probe option must be on even in a folder made by hand.
    subprocess.run(["cmake", "-S", str(ROOT), "-B", str(build_dir), "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                    "-DKORVI_BENCH_PROBE=ON", "-DKORVI_TESTS=OFF"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", str(build_dir), "--target", "korvi", "korvi_floor", "korvi_assets",
                    "-j", str(os.cpu_count() or 2)], check=True, stdout=subprocess.DEVNULL)


def cache_value(build_dir, name):
    try:
        for line in (build_dir / "CMakeCache.txt").read_text().splitlines():
            if line.startswith(name + ":"):
                return line.split("=", 1)[1]
    except OSError:
        pass
    return None


def build_type(build_dir):
    value = cache_value(build_dir, "CMAKE_BUILD_TYPE")
    return "unknown" if value is None else value or "(none)"


def cpu_model():
    try:
        for line in Path("/proc/cpuinfo").read_text().splitlines():
            if line.startswith("model name"):
                return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.processor() or "unknown"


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


def run_once(program, display, scratch, config=None):
    """One start: returns (seconds to first paint, max RSS in KiB, CPU seconds of all its
    threads). Without `config` the run gets a fresh settings folder of its own."""
    fresh = config is None
    if fresh:
        config = tempfile.mkdtemp(prefix="config-", dir=scratch)
    runtime = tempfile.mkdtemp(prefix="runtime-", dir=scratch)
    env = {key: value for key, value in os.environ.items()
           if not key.startswith(("QT_", "KORVI_", "WAYLAND_", "XDG_")) and key != "DISPLAY"}
    env.update({
        "DISPLAY": display,
        "QT_QPA_PLATFORM": "xcb",
        "XDG_CONFIG_HOME": str(config),
        "XDG_RUNTIME_DIR": runtime,
        "KORVI_BENCH_FIRST_PAINT": "1",
    })
    start = time.monotonic_ns()
    process = subprocess.Popen([str(program)], env=env, cwd=scratch, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, start_new_session=True)
    deadline = time.monotonic() + RUN_TIMEOUT
    output = b""
    try:
        # Read until the program closes its output (it exits right after the first paint).
        while True:
            left = deadline - time.monotonic()
            ready = select.select([process.stdout], [], [], max(0.0, left))[0] if left > 0 else []
            if not ready:
                os.killpg(process.pid, signal.SIGKILL)
                os.wait4(process.pid, 0)
                process.returncode = -signal.SIGKILL
                raise RuntimeError(f"{program.name} showed no first paint within {RUN_TIMEOUT:.0f} s")
            chunk = os.read(process.stdout.fileno(), 4096)
            if not chunk:
                break
            output += chunk
        _, status, rusage = os.wait4(process.pid, 0)
        process.returncode = os.waitstatus_to_exitcode(status)
    finally:
        process.stdout.close()
        if fresh:
            shutil.rmtree(config, ignore_errors=True)
        shutil.rmtree(runtime, ignore_errors=True)
    for line in output.decode(errors="replace").splitlines():
        fields = line.split()
        if len(fields) == 2 and fields[0] == "first-paint":
            return (int(fields[1]) - start) / 1e9, rusage.ru_maxrss, rusage.ru_utime + rusage.ru_stime
    raise RuntimeError(f"{program.name} exited ({process.returncode}) without reporting its first paint")


def quartiles(values):
    if len(values) < 4:
        return min(values), max(values)
    q = statistics.quantiles(values, n=4)
    return q[0], q[2]


def measure(programs, runs, warmup):
    """Alternating runs of every program, for both kinds of start."""
    seconds = {kind: {name: [] for name in programs} for kind in KINDS}
    rss = {kind: {name: [] for name in programs} for kind in KINDS}
    cpu = {kind: {name: [] for name in programs} for kind in KINDS}
    with tempfile.TemporaryDirectory(prefix="korvi-bench-") as scratch, Xvfb() as server:
        kept = {name: Path(scratch) / f"kept-{name}" for name in programs}
        for folder in kept.values():
            folder.mkdir()
        for _ in range(max(warmup, 1)):  # the first later start needs a settings file already
            for name, path in programs.items():
                run_once(path, server.display, scratch)
                run_once(path, server.display, scratch, kept[name])
        for i in range(runs):
            # Alternate the order too, so that no program always follows the other.
            order = list(programs.items()) if i % 2 == 0 else list(reversed(programs.items()))
            for kind in KINDS:
                for name, path in order:
                    s, kib, used = run_once(path, server.display, scratch, kept[name] if kind == "later" else None)
                    seconds[kind][name].append(s)
                    rss[kind][name].append(kib)
                    cpu[kind][name].append(used)
    return seconds, rss, cpu


def summarise(seconds, rss, cpu):
    summary = {}
    for kind in KINDS:
        t = {name: statistics.median(values) for name, values in seconds[kind].items()}
        m = {name: statistics.median(values) for name, values in rss[kind].items()}
        c = {name: statistics.median(values) for name, values in cpu[kind].items()}
        summary[kind] = {
            "median_seconds": t, "median_max_rss_kib": m, "median_cpu_seconds": c,
            "time_ratio": t["korvi"] / t["floor"], "memory_ratio": m["korvi"] / m["floor"],
        }
    return summary


def report(args, build_dir, seconds, rss, summary):
    # CPU time (all threads, user and system) is shown beside the wall-clock time: on a busy
    # machine it moves much less than the time to the first paint.
    when = datetime.date.today().isoformat()
    print(f"Korvi start-up: process start to the board's first paint, and peak memory (max RSS)")
    print(f"{args.runs} alternating runs of each, Xvfb {SCREEN}, {os.cpu_count()} cores ({cpu_model()}), "
          f"{build_type(build_dir)} build, {when}")
    for kind, title in KINDS.items():
        print()
        print(title)
        print(f"  {'':6}{'median ms':>11}{'IQR ms':>15}{'CPU ms':>9}{'max RSS MiB':>13}{'IQR MiB':>13}")
        for name in ("korvi", "floor"):
            lo, hi = quartiles(seconds[kind][name])
            mlo, mhi = quartiles(rss[kind][name])
            print(f"  {name:6}{summary[kind]['median_seconds'][name] * 1000:11.1f}"
                  f"{f'{lo * 1000:.1f}-{hi * 1000:.1f}':>15}"
                  f"{summary[kind]['median_cpu_seconds'][name] * 1000:9.1f}"
                  f"{summary[kind]['median_max_rss_kib'][name] / 1024:13.1f}"
                  f"{f'{mlo / 1024:.1f}-{mhi / 1024:.1f}':>13}")
        time_ratio = summary[kind]["time_ratio"]
        memory_ratio = summary[kind]["memory_ratio"]
        print(f"  korvi / floor: time {time_ratio:.2f}x "
              f"({'meets' if time_ratio <= TIME_TARGET else 'misses'} the {TIME_TARGET}x target), "
              f"memory {memory_ratio:.2f}x "
              f"({'meets' if memory_ratio <= MEMORY_TARGET else 'misses'} the {MEMORY_TARGET}x target)")


def main():
    args = parse_args()
    build_dir = Path(args.build)
    if not build_dir.is_absolute():
        build_dir = ROOT / build_dir
    if not args.no_build:
        build(build_dir)
    programs = {"korvi": build_dir / "bin" / "korvi", "floor": build_dir / "bench" / "korvi_floor"}
    for path in programs.values():
        if not path.exists():
            sys.exit(f"{path} is missing: build the targets korvi and korvi_floor first")
    if cache_value(build_dir, "KORVI_BENCH_PROBE") not in ("ON", "TRUE", "1", "YES"):
        sys.exit(f"{build_dir} was not configured with -DKORVI_BENCH_PROBE=ON: its korvi has no start-up probe")

    seconds, rss, cpu = measure(programs, args.runs, args.warmup)
    summary = summarise(seconds, rss, cpu)
    report(args, build_dir, seconds, rss, summary)

    if args.json:
        Path(args.json).write_text(json.dumps({
            "date": datetime.date.today().isoformat(), "runs": args.runs, "screen": SCREEN,
            "cores": os.cpu_count(), "cpu": cpu_model(), "build_type": build_type(build_dir),
            "seconds": seconds, "max_rss_kib": rss, "cpu_seconds": cpu, "summary": summary,
        }, indent=2) + "\n")
    first = summary["first"]
    if args.check and not (first["time_ratio"] <= TIME_TARGET and first["memory_ratio"] <= MEMORY_TARGET):
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
