#!/usr/bin/env python3
"""Writes the game's sound clips (res/sounds), icons (res/icons) and launcher icons (data/icons); run by
hand, outputs committed. With --out FOLDER it writes the same tree under FOLDER instead, for comparing."""
import argparse
import math
import pathlib
import struct
import zlib

from wavefile import chunk, fmt_chunk, pcm8, pcm16, riff

ROOT = pathlib.Path(__file__).resolve().parent.parent


# Sounds: mono floats in [-1, 1], shaped by short fades so that no clip starts or ends on a click.

def faded(samples, rate, fade_in, fade_out):
    """The samples with raised-cosine fades of the given lengths in seconds at both ends."""
    n_in, n_out = max(1, round(fade_in * rate)), max(1, round(fade_out * rate))
    out = list(samples)
    for i in range(min(n_in, len(out))):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_in)
    for i in range(min(n_out, len(out))):
        out[-1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_out)
    return out


def normalised(samples, peak):
    top = max(abs(s) for s in samples)
    return [s * peak / top for s in samples]


def ding(rate=44100, frames=22844):
    """The hit: a bell on A5 whose inharmonic partials die away at different speeds."""
    partials = [(1.0, 1.0, 0.22), (2.0, 0.45, 0.14), (2.76, 0.3, 0.09), (5.4, 0.12, 0.05), (8.93, 0.05, 0.03)]
    samples = []
    for i in range(frames):
        t = i / rate
        samples.append(sum(a * math.exp(-t / tau) * math.sin(2 * math.pi * 880 * r * t) for r, a, tau in partials))
    return normalised(faded(samples, rate, 0.003, 0.025), 0.6)


def band_limited(phase_cycles, harmonics):
    """One sample of a wave given as (harmonic number, amplitude) pairs, at a phase in cycles."""
    return sum(a * math.sin(2 * math.pi * n * phase_cycles) for n, a in harmonics)


def brrr(rate=22050, frames=5513):
    """The miss: a rough low buzz, a square with some saw at 85 Hz, with an 18 Hz tremolo."""
    pitch = 85.0
    top = int(4000 / pitch)
    wave = [(n, (1 / n if n % 2 else 0) + 0.5 * (-1) ** (n + 1) / n) for n in range(1, top + 1)]
    samples = []
    for i in range(frames):
        t = i / rate
        tremolo = 1 - 0.35 * (0.5 + 0.5 * math.sin(2 * math.pi * 18 * t))
        samples.append(tremolo * band_limited(pitch * t, wave))
    return normalised(faded(samples, rate, 0.008, 0.025), 0.5)


def tick(rate=22050, frames=219):
    """The time-out: a dry tick, two high tones gone within a few milliseconds."""
    samples = []
    for i in range(frames):
        t = i / rate
        samples.append(math.exp(-t / 0.002) * (math.sin(2 * math.pi * 2200 * t) + 0.4 * math.sin(2 * math.pi * 4400 * t)))
    return normalised(faded(samples, rate, 0.0003, 0.002), 0.7)


BRASS = [(1, 1.0), (2, 0.5), (3, 0.35), (4, 0.2), (5, 0.12), (6, 0.08)]


def note_frequency(name):
    """Equal temperament from names such as "C5" or "G4", A4 at 440 Hz."""
    semitone = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}[name[0]]
    return 440.0 * 2 ** ((semitone + 12 * (int(name[1:]) - 4)) / 12)


def fanfare(notes, rate=22050, frames=25093):
    """A bright brass-like line: notes as (start, length in seconds, names sounding together)."""
    samples = [0.0] * frames
    for start, length, names in notes:
        first, count = round(start * rate), round(length * rate)
        for name in names:
            pitch = note_frequency(name)
            for k in range(count):
                i = first + k
                if i >= frames:
                    break
                t = k / rate
                envelope = min(1.0, t / 0.01) * (0.7 + 0.3 * math.exp(-t / 0.05))
                vibrato = 1 + (0.004 * math.sin(2 * math.pi * 5.5 * t) if length > 0.3 else 0)
                release = min(1.0, (count - k) / (0.03 * rate))
                samples[i] += envelope * release * band_limited(pitch * vibrato * t, BRASS)
    return normalised(faded(samples, rate, 0.002, 0.04), 0.6)


