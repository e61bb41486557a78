# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the game the way a blind player does: with Orca's flat-review keys on the keypad
(desktop layout) and Enter, and nothing else, listening to what Orca says. Speech goes to a
file through speech-dispatcher, and every step waits for the words it expects there.

usage: orca_game.py PROGRAM [--whole-game] [--keep]

The default run picks a secret, has a row of one colour refused, plays one row and checks that
the refusal box's text, the computer's answer and both rows of pegs are spoken and can be found
in flat review, with the Orca it started with.
--whole-game plays on until the game is over and the computer's secret is spoken; --keep
leaves the session folder (speech, Orca's debug log) in /tmp."""

import itertools
import re
import sys
import time

from desktop_session import DesktopSession, DesktopError

# How long Orca may take to say what a key or a press makes it say; then the step fails.
SPEECH_TIMEOUT = 20.0
# Speech is complete once nothing more has come for this long.
QUIET = 0.6

COLORS = ["красный", "тёмно-зелёный", "тёмно-синий", "коричневый", "светло-зелёный",
          "оранжевый"]
COLOR_RE = "(" + "|".join(COLORS) + ")"

# Orca's flat review, desktop layout.
CURRENT_LINE, NEXT_LINE = "KP_Up", "KP_Page_Up"
CURRENT_ITEM, PREVIOUS_ITEM, NEXT_ITEM = "KP_Begin", "KP_Left", "KP_Right"
CURRENT_ACCESSIBLE = "Insert+KP_Begin"
CLICK = "KP_Divide"
# Orca up to 48 makes a board cell one flat-review item; Orca 51 steps through every item
# word by word and has no command that moves by object, so there a cell takes one step per
# word, and "review current accessible" reads the cell whole from any of them.
WORDS_PER_CELL = 6

SOMETHING = r"\S"
ROW_SAID = r"Ряд %d\. Ваша оценка"
BOX_SAID = r"Хотите доиграть|Вы выиграли|Ничья|Компьютер выиграл\."
REFUSAL = "Выберите разные цвета"


class GameFailure(AssertionError):
    pass


def joined(lines):
    """Orca's messages as one text: it speaks them sentence by sentence."""
    return " ".join(line.strip() for line in lines if line.strip())


class BlindPlayer:
    def __init__(self, session):
        self.session = session
        self.heard = 0
        # Whether flat review reads a cell as one item (see WORDS_PER_CELL).
        self.items_are_cells = True

    # --- listening ------------------------------------------------------------------------

    def listen(self, until=None, timeout=SPEECH_TIMEOUT):
        """What Orca says from now on until it falls quiet, after `until` (a pattern) if
        given has been said."""
        deadline = time.monotonic() + timeout
        lines, last_change, seen = [], time.monotonic(), until is None
        while time.monotonic() < deadline:
            new = self.session.speech()[self.heard:]
            if new:
                self.heard += len(new)
                lines += new
                last_change = time.monotonic()
                # Orca speaks a message sentence by sentence.
                seen = seen or bool(re.search(until, joined(lines)))
            elif seen and time.monotonic() - last_change >= QUIET and \
                    (lines or until is None):
                return lines
            time.sleep(0.05)
        if until is not None and not seen:
            raise GameFailure("Orca never said /%s/; it said: %s" % (until, lines))
        return lines

    def say_key(self, key, until=None):
        self.session.key(key)
        return self.listen(until)

    # --- flat review ----------------------------------------------------------------------

    def go_to_line(self, pattern):
        """Moves flat review to the first line (from the top) that says `pattern`; returns
        what Orca read of it."""
        lines = self.say_key(CURRENT_LINE, until=SOMETHING)
        for _ in range(40):
            if any(re.search(pattern, line) for line in lines):
                return lines
            lines = self.say_key(NEXT_LINE, until=SOMETHING)
        raise GameFailure("no line says /%s/" % pattern)

    def go_to_item(self, pattern, first_key=CURRENT_ITEM, steps_allowed=40 * WORDS_PER_CELL):
        """Moves flat review along the current line, starting with `first_key`, to the item
        that says `pattern` or, where items are words, to the word that ends it, in at most
        `steps_allowed` steps; then the object reviewed must be the one that says it. Returns
        what Orca said of that object."""
        steps = []
        key = first_key
        for _ in range(steps_allowed):
            steps.append(joined(self.say_key(key, until=SOMETHING)))
            key = NEXT_ITEM
            if re.search(pattern, steps[-1]):
                self.items_are_cells = True
                return steps[-1]
            if re.search(pattern, " ".join(steps[-WORDS_PER_CELL:])):
                self.items_are_cells = False
                return joined(self.say_key(CURRENT_ACCESSIBLE, until=pattern))
        raise GameFailure("no item in %d steps says /%s/; they said %s"
                          % (steps_allowed, pattern, steps))

    def press_until(self, cell, shown, color):
        """Clicks the reviewed cell, which shows `shown`, until Orca says it shows `color`.
        Every click must be followed by the cell's next colour, said once, with no need to ask
        for the cell. Orca 43 clicks a second time, a pixel aside, when it reads the pointer
        back before the X server has moved it there; the colour two steps on may then be said
        twice."""
        said = re.escape(cell) + ": " + COLOR_RE
        for _ in range(3 * len(COLORS)):
            spoken = re.findall(said, joined(self.say_key(CLICK, until=said)))
            steps = (COLORS.index(spoken[-1]) - COLORS.index(shown)) % len(COLORS)
            if steps == 0 or not 1 <= len(spoken) <= steps:
                raise GameFailure("a click on %s, which showed %s, said %s"
                                  % (cell, shown, spoken))
            shown = spoken[-1]
            if shown == color:
                return
        raise GameFailure("%s never became %s" % (cell, color))

    def set_cells(self, line, cell_name, colors):
        """Sets the cells of one code row, reached through the line that says `line`."""
        self.go_to_line(line)
        for position, color in enumerate(colors, start=1):
            cell = cell_name % position
            if position == 1:
                reviewed = self.go_to_item(re.escape(cell) + ":")
            else:
                # The next cell is the next item, or where items are words, the next cell's
                # words, from wherever in this cell the press left flat review.
                reviewed = self.go_to_item(re.escape(cell) + ":", NEXT_ITEM,
                                           1 if self.items_are_cells else 2 * WORDS_PER_CELL)
            shown = re.search(re.escape(cell) + ": " + COLOR_RE, reviewed)
            if not shown:
                raise GameFailure("flat review reads %s without its colour: %s" % (cell, reviewed))
            self.press_until(cell, shown.group(1), color)

    def enter(self, until):
        self.session.key("Return")
        return self.listen(until)

    def play_row(self, row):
        """Enter on a filled row: what Orca said, from the row's announcement on; a box that
        comes first (the end of the game, or the question whether to play on) is answered
        with Enter, its default button."""
        said = joined(self.enter(until=ROW_SAID % row + "|" + BOX_SAID))
        while not re.search(ROW_SAID % row, said):
            said = joined(self.enter(until=ROW_SAID % row + "|" + BOX_SAID))
        return said[re.search(ROW_SAID % row, said).start():]


def start_game(player, program):
    """Starts the program once Orca is up, and waits until Orca has presented its window."""
    player.listen(until="Чтение с экрана включено")
    player.session.launch([program])
    player.listen(until="Хромакод")


def check_row(player, row, announcement):
    """The row's announcement names the computer's answer and both scores, and flat review
    shows the same answer and the same pegs on the boards."""
    match = re.search(r"Ряд %d\. Ваша оценка: ([^.]*)\. Компьютер: ([^.]*)\. Его оценка: "
                      r"([^.]*)\." % row, announcement)
    if not match:
        raise GameFailure("row %d was not announced with the computer's answer: %s"
                          % (row, announcement))
    user_score, answer, computer_score = match.groups()
    colors = answer.split(", ")
    if len(colors) != 4 or any(c not in COLORS for c in colors):
        raise GameFailure("the computer's answer is not four colours: " + answer)
    # The row as flat review reads it: the upper pegs' line (every score has at least two
    # pegs), the cells' line, the lower pegs' line.
    lines = player.go_to_line(r"ряд %d, фишка 1" % row)
    lines += player.say_key(NEXT_LINE, until=SOMETHING)
    lines += player.say_key(NEXT_LINE, until=SOMETHING)
    shown = joined(lines)
    for position, color in enumerate(colors, start=1):
        if "Пользователь, ряд %d, позиция %d: %s" % (row, position, color) not in shown:
            raise GameFailure("flat review does not show the answer %s: %s" % (answer, shown))
    for side, score in (("Компьютер", user_score), ("Пользователь", computer_score)):
        found = {"серая": 0, "белая": 0}
        for peg in range(1, 5):
            peg_said = re.search(r"%s, ряд %d, фишка %d: (серая|белая)" % (side, row, peg),
                                 shown)
            if peg_said:
                found[peg_said.group(1)] += 1
        if found != count_pegs(score):
            raise GameFailure("%s, row %d: flat review finds the pegs %s, the score %s says %s"
                              % (side, row, found, score, count_pegs(score)))
    return colors


def check_refusal(player):
    """Enter on a row of one colour opens the refusal box: its text is said once, with its
    button, and Enter on the button closes it."""
    said = joined(player.enter(until=r"\bOK\b"))
    if said.count(REFUSAL) != 1:
        raise GameFailure("the refusal box was presented as: " + said)
    player.enter(until=SOMETHING)


def count_pegs(score):
    """Gray and white pegs in a spoken score such as "1 серая, 2 белые"."""
    counts = {"серая": 0, "белая": 0}
    for count, color in re.findall(r"(\d) (сер|бел)", score):
        counts["серая" if color == "сер" else "белая"] += int(count)
    return counts


def play(program, whole_game, keep):
    session = DesktopSession(keep=keep)
    try:
        session.start()
        player = BlindPlayer(session)
        start_game(player, program)

        secret = COLORS[:4]
        player.set_cells(r"Секрет пользователя, позиция 1", "Секрет пользователя, позиция %d",
                         secret)
        player.enter(until=r"Код принят, ряд 1")
        check_refusal(player)

        guesses = itertools.permutations(COLORS, 4)
        for row in range(1, 7):
            guess = next(guesses)
            player.set_cells(r"Компьютер, ряд %d, позиция 1" % row,
                             "Компьютер, ряд %d, позиция %%d" % row, guess)
            announcement = player.play_row(row)
            if row == 1:
                check_row(player, row, announcement)
            if not whole_game or "Игра окончена" in announcement:
                break
        else:
            raise GameFailure("the game did not end after six rows")
        if whole_game and "Секрет компьютера: " not in joined(session.speech()):
            raise GameFailure("the computer's secret was never spoken")
        # Everything Orca said reached espeak-ng as Russian, as it does for a Russian player.
        voices = sorted(set(session.voices()))
        if voices != ["ru ru"]:
            raise GameFailure("speech went out with the languages and voices %s, not Russian "
                              "alone" % voices)
        print("\n".join(session.speech()))
        print("flat review read a cell as", "one item" if player.items_are_cells else "words",
              file=sys.stderr)
    finally:
        if keep:
            print("session kept in", session.root, file=sys.stderr)
        session.stop()


def run(usage, arguments_needed, play_with):
    """A script's exit status: 2 with `usage` for too few arguments, 1 for a failure of the game
    or of its desktop, else 0; `play_with` gets the arguments."""
    args = sys.argv[1:]
    if len(args) < arguments_needed:
        print(usage, file=sys.stderr)
        return 2
    try:
        play_with(args)
    except (GameFailure, DesktopError) as failure:
        print("FAILED:", failure, file=sys.stderr)
        return 1
    return 0


def main():
    return run(__doc__, 1, lambda args: play(args[0], "--whole-game" in args, "--keep" in args))


if __name__ == "__main__":
    sys.exit(main())
