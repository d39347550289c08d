"""Writers for the image formats the resource compiler takes: ICO, BMP and PNG.

Pixels are rows of (red, green, blue, alpha) tuples, top row first, 0 to 255 each.
"""

import struct
import zlib


def _row_padding(byte_count):
    return b"\0" * ((4 - byte_count % 4) % 4)


def png_bytes(pixels):
    """An 8-bit RGBA PNG of the pixels."""
    height = len(pixels)
    width = len(pixels[0])
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # filter type: none
        for red, green, blue, alpha in row:
            raw += bytes((red, green, blue, alpha))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def _info_header(width, height, bit_count, image_size):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bit_count, 0, image_size, 0, 0, 0, 0)


def bmp_bytes(pixels):
    """A 24-bit bottom-up BMP file of the pixels; alpha is ignored."""
    height = len(pixels)
    width = len(pixels[0])
    data = bytearray()
    for row in reversed(pixels):
        line = bytearray()
        for red, green, blue, _ in row:
            line += bytes((blue, green, red))
        data += line + _row_padding(len(line))
    offset = 14 + 40
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
    return file_header + _info_header(width, height, 24, len(data)) + bytes(data)


def _nearest_index(palette, colour):
    red, green, blue = colour
    best = 0
    best_distance = None
    for index, (pr, pg, pb) in enumerate(palette):
        distance = (pr - red) ** 2 + (pg - green) ** 2 + (pb - blue) ** 2
        if best_distance is None or distance < best_distance:
            best, best_distance = index, distance
    return best


def _and_mask(pixels):
    """1-bit mask rows, bottom-up: 1 where the pixel is transparent."""
    data = bytearray()
    for row in reversed(pixels):
        line = bytearray((len(row) + 7) // 8)
        for x, pixel in enumerate(row):
            if pixel[3] < 128:
                line[x // 8] |= 0x80 >> (x % 8)
        data += line + _row_padding(len(line))
    return data


def _indexed_icon_image(pixels, palette, bit_count):
    height = len(pixels)
    width = len(pixels[0])
    cache = {}
    colours = bytearray()
    for row in reversed(pixels):
        indexes = []
        for red, green, blue, alpha in row:
            if alpha < 128:
                indexes.append(0)
                continue
            key = (red, green, blue)
            if key not in cache:
                cache[key] = _nearest_index(palette, key)
            indexes.append(cache[key])
        line = bytearray()
        if bit_count == 8:
            line += bytes(indexes)
        else:
            for x in range(0, width, 2):
                second = indexes[x + 1] if x + 1 < width else 0
                line.append((indexes[x] << 4) | second)
        colours += line + _row_padding(len(line))
    mask = _and_mask(pixels)
    table = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    header = _info_header(width, height * 2, bit_count, len(colours) + len(mask))
    return header + table + bytes(colours) + bytes(mask)


def _true_colour_icon_image(pixels):
    height = len(pixels)
    width = len(pixels[0])
    colours = bytearray()
    for row in reversed(pixels):
        for red, green, blue, alpha in row:
            colours += bytes((blue, green, red, alpha))
    mask = _and_mask(pixels)
    header = _info_header(width, height * 2, 32, len(colours) + len(mask))
    return header + bytes(colours) + bytes(mask)


# The sixteen colours of the standard 4-bit palette.
VGA_PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def _colour_cube_palette():
    """A 6 x 6 x 6 colour cube and 40 greys: 256 colours."""
    levels = [0, 51, 102, 153, 204, 255]
    palette = [(r, g, b) for r in levels for g in levels for b in levels]
    for step in range(40):
        grey = round(255 * (step + 1) / 41)
        palette.append((grey, grey, grey))
    return palette


CUBE_PALETTE = _colour_cube_palette()


def ico_bytes(images):
    """An ICO file of (pixels, bit_count) images; bit count 4, 8 or 32, 256-pixel ones as PNG."""
    entries = []
    for pixels, bit_count in images:
        size = len(pixels)
        if size >= 256:
            data = png_bytes(pixels)
        elif bit_count == 4:
            data = _indexed_icon_image(pixels, VGA_PALETTE, 4)
        elif bit_count == 8:
            data = _indexed_icon_image(pixels, CUBE_PALETTE, 8)
        else:
            data = _true_colour_icon_image(pixels)
        entries.append((size, bit_count, data))

    offset = 6 + 16 * len(entries)
    directory = struct.pack("<HHH", 0, 1, len(entries))
    payload = b""
    for size, bit_count, data in entries:
        dimension = 0 if size >= 256 else size
        colour_count = 16 if bit_count == 4 else 0
        directory += struct.pack("<BBBBHHII", dimension, dimension, colour_count, 0, 1, bit_count,
                                 len(data), offset + len(payload))
        payload += data
    return directory + payload