# The Normal game's rising call, and the Hard game's faster call ending on a held third.
NORMAL_FANFARE = [(0.0, 0.14, ["C5"]), (0.15, 0.14, ["E5"]), (0.30, 0.14, ["G5"]), (0.45, 0.688, ["C6"])]
HARD_FANFARE = [(0.0, 0.1, ["E5"]), (0.1, 0.1, ["G5"]), (0.2, 0.1, ["C6"]), (0.32, 0.12, ["G5"]),
                (0.46, 0.678, ["C6", "E6"])]


def info_list(**fields):
    """A LIST chunk of INFO text fields, each string zero-terminated."""
    return chunk(b"LIST", b"INFO" + b"".join(chunk(key.encode(), value.encode() + b"\0") for key, value in fields.items()))


def clips():
    """Each clip with its own layout of chunks, so the reader meets every arrangement it must accept."""
    return {
        "101.wav": riff(fmt_chunk(44100, 16), chunk(b"data", pcm16(ding()))),
        "102.wav": riff(fmt_chunk(22050, 16), chunk(b"fact", struct.pack("<I", 5513)), chunk(b"data", pcm16(brrr()))),
        "103.wav": riff(fmt_chunk(22050, 8, extended=True), chunk(b"data", pcm8(tick()))),
        "104.wav": riff(fmt_chunk(22050, 8), chunk(b"data", pcm8(fanfare(NORMAL_FANFARE))),
                        info_list(INAM="Perfect game, Normal", ISFT="Quickspy make_assets.py")),
        "105.wav": riff(chunk(b"DISP", struct.pack("<I", 1) + b"Perfect game, Hard\0"), fmt_chunk(22050, 8),
                        chunk(b"data", pcm8(fanfare(HARD_FANFARE)))),
    }


# Icons: artwork as rows of indices into the 16-colour palette, None where the icon is transparent.

PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
           (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
           (255, 0, 255), (0, 255, 255), (255, 255, 255)]
OLIVE, TEAL, SILVER, GREY, RED, WHITE = 3, 6, 7, 8, 9, 15


