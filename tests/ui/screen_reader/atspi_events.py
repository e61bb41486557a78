# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a long-lived AT-SPI client sees of the game: a client that caches the way Orca does
(everything happens inside Atspi.event_main(), and no cache is ever cleared) reads the board
once, then presses cells through their "Press" action and Enter through the keyboard, and
checks from its cache and the events it received that
- circles that appear are showing and visible, with their names, and hidden ones are not;
- a colour change arrives as a name change that carries the new name, and on the cell being
  read, after a change of its attributes (where a reader that drops a name too like the one
  it took before forgets what it took);
- exactly the active cells offer the one action "Press", and it does what a click does;
- the keys move the focus among the open row's cells, each move reported once on the cell
  reached, which says its place and colour, and a key's change of colour arrives as a click's
  does;
- what Enter did is announced by the accessible focus moving to a status object;
- a message box is an alert whose text is a showing label that cannot take focus and has no
  relation, which is how screen readers tell a box's text from a field's label, and its
  button takes the focus.

usage: atspi_events.py PROGRAM [--keep]"""

import os
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from desktop_session import DesktopSession, DesktopError  # noqa: E402

# Atspi 2.46 prints a deprecation notice for each Action call used here; they work as before.
warnings.filterwarnings("ignore", category=DeprecationWarning)

STEP_TIMEOUT = 20.0
COLORS = ["красный", "тёмно-зелёный", "тёмно-синий", "коричневый"]


class Failure(AssertionError):
    pass


class CachingClient:
    def __init__(self, session):
        self.session = session
        self.events = []
        self.listener = Atspi.EventListener.new(self._event)
        for kind in ("object:state-changed:showing", "object:state-changed:visible",
                     "object:property-change:accessible-name", "object:state-changed:focused",
                     "object:attributes-changed"):
            self.listener.register(kind)
        self.problems = []

    def _event(self, event):
        value = event.any_data
        self.events.append((event.type, event.source, event.detail1, value))

    # --- the tree, read once ----------------------------------------------------------------

    def find_window(self):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is None:
                continue
            for j in range(app.get_child_count()):
                window = app.get_child_at_index(j)
                if window is not None and window.get_name() == "Хромакод":
                    return window
        return None

    def circles(self, window):
        """Every picture of the board, hidden ones included, in the tree's order."""
        found = []

        def walk(node, depth):
            for i in range(node.get_child_count()):
                child = node.get_child_at_index(i)
                if child is None:
                    continue
                if child.get_role() == Atspi.Role.IMAGE:
                    found.append(child)
                elif depth < 4:
                    walk(child, depth + 1)

        walk(window, 0)
        return found

    # --- what the cache says ------------------------------------------------------------------

    @staticmethod
    def shown(node):
        states = node.get_state_set()
        return states.contains(Atspi.StateType.SHOWING) and \
            states.contains(Atspi.StateType.VISIBLE)

    @staticmethod
    def actions(node):
        if "Action" not in node.get_interfaces():
            return []
        return [Atspi.Action.get_action_name(node, i) for i in range(Atspi.Action.get_n_actions(node))]

    def expect(self, condition, message):
        if not condition:
            self.problems.append(message)


def run_steps(steps):
    """Runs a generator of steps inside Atspi's main loop: each step yields a condition that
    must come true before the next one runs."""
    outcome = {}

    def advance(condition=None, deadline=None):
        try:
            if condition is not None and not condition():
                if time.monotonic() > deadline:
                    raise Failure("timed out waiting: " + condition.__doc__)
                GLib.timeout_add(50, advance, condition, deadline)
                return False
            condition = next(steps)
            GLib.timeout_add(50, advance, condition, time.monotonic() + STEP_TIMEOUT)
        except StopIteration:
            Atspi.event_quit()
        except BaseException as failure:  # noqa: B902 - reported after the loop
            outcome["failure"] = failure
            Atspi.event_quit()
        return False

    GLib.idle_add(advance)
    Atspi.event_main()
    if "failure" in outcome:
        raise outcome["failure"]


