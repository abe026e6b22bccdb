"""Builds RIFF WAVE clip images: chunks with their pad bytes, the PCM format chunk, sample packing."""
import struct


def chunk(tag: bytes, body: bytes) -> bytes:
    """A chunk: id, little-endian size, body, and one pad byte when the size is odd."""
    return tag + struct.pack("<I", len(body)) + body + (b"\0" if len(body) % 2 else b"")


def fmt_body(rate: int, bits: int, channels: int = 1, tag: int = 1) -> bytes:
    """The 16-byte PCM format description (its byte rate saturating, for hostile rates)."""
    block = channels * bits // 8
    return struct.pack("<HHIIHH", tag, channels, rate, min(rate * block, 0xFFFFFFFF), block, bits)


def fmt_chunk(rate: int, bits: int, channels: int = 1, extended: bool = False) -> bytes:
    """The format chunk, in its 18-byte form (with a zero extra size) when extended."""
    return chunk(b"fmt ", fmt_body(rate, bits, channels) + (b"\0\0" if extended else b""))


def riff(*chunks: bytes) -> bytes:
    """A complete clip: the RIFF header with its true size, then the chunks in the order given."""
    body = b"WAVE" + b"".join(chunks)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def pcm16(samples) -> bytes:
    """Signed 16-bit little-endian samples from values in [-1, 1]."""
    return b"".join(struct.pack("<h", max(-32768, min(32767, round(s * 32767)))) for s in samples)


def pcm8(samples) -> bytes:
    """Unsigned 8-bit samples (silence at 128) from values in [-1, 1]."""
    return bytes(max(0, min(255, 128 + round(s * 127))) for s in samples)
