"""Reads the running lesson window through the desktop's accessibility bus (AT-SPI), the way a
screen reader does, and checks what it finds. Started by screenreader.sh, which runs the program
on Xvfb inside a private D-Bus session and hands over the X window's id.

usage: screenreader.py WINDOW_ID
"""

import subprocess
import sys
import time

import pyatspi

from atspitree import TITLE, extents, find_window, pump, tree

SWITCHES = ("Millimeterpapier ein/aus", "Gitter ein/aus", "Koordinatenachsen ein/aus")
HEADERS = ["Punkt", "x", "y"] * 3
DEADLINE_S = 10.0

# Roles a pupil works with: each that shows must carry a name a screen reader can say.
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_LIST,
    pyatspi.ROLE_LIST_ITEM,
    pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_TABLE,
    pyatspi.ROLE_CANVAS,
}

window_id = sys.argv[1]
failures = []
events = []


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    failures.append(message)


def wait_for(predicate, what, seconds=DEADLINE_S):
    """Polls until predicate() holds, handling AT-SPI events meanwhile; False after the
    deadline (and a failure recorded)."""
    deadline = time.monotonic() + seconds
    while True:
        pump()
        try:
            if predicate():
                return True
        except Exception:  # an object can vanish while it is read
            pass
        if time.monotonic() > deadline:
            fail(what)
            return False
        time.sleep(0.05)


def on_event(event):
    try:
        events.append((event.type, event.source.name, event.detail1,
                       event.source.getRole()))
    except Exception:
        pass


def happened(kind, name, detail, role=None):
    return any(e[:3] == (kind, name, detail) and (role is None or e[3] == role)
               for e in events)


def states(node):
    return node.getState()


def showing(node):
    state = states(node)
    return state.contains(pyatspi.STATE_SHOWING) or state.contains(pyatspi.STATE_VISIBLE)


def named(window, name, role=None):
    for node in tree(window):
        if node.name == name and (role is None or node.getRole() == role):
            return node
    return None


def focused(window):
    return [node for node in tree(window) if states(node).contains(pyatspi.STATE_FOCUSED)]


def describe(node):
    return "%s %r" % (node.getRoleName(), node.name)


def check_one_focus(window, expected, moment):
    wait_for(lambda: [n.name for n in focused(window)] == [expected],
             "%s: the focused objects are %s, not only %r" % (
                 moment, [describe(n) for n in focused(window)], expected))


def click(node):
    box = extents(node)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2),
                    str(box.y + box.height // 2), "sleep", "0.05", "click", "1"], check=True)


def do_action(node, name):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if name not in names:
        fail("%s offers no action %r, only %s" % (describe(node), name, names))
        return
    action.doAction(names.index(name))


def check_no_hidden_controls(window, moment):
    """Every object that says it shows lies inside the window and inside its parent, and a
    control that shows has a name; the coordinate table is absent while it is hidden."""
    frame = extents(window)
    for node in tree(window):
        role = node.getRole()
        if role in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TABLE_CELL,
                    pyatspi.ROLE_TABLE_COLUMN_HEADER) and showing(node):
            fail("%s: the hidden table shows %s" % (moment, describe(node)))
        if node is window or not showing(node):
            continue
        try:
            box = extents(node)
        except NotImplementedError:
            fail("%s: %s shows without a place on the screen" % (moment, describe(node)))
            continue
        if box.width <= 0 or box.height <= 0:
            fail("%s: %s shows with an empty box at (%d, %d)" % (moment, describe(node),
                                                                  box.x, box.y))
            continue
        parent = node.parent
        outer = extents(parent) if parent is not None and parent is not window else frame
        inside = (box.x < outer.x + outer.width and box.x + box.width > outer.x
                  and box.y < outer.y + outer.height and box.y + box.height > outer.y)
        if not inside:
            fail("%s: %s at (%d, %d) %dx%d shows outside its parent %s" % (
                moment, describe(node), box.x, box.y, box.width, box.height,
                describe(parent)))
        if role in CONTROL_ROLES and not node.name.strip():
            fail("%s: a %s without a name shows at (%d, %d)" % (
                moment, node.getRoleName(), box.x, box.y))


