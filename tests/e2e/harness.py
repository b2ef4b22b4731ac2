"""Drives the real program in a private Xvfb: starts the server and the program, finds
windows, sends real input events, reads pixels, and stops everything it started."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, display as xdisplay, protocol
from Xlib.ext import xtest


class Session:
    def __init__(self, exe, cwd=None, width=1280, height=800, in_place=False):
        self.tmp = tempfile.TemporaryDirectory(prefix="tvn-e2e-")
        self.cwd = cwd or self.tmp.name
        # The program keeps its settings file beside itself: each session runs its own link (or
        # copy) of it, so that no test reads another's settings or leaves a file in the build.
        # An installed program is run where it was installed.
        if in_place:
            self.exe = exe
        else:
            self.bin = os.path.join(self.tmp.name, "bin")
            os.mkdir(self.bin)
            self.exe = os.path.join(self.bin, os.path.basename(exe))
            try:
                os.link(exe, self.exe)
            except OSError:
                shutil.copy2(exe, self.exe)
        self.settings_file = os.path.splitext(self.exe)[0] + ".in4"
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        number = b""
        with os.fdopen(read_fd, "rb") as f:
            while not number.endswith(b"\n"):
                chunk = f.read(1)
                if not chunk:
                    break
                number += chunk
        self.name = ":" + number.decode().strip()
        self.d = xdisplay.Display(self.name)
        self.root = self.d.screen().root
        self.app = None
        self.wm = None

    def start(self, *args, env_extra=None, user=None, stderr=None):
        """Starts the program; with `user` (a uid and gid), as that user. A value of None in
        env_extra takes the variable out. `stderr`: where its error output goes."""
        env = dict(os.environ)
        env.update({"DISPLAY": self.name, "QT_QPA_PLATFORM": "xcb", "HOME": self.tmp.name,
                    "XDG_RUNTIME_DIR": self.tmp.name, "XDG_CONFIG_HOME": self.tmp.name + "/config"})
        env.update(env_extra or {})
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        env.update(env_extra or {})
        env = {k: v for k, v in env.items() if v is not None}
        ids = {"user": user[0], "group": user[1], "extra_groups": []} if user else {}
        self.app = subprocess.Popen([self.exe, *args], cwd=self.cwd, env=env, stderr=stderr, **ids)
        return self.app

    def close(self):
        """Stops the window manager (if one was started), the program and the server."""
        if self.wm and self.wm.poll() is None:
            self.wm.terminate()
            self.wm.wait()
        if self.app and self.app.poll() is None:
            self.app.kill()
            self.app.wait()
        try:
            self.d.close()
        except Exception:
            pass
        self.xvfb.terminate()
        self.xvfb.wait()
        self.tmp.cleanup()

    # --- windows -------------------------------------------------------------------
    def _atom(self, name):
        return self.d.intern_atom(name)

    def windows(self):
        """Mapped top-level windows of the program: (window, title, x, y, w, h)."""
        out = []
        net_name = self._atom("_NET_WM_NAME")
        utf8 = self._atom("UTF8_STRING")
        for w in self.root.query_tree().children:
            try:
                attrs = w.get_attributes()
                if attrs.map_state != X.IsViewable:
                    continue
                prop = w.get_full_property(net_name, utf8)
                title = prop.value.decode("utf-8") if prop else (w.get_wm_name() or "")
                g = w.get_geometry()
                pos = w.translate_coords(self.root, 0, 0)
                out.append((w, title, -pos.x, -pos.y, g.width, g.height))
            except Exception:
                continue
        return out

    def wait_window(self, title, timeout=20.0, gone=False):
        end = time.time() + timeout
        while time.time() < end:
            found = [w for w in self.windows() if w[1] == title]
            if found and not gone:
                return found[0]
            if not found and gone:
                return None
            if self.app and self.app.poll() is not None:
                raise AssertionError(f"program ended (code {self.app.returncode}) waiting for {title!r}")
            time.sleep(0.05)
        raise AssertionError(f"window {title!r} {'still there' if gone else 'not found'}; have "
                             f"{[w[1] for w in self.windows()]}")

    def delete_window(self, win):
        """Asks the window to close as its close box does."""
        protocols = self._atom("WM_PROTOCOLS")
        delete = self._atom("WM_DELETE_WINDOW")
        ev = protocol.event.ClientMessage(window=win, client_type=protocols,
                                          data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        win.send_event(ev)
        self.d.flush()

    # --- input ---------------------------------------------------------------------
    def click(self, x, y, button=1, double=False):
        xtest.fake_input(self.d, X.MotionNotify, x=x, y=y)
        self.d.sync()
        time.sleep(0.05)
        for _ in range(2 if double else 1):
            xtest.fake_input(self.d, X.ButtonPress, button)
            self.d.sync()
            time.sleep(0.03)
            xtest.fake_input(self.d, X.ButtonRelease, button)
            self.d.sync()
            time.sleep(0.06)

    def drag(self, x0, y0, x1, y1, steps=10, hold_until=None, timeout=10.0):
        """Presses the left button at (x0, y0), moves to (x1, y1) and lets go. With hold_until,
        the button stays down until it returns true (or the timeout passes): a program that
        falls behind on a loaded machine handles the moves after a quick release, and a late
        press must not start a drag."""
        xtest.fake_input(self.d, X.MotionNotify, x=x0, y=y0)
        self.d.sync()
        time.sleep(0.05)
        xtest.fake_input(self.d, X.ButtonPress, 1)
        self.d.sync()
        for i in range(1, steps + 1):
            time.sleep(0.03)
            xtest.fake_input(self.d, X.MotionNotify, x=x0 + (x1 - x0) * i // steps, y=y0 + (y1 - y0) * i // steps)
            self.d.sync()
        time.sleep(0.05)
        if hold_until is not None:
            end = time.time() + timeout
            while not hold_until() and time.time() < end:
                time.sleep(0.05)
        xtest.fake_input(self.d, X.ButtonRelease, 1)
        self.d.sync()
        time.sleep(0.1)

    def focus(self, win):
        win.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.d.sync()
        time.sleep(0.1)

    def key(self, name):
        code = self.d.keysym_to_keycode(XK.string_to_keysym(name))
        xtest.fake_input(self.d, X.KeyPress, code)
        self.d.sync()
        time.sleep(0.03)
        xtest.fake_input(self.d, X.KeyRelease, code)
        self.d.sync()

    # --- pixels --------------------------------------------------------------------
    def pixel(self, x, y):
        img = self.root.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF)
        b, g, r = img.data[0], img.data[1], img.data[2]
        return (r, g, b)

    def wait_pixel(self, x, y, pred, timeout=10.0):
        """Waits until the pixel satisfies pred (windows paint a moment after they map)."""
        end = time.time() + timeout
        while time.time() < end:
            p = self.pixel(x, y)
            if pred(p):
                return p
            time.sleep(0.05)
        return self.pixel(x, y)

    def answer_closing(self, win, key, question="Tovanelの終了確認"):
        """Closes the window as its close box does and answers the closing question by a key."""
        self.delete_window(win)
        box = wait_client(self, question) if self.wm else self.wait_window(question)
        self.focus(box[0])
        self.key(key)

    def wait_exit(self, timeout=15.0):
        try:
            return self.app.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("program did not end")


def resize_screen(s, width, height):
    """Makes the session's screen smaller, as a display's resolution is changed (RandR)."""
    from Xlib.ext import randr
    res = randr.get_screen_resources(s.root)
    output, crtc = res.outputs[0], res.crtcs[0]
    rotation = randr.get_crtc_info(s.d, crtc, res.config_timestamp).rotation
    name = f"{width}x{height}"
    mode = randr.create_mode(s.root, dict(id=0, width=width, height=height, dot_clock=60 * width * height,
                                          h_sync_start=width + 8, h_sync_end=width + 16, h_total=width + 24,
                                          h_skew=0, v_sync_start=height + 4, v_sync_end=height + 8,
                                          v_total=height + 12, name_length=len(name), flags=0), name).mode
    randr.add_output_mode(s.d, output, mode)
    randr.set_crtc_config(s.d, crtc, res.config_timestamp, 0, 0, mode, rotation, [output], X.CurrentTime)
    randr.set_screen_size(s.root, width, height, width * 254 // 960, height * 254 // 960)
    s.d.sync()


def sanitizer_env(folder):
    """The sanitizers' options of the environment, with the leak suppressions copied into folder:
    a program run as another user may not be able to read them where they are."""
    options = os.environ.get("LSAN_OPTIONS", "")
    parts = []
    for part in options.split(":") if options else []:
        if part.startswith("suppressions="):
            copy = os.path.join(folder, "lsan.supp")
            shutil.copyfile(part.split("=", 1)[1], copy)
            os.chmod(copy, 0o644)
            part = "suppressions=" + copy
        parts.append(part)
    return {"LSAN_OPTIONS": ":".join(parts)} if parts else {}


def check(cond, what):
    if not cond:
        print("FAILED:", what)
        sys.exit(1)
    print("ok:", what)


def grab(session, x, y, w, h):
    """The screen's pixels in a rectangle, as rows of (r, g, b)."""
    img = session.root.get_image(x, y, w, h, X.ZPixmap, 0xFFFFFFFF)
    data = img.data
    stride = len(data) // h
    return [[(data[r * stride + 4 * c + 2], data[r * stride + 4 * c + 1], data[r * stride + 4 * c])
             for c in range(w)] for r in range(h)]


