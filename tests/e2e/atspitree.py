"""What the end-to-end tests read of the program through AT-SPI: its window, the objects below
a node, where an object stands on the screen, and the events waiting to be handled."""

import pyatspi
from gi.repository import GLib

TITLE = "Affine Bewegung: Verschiebung"


def pump():
    """Handles the AT-SPI events that have come."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def tree(node):
    """The node and every object below it, depth first."""
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from tree(child)


def extents(node):
    """The object's box in screen coordinates."""
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def find_window():
    """The program's main window, or None while it does not show."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "verschiebung":
            continue
        for index in range(app.childCount):
            child = app.getChildAtIndex(index)
            if child is not None and child.name == TITLE:
                return child
    return None