def checked(node):
    return states(node).contains(pyatspi.STATE_CHECKED)


def check_switches(window):
    """The three switches of the drawing are two-state controls whose checked state follows
    the drawing, announced by a state change."""
    switches = {name: named(window, name) for name in SWITCHES}
    for name, node in switches.items():
        if node is None:
            fail("no switch %r in the tree" % name)
            return
        if node.getRole() not in (pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX):
            fail("%s is a %s, not a two-state control" % (name, node.getRoleName()))
    paper, grid, axes = (switches[name] for name in SWITCHES)
    # The lesson starts with millimetre paper and axes.
    if not checked(paper) or checked(grid) or not checked(axes):
        fail("at the start the switches read paper %s, grid %s, axes %s" % (
            checked(paper), checked(grid), checked(axes)))

    del events[:]
    do_action(grid, "Toggle")
    wait_for(lambda: checked(grid) and not checked(paper),
             "after toggling the grid on, grid %s and paper %s" % (checked(grid),
                                                                    checked(paper)))
    wait_for(lambda: happened("object:state-changed:checked", "Gitter ein/aus", 1),
             "no state change 'checked' for the grid switched on; events: %s" % events)

    # A real click on the axes' button switches them off, and a second one on again.
    for expected in (False, True):
        del events[:]
        click(axes)
        wait_for(lambda: checked(axes) == expected,
                 "after a click the axes switch reads %s" % checked(axes))
        wait_for(lambda: happened("object:state-changed:checked", "Koordinatenachsen ein/aus",
                                  int(expected)),
                 "no state change 'checked' = %s for the axes; events: %s" % (expected,
                                                                               events))


def check_table(window):
    """Shown, the table has a name, column headers from its fixed row and data cells; hidden,
    none of it is left for a screen reader."""
    toggle = named(window, "Tabelle anzeigen", pyatspi.ROLE_CHECK_BOX)
    if toggle is None:
        fail("no check box 'Tabelle anzeigen'")
        return
    if named(window, "Koordinatentabelle") is not None:
        fail("the hidden table is in the tree")
    click(toggle)
    if not wait_for(lambda: named(window, "Koordinatentabelle", pyatspi.ROLE_TABLE)
                    is not None and showing(named(window, "Koordinatentabelle")),
                    "no table 'Koordinatentabelle' shows after 'Tabelle anzeigen'"):
        return
    grid = named(window, "Koordinatentabelle", pyatspi.ROLE_TABLE)
    table = grid.queryTable()
    headers = [table.getColumnHeader(c).name if table.getColumnHeader(c) else None
               for c in range(table.nColumns)]
    if headers != HEADERS:
        fail("the table's column headers are %s, not %s" % (headers, HEADERS))
    descriptions = [table.getColumnDescription(c) for c in range(table.nColumns)]
    if descriptions != HEADERS:
        fail("the table's column descriptions are %s" % descriptions)
    header = table.getColumnHeader(0)
    if header is not None and header.getRole() != pyatspi.ROLE_TABLE_COLUMN_HEADER:
        fail("the header 'Punkt' is a %s" % header.getRoleName())
    if table.nRows < 1:
        fail("the table has no data rows")
    else:
        cell = table.getAccessibleAt(0, 0)
        if cell.getRole() != pyatspi.ROLE_TABLE_CELL or not showing(cell):
            fail("the first data cell is a %s, showing %s" % (cell.getRoleName(),
                                                             showing(cell)))
        if cell.name in HEADERS:
            fail("the first data row still holds the header %r" % cell.name)
    check_one_focus(window, "Tabelle anzeigen", "with the table shown")

    # In the table the focus is on its current cell, the first data cell, and only there.
    del events[:]
    grid.queryComponent().grabFocus()
    wait_for(lambda: [(n.getRole(), n.getIndexInParent()) for n in focused(window)]
             == [(pyatspi.ROLE_TABLE_CELL, table.nColumns)],
             "in the table the focused objects are %s, not the first data cell only" %
             [describe(n) for n in focused(window)])
    wait_for(lambda: happened("object:state-changed:focused", "", 1,
                              pyatspi.ROLE_TABLE_CELL),
             "no focus event for the table's cell; events: %s" % events)

    # Hidden while it has the focus, the table takes its cells' focus along.
    do_action(toggle, "Toggle")
    wait_for(lambda: named(window, "Koordinatentabelle") is None,
             "the table is still in the tree after hiding it")
    wait_for(lambda: len(focused(window)) == 1
             and focused(window)[0].getRole() != pyatspi.ROLE_TABLE_CELL,
             "after hiding the focused table the focused objects are %s" %
             [describe(n) for n in focused(window)])
    check_no_hidden_controls(window, "after hiding the table")


