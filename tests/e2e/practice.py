"""Practises in the running lesson window as a pupil does, with real clicks and keys (xdotool),
reading the window as a screen reader does (AT-SPI): opens practice with the button in the title
strip, opens a series from its code, solves one task of each kind (the image by mouse, a wrong
answer first; the translation with the sliders' keys; the coordinates typed into the table; the
original points placed with the keys alone), checks every feedback and what a screen reader is
told, and goes back to the lesson with Escape. Started by practice.sh, which runs the program on
Xvfb in a private D-Bus session.

usage: practice.py WINDOW_ID SERIES_JSON
SERIES_JSON is what the tool seriestasks prints for the series' code.
"""

import json
import subprocess
import sys
import time

import pyatspi

from atspitree import TITLE, extents, find_window, pump, tree

DEADLINE_S = 15.0
# The paper at the designed window size: the y axis at column 386 of the drawing, the x axis at
# row 336; a half unit is 25 pixels.
Y_AXIS, X_AXIS, HALF_UNIT = 386, 336, 25
DRAW_IMAGE, FIND_SHIFT, COMPUTE, FIND_PREIMAGE = range(4)

failures = []
events = []


class Failed(Exception):
    pass


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    failures.append(message)
    raise Failed(message)


def wait_for(predicate, what, seconds=DEADLINE_S):
    deadline = time.monotonic() + seconds
    while True:
        pump()
        try:
            if predicate():
                return
        except Exception:  # an object can vanish while it is read
            pass
        if time.monotonic() > deadline:
            fail(what())
        time.sleep(0.05)


def on_event(event):
    try:
        events.append((event.type, event.source.getRole(), event.source.name))
    except Exception:
        pass


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def find(window, role, name=None, starts=None):
    for node in tree(window):
        if node.getRole() == role and showing(node) and (
                (name is not None and node.name == name) or
                (starts is not None and node.name.startswith(starts))):
            return node
    return None


def need(window, role, name=None, starts=None):
    found = []

    def look():
        found[:] = [find(window, role, name, starts)]
        return found[0] is not None
    wait_for(look, lambda: "no %s %r shows" % (role, name or starts))
    return found[0]


def xdotool(*arguments):
    subprocess.run(["xdotool", *[str(a) for a in arguments]], check=True)


def click_at(x, y, button=1):
    xdotool("mousemove", x, y, "sleep", "0.05", "click", button)


