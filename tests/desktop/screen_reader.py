#!/usr/bin/env python3
"""What a screen reader hears of the game, over the desktop's accessibility bus.

Starts the program against COM1, finds the board as a table, reads every
cell's name and the status line, places a tile with the keyboard, and waits
for the focus to move to the computer's reply with its new name and for the
status line's new text. Then it plays on with the keyboard, following each
reply by the focus alone, until the result box comes; it reads the box and
presses its OK button. Every wait is bounded.

Usage: screen_reader.py PROGRAM   (on a desktop set up by with-accessibility-bus)
"""
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

WAIT_SECONDS = 20
SETTINGS = "[OPTIONS]\nSizeY=16\nSizeX=16\nConnectLength=4\nPlayerType0=0\nPlayerType1=1\nHintType=1\nBeginTile=0\n"

heard = []  # (kind, object's role, object's name) of every event, in order


def fail(message):
    print("FAIL: " + message, flush=True)
    for event in heard[-30:]:
        print("  heard: %s %s '%s'" % event, flush=True)
    sys.exit(1)


def name_of(accessible):
    try:
        return accessible.name or ""
    except Exception:  # the object may be gone by the time it is asked
        return ""


def role_of(accessible):
    try:
        return accessible.getRoleName()
    except Exception:
        return ""


def on_event(event):
    if event.type.startswith("object:state-changed:focused") and event.detail1 != 1:
        return
    kind = "focus" if "focus" in event.type else "name"
    heard.append((kind, role_of(event.source), name_of(event.source)))