def disc_icon(size):
    """The main icon: a speckled light grey disc with a red plus left of its top centre."""
    centre, radius = (size - 1) / 2, size / 2
    art = [[None] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            d = math.hypot(x - centre, y - centre)
            if d <= radius - 0.3:
                art[y][x] = GREY if d > radius - 1.3 else SILVER
    arm = 2 if size >= 32 else 1
    px, py = round(size * 0.34), round(size * 0.3)
    plus = {(px + k, py) for k in range(-arm, arm + 1)} | {(px, py + k) for k in range(-arm, arm + 1)}
    # Specks from a fixed linear congruential sequence, none touching another, the plus or the rim
    # (the plus is drawn last, over nothing but light grey).
    state, taken, colours = 128, set(), [TEAL, OLIVE, GREY]
    for _ in range(size * size):
        if len(taken) >= size * 3 // 4:
            break
        state = (state * 1103515245 + 12345) % 2 ** 31
        x, y = (state >> 8) % size, (state >> 16) % size
        near = {(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)}
        clear = all(0 <= u < size and 0 <= v < size and art[v][u] == SILVER for u, v in near)
        if clear and not near & plus:
            art[y][x] = colours[len(taken) % 3]
            taken.add((x, y))
    for x, y in plus:
        art[y][x] = RED
    return art


def document_icon(size):
    """The document icon: a white sheet in a grey outline with a folded top right corner and a red label."""
    s = size / 32
    left, right, top, bottom, fold = round(6 * s), round(25 * s), round(2 * s), round(29 * s), round(7 * s)
    art = [[None] * size for _ in range(size)]
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            beyond = x - (right - fold) - (y - top)  # > 0: the corner folded away
            if beyond > 0:
                continue
            in_fold = x >= right - fold and y <= top + fold
            fold_edge = in_fold and (x == right - fold or y == top + fold)
            edge = x in (left, right) or y in (top, bottom) or beyond == 0 or fold_edge
            art[y][x] = GREY if edge else (SILVER if in_fold else WHITE)
    for y in range(round(17 * s), round(17 * s) + max(2, round(4 * s))):
        for x in range(round(10 * s), round(21 * s) + 1):
            art[y][x] = RED
    return art


def ico_image(art):
    """One icon image: a 4-bit palette bitmap, bottom row first, then its 1-bit transparency mask."""
    size = len(art)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 4, 0, 0, 0, 0, 16, 0)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    colour_rows, mask_rows = b"", b""
    for row in reversed(art):
        indices = [0 if c is None else c for c in row]
        colour_rows += bytes(indices[i] << 4 | indices[i + 1] for i in range(0, size, 2)).ljust(-(-size // 8) * 4, b"\0")
        bits = "".join("1" if c is None else "0" for c in row).ljust(-(-size // 32) * 32, "0")
        mask_rows += int(bits, 2).to_bytes(len(bits) // 8, "big")
    return header + palette + colour_rows + mask_rows


def ico(*arts):
    """An icon file holding the images given, in that order."""
    images = [ico_image(art) for art in arts]
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    for art, image in zip(arts, images):
        directory += struct.pack("<BBBBHHII", len(art), len(art), 16, 0, 1, 4, len(image), offset)
        offset += len(image)
    return directory + b"".join(images)


def png_file(size, rows):
    """An 8-bit RGBA PNG from rows of (red, green, blue, alpha) tuples."""
    data = b"".join(b"\0" + b"".join(bytes(pixel) for pixel in row) for row in rows)

    def png_chunk(tag, body):
        return struct.pack(">I", len(body)) + tag + body + struct.pack(">I", zlib.crc32(tag + body))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + png_chunk(b"IDAT", zlib.compress(data, 9)) + \
        png_chunk(b"IEND", b"")


def png(art):
    """An 8-bit RGBA image of the artwork, transparent where it is."""
    return png_file(len(art), [[(0, 0, 0, 0) if c is None else (*PALETTE[c], 255) for c in row] for row in art])


def smooth_disc_icon(size, samples=4):
    """The main icon's 32-pixel design drawn at a larger size: the same disc, rim, specks and plus, with
    round specks and edges smoothed by sampling each pixel samples x samples times."""
    design = disc_icon(32)
    scale = size / 32
    centre, radius, rim = size / 2, size / 2 - 0.3 * scale, scale

    def colour_at(x, y):
        d = math.hypot(x - centre, y - centre)
        if d > radius:
            return None
        if d > radius - rim:
            return GREY
        u, v = x / scale, y / scale
        column, line = min(31, int(u)), min(31, int(v))
        cell = design[line][column]
        if cell == RED:
            return RED
        is_speck = cell in (TEAL, OLIVE, GREY) and math.hypot(column - 15.5, line - 15.5) <= 16 - 1.3
        if is_speck and math.hypot(u % 1 - 0.5, v % 1 - 0.5) < 0.5:
            return cell
        return SILVER

    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            red = green = blue = covered = 0
            for j in range(samples):
                for i in range(samples):
                    c = colour_at(px + (i + 0.5) / samples, py + (j + 0.5) / samples)
                    if c is not None:
                        r, g, b = PALETTE[c]
                        red, green, blue, covered = red + r, green + g, blue + b, covered + 1
            if covered == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((round(red / covered), round(green / covered), round(blue / covered),
                            round(255 * covered / samples ** 2)))
        rows.append(row)
    return png_file(size, rows)


LAUNCHER_ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def launcher_icons():
    """The icon of the launcher entry at every size of the hicolor theme: the pixel art of icon 128 up
    to 32 pixels, the same design drawn smooth above."""
    return {f"{size}.png": png(disc_icon(size)) if size <= 32 else smooth_disc_icon(size)
            for size in LAUNCHER_ICON_SIZES}


def icons():
    files = {}
    for number, draw in (("128", disc_icon), ("129", document_icon)):
        large, small = draw(32), draw(16)
        files[f"{number}.ico"] = ico(large, small)
        files[f"{number}-32.png"] = png(large)
        files[f"{number}-16.png"] = png(small)
    return files


def write_all(root, folder, files):
    folder = root / folder
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in files.items():
        (folder / name).write_bytes(data)
        print(f"{folder.relative_to(root) / name}: {len(data)} bytes")


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=pathlib.Path, default=ROOT, help="the folder to write the tree under")
    out = parser.parse_args().out.resolve()
    write_all(out, "res/sounds", clips())
    write_all(out, "res/icons", icons())
    write_all(out, "data/icons", launcher_icons())
