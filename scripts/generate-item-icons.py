#!/usr/bin/env python3
"""Writes the item icons into Content/Items (and the avatars and frames into Content/Player): flat shapes in one colour with a darker rim,
128x128 RGBA PNG, with the picture variants that pack kinds show ("transient": held aside,
drawn faded; "unlimited": with an infinity badge). Run it again after changing an icon."""
import math
import struct
import zlib
from pathlib import Path

SIZE = 128
SAMPLES = 4
OUT = Path(__file__).resolve().parent.parent / "Content" / "Items"
PLAYER_OUT = OUT.parent / "Player"


def hex_colour(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def darker(colour, factor=0.72):
    return tuple(int(c * factor) for c in colour)


def in_circle(x, y, r):
    return x * x + y * y <= r * r


def in_ring(x, y, r, width):
    d = math.hypot(x, y)
    return r - width / 2 <= d <= r + width / 2


def in_heart(x, y, s):
    # The classic heart curve, pointing down, scaled to fit the square.
    x, y = x / (s * 0.78), -(y / (s * 0.78)) + 0.15
    return (x * x + y * y - 1) ** 3 - x * x * y ** 3 <= 0


def in_gem(x, y, s):
    return abs(x) / (0.92 * s) + abs(y + 0.05) / (0.95 * s) <= 1 and y >= -0.62 * s


def in_segment(x, y, ax, ay, bx, by, width):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy)) <= width / 2


def coins(x, y):
    if not in_circle(x, y, 0.92):
        return None
    if not in_circle(x, y, 0.78) or in_ring(x, y, 0.5, 0.1):
        return "rim"
    return "fill"


def gems(x, y):
    if not in_gem(x, y, 1.0):
        return None
    if not in_gem(x, y, 0.84) or in_segment(x, y, -0.6, -0.32, 0.6, -0.32, 0.07):
        return "rim"
    return "fill"


def lives(x, y):
    if not in_heart(x, y, 1.0):
        return None
    return "fill" if in_heart(x, y, 0.84) else "rim"


def slowdown(x, y):
    if not in_circle(x, y, 0.92):
        return None
    if not in_circle(x, y, 0.78):
        return "rim"
    if in_segment(x, y, 0, 0, 0, -0.55, 0.1) or in_segment(x, y, 0, 0, 0.38, 0.2, 0.1) or in_circle(x, y, 0.09):
        return "rim"
    return "fill"


def star(x, y):
    # A five-pointed star: the season pass's tokens.
    angle = math.atan2(y, x) + math.pi / 2
    sector = (angle % (2 * math.pi / 5)) / (2 * math.pi / 5)
    edge = 0.42 + 0.5 * abs(1 - 2 * sector) ** 1.6
    d = math.hypot(x, y)
    if d > edge:
        return None
    return "fill" if d <= edge - 0.12 else "rim"


def crown(x, y):
    # A crown of three points over a band: the season pass's tiers.
    if not (-0.8 <= x <= 0.8 and -0.7 <= y <= 0.62):
        return None
    band = y >= 0.28
    points = y >= -0.7 + 1.1 * min(abs(x), abs(abs(x) - 0.8)) / 0.4 * 0.9
    if not (band or points):
        return None
    if y >= 0.5 or y <= -0.55 or abs(x) >= 0.7:
        return "rim"
    return "fill"


def avatar(x, y):
    # A round face: the player's look on the home screen and the leaderboards.
    if not in_circle(x, y, 0.92):
        return None
    if not in_circle(x, y, 0.8) or in_circle(x + 0.3, y + 0.18, 0.11) or in_circle(x - 0.3, y + 0.18, 0.11):
        return "rim"
    if in_ring(x, y - 0.05, 0.42, 0.09) and y > 0.12:
        return "rim"
    return "fill"


def frame(x, y):
    # A ring drawn around the avatar; its middle stays clear.
    if not in_ring(x, y, 0.86, 0.16):
        return None
    return "fill" if in_ring(x, y, 0.86, 0.08) else "rim"


def infinity_badge(x, y):
    cx, cy = x - 0.56, y - 0.56
    if not in_circle(cx, cy, 0.42):
        return None
    if not in_circle(cx, cy, 0.34):
        return (42, 42, 64, 255)
    if in_ring(cx - 0.12, cy, 0.11, 0.06) or in_ring(cx + 0.12, cy, 0.11, 0.06):
        return (42, 42, 64, 255)
    return (255, 255, 255, 255)


def render(shape, colour, alpha=1.0, badge=False):
    fill = hex_colour(colour)
    rim = darker(fill)
    rows = []
    for py in range(SIZE):
        row = bytearray([0])
        for px in range(SIZE):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = ((px + (sx + 0.5) / SAMPLES) / SIZE) * 2 - 1
                    y = ((py + (sy + 0.5) / SAMPLES) / SIZE) * 2 - 1
                    sample = infinity_badge(x, y) if badge else None
                    if sample is None:
                        part = shape(x, y)
                        if part is None:
                            continue
                        c = fill if part == "fill" else rim
                        sample = (c[0], c[1], c[2], 255 * alpha)
                    a = sample[3] / 255
                    for i in range(3):
                        acc[i] += sample[i] * a
                    acc[3] += a
            n = SAMPLES * SAMPLES
            if acc[3] > 0:
                row += bytes([round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]),
                              round(255 * acc[3] / n)])
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return b"".join(rows)


def write_png(path, pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b"")
    path.write_bytes(data)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    icons = [
        ("Coins", coins, "#FFC83D", []),
        ("Gems", gems, "#37D0FF", []),
        ("Lives", lives, "#FF4D6D", ["transient", "unlimited"]),
        ("Slowdown", slowdown, "#B57BFF", ["unlimited"]),
        ("SeasonTokens", star, "#FFD23F", []),
        ("SeasonPass", crown, "#FF8A3D", []),
        ("SeasonPassGold", crown, "#FFC83D", []),
    ]
    for name, shape, colour, variants in icons:
        write_png(OUT / f"{name}.png", render(shape, colour))
        for variant in variants:
            pixels = render(shape, colour, alpha=0.55) if variant == "transient" else render(shape, colour, badge=True)
            write_png(OUT / f"{name}_{variant}.png", pixels)
    PLAYER_OUT.mkdir(parents=True, exist_ok=True)
    looks = [
        ("AvatarSunny", avatar, "#FFC83D"),
        ("AvatarBerry", avatar, "#FF6FA8"),
        ("AvatarMint", avatar, "#4FE0A0"),
        ("AvatarSky", avatar, "#5AA8FF"),
        ("FrameWood", frame, "#C08040"),
        ("FrameGold", frame, "#FFD24A"),
    ]
    for name, shape, colour in looks:
        write_png(PLAYER_OUT / f"{name}.png", render(shape, colour))


if __name__ == "__main__":
    main()
