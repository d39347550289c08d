"""Writes the library's image resources into a folder: quorel.ico, bottom_band.bmp, marquee.bmp."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from artwork import bottom_band, icon_image, marquee_strip  # noqa: E402
from imagefiles import bmp_bytes, ico_bytes  # noqa: E402

ICON_SIZES = (16, 24, 32, 48)
ICON_BIT_COUNTS = (4, 8, 32)
BAND_WIDTH, BAND_HEIGHT = 780, 22
MARQUEE_FRAME_SIZE, MARQUEE_FRAME_COUNT = 22, 12


def write(folder, name, data):
    # Written whole under a temporary name, so an interrupted build leaves no half image.
    path = os.path.join(folder, name)
    with open(path + ".part", "wb") as file:
        file.write(data)
    os.replace(path + ".part", path)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    drawn = {size: icon_image(size) for size in ICON_SIZES}
    images = [(drawn[size], bit_count) for bit_count in ICON_BIT_COUNTS for size in ICON_SIZES]
    images.append((icon_image(256), 32))
    write(folder, "quorel.ico", ico_bytes(images))
    write(folder, "bottom_band.bmp", bmp_bytes(bottom_band(BAND_WIDTH, BAND_HEIGHT)))
    write(folder, "marquee.bmp", bmp_bytes(marquee_strip(MARQUEE_FRAME_SIZE, MARQUEE_FRAME_COUNT)))


if __name__ == "__main__":
    main()
