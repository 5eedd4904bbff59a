"""Plays the real game by pointer alone, as a hand would, to a word won and a
word lost, and photographs both ends. What the word is,
it reads from the window's pixels: how many places the word has, which of
them a letter filled, and whether a wrong-letter sign came up; the dictionary
narrows down from that. Run as `pointer_session.py DICTIONARY_SOURCE
PHOTO_FOLDER COMMAND...` on an X display with no window manager (as Wine's
windows are there: the X window is the client area)."""

import subprocess
import sys
import time

from guess_chooser import KEYS, WRONG_TO_LOSE, answers, key_of

WIDTH = 328  # the game window's client width at 100 %, in pixels


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


class Game:
    def __init__(self):
        self.id = run("xdotool", "search", "--sync", "--onlyvisible", "--name", "^Delvoran$").split()[0]
        geometry = dict(line.split("=") for line in run("xdotool", "getwindowgeometry", "--shell", self.id).split())
        self.x, self.y, self.scale = int(geometry["X"]), int(geometry["Y"]), int(geometry["WIDTH"]) / WIDTH

    def pixels(self):
        """A look at the client area: (x, y) at 100 % -> the pixel's r, g, b bytes."""
        raw = memoryview(subprocess.run(["import", "-window", self.id, "-depth", "8", "rgb:-"], check=True,
                                        capture_output=True).stdout)
        stride = 3 * round(WIDTH * self.scale)
        return lambda x, y: raw[stride * int(y * self.scale) + 3 * int(x * self.scale):][:3]

    def click(self, x, y):
        run("xdotool", "mousemove", "--sync", *(str(round(o + v * self.scale)) for o, v in ((self.x, x), (self.y, y))),
            "click", "1")

    def settled(self, changed):
        """The pixels once `changed(pixels)` holds and two looks agree."""
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            now = self.pixels()
            time.sleep(0.3)
            again = self.pixels()
            if changed(again) and all(now(x, y) == again(x, y) for x, y in SPOTS):
                return again
        sys.exit("the window did not answer the click in 10 s")


# Where to look, at 100 %: the word's ten places, the eight wrong-letter
# signs, the middle of each key.
PLACES = [[(56 + 24 * k + dx, 20 + dy) for dx in range(12) for dy in range(14)] for k in range(10)]
SIGNS = [(24 + 40 * i, 344) for i in range(WRONG_TO_LOSE)]
KEY_MIDDLES = [(18 + 24 * (i % 13), 50 + 24 * (i // 13)) for i in range(len(KEYS))]
SPOTS = [spot for place in PLACES for spot in place] + SIGNS + KEY_MIDDLES


def changed(before, spots):
    return lambda now: any(now(x, y) != before(x, y) for x, y in spots)


def play(game, words, win):
    """Draws a word and plays it to a win or a loss, narrowing the dictionary down."""
    before = game.settled(lambda now: True)
    game.click(280, 288)  # the new-word picture
    shown = game.settled(changed(before, SPOTS))
    ground = shown(*SIGNS[0])
    length = sum(any(shown(x, y) == b"\0\0\xc0" for x, y in place) for place in PLACES)
    candidates = [word for word in words if len(word) == length]
    pressed, hidden, wrong = set(), set(range(length)), 0
    while hidden and wrong < WRONG_TO_LOSE:
        counts = {key: sum(key in word for word in candidates) for key in KEYS if key not in pressed}
        key = (max if win else min)(counts, key=lambda k: (counts[k], -ord(k)))
        pressed.add(key)
        before = shown
        game.click(*KEY_MIDDLES[KEYS.index(key)])
        shown = game.settled(changed(before, [KEY_MIDDLES[KEYS.index(key)]]))
        filled = {k for k in hidden if changed(before, PLACES[k])(shown)}
        # A sign comes up on the ground; at the word's end all go again.
        signed = any(before(*sign) == ground != shown(*sign) for sign in SIGNS)
        if bool(filled) == signed:
            sys.exit(f"{key}: {sorted(filled)} filled and a sign came up: {signed}")
        hidden -= filled
        wrong += signed
        candidates = [word for word in candidates if {k for k, c in enumerate(word) if c == key} == filled]
        if not candidates:
            sys.exit(f"no word of the dictionary fits after {''.join(sorted(pressed))}")
    if bool(hidden) == win:
        sys.exit(f"the word was {'lost' if win else 'won'}, pressed {''.join(sorted(pressed))}")
    print(f"ok: {candidates[0]} {'won' if win else 'lost'} after {wrong} wrong letters")


def main():
    source, photos, command = sys.argv[1], sys.argv[2], sys.argv[3:]
    words = [''.join(key_of(c) for c in word) for word in answers(source).values()]
    program = subprocess.Popen(command)
    try:
        game = Game()
        for name, win in (("won", True), ("lost", False)):
            play(game, words, win)
            run("import", "-window", game.id, f"{photos}/{name}.png")
    finally:
        program.terminate()


if __name__ == "__main__":
    main()
