"""A tiny vector painter: shapes in unit coordinates, rendered with supersampling.

Each shape answers whether a point lies inside it; the last shape that holds a sample gives
its colour. Colours are (red, green, blue, alpha).
"""

import math


class RoundedRect:
    def __init__(self, left, top, right, bottom, radius, colour):
        self.left, self.top, self.right, self.bottom = left, top, right, bottom
        self.radius = radius
        self.colour = colour

    def contains(self, x, y):
        if not (self.left <= x <= self.right and self.top <= y <= self.bottom):
            return False
        corner_x = min(max(x, self.left + self.radius), self.right - self.radius)
        corner_y = min(max(y, self.top + self.radius), self.bottom - self.radius)
        return (x - corner_x) ** 2 + (y - corner_y) ** 2 <= self.radius ** 2


class Circle:
    def __init__(self, centre_x, centre_y, radius, colour):
        self.centre_x, self.centre_y, self.radius = centre_x, centre_y, radius
        self.colour = colour

    def contains(self, x, y):
        return (x - self.centre_x) ** 2 + (y - self.centre_y) ** 2 <= self.radius ** 2


class Stroke:
    """A polyline drawn with round joins and ends."""

    def __init__(self, points, width, colour):
        self.points = points
        self.half_width = width / 2
        self.colour = colour

    def contains(self, x, y):
        for (ax, ay), (bx, by) in zip(self.points, self.points[1:]):
            dx, dy = bx - ax, by - ay
            length = dx * dx + dy * dy
            t = 0.0 if length == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length))
            px, py = ax + t * dx, ay + t * dy
            if (x - px) ** 2 + (y - py) ** 2 <= self.half_width ** 2:
                return True
        return False


def render(shapes, width, height, samples, background=(0, 0, 0, 0)):
    """Rows of pixels; shapes are in units where the image is 1 wide and height/width high."""
    scale = 1.0 / width
    offsets = [(i + 0.5) / samples for i in range(samples)]
    count = samples * samples
    rows = []
    for row in range(height):
        pixels = []
        for column in range(width):
            red = green = blue = alpha = 0.0
            for oy in offsets:
                for ox in offsets:
                    x, y = (column + ox) * scale, (row + oy) * scale
                    colour = background
                    for shape in reversed(shapes):
                        if shape.contains(x, y):
                            colour = shape.colour
                            break
                    weight = colour[3] / 255.0
                    red += colour[0] * weight
                    green += colour[1] * weight
                    blue += colour[2] * weight
                    alpha += weight
            if alpha > 0:
                pixel = (round(red / alpha), round(green / alpha), round(blue / alpha),
                         round(255 * alpha / count))
            else:
                pixel = (0, 0, 0, 0)
            pixels.append(pixel)
        rows.append(pixels)
    return rows


def blend(colour, toward, amount):
    """colour moved amount (0 to 1) of the way toward another colour; alpha from colour."""
    return tuple(round(c + (t - c) * amount) for c, t in zip(colour[:3], toward[:3])) + (colour[3],)


def point_on_circle(centre_x, centre_y, radius, angle_degrees):
    angle = math.radians(angle_degrees)
    return centre_x + radius * math.sin(angle), centre_y - radius * math.cos(angle)
