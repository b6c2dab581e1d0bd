"""How well a text reads on what it stands on, measured in a screenshot: the relative luminance
and contrast ratio of WCAG 2, and a text's own colour and its ground found in its box."""
from collections import Counter


def luminance(colour):
    def channel(value):
        value /= 255
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4
    red, green, blue = (channel(value) for value in colour[:3])
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def ratio(a, b):
    """From 1 (the same luminance) to 21 (black and white)."""
    lighter, darker = sorted((luminance(a), luminance(b)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def text_and_ground(image, box):
    """The colours of the text in `box` (left, top, right, bottom) of `image` and of its ground.
    The ground is the colour most of the box shows. Smoothed edges blend the text's colour into
    the ground's, so the text's own colour is the one, among those at least two pixels show, that
    stands out most from the ground; a box of one colour gives its ground twice, a ratio of 1."""
    counts = Counter(image.crop(box).getdata())
    ground = counts.most_common(1)[0][0]
    inks = [colour for colour, count in counts.items() if count >= 2 and colour != ground]
    text = max(inks, key=lambda colour: ratio(colour, ground), default=ground)
    return text, ground


def hex_colour(colour):
    return "#" + "".join(f"{value:02x}" for value in colour[:3])
