"""A seeded stream of real input events at the real program (the sanitizer build) in a private X
server under a window manager: clicks, double-clicks, right-clicks, wheel turns and keys at its
windows and at the dialogs it opens. Message boxes are answered, the closing question always with
No; a file chooser is cancelled or given one of the run's own files by name, so nothing outside
the run's folder is chosen, and nothing is created, renamed or deleted through one.

It fails, printing the seed and the events that led there, on a sanitizer report, on the program
ending, or on a window that has not repainted 10 s after a small window covering part of it went
away. At the end the program is shut down as a user does, which runs the leak check.

    monkey.py EXE SAMPLES EVENTS SEED
"""
import os
import random
import shutil
import subprocess
import sys
import time

from Xlib import X, XK
from Xlib.ext import xtest

from harness import Session, enter_on_keypad, sanitizer_env

BOARD = "Tovanel - 型番:TVN-30"
PANEL = "集中操作盤"
PANEL_RUNNING = PANEL + " ― 自動運行中"  # the panel while the route runs by itself
QUESTION = "Tovanelの終了確認"
OPTIONS = "オプション"
# Windows whose every control may be pressed: the program's own and the dialogs it opens.
OPEN_WINDOWS = {BOARD, PANEL, PANEL_RUNNING, OPTIONS, "表示形式の設定", "バージョン情報", "日付の選択", "音声の調節", "色を選択"}
# Message boxes: the program's base name, and the titles of its error boxes.
MESSAGE_BOXES = {"TVN-30", "エラー", "エラー！", "プラグインロードエラー"}
# File and folder choosers, by title, with the kind of file each is given.
CHOOSERS = {"パネル画像の選択": "picture", "プラグインの選択": "plugin", "サウンドの選択": "sound",
            "フォルダーを選択してください": "folder"}
KEYS = (["Tab", "Return", "space", "Escape", "Up", "Down", "Left", "Right", "Home", "End", "Prior", "Next",
         "BackSpace", "Delete"] + list("0123456789") + list("abcdefghijklmnopqrstuvwxyz"))
PROBE = (1, 254, 3)  # a colour no window of the program paints
REPAINT_LIMIT = 10.0

# The window manager, without key bindings (no closing by Alt+F4) and without menus on the desktop:
# a click gives a window the focus and raises it, as a desktop does.
OPENBOX_RC = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
  <keyboard></keyboard>
  <mouse>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Middle" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Right" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
  </mouse>