def read_picture(path):
    """A picture file's pixels, as rows of (r, g, b), read with ImageMagick."""
    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, check=True, text=True)
    w, h = (int(v) for v in size.stdout.split())
    raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    return [[tuple(raw[3 * (r * w + c):3 * (r * w + c) + 3]) for c in range(w)] for r in range(h)]


# Keypad keys by caption: the top-left of each in the keypad frame, which sits at (2, -4) in the
# control panel's client area.
KEYPAD = {"系統": (54, 121), "区間": (86, 121), "0": (22, 121), "1": (22, 93), "2": (54, 93), "3": (86, 93)}


def enter_on_keypad(s, at, keys):
    """Swaps the control panel to its keypad, by a double click on the list panel's empty
    bottom, and clicks the keys in turn; at(x, y) is a point in the control panel's client area."""
    s.click(*at(62, 146), double=True)
    time.sleep(0.2)
    for key in keys:
        kx, ky = KEYPAD[key]
        s.click(*at(2 + kx + 15, -4 + ky + 13))


WINDOW_MANAGERS = {"openbox": ["openbox"], "metacity": ["metacity", "--sm-disable"]}


def start_window_manager(s, name="openbox", timeout=10.0):
    """Starts a window manager (openbox or metacity) on the session's display and waits until
    it manages the screen."""
    env = dict(os.environ, DISPLAY=s.name, HOME=s.tmp.name, XDG_CONFIG_HOME=s.tmp.name + "/config")
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    s.wm = subprocess.Popen(WINDOW_MANAGERS[name], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    check_atom = s.d.intern_atom("_NET_SUPPORTING_WM_CHECK")
    end = time.time() + timeout
    while time.time() < end:
        if s.root.get_full_property(check_atom, X.AnyPropertyType):
            return s.wm
        time.sleep(0.05)
    raise AssertionError(f"the window manager {name} did not start")


def outer_frame(s, title):
    """The visible frame of the program's window of that title, (x, y, w, h): its client area
    grown by the frame the window manager says it drew (_NET_FRAME_EXTENTS); metacity's frame
    window also holds invisible borders around it. None when the window is not shown."""
    found = client_window(s, title)
    if not found:
        return None
    win, x, y, w, h = found
    try:
        prop = win.get_full_property(s._atom("_NET_FRAME_EXTENTS"), X.AnyPropertyType)
    except Exception:
        return None
    left, right, top, bottom = prop.value if prop and len(prop.value) == 4 else (0, 0, 0, 0)
    return (x - left, y - top, w + left + right, h + top + bottom)


def settled_frame(s, title, timeout=30.0, still=1.0):
    """The window's visible frame once the window manager has framed it and it has not moved
    for `still` seconds."""
    end = time.time() + timeout
    last, since = None, time.time()
    while time.time() < end:
        now = outer_frame(s, title)
        if now != last:
            last, since = now, time.time()
        elif now and now[3] > 173 and time.time() - since >= still:
            return now
        if s.app and s.app.poll() is not None:
            raise AssertionError(f"program ended (code {s.app.returncode}) waiting for {title!r}")
        time.sleep(0.1)
    raise AssertionError(f"{title!r} did not settle (last {last})")


def framed_windows(s):
    """Top-level frames with the title of the client inside: (title, x, y, w, h) of the frame."""
    net_name = s._atom("_NET_WM_NAME")
    utf8 = s._atom("UTF8_STRING")
    out = []

    def titles(w):
        try:
            prop = w.get_full_property(net_name, utf8)
            if prop:
                yield prop.value.decode("utf-8")
            for c in w.query_tree().children:
                yield from titles(c)
        except Exception:
            return

    for top in s.root.query_tree().children:
        try:
            if top.get_attributes().map_state != X.IsViewable:
                continue
            g = top.get_geometry()
            for t in titles(top):
                out.append((t, g.x, g.y, g.width, g.height))
        except Exception:
            continue
    return out


def find_window(w, pred):
    """The first window at or below w, depth first, that is mapped and satisfies pred; None
    when there is none (or the tree changes under the search)."""
    try:
        if pred(w) and w.get_attributes().map_state == X.IsViewable:
            return w
        for c in w.query_tree().children:
            found = find_window(c, pred)
            if found:
                return found
    except Exception:
        return None
    return None


def client_area(s, w):
    """(window, x, y, w, h) of the window's client area on the screen."""
    g = w.get_geometry()
    pos = w.translate_coords(s.root, 0, 0)
    return (w, -pos.x, -pos.y, g.width, g.height)


def client_window(s, title):
    """The program's client window of that title, framed or not: (window, x, y, w, h) of its
    client area on the screen, or None."""
    net_name = s._atom("_NET_WM_NAME")
    utf8 = s._atom("UTF8_STRING")

    def titled(w):
        prop = w.get_full_property(net_name, utf8)
        return bool(prop) and prop.value.decode("utf-8") == title

    w = find_window(s.root, titled)
    return client_area(s, w) if w else None


def wait_client(s, title, timeout=20.0):
    end = time.time() + timeout
    while time.time() < end:
        found = client_window(s, title)
        if found:
            return found
        time.sleep(0.05)
    raise AssertionError(f"window {title!r} not found")


def press(s, x, y, button=1):
    xtest.fake_input(s.d, X.MotionNotify, x=x, y=y)
    s.d.sync()
    xtest.fake_input(s.d, X.ButtonPress, button)
    s.d.sync()


def release(s, button=1):
    xtest.fake_input(s.d, X.ButtonRelease, button)
    s.d.sync()


def move_to(s, x, y):
    xtest.fake_input(s.d, X.MotionNotify, x=x, y=y)
    s.d.sync()


class AccessibilityBus:
    """A private session bus with the accessibility bus on it, as a desktop starts them for a
    screen reader; `env` is what a program needs to be read through it."""

    def __init__(self, session, timeout=10.0):
        self.socket = os.path.join(session.tmp.name, "session-bus")
        self.address = "unix:path=" + self.socket
        self.env = {"DBUS_SESSION_BUS_ADDRESS": self.address, "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                    "DISPLAY": session.name}
        base = dict(os.environ, **self.env)
        self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--address=" + self.address],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        end = time.time() + timeout
        while not os.path.exists(self.socket) and time.time() < end:
            time.sleep(0.05)
        self.launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately", "--a11y=1"],
                                         env=base, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                         start_new_session=True)
        while time.time() < end:
            owner = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
                                    "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                                   env=base, capture_output=True, text=True)
            if "boolean true" in owner.stdout:
                return
            time.sleep(0.05)
        raise AssertionError("the accessibility bus did not start")

    def read(self, app_name):
        """What a screen reader finds in the program's windows: (role, name, description, value,
        text) of every object, value and text None where it has none."""
        script = r"""
import json, sys
import pyatspi
out = []
def walk(a):
    try:
        value = None
        try:
            value = a.queryValue().currentValue
        except Exception:
            pass
        text = None
        try:
            t = a.queryText()
            text = t.getText(0, t.characterCount)
        except Exception:
            pass
        out.append((a.getRoleName(), a.name, a.description, value, text))
        for i in range(a.childCount):
            walk(a.getChildAtIndex(i))
    except Exception:
        pass
desktop = pyatspi.Registry.getDesktop(0)
for i in range(desktop.childCount):
    app = desktop.getChildAtIndex(i)
    if app is not None and app.name == sys.argv[1]:
        walk(app)
print(json.dumps(out))
"""
        res = subprocess.run(["/usr/bin/python3", "-c", script, app_name], env=dict(os.environ, **self.env),
                             capture_output=True, text=True, timeout=30)
        import json
        return [tuple(x) for x in json.loads(res.stdout or "[]")]

    def close(self):
        for p in (self.launcher, self.bus):
            if p.poll() is None:
                try:
                    os.killpg(p.pid, 15)
                except ProcessLookupError:
                    pass
                p.wait()


MWM_HINTS_FUNCTIONS, MWM_HINTS_DECORATIONS = 1, 2
MWM_FUNC_ALL, MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE = 1, 1 << 3, 1 << 4
MWM_DECOR_ALL, MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 1, 1 << 5, 1 << 6


def asks_no_minimise_or_maximise(s, win):
    """Whether the window's Motif hints ask the window manager for no minimise or maximise box:
    functions or decorations given, and neither holding those."""
    prop = win.get_full_property(s._atom("_MOTIF_WM_HINTS"), X.AnyPropertyType)
    if not prop or len(prop.value) < 3:
        return False
    flags, functions, decorations = prop.value[0], prop.value[1], prop.value[2]
    if not flags & (MWM_HINTS_FUNCTIONS | MWM_HINTS_DECORATIONS):
        return False
    if flags & MWM_HINTS_FUNCTIONS and functions & (MWM_FUNC_ALL | MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE):
        return False
    return not (flags & MWM_HINTS_DECORATIONS and decorations & (MWM_DECOR_ALL | MWM_DECOR_MINIMIZE | MWM_DECOR_MAXIMIZE))


def transient_for(win):
    try:
        owner = win.get_wm_transient_for()
        return owner.id if owner else None
    except Exception:
        return None


def shown(s, win):
    """Mapped and not minimised."""
    try:
        if win.get_attributes().map_state != X.IsViewable:
            return False
        state = win.get_full_property(s._atom("_NET_WM_STATE"), X.AnyPropertyType)
        return not (state and s._atom("_NET_WM_STATE_HIDDEN") in state.value)
    except Exception:
        return False


def minimise(s, win):
    """Asks the window manager to minimise the window, as its minimise box does."""
    ev = protocol.event.ClientMessage(window=win, client_type=s._atom("WM_CHANGE_STATE"), data=(32, [3, 0, 0, 0, 0]))
    s.root.send_event(ev, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
    s.d.flush()


def wait_transient(s, owner, timeout=10.0):
    """A shown client window transient for `owner`: (window, x, y, w, h) of its client area, or
    None when none comes up."""
    end = time.time() + timeout
    while time.time() < end:
        w = find_window(s.root, lambda w: transient_for(w) == owner.id)
        if w:
            return client_area(s, w)
        time.sleep(0.05)
    return None
