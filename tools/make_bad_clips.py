#!/usr/bin/env python3
"""Writes the hostile clips of tests/wave/bad_clips; run by hand, outputs committed.

Every clip there must be rejected by the reader, except those named "playable-*", which must be
read without harm (their answer stays inside the file).
"""
import pathlib
import struct

from wavefile import chunk, fmt_body, fmt_chunk, riff

FOLDER = pathlib.Path(__file__).resolve().parent.parent / "tests" / "wave" / "bad_clips"

SAMPLES = bytes(range(0, 64, 2)) * 2  # 64 bytes: whole frames for every layout below


def sized_chunk(tag: bytes, declared: int, body: bytes) -> bytes:
    """A chunk whose size field says `declared` whatever the body holds."""
    return tag + struct.pack("<I", declared) + body


def with_riff_size(clip: bytes, declared: int) -> bytes:
    return clip[:4] + struct.pack("<I", declared) + clip[8:]


def fmt_with(rate=22050, bits=16, channels=1, tag=1, block=None) -> bytes:
    """A format chunk with any field as given, the block size too when it is."""
    body = bytearray(fmt_body(rate, bits, channels, tag))
    if block is not None:
        body[12:14] = struct.pack("<H", block)
    return chunk(b"fmt ", bytes(body))


def pcm(fmt: bytes, samples: bytes = SAMPLES) -> bytes:
    return riff(fmt, chunk(b"data", samples))


GOOD = pcm(fmt_chunk(22050, 16))

CLIPS = {
    "empty.wav": b"",
    "riff-only.wav": b"RIFF",
    "not-wave.wav": GOOD[:8] + b"AVI " + GOOD[12:],
    "big-endian-rifx.wav": b"RIFX" + GOOD[4:],
    "riff-size-zero.wav": with_riff_size(GOOD, 0),
    "data-beyond-riff-end.wav": with_riff_size(GOOD, 4 + 24),
    "header-cut-in-chunk-id.wav": riff(fmt_chunk(22050, 16)) + b"da",
    "no-fmt.wav": riff(chunk(b"data", SAMPLES)),
    "no-data.wav": riff(fmt_chunk(22050, 16), chunk(b"LIST", b"INFO")),
    "fmt-truncated.wav": riff(sized_chunk(b"fmt ", 16, fmt_body(22050, 16)[:10])),
    "fmt-size-ffffffff.wav": riff(sized_chunk(b"fmt ", 0xFFFFFFFF, fmt_body(22050, 16)), chunk(b"data", SAMPLES)),
    "fmt-size-14.wav": pcm(chunk(b"fmt ", fmt_body(22050, 16)[:14])),
    "fmt-extra-size-22.wav": pcm(chunk(b"fmt ", fmt_body(22050, 16) + struct.pack("<H", 22))),
    "format-float.wav": pcm(fmt_with(bits=32, tag=3)),
    "format-extensible.wav": pcm(chunk(b"fmt ", fmt_body(22050, 16, tag=0xFFFE) + struct.pack("<HHI", 22, 16, 4) +
                                       bytes.fromhex("0100000000001000800000aa00389b71"))),
    "format-adpcm.wav": pcm(fmt_with(bits=4, tag=2, block=256)),
    "bits-24.wav": pcm(fmt_with(bits=24)),
    "bits-zero.wav": pcm(fmt_with(bits=0, block=1)),
    "channels-zero.wav": pcm(fmt_with(channels=0, block=2)),
    "block-align-zero.wav": pcm(fmt_with(block=0)),
    "block-align-mismatch.wav": pcm(fmt_with(channels=2, block=2)),
    "rate-zero.wav": pcm(fmt_with(rate=0)),
    "rate-ffffffff.wav": pcm(fmt_with(rate=0xFFFFFFFF)),
    "data-empty.wav": pcm(fmt_chunk(22050, 16), b""),
    "data-less-than-a-frame.wav": pcm(fmt_chunk(22050, 16, channels=2), b"\1\2\3"),
    "chunk-size-ffffffff-before-data.wav": riff(fmt_chunk(22050, 16), sized_chunk(b"JUNK", 0xFFFFFFFF, b"junk"),
                                                chunk(b"data", SAMPLES)),
    "two-fmt.wav": riff(fmt_chunk(22050, 16), fmt_chunk(44100, 8), chunk(b"data", SAMPLES)),
    "two-data.wav": riff(fmt_chunk(22050, 16), chunk(b"data", SAMPLES), chunk(b"data", SAMPLES)),
    "playable-data-size-ffffffff.wav": riff(fmt_chunk(22050, 16), sized_chunk(b"data", 0xFFFFFFFF, SAMPLES + b"\7")),
    "playable-riff-size-ffffffff.wav": with_riff_size(GOOD, 0xFFFFFFFF),
}

if __name__ == "__main__":
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, data in CLIPS.items():
        (FOLDER / name).write_bytes(data)
    print(f"{len(CLIPS)} clips in {FOLDER}")