def click(node):
    b = extents(node)
    click_at(b.x + b.width // 2, b.y + b.height // 2)


def keys(*names):
    for name in names:
        xdotool("key", "--delay", "30", name)


def text_of(node):
    return node.queryText().getText(0, -1)


class Practice:
    def __init__(self, window, series):
        self.window = window
        self.series = series
        self.paper = need(window, pyatspi.ROLE_CANVAS, "Zeichenfläche")
        self.feedback = None

    def pixel(self, point):
        b = extents(self.paper)
        return b.x + Y_AXIS + point[0] * HALF_UNIT, b.y + X_AXIS - point[1] * HALF_UNIT

    def button(self, name):
        return need(self.window, pyatspi.ROLE_PUSH_BUTTON, name)

    def focused(self):
        return [n for n in tree(self.window) if n.getState().contains(pyatspi.STATE_FOCUSED)]

    def expect_focus(self, name):
        wait_for(lambda: [n.name for n in self.focused()] == [name],
                 lambda: "the focus is on %s, not %r" % ([n.name for n in self.focused()], name))

    def expect_feedback(self, check, what):
        memo = need(self.window, pyatspi.ROLE_TEXT, "Rückmeldung")
        wait_for(lambda: check(text_of(memo)),
                 lambda: "the feedback reads %r, %s" % (text_of(memo), what))
        return text_of(memo)

    def expect_said(self, check, what):
        wait_for(lambda: any(e[1] == pyatspi.ROLE_NOTIFICATION and check(e[2]) for e in events),
                 lambda: "no notification %s; heard: %s" % (
                     what, [e for e in events if e[1] == pyatspi.ROLE_NOTIFICATION]))

    def check_right(self, number):
        del events[:]
        click(self.button("Prüfen"))
        self.expect_feedback(lambda t: t == "Richtig!", "not \"Richtig!\" at task %d" % number)
        self.expect_said(lambda name: name == "Richtig!", "\"Richtig!\"")
        click(self.button("Nächste Aufgabe"))
        need(self.window, pyatspi.ROLE_LABEL, "Aufgabe %d von %d" % (number + 1,
                                                                    len(self.series["tasks"])))

    def code_field(self):
        return need(self.window, pyatspi.ROLE_TEXT, "Code der Aufgabenreihe")

    # --- the four kinds ---

    def draw_image(self, task):
        """By mouse: first every image point one unit off, the mistake named; then each point
        dragged to its place."""
        image = [[x + task["shift"][0], y + task["shift"][1]] for x, y in task["figure"]]
        off = -2 if all(x > 0 for x, _ in image) else 2
        wrong = [[x + off, y] for x, y in image]
        for point in wrong:
            click_at(*self.pixel(point))
        del events[:]
        click(self.button("Prüfen"))
        side = "links" if off < 0 else "rechts"
        said = "A' liegt 1 Einheit zu weit %s." % side
        self.expect_feedback(lambda t: t.startswith(said), "without %r" % said)
        self.expect_said(lambda name: name.startswith(said), repr(said))
        for start, end in zip(wrong, image):
            sx, sy = self.pixel(start)
            ex, ey = self.pixel(end)
            xdotool("mousemove", sx, sy, "sleep", "0.05", "mousedown", 1, "sleep", "0.05",
                    "mousemove", (sx + ex) // 2, (sy + ey) // 2 + 3, "sleep", "0.05",
                    "mousemove", ex, ey, "sleep", "0.05", "mouseup", 1)

    def find_shift(self, task):
        """With the sliders' own keys: Shift+Tab from the code field to the horizontal slider,
        one arrow a grid step."""
        click(self.code_field())
        keys(*["shift+Tab"] * 6)
        self.expect_focus("Horizontale Verschiebung")
        steps = task["shift"][0] // 2
        keys(*(["Right"] * steps if steps > 0 else ["Left"] * -steps))
        keys("Tab", "Tab")
        self.expect_focus("Vertikale Verschiebung")
        steps = task["shift"][1] // 2
        keys(*(["Up"] * steps if steps > 0 else ["Down"] * -steps))

    def compute(self, task):
        """The image's coordinates typed into the table, each cell clicked, typed, Enter."""
        table = need(self.window, pyatspi.ROLE_TABLE, "Koordinatentabelle").queryTable()
        # The image of point k stands at place k + 9 of the table: A' and B' in the second
        # column group's rows 4 and 5, C', D', E' in the third group's rows 1 to 3.
        for k, (x, y) in enumerate(task["figure"]):
            place = k + 9
            group, row = (place - 1) // 5, (place - 1) % 5 + 1
            for axis, value in enumerate((x + task["shift"][0], y + task["shift"][1])):
                cell = table.getAccessibleAt(row - 1, 3 * group + 1 + axis)
                click(cell)
                # Key by key: "xdotool type" takes a leading minus for an option of its own.
                keys(*[{"-": "minus"}.get(c, c) for c in str(value // 2)], "Return")

    def find_preimage(self, task):
        """With the keys alone: Tab from the code field to the drawing, Enter places the next
        point on its image point, the arrows count the translation back."""
        click(self.code_field())
        keys(*["Tab"] * 6)
        self.expect_focus("Zeichenfläche")
        for _ in task["figure"]:
            keys("Return")
            dx, dy = -task["shift"][0] // 2, -task["shift"][1] // 2
            keys(*(["Right"] * dx if dx > 0 else ["Left"] * -dx))
            keys(*(["Up"] * dy if dy > 0 else ["Down"] * -dy))
        wait_for(lambda: "Gewählt ist" in self.paper.description,
                 lambda: "the drawing is described as %r" % self.paper.description)

    def run(self):
        del events[:]
        entry = self.button("Üben")
        click(entry)
        self.button("Zur Lektion")
        click(self.code_field())
        xdotool("type", "--delay", "40", self.series["code"].lower())
        click(self.button("Öffnen"))
        count = len(self.series["tasks"])
        need(self.window, pyatspi.ROLE_LABEL, "Code: " + self.series["code"])
        need(self.window, pyatspi.ROLE_LABEL, "Aufgabe 1 von %d" % count)
        self.expect_said(lambda name: name.startswith("Aufgabe 1 von %d: " % count),
                         "of the first task")
        solvers = {DRAW_IMAGE: self.draw_image, FIND_SHIFT: self.find_shift,
                   COMPUTE: self.compute, FIND_PREIMAGE: self.find_preimage}
        kinds = [task["kind"] for task in self.series["tasks"][:4]]
        if sorted(kinds) != [0, 1, 2, 3]:
            fail("the series' first four tasks are not one of each kind: %s" % kinds)
        for number, task in enumerate(self.series["tasks"][:4], start=1):
            solvers[task["kind"]](task)
            self.check_right(number)
        keys("Escape")
        self.button("Üben")


def main():
    series = json.loads(sys.argv[2])
    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing")
    pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name")
    window = []

    def found():
        window[:] = [find_window()]
        return window[0] is not None
    try:
        wait_for(found, lambda: "no accessible window %r" % TITLE)
        Practice(window[0], series).run()
    except Failed:
        return 1
    return 1 if failures else 0


if __name__ == "__main__":
    status = main()
    if status == 0:
        print("PASS: practice through the pupil's own clicks and keys")
    sys.exit(status)