def check_drawing(window):
    """The drawing's description reads out the figure, also a point just set."""
    canvas = named(window, "Zeichenfläche", pyatspi.ROLE_CANVAS)
    if canvas is None:
        fail("no canvas 'Zeichenfläche'")
        return
    if not canvas.description.startswith("Keine Punkte."):
        fail("the empty drawing is described as %r" % canvas.description)
    box = extents(canvas)
    del events[:]
    # The x axis runs along row 336 of the drawing: 200 is 2.72 units above it.
    subprocess.run(["xdotool", "mousemove", str(box.x + 500), str(box.y + 200), "sleep",
                    "0.05", "click", "1"], check=True)
    wait_for(lambda: canvas.description.startswith("1 Punkt: A x ")
             and "y 2,72" in canvas.description.split(".")[0],
             "after a click on the paper the drawing is described as %r" %
             canvas.description)
    wait_for(lambda: canvas.queryText().getText(0, -1) == canvas.description.split(
        " Linke Maustaste")[0],
             "the drawing's text %r is not its figure" % canvas.queryText().getText(0, -1))
    wait_for(lambda: any(e[0].startswith("object:property-change:accessible-description")
                         and e[1] == "Zeichenfläche" for e in events),
             "no description change of the drawing after a new point; events: %s" % events)
    check_one_focus(window, "Zeichenfläche", "after a click on the paper")


def main():
    registry = pyatspi.Registry
    registry.registerEventListener(on_event, "object:state-changed:checked")
    registry.registerEventListener(on_event, "object:property-change:accessible-description")
    registry.registerEventListener(on_event, "object:state-changed:focused")

    window = None

    def found():
        nonlocal window
        window = find_window()
        return window is not None

    if not wait_for(found, "no accessible window %r of the program 'verschiebung'" % TITLE):
        return 1
    if window.getRole() != pyatspi.ROLE_FRAME:
        fail("the window is a %s, not a frame" % window.getRoleName())

    for bar, labels in (("Horizontale Verschiebung", ["Horizontal", "0"]),
                        ("Vertikale Verschiebung", ["Vertikal", "0"])):
        slider = named(window, bar, pyatspi.ROLE_SLIDER)
        by = [target.name for relation in slider.getRelationSet()
              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
              for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
        if by != labels:
            fail("%s is labelled by %s, not %s" % (bar, by, labels))
        caption = named(window, labels[0], pyatspi.ROLE_LABEL)
        label_for = [relation.getTarget(0).name for relation in caption.getRelationSet()
                     if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR]
        if label_for != [bar]:
            fail("the label %r is a label for %s" % (labels[0], label_for))

    # The pupil starts at the horizontal slider once the window has the keyboard focus.
    check_one_focus(window, "Horizontale Verschiebung", "at the start")
    check_no_hidden_controls(window, "at the start")
    check_switches(window)
    check_one_focus(window, "Horizontale Verschiebung", "after the switches")
    check_table(window)
    check_drawing(window)
    check_no_hidden_controls(window, "at the end")
    return 1 if failures else 0


if __name__ == "__main__":
    status = main()
    if status == 0:
        print("PASS: the window as a screen reader reads it")
    sys.exit(status)
