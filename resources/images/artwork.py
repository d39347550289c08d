"""The library's pictures: the registration icon, the bottom band and the marquee frames."""

from drawing import Circle, RoundedRect, Stroke, blend, point_on_circle, render

WHITE = (255, 255, 255, 255)
PAPER_EDGE = (140, 150, 160, 255)
PAPER_LINE = (176, 186, 198, 255)
BODY_EDGE = (38, 49, 60, 255)
BODY = (74, 91, 109, 255)
BODY_TOP = (107, 126, 146, 255)
SLOT = (28, 36, 44, 255)
LAMP = (88, 214, 120, 255)
BADGE = (34, 150, 56, 255)

# Dialog face colours lie between 240 and 245 grey; the marquee's soft edges blend toward them,
# since pure white is the mask colour.
DIALOG_FACE = (242, 242, 242, 255)
SPINNER_HEAD = (31, 111, 181, 255)
SPINNER_REST = (205, 216, 228, 255)


def _paper(left, top, right, bottom, edge, lines):
    shapes = [RoundedRect(left, top, right, bottom, edge * 1.5, PAPER_EDGE),
              RoundedRect(left + edge, top + edge, right - edge, bottom - edge, edge, WHITE)]
    if lines:
        step = (bottom - top) / 5
        for number in range(1, 4):
            y = top + step * number + step / 2
            shapes.append(RoundedRect(left + 3 * edge, y - edge / 2, right - 3 * edge, y + edge / 2,
                                      0, PAPER_LINE))
    return shapes


def icon_shapes(size):
    """A printer with a sheet going in and one coming out, and a green check-mark badge."""
    pixel = 1.0 / size
    edge = max(pixel, 0.03)
    detailed = size >= 32
    shapes = []
    shapes += _paper(0.26, 0.05, 0.74, 0.44, edge, detailed)
    shapes.append(RoundedRect(0.05, 0.36, 0.95, 0.80, 0.09, BODY_EDGE))
    shapes.append(RoundedRect(0.05 + edge, 0.36 + edge, 0.95 - edge, 0.80 - edge, 0.08, BODY))
    shapes.append(RoundedRect(0.05 + edge, 0.36 + edge, 0.95 - edge, 0.47, 0.08, BODY_TOP))
    shapes.append(RoundedRect(0.18, 0.56, 0.82, 0.56 + max(2 * pixel, 0.05), 0.0, SLOT))
    if detailed:
        shapes.append(Circle(0.86, 0.44, 0.035, LAMP))
    shapes += _paper(0.24, 0.60, 0.70, 0.97, edge, False)
    shapes.append(Circle(0.72, 0.72, 0.27, WHITE))
    shapes.append(Circle(0.72, 0.72, 0.25 - (pixel if size < 24 else 0), BADGE))
    shapes.append(Stroke([(0.60, 0.73), (0.69, 0.82), (0.84, 0.63)], max(0.075, 1.8 * pixel), WHITE))
    return shapes


def icon_image(size):
    samples = 2 if size >= 128 else 5
    return render(icon_shapes(size), size, size, samples)


def bottom_band(width, height):
    """A soft vertical gradient with a hairline at the top, under the status line."""
    top_colour = (246, 248, 251, 255)
    bottom_colour = (221, 227, 234, 255)
    hairline = (184, 194, 206, 255)
    rows = []
    for y in range(height):
        colour = hairline if y == 0 else blend(top_colour, bottom_colour, (y - 1) / (height - 2))
        rows.append([colour] * width)
    return rows


def _spinner_shapes(frame, frame_count, size):
    """Dots round a ring; the dot of this frame leads and the ones behind it fade."""
    dots = []
    centre = size / 2
    trail = frame_count // 2
    for dot in range(frame_count):
        behind = (frame - dot) % frame_count
        amount = min(behind, trail) / trail
        colour = blend(SPINNER_HEAD, SPINNER_REST, amount)
        x, y = point_on_circle(centre, centre, size * 0.36, 360.0 * dot / frame_count)
        radius = size * (0.105 if behind == 0 else 0.09)
        dots.append(Circle(x / size, y / size, radius / size, colour))
    return dots


def marquee_strip(frame_size, frame_count):
    """frame_count frames of frame_size pixels side by side, on white."""
    strip = [[] for _ in range(frame_size)]
    for frame in range(frame_count):
        image = render(_spinner_shapes(frame, frame_count, frame_size), frame_size, frame_size, 4)
        for y, row in enumerate(image):
            for pixel in row:
                if pixel[3] == 0:
                    strip[y].append(WHITE)
                else:
                    strip[y].append(blend(pixel, DIALOG_FACE, 1 - pixel[3] / 255))
    return strip
