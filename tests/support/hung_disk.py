# SPDX-License-Identifier: GPL-3.0-or-later
"""A disk that stops answering: a FUSE file system on which every look-up, attribute and listing
request waits for good (as a hung network share or a failing USB stick does). Only its root answers,
so that it mounts. Usage: hung_disk.py MOUNTPOINT; prints "mounted" once it is up, and ends on
SIGTERM, after which the kernel fails every request still waiting (unmount with umount -l)."""
import stat
import sys
import time

import pyfuse3
import trio


class Hung(pyfuse3.Operations):
    async def getattr(self, inode, ctx=None):
        if inode != pyfuse3.ROOT_INODE:
            await trio.sleep_forever()
        attributes = pyfuse3.EntryAttributes()
        attributes.st_ino = inode
        attributes.st_mode = stat.S_IFDIR | 0o755
        attributes.st_nlink = 2
        now = time.time_ns()
        attributes.st_atime_ns = attributes.st_mtime_ns = attributes.st_ctime_ns = now
        return attributes

    async def lookup(self, parent_inode, name, ctx=None):
        await trio.sleep_forever()

    async def opendir(self, inode, ctx):
        return inode

    async def readdir(self, fh, start_id, token):
        await trio.sleep_forever()


def main():
    options = set(pyfuse3.default_options)
    options.add("fsname=hungdisk")
    options.add("allow_other")
    pyfuse3.init(Hung(), sys.argv[1], options)
    print("mounted", flush=True)
    try:
        trio.run(pyfuse3.main)
    finally:
        pyfuse3.close(unmount=False)


if __name__ == "__main__":
    main()
