#!/usr/bin/env python3
"""How well each dot colour stands out from the game's own texture, for normal vision and for the
two red-green colour blindnesses (protanopia, deuteranopia), simulated with the matrices of Machado,
Oliveira and Fernandes (2009) at full severity on linear RGB.

For each colour it prints the share of the field's pixels that look like the dot: within a CIE76
colour difference of 20 of it, after the same simulation of both. The more look-alikes, the harder
the dot is to find. The field is a 1024 x 768 round field made by the game's own generator
(quickspy_field_image, built in the build folder given).

    python3 tools/colour_vision.py [BUILD_DIR]    (default build/release)
"""
import collections
import pathlib
import subprocess
import sys

DOT_COLOUR_NAMES = ["Red (Normal)", "Blue (Normal)", "Purple (Normal)", "Black (Normal)",  # the Dot Color menu's
                    "Orange (Hard)", "Light Blue (Hard)", "Lilac (Hard)", "Gray (Hard)"]
VISIONS = {
    "normal": None,
    "protanopia": ((0.152286, 1.052583, -0.204868), (0.114503, 0.786281, 0.099216), (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968), (0.280085, 0.672501, 0.047413), (-0.011820, 0.042940, 0.968881)),
}
LOOK_ALIKE = 20.0
FIELD = (1024, 768)
SEEDS = (1, 2, 3)


def linear(channel):
    c = channel / 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def lab(rgb, matrix):
    """CIELAB (D65) of an sRGB colour as seen with the given simulation matrix (None: normal vision)."""
    r, g, b = (linear(c) for c in rgb)
    if matrix is not None:
        r, g, b = (min(1.0, max(0.0, m[0] * r + m[1] * g + m[2] * b)) for m in matrix)
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883

    def f(t):
        return t ** (1 / 3) if t > 216 / 24389 else (24389 / 27 * t + 16) / 116

    fx, fy, fz = f(x), f(y), f(z)
    return 116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)


def dot_colours(build):
    """The dot colours from the game's own table, by their menu names."""
    lines = subprocess.run([str(build / "tools" / "quickspy_field_image"), "--dot-colours"], check=True,
                           capture_output=True, text=True).stdout.split("\n")
    return list(zip(DOT_COLOUR_NAMES, (tuple(map(int, line.split())) for line in lines if line)))


def field_colours(build):
    """How many pixels of each colour the game's fields hold, over a few seeds."""
    counts = collections.Counter()
    for seed in SEEDS:
        image = subprocess.run([str(build / "tools" / "quickspy_field_image"), *map(str, FIELD), str(seed)],
                               check=True, capture_output=True).stdout
        pixels = image.split(b"\n", 3)[3]
        counts.update(pixels[i:i + 3] for i in range(0, len(pixels), 3))
    return counts


def look_alike_shares(counts, dots):
    """For each vision and dot colour, the share of field pixels within LOOK_ALIKE of the dot."""
    total = sum(counts.values())
    shares = {}
    for vision, matrix in VISIONS.items():
        field = [(lab(tuple(colour), matrix), n) for colour, n in counts.items()]
        for name, rgb in dots:
            dl, da, db = lab(rgb, matrix)
            near = sum(n for (l, a, b), n in field if (l - dl) ** 2 + (a - da) ** 2 + (b - db) ** 2 < LOOK_ALIKE ** 2)
            shares[vision, name] = near / total
    return shares


def main():
    build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build/release")
    dots = dot_colours(build)
    shares = look_alike_shares(field_colours(build), dots)
    print(f"Share of field pixels that look like the dot (CIE76 difference under {LOOK_ALIKE:g}):")
    print(f"{'dot colour':<20}" + "".join(f"{vision:>14}" for vision in VISIONS))
    for name, _ in dots:
        print(f"{name:<20}" + "".join(f"{shares[vision, name]:>13.2%} " for vision in VISIONS))
    for vision in ("protanopia", "deuteranopia"):
        normal = [name for name, _ in dots if name.endswith("(Normal)")]
        ranked = sorted(normal, key=lambda name: shares[vision, name])
        print(f"{vision}: Normal colours from easiest to hardest: {', '.join(ranked)}")


if __name__ == "__main__":
    main()
