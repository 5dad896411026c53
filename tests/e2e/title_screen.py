# SPDX-License-Identifier: GPL-3.0-or-later
"""The title screen of the real classroom as a parent sees it at start-up (run inside with_desktop.sh):
the screen is read as fast as the X server gives it, from the program's start until its ABCs board has
been up a while. The title must come drawn whole in its first frame, stay long enough to be seen as a
picture rather than a flicker, and give way to the whole ABCs board with nothing half-drawn between.
Usage: title_screen.py PROGRAM START_DIR"""
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import time

from screen_pixels import Frame, near, screen_size

SALMON = (255, 128, 128)  # the ABCs board's background
TITLE_AT_LEAST = 0.8  # seconds: seen, not a flicker
SETTLED = 1.5  # seconds of the ABCs board before the watch ends


def kind_of(frame, w, h):
    """What a frame shows: the ABCs board covers the screen's corner in its colour; the title screen
    stands in the middle of a black screen; anything else is the desktop or something half-drawn."""
    corner = frame.rgb(2, h - 3)
    if near(corner, SALMON):
        return "abcs"
    if corner == (0, 0, 0) and frame.rgb(w // 2, h // 2) != (0, 0, 0):
        return "title"
    return "other"


def region_hash(frame, left, top, width, height):
    digest = hashlib.sha1()
    for y in range(top, top + height):
        start = y * frame.stride + left * frame.channels
        digest.update(frame.pixels[start:start + width * frame.channels])
    return digest.hexdigest()


def sample(frame, w, h, step=16):
    return bytes(v for y in range(0, h, step) for x in range(0, w, step) for v in frame.rgb(x, y))


def watch(program, start_dir):
    w, h = screen_size()
    middle = (w * 3 // 8, h * 3 // 8, w // 4, h // 4)
    log = open(os.path.join(start_dir, ".app.log"), "w")
    app = subprocess.Popen([program], cwd=start_dir, stdout=log, stderr=subprocess.STDOUT,
                           env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
    started = time.monotonic()
    frames = []  # (seconds since start, kind, hash of the middle, coarse sample)
    abcs_since = None
    try:
        while time.monotonic() - started < 30:
            frame = Frame()
            at = time.monotonic() - started
            kind = kind_of(frame, w, h)
            frames.append((at, kind, region_hash(frame, *middle) if kind == "title" else None,
                           sample(frame, w, h) if kind == "abcs" else None))
            if kind == "abcs":
                abcs_since = abcs_since if abcs_since is not None else at
                if at - abcs_since > SETTLED:
                    break
    finally:
        app.terminate()
        app.wait(10)
    return frames


def faults_in(frames):
    """What went wrong, and the frames where the title and the ABCs board first showed."""
    kinds = [k for _, k, _, _ in frames]
    if "title" not in kinds:
        return ["the title screen was never on the screen"], None, None
    if "abcs" not in kinds:
        return ["the ABCs board never came"], None, None
    faults = []
    first_title, first_abcs = kinds.index("title"), kinds.index("abcs")
    if first_abcs < first_title:
        faults.append("the ABCs board came before the title screen")
    between = [f"{at:.3f} s: {k}" for at, k, _, _ in frames[first_title:first_abcs] if k != "title"]
    if between:
        faults.append(f"between the title and the ABCs board the screen showed {between}")
    titles = [digest for _, k, digest, _ in frames if k == "title"]
    if len(set(titles)) > 1:
        faults.append(f"the title screen changed while it showed ({len(set(titles))} different pictures: "
                      "its first frame was not whole)")
    seen = frames[first_abcs][0] - frames[first_title][0]
    if seen < TITLE_AT_LEAST:
        faults.append(f"the title screen showed for {seen:.2f} s: a flicker, not a title")
    after = [k for _, k, _, _ in frames[first_abcs:]]
    if any(k != "abcs" for k in after):
        faults.append(f"after the ABCs board came the screen showed {sorted(set(after))}")
    final = frames[-1][3]
    for at, k, _, coarse in frames[first_abcs:]:
        changed = sum(1 for i in range(0, len(final), 3) if coarse[i:i + 3] != final[i:i + 3])
        if changed > len(final) // 3 // 100:  # the typing box's caret blinks; a half-drawn board differs widely
            faults.append(f"the ABCs board at {at:.3f} s differs from the finished board in {changed} samples")
            break
    return faults, first_title, first_abcs


def main():
    program, media = os.path.abspath(sys.argv[1]), sys.argv[2]
    work = tempfile.mkdtemp()
    try:
        start_dir = os.path.join(work, "start")
        shutil.copytree(media, start_dir)
        frames = watch(program, start_dir)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    faults, first_title, first_abcs = faults_in(frames)
    if first_title is not None:
        print(f"{len(frames)} frames; the title first seen at {frames[first_title][0]:.3f} s, "
              f"the ABCs board at {frames[first_abcs][0]:.3f} s")
    if faults:
        print("FAILED:", "; ".join(faults))
        print("0 passed, 1 failed")
        return 1
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