def steps(client, session, program):
    session.launch([program], {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
    found = {}

    def window_up():
        """the game's window in the accessible tree"""
        found["window"] = client.find_window()
        return found["window"] is not None
    yield window_up

    circles = client.circles(found["window"])
    names = {}

    def named():
        """names of the shown circles"""
        names.clear()
        for node in circles:
            name = node.get_name()
            if name:
                names[name.split(":")[0]] = node
        return len(names) >= 8
    yield named
    # Read while hidden: the whole first row, as a caching client keeps it.
    for node in circles:
        client.shown(node)
        client.actions(node)
    secret = [names["Секрет пользователя, позиция %d" % i] for i in range(1, 5)]
    hidden = [node for node in circles if not client.shown(node)]
    client.expect(len(hidden) == 96, "96 circles should start hidden, not %d" % len(hidden))
    for node in secret:
        client.expect(client.actions(node) == ["Press"],
                      "a secret cell offers %s while choosing" % client.actions(node))
    for node in hidden:
        client.expect(client.actions(node) == [], "a hidden cell offers an action")
    computer_secret = names["Секрет компьютера, позиция 1"]
    client.expect(client.actions(computer_secret) == [], "the computer's secret offers an action")

    # Press through the action: 0, 1, 2 and 3 presses from the first colour give four
    # different colours.
    for position, node in enumerate(secret):
        for _ in range(position):
            Atspi.Action.do_action(node, 0)
    wanted = ["Секрет пользователя, позиция %d: %s" % (i + 1, c) for i, c in enumerate(COLORS)]

    def renamed():
        """name changes carrying the new colours"""
        carried = [e[3] for e in client.events
                   if e[0] == "object:property-change:accessible-name"
                   and isinstance(e[3], str)]
        return all(name in carried for name in wanted[1:])
    yield renamed
    for node, name in zip(secret, wanted):
        client.expect(node.get_name() == name, "the cache says %r, not %r"
                      % (node.get_name(), name))
    # The first press moves the accessible focus to the cell; the later ones rename the cell
    # being read. Qt from 6.8 on reports the new name as well, so it may come twice.
    for node in secret[2:]:
        focused = attributes = False
        last_name = None
        renamed_focused = 0
        for kind, source, detail, value in client.events:
            if source != node:
                continue
            if kind == "object:state-changed:focused":
                focused = detail == 1
            elif kind == "object:attributes-changed":
                attributes = True
            elif kind == "object:property-change:accessible-name" and \
                    isinstance(value, str) and value != last_name:
                last_name = value
                client.expect(attributes or not focused,
                              "the cell being read was renamed %r without an attributes change "
                              "first" % value)
                renamed_focused += 1 if focused else 0
                attributes = False
        client.expect(renamed_focused == secret.index(node) - 1,
                      "the cell being read was renamed %d times in %d presses"
                      % (renamed_focused, secret.index(node)))

    # Enter takes the secret and opens row 1.
    before = len(client.events)
    session.key("Return")

    def announced():
        """the accessible focus on a status object saying the secret was taken"""
        for kind, source, detail, _ in client.events[before:]:
            if kind == "object:state-changed:focused" and detail == 1 and \
                    source.get_role() == Atspi.Role.STATUS_BAR:
                return source.get_name() == "Код принят, ряд 1"
        return False
    yield announced

    def row_shown():
        """row 1 showing and visible in the cache"""
        return sum(1 for node in hidden if client.shown(node)) == 4
    yield row_shown
    row = [node for node in hidden if client.shown(node)]
    for position, node in enumerate(row, start=1):
        client.expect(node.get_name() == "Компьютер, ряд 1, позиция %d: красный" % position,
                      "a new cell says %r" % node.get_name())
        client.expect(client.actions(node) == ["Press"],
                      "a cell of the open row offers %s" % client.actions(node))
    for node in secret:
        client.expect(client.actions(node) == [], "a secret cell offers an action after Enter")
    kinds = {(e[0], e[2]) for e in client.events[before:] if e[1] in row}
    for kind in (("object:state-changed:showing", 1), ("object:state-changed:visible", 1)):
        client.expect(kind in kinds, "a new cell sent no %s %d" % kind)

    # Enter on the row, all of one colour, opens the refusal box.
    before = len(client.events)
    session.key("Return")
    box = {}

    def alert_of(node):
        while node is not None and node.get_role() not in (Atspi.Role.ALERT,
                                                            Atspi.Role.APPLICATION):
            node = node.get_parent()
        return node if node is not None and node.get_role() == Atspi.Role.ALERT else None

    def box_focused():
        """the accessible focus on the button of an alert"""
        for kind, source, detail, _ in client.events[before:]:
            if kind == "object:state-changed:focused" and detail == 1 and \
                    source.get_role() == Atspi.Role.PUSH_BUTTON and alert_of(source):
                box["button"], box["alert"] = source, alert_of(source)
                return True
        return False
    yield box_focused
    client.expect(box["button"].get_name() == "OK", "the box's button says %r"
                  % box["button"].get_name())
    # Orca reads a label of fewer than three words nowhere, the alert's name everywhere.
    client.expect(box["alert"].get_name() == "Хромакод. Выберите разные цвета!",
                  "the box is named %r" % box["alert"].get_name())
    children = [box["alert"].get_child_at_index(i)
                for i in range(box["alert"].get_child_count())]
    texts = [child for child in children if child is not None and
             child.get_role() == Atspi.Role.LABEL and child.get_name() == "Выберите разные цвета!"]
    client.expect(len(texts) == 1, "the box has %d labels with its text" % len(texts))
    for text in texts:
        states = text.get_state_set()
        client.expect(client.shown(text), "the box's text is not showing")
        client.expect(not states.contains(Atspi.StateType.FOCUSABLE),
                      "the box's text can take the focus")
        client.expect(not text.get_relation_set(), "the box's text has relations %s"
                      % [r.get_relation_type() for r in text.get_relation_set()])

    # Enter answers the box through its button.
    before = len(client.events)
    session.key("Return")

    def box_closed():
        """the accessible focus away from the box"""
        return any(kind == "object:state-changed:focused" and detail == 1 and
                   alert_of(source) is None
                   for kind, source, detail, _ in client.events[before:])
    yield box_closed

    # The keys on the open row: the focus moves to the cell reached, once, and a change of
    # colour renames the focused cell after a change of its attributes.
    def focus_moves(keys, position, name):
        before = len(client.events)
        session.key(*keys)

        def moved():
            """the focus on the cell the keys reached"""
            return any(kind == "object:state-changed:focused" and detail == 1 and
                       source == row[position - 1]
                       for kind, source, detail, _ in client.events[before:])
        return before, moved

    before, moved = focus_moves(["Right"], 2, None)
    yield moved
    time.sleep(0.3)
    focused = [source for kind, source, detail, _ in client.events[before:]
               if kind == "object:state-changed:focused" and detail == 1]
    client.expect(focused == [row[1]], "Right moved the focus to %s"
                  % [node.get_name() for node in focused])
    client.expect(row[1].get_name() == "Компьютер, ряд 1, позиция 2: красный",
                  "the cell reached says %r" % row[1].get_name())
    client.expect(row[1].get_state_set().contains(Atspi.StateType.FOCUSED),
                  "the cell reached is not focused")

    before = len(client.events)
    session.key("space")
    wanted_name = "Компьютер, ряд 1, позиция 2: тёмно-зелёный"

    def key_renamed():
        """the focused cell renamed by Space"""
        return any(kind == "object:property-change:accessible-name" and value == wanted_name
                   for kind, _, _, value in client.events[before:])
    yield key_renamed
    time.sleep(0.3)
    kinds = [kind for kind, source, _, value in client.events[before:] if source == row[1]]
    client.expect("object:attributes-changed" in kinds and
                  kinds.index("object:attributes-changed") <
                  kinds.index("object:property-change:accessible-name"),
                  "Space renamed the focused cell without an attributes change first: %s" % kinds)
    client.expect(not any(kind == "object:state-changed:focused" and detail == 1
                          for kind, _, detail, _ in client.events[before:]),
                  "Space moved the focus")

    before, moved = focus_moves(["4"], 3, None)
    yield moved
    time.sleep(0.3)
    client.expect(row[1].get_name() == "Компьютер, ряд 1, позиция 2: коричневый",
                  "after 4 the cell says %r" % row[1].get_name())
    focused = [source for kind, source, detail, _ in client.events[before:]
               if kind == "object:state-changed:focused" and detail == 1]
    client.expect(focused == [row[2]], "4 moved the focus to %s"
                  % [node.get_name() for node in focused])


def main():
    args = sys.argv[1:]
    if not args:
        print(__doc__, file=sys.stderr)
        return 2
    session = DesktopSession(keep="--keep" in args)
    try:
        session.start(window_manager=True, orca=False)
        # This process is the client: it joins the session's buses.
        os.environ.update({k: session.env[k] for k in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS")})
        Atspi.init()
        client = CachingClient(session)
        run_steps(steps(client, session, args[0]))
        if client.problems:
            raise Failure("\n".join(client.problems))
    except (Failure, DesktopError) as failure:
        print("FAILED:", failure, file=sys.stderr)
        return 1
    finally:
        session.stop()
    print("the cached board followed every change")
    return 0


if __name__ == "__main__":
    sys.exit(main())
