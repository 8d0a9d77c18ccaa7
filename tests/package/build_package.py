"""Builds the Debian package from the existing build (the set-up of the other package tests)."""
import argparse
import os
import shutil

from package_support import fail, run, the_package

parser = argparse.ArgumentParser()
parser.add_argument("--build", required=True, help="the build folder")
parser.add_argument("--out", required=True, help="where the .deb goes")
args = parser.parse_args()

shutil.rmtree(args.out, ignore_errors=True)
os.makedirs(args.out)
result = run(["cpack", "-G", "DEB", "-B", args.out, "--config", os.path.join(args.build, "CPackConfig.cmake")],
             cwd=args.build)
print(result.stdout)
print(result.stderr)
if result.returncode != 0:
    fail("cpack ended with status %d" % result.returncode)
print("built " + the_package(args.out))
