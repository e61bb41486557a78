# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays every ending of the game from the keyboard alone, as a blind player does with Orca:
digits give the focused cell its colour and move on, Enter plays the row, and Tab and Enter
answer the boxes. Every box must be presented as an alert whose text is said exactly once,
with its button, and Orca must not cut that speech short: in Orca's own log no interruption
may follow the start of the box's speech before the key that answers it. On the first game's
first row the keys that move the focus, change a colour and set one by its digit must each be
said once: the cell's place and colour, or its new colour and, for a digit, the next cell.

usage: orca_boxes.py PROGRAM GAME_PLAN [--refusals N] [--load] [--keep]

Each game starts the program anew, in a desktop and with an Orca of its own, with
CHROMAKOD_SEED, and GAME_PLAN (game_plan SEED) tells what that game does: the computer's secret
and, for each row, a secret of the user's that the computer finds on that row. The games: the user's win, a draw, the question whether to play on
answered Yes (the user then finds the code alone, which ends the game with no box) and No, the
computer's win on row 6, and in the first game the refusal of the untouched secret, N times
(default 1). --load keeps two busy loops on the program's processor while each box comes up, as
the computer's search and a loaded machine keep the program from answering Orca at once. Boxes
that Orca cut short are counted, and fail the run at its end."""

import contextlib
import os
import re
import subprocess
import sys

from desktop_session import DesktopSession
from orca_game import BlindPlayer, GameFailure, joined, run

SEED = 11
REFUSAL = "Выберите разные цвета!"
USER_WINS = "Вы выиграли!"
DRAW = "Ничья!"
COMPUTER_WINS = "Компьютер выиграл."
QUESTION = "Компьютер выиграл. Хотите доиграть?"
BOX_TEXTS = [REFUSAL, USER_WINS, DRAW, QUESTION, COMPUTER_WINS]
BUTTON = r"\b(OK|Да|Нет) (нажимаемая )?кнопка"
ROW_SAID = r"Ряд %d\. Ваша оценка"
INTERRUPTED = "Interrupting presentation"
CELL = "Компьютер, ряд 1, позиция %d: %s"
# Keys on the first row, each with what Orca must say of it, in this order, each once, and of
# no other cell: the focus's move (Tab, Left) its place and colour, a change (Space, Down) the
# new colour, a digit the new colour and then the next cell. They end on the first cell, where
# the row's digits begin.
KEY_WORDS = [
    ("Tab", [CELL % (2, "красный")]),
    ("space", [CELL % (2, "тёмно-зелёный")]),
    ("Down", [CELL % (2, "красный")]),
    ("5", ["Позиция 2: светло-зелёный.", CELL % (3, "красный")]),
    ("Left", [CELL % (2, "светло-зелёный")]),
    ("Left", [CELL % (1, "красный")]),
]


def read_plan(plan_program):
    lines = subprocess.run([plan_program, str(SEED)], capture_output=True, text=True,
                           check=True).stdout.split()
    return lines[0], {row: code for row, code in enumerate(lines[1:], start=1)}


def wrong_guess(code, row):
    """A code of four different colours that is not `code`, another one for each row."""
    colors = [c for c in "123456"]
    for shift in range(row, row + 30):
        guess = "".join(colors[(shift + i * 5) % 6] for i in range(4))
        if len(set(guess)) == 4 and guess != code:
            return guess
    raise AssertionError("no wrong guess")


class Load:
    """Busy loops on the processor the program runs on, while a box comes up: the program
    gets a third of it."""

    LOOPS = 2

    def __init__(self, enabled, cpu):
        self.enabled, self.cpu, self.processes = enabled, cpu, []

    def __enter__(self):
        if self.enabled:
            self.processes = [subprocess.Popen(
                [sys.executable, "-c", "import os\nos.sched_setaffinity(0, {%d})\n"
                 "while True:\n    pass\n" % self.cpu]) for _ in range(self.LOOPS)]
        return self

    def __exit__(self, *exc):
        for process in self.processes:
            process.kill()
            process.wait()
        self.processes = []


class BoxListener(BlindPlayer):
    def __init__(self, session, load, boxes, cut):
        super().__init__(session)
        self.load = load
        # Every game's, kept by the games.
        self.boxes = boxes
        self.cut = cut

    def orca_log(self):
        with open(self.session.orca_debug_file, encoding="utf-8", errors="replace") as f:
            return f.read()

    def type_code(self, code):
        for digit in code:
            self.session.key(digit)
        self.listen(timeout=5)

    def expect_box(self, key, text):
        """Presses `key`, which brings up the box saying `text`; returns once Orca has said the
        box's button, having checked what it said of the box and that nothing cut it short."""
        log_start = len(self.orca_log())
        with self.load:
            self.session.key(key)
            said = joined(self.listen(until=BUTTON))
        log = self.orca_log()[log_start:]
        self.boxes.append((text, said))
        print("%s: %s" % (text, said))
        start = re.search(r"SPEECH OUTPUT: '[^'\n]*" + re.escape(text), log)
        if start is not None and INTERRUPTED in log[start.start():]:
            # Counted, and the game goes on: a long run tells how often it happens.
            self.cut.append("%s: %s" % (text, said))
            return
        others = [t for t in BOX_TEXTS if t != text and t not in text and t in said]
        if said.count(text) != 1 or "тревога" not in said or others or start is None:
            raise GameFailure("the box «%s» was presented as: %s" % (text, said))

    def check_keys(self):
        """Each of KEY_WORDS' keys said once with its words. A digit's words are one message, so
        the focus's move cannot cut the first short; Orca 43 writes its log too late to tell
        one key's speech from the next."""
        for key, words in KEY_WORDS:
            self.session.key(key)
            said = joined(self.listen(until=re.escape(words[-1])))
            print("%s: %s" % (key, said))
            places = [said.find(w) for w in words]
            if (any(said.count(w) != 1 for w in words) or places != sorted(places)
                    or said.lower().count("позиция") != len(words)):
                raise GameFailure("the key %s was presented as: %s" % (key, said))

    def answer(self, no=False):
        if no:
            self.session.key("Tab")
            self.listen(until="Нет (нажимаемая )?кнопка")
        self.session.key("Return")

    def play_rows(self, guesses):
        """Plays the rows, each announced."""
        for row, guess in guesses:
            self.type_code(guess)
            self.session.key("Return")
            self.listen(until=ROW_SAID % row)