</openbox_config>
"""


class Failure(Exception):
    pass


class Monkey:
    def __init__(self, exe, samples, seed):
        self.seed = seed
        self.rng = random.Random(seed)
        self.events = []
        self.counts = {}
        self.seen = set()
        self.screen = (1280, 800)
        self.s = Session(exe, width=self.screen[0], height=self.screen[1])
        self.base = self.s.tmp.name
        self.files = self._files(samples)
        self.user = self._user()
        self.stderr_path = os.path.join(self.base, "stderr.txt")
        self.launches = os.path.join(self.base, "launched.txt")

    # --- the run's folder ------------------------------------------------------------
    def _files(self, samples):
        """The program's working folder (a copy of the samples) and the files choosers get."""
        work = os.path.join(self.base, "work")
        shutil.copytree(samples, work)
        files = os.path.join(self.base, "files")
        os.mkdir(files)
        picture = os.path.join(files, "panel.png")
        subprocess.run(["convert", "-size", "614x263", "gradient:navy-orange", picture], check=True)
        broken_picture = os.path.join(files, "broken.jpg")
        with open(broken_picture, "w") as f:
            f.write("not a picture\n")
        broken_plugin = os.path.join(files, "broken.4SP")
        with open(broken_plugin, "w") as f:
            f.write("TVN-TICKET 1\n[ticket]\nwidth = 5000\n")
        broken_sound = os.path.join(files, "broken.wav")
        with open(broken_sound, "wb") as f:
            f.write(b"RIFF\x10\x00\x00\x00WAVEfmt ")
        plugins = [os.path.join(work, "plugins", n) for n in sorted(os.listdir(os.path.join(work, "plugins")))
                   if n.endswith(".4SP")]
        sounds = [os.path.join(work, n) for n in sorted(os.listdir(work)) if n.endswith(".wav")]
        self.work = work
        return {"picture": [picture, broken_picture], "plugin": plugins + [broken_plugin],
                "sound": sounds + [broken_sound], "folder": [work, files, os.path.join(work, "plugins")]}

    def _user(self):
        """As root the program runs as nobody, so that no click of a chooser can reach a file
        outside the run's folder; everything of the run belongs to that user."""
        if os.geteuid() != 0:
            return None
        uid, gid = 65534, 65534
        os.chmod(self.base, 0o755)
        for root, dirs, names in os.walk(self.base):
            for n in dirs + names:
                os.lchown(os.path.join(root, n), uid, gid)
        os.chown(self.base, uid, gid)
        return uid, gid

    def _env(self):
        home = self.base
        stub = os.path.join(self.base, "stub-bin")
        os.makedirs(stub, exist_ok=True)
        # What the program would hand to the desktop to open (a folder in the file manager) is
        # written down instead of started.
        with open(os.path.join(stub, "xdg-open"), "w") as f:
            f.write(f'#!/bin/sh\necho "$@" >> "{self.launches}"\n')
        os.chmod(os.path.join(stub, "xdg-open"), 0o755)
        env = {"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, "config"),
               "XDG_DATA_HOME": os.path.join(home, "data"), "XDG_CACHE_HOME": os.path.join(home, "cache"),
               "XDG_RUNTIME_DIR": os.path.join(home, "runtime"), "PATH": stub + ":" + os.environ.get("PATH", ""),
               }
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
        if self.user:
            os.chown(env["XDG_RUNTIME_DIR"], *self.user)
            os.chown(stub, *self.user)
        env.update(sanitizer_env(self.base))
        return env

    # --- windows ---------------------------------------------------------------------
    def windows(self):
        """The program's mapped windows, bottom to top: (window, title, x, y, w, h, popup)."""
        out = []
        pid_atom = self.s._atom("_NET_WM_PID")
        name_atom = self.s._atom("_NET_WM_NAME")
        utf8 = self.s._atom("UTF8_STRING")

        def ours(w):
            prop = w.get_full_property(pid_atom, X.AnyPropertyType)
            return prop is not None and prop.value[0] == self.s.app.pid

        def described(w, popup):
            prop = w.get_full_property(name_atom, utf8)
            title = prop.value.decode("utf-8") if prop else ""
            g = w.get_geometry()
            pos = w.translate_coords(self.s.root, 0, 0)
            return (w, title, -pos.x, -pos.y, g.width, g.height, popup)

        for top in self.s.root.query_tree().children:
            try:
                attrs = top.get_attributes()
                if attrs.map_state != X.IsViewable:
                    continue
                if attrs.override_redirect:
                    if ours(top):
                        out.append(described(top, True))
                    continue
                # A frame of the window manager: the client inside it.
                stack = [top]
                while stack:
                    w = stack.pop()
                    if ours(w) and w.get_attributes().map_state == X.IsViewable:
                        out.append(described(w, False))
                        break
                    stack.extend(w.query_tree().children)
            except Exception:
                continue
        return out

    # --- input -----------------------------------------------------------------------
    def log(self, text):
        self.events.append(f"#{len(self.events) + 1} {text}")

    def move(self, x, y):
        xtest.fake_input(self.s.d, X.MotionNotify, x=x, y=y)
        self.s.d.sync()

    def button(self, b):
        xtest.fake_input(self.s.d, X.ButtonPress, b)
        self.s.d.sync()
        time.sleep(0.02)
        xtest.fake_input(self.s.d, X.ButtonRelease, b)
        self.s.d.sync()

    def key(self, name):
        code = self.s.d.keysym_to_keycode(XK.string_to_keysym(name))
        xtest.fake_input(self.s.d, X.KeyPress, code)
        self.s.d.sync()
        time.sleep(0.02)
        xtest.fake_input(self.s.d, X.KeyRelease, code)
        self.s.d.sync()

    def focus(self, w):
        try:
            w.set_input_focus(X.RevertToParent, X.CurrentTime)
            self.s.d.sync()
        except Exception:
            pass
        time.sleep(0.05)

    def type_text(self, text):
        subprocess.run(["xdotool", "type", "--delay", "5", text], env=dict(os.environ, DISPLAY=self.s.name),
                       check=False)

    def count(self, what):
        self.counts[what] = self.counts.get(what, 0) + 1

    # --- one event -------------------------------------------------------------------
    def step(self):
        wins = self.windows()
        if not wins:
            time.sleep(0.2)
            self.log("no window shown")
            return
        top = wins[-1]
        titles = {w[1] for w in wins}
        self.seen |= {t or "(pop-up)" for t in titles}
        if QUESTION in titles:
            w = next(w for w in wins if w[1] == QUESTION)
            self.focus(w[0])
            self.key("Escape")
            self.log(f"answered {QUESTION!r}: No")
            self.count("closing question answered No")
            return
        chooser = next((w for w in reversed(wins) if w[1] in CHOOSERS), None)
        if chooser:
            self.choose(chooser)
            return
        box = next((w for w in reversed(wins) if w[1] in MESSAGE_BOXES and not w[6]), None)
        if box and self.rng.random() < 0.8:
            self.focus(box[0])
            self.key("Return")
            self.log(f"answered message box {box[1]!r} with Return")
            self.count("message boxes answered")
            return
        unknown = [w for w in wins if not w[6] and w[1] not in OPEN_WINDOWS | MESSAGE_BOXES]
        if unknown:
            w = unknown[-1]
            self.focus(w[0])
            self.key("Escape")
            self.log(f"closed a window not known to the run, {w[1]!r}, with Escape")
            self.count(f"unknown window {w[1]!r} closed")
            return
        # Mostly the topmost window (a modal dialog takes the input from the others).
        target = top if self.rng.random() < 0.75 else self.rng.choice(wins)
        self.random_input(target)

    def random_input(self, target):
        w, title, x, y, width, height, popup = target
        if width < 2 or height < 2:
            return
        px, py = x + self.rng.randrange(width), y + self.rng.randrange(height)
        kind = self.rng.choices(["click", "double-click", "right-click", "wheel", "key"], [40, 10, 8, 14, 28])[0]
        where = f"in {title or 'a pop-up'!r} at ({px - x},{py - y})"
        if kind == "key":
            name = self.rng.choice(KEYS)
            if not popup:
                self.focus(w)
            self.key(name)
            self.log(f"key {name} {'to ' + repr(title) if title else 'to a pop-up'}")
        else:
            self.move(px, py)
            time.sleep(0.02)
            if kind == "click":
                self.button(1)
            elif kind == "double-click":
                self.button(1)
                time.sleep(0.05)
                self.button(1)
            elif kind == "right-click":
                self.button(3)
            else:
                b = self.rng.choice([4, 5])
                for _ in range(self.rng.randint(1, 3)):
                    self.button(b)
                kind = "wheel " + ("up" if b == 4 else "down")
            self.log(f"{kind} {where}")
        self.count(kind.split()[0])
        time.sleep(self.rng.choice([0.02, 0.05, 0.1, 0.2]))

    def choose(self, chooser):
        w, title = chooser[0], chooser[1]
        self.focus(w)
        if self.rng.random() < 0.3:
            self.key("Escape")
            self.log(f"cancelled the chooser {title!r}")
            self.count("choosers cancelled")
            return
        path = self.rng.choice(self.files[CHOOSERS[title]])
        # The file name field has the focus when a chooser opens; what it held is replaced.
        subprocess.run(["xdotool", "key", "ctrl+a"], env=dict(os.environ, DISPLAY=self.s.name), check=False)
        self.type_text(path)
        self.key("Return")
        self.log(f"gave the chooser {title!r} the file {os.path.relpath(path, self.base)}")
        self.count("choosers given a file")
        time.sleep(0.2)
        # A folder chooser opens a folder named so: a second Return takes it.
        if CHOOSERS[title] == "folder" and any(x[0].id == w.id for x in self.windows()):
            self.focus(w)
            self.key("Return")
            time.sleep(0.2)
        # A chooser still open (the name was not taken): cancel it.
        if any(x[0].id == w.id for x in self.windows()):
            self.focus(w)
            self.key("Escape")
            self.log(f"cancelled the chooser {title!r}, which kept the name")
            self.count("choosers that kept the name")

    # --- checks ----------------------------------------------------------------------
    def check_alive(self):
        if self.s.app.poll() is not None:
            raise Failure(f"the program ended with exit code {self.s.app.returncode}")
        report = self.sanitizer_report()
        if report:
            raise Failure("a sanitizer reported:\n" + report)

    def sanitizer_report(self):
        try:
            with open(self.stderr_path, errors="replace") as f:
                text = f.read()
        except OSError:
            return ""
        for marker in ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "UndefinedBehaviorSanitizer"):
            at = text.find(marker)
            if at >= 0:
                return text[max(0, at - 200):at + 4000]
        return ""

    def check_repaint(self):
        """Covers a few pixels of the topmost window with a window of our own and waits for the
        program to paint them again once it is gone."""
        wins = [w for w in self.windows() if w[4] > 8 and w[5] > 8]
        if not wins:
            return
        w, title, x, y, width, height, _ = wins[-1]
        # Only the part on the screen can be looked at.
        left, top = max(x, 0), max(y, 0)
        right, bottom = min(x + width, self.screen[0]), min(y + height, self.screen[1])
        if right - left < 8 or bottom - top < 8:
            return
        px, py = self.rng.randrange(left + 2, right - 6), self.rng.randrange(top + 2, bottom - 6)
        scr = self.s.d.screen()
        colour = (PROBE[0] << 16) | (PROBE[1] << 8) | PROBE[2]
        probe = self.s.root.create_window(px, py, 4, 4, 0, scr.root_depth, X.InputOutput, X.CopyFromParent,
                                          background_pixel=colour, override_redirect=True)
        probe.map()
        self.s.d.sync()
        time.sleep(0.05)
        probe.unmap()
        probe.destroy()
        self.s.d.sync()
        end = time.time() + REPAINT_LIMIT
        while time.time() < end:
            if self.s.pixel(px + 1, py + 1) != PROBE:
                self.count("repaint checks")
                return
            if self.s.app.poll() is not None:
                return
            time.sleep(0.05)
        if not any(v[0].id == w.id for v in self.windows()):
            return  # the window closed meanwhile
        raise Failure(f"{title!r} did not repaint in {REPAINT_LIMIT:.0f} s (pixel at {px - x},{py - y})")

    # --- the run ---------------------------------------------------------------------
    def run(self, n):
        start_window_manager_with(self.s, OPENBOX_RC)
        with open(self.stderr_path, "w") as err:
            if self.user:
                os.chown(self.stderr_path, *self.user)
            self.s.cwd = self.work
            env = self._env()
            ids = {"user": self.user[0], "group": self.user[1], "extra_groups": []} if self.user else {}
            full = dict(os.environ, DISPLAY=self.s.name, QT_QPA_PLATFORM="xcb", **env)
            full.pop("DBUS_SESSION_BUS_ADDRESS", None)
            self.s.app = subprocess.Popen([self.s.exe], cwd=self.work, env=full, stdout=err, stderr=err, **ids)
        self.wait_title(BOARD, 90.0)
        self.wait_title(PANEL, 30.0)
        self.set_sample_route()
        last_probe = time.time()
        for i in range(n):
            self.step()
            self.check_alive()
            if i % 20 == 19 or time.time() - last_probe > 5.0:
                self.check_repaint()
                last_probe = time.time()
        self.log("the run ends: dialogs closed, the closing question answered Yes")
        self.shut_down()

    def set_sample_route(self):
        """Sets route 12 or 120 at a random section with real clicks on the keypad, as a user
        starts: the random events then meet what a route brings (the fares stepping, the
        announcement tape and its voice dialog, the ticket preview), which keys struck at random
        seldom reach. Random input may set another route or none later on."""
        panel, end = None, time.time() + 10.0
        while time.time() < end:  # the window manager places the panel after it is shown
            now = next(w for w in self.windows() if w[1] == PANEL)
            if panel is not None and now[2:6] == panel[2:6]:
                break
            panel = now
            time.sleep(1.0)
        x, y = panel[2], panel[3]
        route = self.rng.choice(["12", "120"])
        section = str(self.rng.randint(1, 3))
        enter_on_keypad(self.s, lambda px, py: (x + px, y + py), ["系統", *route, "区間", section])
        self.s.click(x + 2 + 22 + 46, y - 4 + 150 + 10)  # リセット
        self.log(f"set route {route} at section {section} on the keypad")
        self.count("sample route set")
        time.sleep(1.0)

    def wait_title(self, title, timeout):
        end = time.time() + timeout
        while time.time() < end:
            if any(w[1] == title for w in self.windows()):
                return
            self.check_alive()
            time.sleep(0.1)
        raise Failure(f"the window {title!r} did not appear")

    def shut_down(self):
        for _ in range(40):
            wins = self.windows()
            extra = [w for w in wins if w[1] not in (BOARD, PANEL, PANEL_RUNNING)]
            if not extra:
                break
            w = extra[-1]
            if w[1] == OPTIONS:
                # The options dialog leaves Escape alone on purpose: its OK closes it.
                self.s.click(w[2] + 533 + 46, w[3] + 343 + 12)
            else:
                self.focus(w[0])
                self.key("Return" if w[1] in MESSAGE_BOXES else "Escape")
            time.sleep(0.3)
            self.check_alive()
        else:
            raise Failure(f"the dialogs would not close: {[w[1] for w in self.windows()]}")
        panel = next(w for w in self.windows() if w[1] in (PANEL, PANEL_RUNNING))
        self.s.delete_window(panel[0])
        self.wait_title(QUESTION, 30.0)
        question = next(w for w in self.windows() if w[1] == QUESTION)
        self.focus(question[0])
        self.key("Return")
        try:
            code = self.s.app.wait(60)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end after Yes")
        report = self.sanitizer_report()
        if report:
            raise Failure("a sanitizer reported:\n" + report)
        if code != 0:
            raise Failure(f"the program ended with exit code {code} after Yes")


