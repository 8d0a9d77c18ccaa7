"""Compresses a file as Debian wants it in a package: gzip -9, no name and no time stamp inside,
so the same input always gives the same bytes."""
import gzip
import sys

source, target = sys.argv[1], sys.argv[2]
with open(source, "rb") as f:
    data = f.read()
with open(target, "wb") as f:
    f.write(gzip.compress(data, compresslevel=9, mtime=0))
