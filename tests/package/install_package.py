"""Unpacks the package into a throw-away root and runs the installed game's command line there,
on a terminal with no display."""
import argparse
import os
import tempfile

from package_support import fail, headless_environment, run, the_package

parser = argparse.ArgumentParser()
parser.add_argument("--deb-dir", required=True)
parser.add_argument("--version", required=True)
args = parser.parse_args()
deb = the_package(args.deb_dir)

with tempfile.TemporaryDirectory(prefix="korvi-root-") as root:
    unpacked = run(["dpkg", "-x", deb, root])
    if unpacked.returncode != 0:
        fail("dpkg -x: " + unpacked.stderr)
    launcher = os.path.join(root, "usr", "games", "korvi")
    config = os.path.join(root, "config")
    env = headless_environment(XDG_CONFIG_HOME=config, XDG_DATA_HOME=os.path.join(root, "data"))

    version = run([launcher, "--version"], env=env, timeout=60)
    if version.returncode != 0 or version.stdout != "korvi %s\n" % args.version:
        fail("installed --version gave status %d, output %r, errors %r"
             % (version.returncode, version.stdout, version.stderr))
    helped = run([launcher, "--help"], env=env, timeout=60)
    if helped.returncode != 0 or "--board" not in helped.stdout:
        fail("installed --help gave status %d, output %r" % (helped.returncode, helped.stdout))
    if os.path.exists(config):
        fail("asking for the version or the help created " + config)
    manual = run(["man", "-l", "-P", "cat", os.path.join(root, "usr/share/man/man6/korvi.6.gz")],
                 env=dict(env, MANWIDTH="80"))
    if manual.returncode != 0 or "--seed" not in manual.stdout:
        fail("the installed manual page does not render: " + manual.stderr)
print("the installed korvi answers --version with %s" % args.version)