def start_window_manager_with(s, rc):
    path = os.path.join(s.tmp.name, "openbox-rc.xml")
    with open(path, "w") as f:
        f.write(rc)
    env = dict(os.environ, DISPLAY=s.name, HOME=s.tmp.name, XDG_CONFIG_HOME=s.tmp.name + "/config")
    s.wm = subprocess.Popen(["openbox", "--config-file", path], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    check_atom = s.d.intern_atom("_NET_SUPPORTING_WM_CHECK")
    end = time.time() + 10
    while time.time() < end:
        if s.root.get_full_property(check_atom, X.AnyPropertyType):
            return
        time.sleep(0.05)
    raise Failure("the window manager did not start")


def main(exe, samples, n, seed):
    n, seed = int(n), int(seed)
    m = Monkey(exe, samples, seed)
    started = time.time()
    try:
        m.run(n)
    except Failure as f:
        print(f"FAILED after {len(m.events)} events, seed {seed}: {f}")
        print("the events that led there (last 60):")
        for e in m.events[-60:]:
            print("  " + e)
        sys.exit(1)
    finally:
        launched = open(m.launches).read().splitlines() if os.path.exists(m.launches) else []
        m.s.close()
    print(f"ok: {n} events (seed {seed}) in {time.time() - started:.0f} s; no sanitizer report, no crash, "
          f"every window repainted")
    for what, k in sorted(m.counts.items()):
        print(f"  {what}: {k}")
    print(f"  windows met: {', '.join(sorted(m.seen))}")
    if launched:
        print(f"  handed to the desktop to open: {len(launched)}")


if __name__ == "__main__":
    main(*sys.argv[1:])