class Games:
    """Each game in a desktop of its own, with an Orca of its own: Orca keeps the objects of a
    program that has ended as dead for up to a minute, known by the address it held them at,
    and drops the events of a new program's objects that it comes to hold at the same
    addresses (the window's activation, a message's focus), as if they came from the dead."""

    def __init__(self, program, load, keep):
        self.program, self.load, self.keep = program, load, keep
        self.boxes, self.cut = [], []

    @contextlib.contextmanager
    def game(self, secret, refusals=0):
        """A player in a new desktop, in a game whose secret `secret` the program has taken,
        after refusing the untouched one `refusals` times."""
        session = DesktopSession(keep=self.keep)
        try:
            session.start()
            player = BoxListener(session, Load(self.load, min(os.sched_getaffinity(0))),
                                 self.boxes, self.cut)
            player.listen(until="Чтение с экрана включено")
            session.launch([self.program], {"CHROMAKOD_SEED": str(SEED)},
                           cpu=player.load.cpu if self.load else None)
            player.listen(until="Хромакод")
            player.listen(timeout=5)
            for _ in range(refusals):
                player.expect_box("Return", REFUSAL)
                player.answer()
                player.listen(until=r"\S", timeout=5)
            player.type_code(secret)
            player.session.key("Return")
            player.listen(until="Код принят, ряд 1")
            yield player
        finally:
            if self.keep:
                print("session kept in", session.root, file=sys.stderr)
            session.stop()


def play(program, plan_program, refusals, load, keep):
    computer_secret, found_on = read_plan(plan_program)
    games = Games(program, load, keep)

    # The user finds the code on row 2, before the computer (found on row 3) does.
    with games.game(found_on[3], refusals) as player:
        player.check_keys()
        player.play_rows([(1, wrong_guess(computer_secret, 1))])
        player.type_code(computer_secret)
        player.expect_box("Return", USER_WINS)
        player.answer()
        player.listen(until=ROW_SAID % 2)

    # Both find the code on row 1.
    with games.game(found_on[1]) as player:
        player.type_code(computer_secret)
        player.expect_box("Return", DRAW)
        player.answer()
        player.listen(until=ROW_SAID % 1)

    # The computer finds the code on row 2; Yes, then the user finds it on row 3 alone,
    # which ends the game with no box.
    for answer_no in (False, True):
        with games.game(found_on[2]) as player:
            player.play_rows([(1, wrong_guess(computer_secret, 1))])
            player.type_code(wrong_guess(computer_secret, 2))
            player.expect_box("Return", QUESTION)
            player.answer(no=answer_no)
            said = joined(player.listen(until=ROW_SAID % 2))
            if answer_no != ("Игра окончена" in said):
                raise GameFailure("after the answer %s the game said: %s"
                                  % ("No" if answer_no else "Yes", said))
            if not answer_no:
                player.type_code(computer_secret)
                player.session.key("Return")
                said = joined(player.listen(until=ROW_SAID % 3))
                if "Игра окончена" not in said or any(t in said for t in BOX_TEXTS):
                    raise GameFailure("playing on, the last row said: %s" % said)

    # The computer finds the code on row 6, the user never does.
    with games.game(found_on[6]) as player:
        player.play_rows([(row, wrong_guess(computer_secret, row)) for row in range(1, 6)])
        player.type_code(wrong_guess(computer_secret, 6))
        player.expect_box("Return", COMPUTER_WINS)
        player.answer()
        player.listen(until=ROW_SAID % 6)
    print("%d boxes, each said once, %d cut short%s"
          % (len(games.boxes), len(games.cut),
             ", with busy loops on the program's processor" if load else ""))
    if games.cut:
        raise GameFailure("Orca cut these boxes short:\n" + "\n".join(games.cut))


def main():
    def play_with(args):
        refusals = int(args[args.index("--refusals") + 1]) if "--refusals" in args else 1
        play(args[0], args[1], refusals, "--load" in args, "--keep" in args)

    return run(__doc__, 2, play_with)


if __name__ == "__main__":
    sys.exit(main())