def wait_for(what, found):
    """Runs the event loop until found() returns something, for WAIT_SECONDS at most."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + WAIT_SECONDS
    wake = GLib.timeout_add(20, lambda: True)
    try:
        while time.monotonic() < deadline:
            result = found()
            if result:
                return result
            context.iteration(True)
    finally:
        GLib.source_remove(wake)
    fail("no " + what + " within %d s" % WAIT_SECONDS)


def heard_since(start, kind, role, pattern):
    for event in heard[start:]:
        if event[0] == kind and event[1] == role and re.fullmatch(pattern, event[2]):
            return event
    return None


def find_application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and name_of(app).lower() == "gridmoor":
            return app
    return None


RESULT = r"(Cross|Circle) wins !|It's a draw!"


def reply_since(start, occupied):
    """The cell of a circle that took the focus since `start` and is not yet known."""
    for kind, role, name in heard[start:]:
        found = re.fullmatch(r"row (\d+), column (\d+), circle.*", name)
        if kind == "focus" and role == "table cell" and found:
            cell = (int(found.group(1)) - 1, int(found.group(2)) - 1)
            if cell not in occupied:
                return cell
    return None


def result_box(app):
    for window in app:
        if window is not None and role_of(window) in ("dialog", "alert"):
            text = pyatspi.findDescendant(window, lambda a: a is not None and re.fullmatch(RESULT, name_of(a)))
            button = pyatspi.findDescendant(
                window, lambda a: a is not None and a.getRole() == pyatspi.ROLE_PUSH_BUTTON and name_of(a) == "OK")
            if text is not None and button is not None:
                return name_of(text), button
    return None


def play_to_the_end(app, occupied):
    """The cross plays the first empty cell in reading order, walked to with the
    keys, until the result box comes; returns its text, its OK button and the
    number of moves the cross made."""
    for moves in range(1, 129):
        target = next((r, c) for r in range(16) for c in range(16) if (r, c) not in occupied)
        start = len(heard)
        xdotool("key", "--delay", "2", "Page_Up", "Home", *(["Down"] * target[0]),
                *(["Right"] * target[1]), "space")
        occupied.add(target)
        reply = wait_for("the computer's reply or the result box",
                         lambda: reply_since(start, occupied) or result_box(app))
        box = result_box(app)  # the reply itself may have ended the game
        if box is not None:
            return box + (moves,)
        occupied.add(reply)
    fail("no result after 128 moves")


def find(root, role):
    return pyatspi.findDescendant(root, lambda a: a is not None and a.getRole() == role)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=WAIT_SECONDS)


def main():
    program = sys.argv[1]
    pyatspi.Registry.registerEventListener(
        on_event, "object:state-changed:focused", "object:property-change:accessible-name")
    xdotool("mousemove", "0", "0")  # the pointer stays off the board: a mouse event hides the cursor

    folder = tempfile.TemporaryDirectory()
    settings = os.path.join(folder.name, "gridmoor.INI")
    with open(settings, "w") as file:
        file.write(SETTINGS)
    env = dict(os.environ, GRIDMOOR_SETTINGS=settings, QT_QPA_PLATFORM="xcb")
    game = subprocess.Popen([program], env=env)
    try:
        app = wait_for("application named gridmoor on the bus", find_application)
        table = wait_for("board table", lambda: find(app, pyatspi.ROLE_TABLE))
        status = wait_for("status bar", lambda: find(app, pyatspi.ROLE_STATUS_BAR))
        if name_of(table) != "Board":
            fail("the table is named '%s'" % name_of(table))
        cells = table.queryTable()
        if (cells.nRows, cells.nColumns) != (16, 16):
            fail("the table is %d by %d" % (cells.nRows, cells.nColumns))
        for row in range(16):
            for col in range(16):
                name = name_of(cells.getAccessibleAt(row, col))
                if name != "row %d, column %d, empty" % (row + 1, col + 1):
                    fail("cell %d,%d is named '%s'" % (row, col, name))
        if name_of(status) != "Cross to play !":
            fail("the status line reads '%s'" % name_of(status))
        print("read the 16 by 16 board and the status line", flush=True)

        # The main window: the program's own (by _NET_WM_PID) and mapped, not its unmapped
        # helper window, which has the same name.
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible",
                                 "--pid", str(game.pid), "--name", "^Gridmoor$"],
                                check=True, capture_output=True, text=True,
                                timeout=WAIT_SECONDS).stdout.split()[0]
        xdotool("windowfocus", "--sync", window)

        start = len(heard)
        xdotool("key", "Down")  # shows the cursor on the centre cell
        wait_for("focus on the centre cell",
                 lambda: heard_since(start, "focus", "table cell", r"row 9, column 9, empty"))
        xdotool("key", "Right")
        wait_for("focus on the cell right of the centre",
                 lambda: heard_since(start, "focus", "table cell", r"row 9, column 10, empty"))

        # The bus carries which object changed, not its new name: a name is read
        # when its event is handled, by which time the reply may have renamed it.
        start = len(heard)
        xdotool("key", "space")
        wait_for("the tile's name change",
                 lambda: heard_since(start, "name", "table cell", r"row 9, column 10, cross(, last move)?"))
        reply = wait_for("focus on the computer's reply",
                         lambda: heard_since(start, "focus", "table cell",
                                             r"row \d+, column \d+, circle, last move"))
        wait_for("the reply's name change",
                 lambda: heard_since(start, "name", "table cell", re.escape(reply[2])))
        # "Circle to play !", "Computer is thinking...", "Cross to play !"
        wait_for("the status line's three new texts",
                 lambda: sum(1 for e in heard[start:] if e[:2] == ("name", "status bar")) >= 3)
        if name_of(status) != "Cross to play !":
            fail("the status line reads '%s' after the reply" % name_of(status))
        row, col = map(int, re.match(r"row (\d+), column (\d+)", reply[2]).groups())
        if name_of(cells.getAccessibleAt(row - 1, col - 1)) != reply[2]:
            fail("the reply's cell reads '%s'" % name_of(cells.getAccessibleAt(row - 1, col - 1)))
        print("heard the move, the reply '%s' and the status line" % reply[2], flush=True)

        text, ok, moves = play_to_the_end(app, {(8, 9), (row - 1, col - 1)})
        if name_of(status) != text:
            fail("the box reads '%s', the status line '%s'" % (text, name_of(status)))
        ok.queryAction().doAction(0)
        wait_for("the result box to close", lambda: result_box(app) is None)
        print("played %d more moves, read the result box '%s' and pressed OK" % (moves, text),
              flush=True)
    finally:
        game.terminate()
        try:
            game.wait(WAIT_SECONDS)
        except subprocess.TimeoutExpired:
            game.kill()
    print("the screen reader heard all it should", flush=True)


if __name__ == "__main__":
    main()
