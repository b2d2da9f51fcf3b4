#!/usr/bin/env python3
"""What a screen reader reads of the board's size after it changes, over the
desktop's accessibility bus.

Starts the program on a 16 by 16 board, then gives it 18 rows and 20 columns
through the Options dialog (menu, fields and buttons clicked and typed with
xdotool), then opens a record of 24 rows and 30 columns with Ctrl+O and the
file dialog. After each change the board table must announce that its
children changed, and read its new row and column counts, its number of
cells and the name of its new last cell. Every wait is bounded.

Usage: board_size.py PROGRAM   (on a desktop set up by with-accessibility-bus)
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

from screen_reader import fail, find, find_application, name_of, role_of, wait_for, xdotool

SETTINGS = "[OPTIONS]\nSizeY=16\nSizeX=16\nConnectLength=4\nPlayerType0=0\nPlayerType1=0\nHintType=0\nBeginTile=0\n"
RECORD = "gridmoor-record 1\nrows 24\ncolumns 30\nconnect 5\nresult unfinished\nmoves\n24,30\n"

changed = []  # the roles of the objects whose children changed, in order


def on_children_changed(event):
    changed.append(role_of(event.source))


def click(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", "--sync", str(box.x + box.width // 2), str(box.y + box.height // 2),
            "click", "1")


def named(root, role, name):
    return pyatspi.findDescendant(
        root, lambda a: a is not None and a.getRole() == role and name_of(a) == name)


def window_with(app, role, name):
    """The first window of the application holding an object of `role` named `name`."""
    for window in app:
        if window is not None and role_of(window) in ("dialog", "alert", "file chooser"):
            found = named(window, role, name)
            if found is not None:
                return window, found
    return None


def poll_until(found, seconds):
    """Runs the event loop until found() is true or `seconds` have passed; no failure."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    wake = GLib.timeout_add(20, lambda: True)
    try:
        while time.monotonic() < deadline and not found():
            context.iteration(True)
    finally:
        GLib.source_remove(wake)
    return found()


def expect_size(table, start, rows, columns):
    wait_for("the table's children changed",
             lambda: "table" in changed[start:])
    cells = table.queryTable()
    if (cells.nRows, cells.nColumns) != (rows, columns):
        fail("the table reads %d by %d, not %d by %d" % (cells.nRows, cells.nColumns, rows, columns))
    if table.childCount != rows * columns:
        fail("the table has %d cells, not %d" % (table.childCount, rows * columns))
    last = name_of(cells.getAccessibleAt(rows - 1, columns - 1))
    if not last.startswith("row %d, column %d, " % (rows, columns)):
        fail("the last cell is named '%s'" % last)


def choose_options(app, width, height):
    click(wait_for("the Game menu", lambda: named(app, pyatspi.ROLE_MENU_ITEM, "Game")
                   or named(app, pyatspi.ROLE_MENU, "Game")))
    click(wait_for("the Options item", lambda: named(app, pyatspi.ROLE_MENU_ITEM, "Options...")))
    dialog, ok = wait_for("the Options dialog",
                          lambda: window_with(app, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    fields = pyatspi.findAllDescendants(dialog, lambda a: a is not None and a.getRole() == pyatspi.ROLE_TEXT)
    for field, value in zip(fields, (width, height)):  # Width, then Height
        click(field)
        xdotool("key", "ctrl+a")
        xdotool("type", value)
    click(ok)
    _, yes = wait_for("the question", lambda: window_with(app, pyatspi.ROLE_PUSH_BUTTON, "Yes"))
    click(yes)


def main():
    program = sys.argv[1]
    pyatspi.Registry.registerEventListener(on_children_changed, "object:children-changed")
    folder = tempfile.TemporaryDirectory()
    settings = os.path.join(folder.name, "gridmoor.INI")
    with open(settings, "w") as file:
        file.write(SETTINGS)
    record = os.path.join(folder.name, "wide.gridmoor")
    with open(record, "w") as file:
        file.write(RECORD)
    env = dict(os.environ, GRIDMOOR_SETTINGS=settings, QT_QPA_PLATFORM="xcb",
               XDG_CONFIG_HOME=folder.name)
    game = subprocess.Popen([program], env=env)
    try:
        app = wait_for("application named gridmoor on the bus", find_application)
        table = wait_for("board table", lambda: find(app, pyatspi.ROLE_TABLE))
        cells = table.queryTable()
        if (cells.nRows, cells.nColumns) != (16, 16):
            fail("the table is %d by %d at the start" % (cells.nRows, cells.nColumns))

        start = len(changed)
        choose_options(app, "20", "18")
        expect_size(table, start, 18, 20)
        print("read 18 rows and 20 columns after Options", flush=True)

        start = len(changed)
        window = subprocess.run(["xdotool", "search", "--sync", "--name", "^Gridmoor$"],
                                check=True, capture_output=True, text=True,
                                timeout=20).stdout.split()[0]
        xdotool("windowfocus", "--sync", window)
        xdotool("key", "ctrl+o")
        dialog = lambda: window_with(app, pyatspi.ROLE_PUSH_BUTTON, "Open")
        wait_for("the file dialog", dialog)
        xdotool("type", record)
        for _ in range(5):  # the field's completion list may take an Enter first
            xdotool("key", "Return")
            if poll_until(lambda: "table" in changed[start:], 2):
                break
        expect_size(table, start, 24, 30)
        print("read 24 rows and 30 columns after Open", flush=True)
    finally:
        game.terminate()
        try:
            game.wait(20)
        except subprocess.TimeoutExpired:
            game.kill()
    print("the screen reader read each new size", flush=True)


if __name__ == "__main__":
    main()
