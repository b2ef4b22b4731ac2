"""The program as a user installs it. `cmake --install` puts it into a fresh prefix; the desktop's
own validators check the desktop entry and the metadata; the installed program is started as its
desktop entry starts it (Exec, in the Path folder), by a user who cannot write the installed
folders, in a real X server: sample route 12 and its announcement file run from the installed
samples, and the settings go to the user's configuration folder. The Debian package CPack makes holds the same files for /usr."""
import configparser
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

from harness import Session, check, sanitizer_env
from test_board import set_route_12, wait_digit

APP_ID = "org.tovanel.tvn30"
IMPORT_ID = APP_ID + ".import"
IMPORT_TITLE = "路線データの取り込み"
BOARD = "Tovanel - 型番:TVN-30"
PANEL = "集中操作盤"
ICON_SIZES = (32, 48, 64, 128, 256)


def run(*cmd, **kw):
    res = subprocess.run(list(cmd), capture_output=True, text=True, **kw)
    if res.returncode != 0:
        print(res.stdout, res.stderr)
    return res


def desktop_entry(path):
    parser = configparser.RawConfigParser(strict=True)
    parser.optionxform = str  # keys are case-sensitive
    with open(path, encoding="utf-8") as f:
        parser.read_file(f)
    return parser["Desktop Entry"]


def exec_args(value):
    """The arguments of an Exec value: string escapes first, then the command line's quoting
    (inside double quotes a backslash escapes '"', '`', '$' and itself)."""
    text = value.replace("\\\\", "\0").replace("\\s", " ").replace("\0", "\\")
    args, arg, quoted, i = [], None, False, 0
    while i < len(text):
        c = text[i]
        if quoted and c == "\\" and i + 1 < len(text) and text[i + 1] in '"`$\\':
            arg, i = (arg or "") + text[i + 1], i + 2
            continue
        if c == '"':
            quoted, arg = not quoted, arg or ""
        elif c == " " and not quoted:
            if arg is not None:
                args.append(arg)
            arg = None
        else:
            arg = (arg or "") + c
        i += 1
    return args + ([arg] if arg is not None else [])


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24]) if head[:8] == b"\x89PNG\r\n\x1a\n" else None


def check_validators(root, prefix):
    """The desktop entry and the metadata under `root` (the tree for `prefix`) pass the validators,
    the entry starts the program in the samples folder, and its icon is there at every size."""
    share = os.path.join(root, "share")
    entry_path = os.path.join(share, "applications", APP_ID + ".desktop")
    res = run("desktop-file-validate", entry_path)
    check(res.returncode == 0 and "error" not in res.stdout and "warning" not in res.stdout,
          f"desktop-file-validate accepts the entry ({res.stdout.strip() or 'no remarks'})")
    import_path = os.path.join(share, "applications", IMPORT_ID + ".desktop")
    res = run("desktop-file-validate", import_path)
    check(res.returncode == 0 and "error" not in res.stdout and "warning" not in res.stdout,
          f"desktop-file-validate accepts the import window's entry ({res.stdout.strip() or 'no remarks'})")
    res = run("appstreamcli", "validate", "--no-net", "--strict",
              os.path.join(share, "metainfo", APP_ID + ".metainfo.xml"))
    check(res.returncode == 0, f"appstreamcli validate --strict accepts the metadata ({res.stdout.strip()})")

    entry = desktop_entry(entry_path)
    check(entry["Name"] == "TVN-30", "the menu shows TVN-30")
    check({"Education", "Simulation"} & set(entry["Categories"].split(";")), "... under Education or Simulation")
    check(exec_args(entry["Exec"]) == [os.path.join(prefix, "bin", "TVN-30")], f"Exec names the installed program ({entry['Exec']})")
    check(entry["Path"] == os.path.join(prefix, "share", "tvn-30", "samples"), "Path is the installed samples folder")
    check(entry["Icon"] == APP_ID, "the icon is the program's own")
    for size in ICON_SIZES:
        icon = os.path.join(share, "icons", "hicolor", f"{size}x{size}", "apps", APP_ID + ".png")
        check(os.path.isfile(icon) and png_size(icon) == (size, size), f"... drawn at {size}x{size}")

    importer = desktop_entry(import_path)
    check(importer["Name[ja]"] == IMPORT_TITLE, f"the import window is in the menu as {IMPORT_TITLE}")
    check(exec_args(importer["Exec"]) == [os.path.join(prefix, "bin", "tvn-import"), "%f"],
          f"... its Exec names the installed window and takes a feed ({importer['Exec']})")
    check(importer["Icon"] == APP_ID and set(importer["Categories"].split(";")) >= {"Education", "Simulation"},
          "... with the program's icon, beside it in the menu")
    return entry


def program_user(tmp):
    """Who runs the installed program, and a home of their own. Root may write anywhere, so as
    root the program runs as nobody, for whom the root-owned prefix is really not writable."""
    if os.geteuid() == 0:
        uid, gid = 65534, 65534
    else:
        uid, gid = os.getuid(), os.getgid()
    home = os.path.join(tmp, "home")
    runtime = os.path.join(tmp, "runtime")
    for d in (home, runtime):
        os.mkdir(d, 0o700)
        os.chown(d, uid, gid)
    return (uid, gid), home, runtime


def writable_for(user, path):
    return subprocess.run(["test", "-w", path], user=user[0], group=user[1], extra_groups=[]).returncode == 0


def run_installed(prefix, entry, tmp):
    bindir = os.path.join(prefix, "bin")
    user, home, runtime = program_user(tmp)
    if os.geteuid() != 0:
        for d in (bindir, os.path.join(prefix, "share", "tvn-30")):
            os.chmod(d, 0o555)
    check(not writable_for(user, bindir), f"the installed program's folder is not writable for uid {user[0]}")

    exe = exec_args(entry["Exec"])[0]
    s = Session(exe, cwd=entry["Path"], in_place=True)
    try:
        env = {"HOME": home, "XDG_RUNTIME_DIR": runtime, "XDG_CONFIG_HOME": None, **sanitizer_env(tmp)}
        s.start(env_extra=env, user=user)
        # A cold start of the sanitizer build on a busy machine can take a while.
        s.wait_window(BOARD, timeout=90.0)
        panel = s.wait_window(PANEL)
        _, _, px, py, _, _ = panel
        icon = panel[0].get_full_property(s._atom("_NET_WM_ICON"), 0)
        sizes = []
        values = list(icon.value) if icon else []
        while len(values) >= 2 and len(values) >= 2 + values[0] * values[1]:
            sizes.append(values[0])
            values = values[2 + values[0] * values[1]:]
        check(set(ICON_SIZES) <= set(sizes), f"the windows carry the icon at every size ({sizes})")
        time.sleep(0.3)
        set_route_12(s, lambda x, y: (px + x, py + y))
        check(wait_digit(s, 1, "170", 10.0) == "170", "route 12 runs from the installed samples: ticket 1 pays 170")
        # The third entry of the installed announcement file is the first linked one.
        tape_next = (px + 139 + 44 + 19, py + 84 + 15 + 23)
        for pause in (0.6, 0.3, 0):
            s.click(*tape_next)
            time.sleep(pause)
        check(wait_digit(s, 2, "170") == "170", "the installed announcement file runs: its linked entry steps the board")
        s.answer_closing(panel[0], "Return")
        code = s.wait_exit(30.0)
        check(code == 0, f"the run ends when asked (exit code {code})")
    finally:
        s.close()
    stored = os.path.join(home, ".config", "TVN-30", "TVN-30.in4")
    check(os.path.isfile(stored) and os.path.getsize(stored) == 438,
          "the settings are saved in the user's configuration folder (~/.config/TVN-30/TVN-30.in4)")
    check(sorted(os.listdir(bindir)) == ["TVN-30", "hy3conv", "tvn-import", "tvn-plgcheck", "tvn-yomi"],
          "... and nothing beside the program")

    # The import window as its entry starts it, by the same user, with no feed given.
    importer = desktop_entry(os.path.join(prefix, "share", "applications", IMPORT_ID + ".desktop"))
    s = Session(exec_args(importer["Exec"])[0], in_place=True)
    try:
        s.start(env_extra=env, user=user)
        win = s.wait_window(IMPORT_TITLE, timeout=90.0)
        check(win[0].get_wm_class() == ("tvn-import", "tvn-import"), "the import window runs as its entry's StartupWMClass")
        s.delete_window(win[0])
        code = s.wait_exit(30.0)
        check(code == 0, f"... and closes (exit code {code})")
    finally:
        s.close()


def check_tools(prefix):
    plugins = os.path.join(prefix, "share", "tvn-30", "samples", "plugins")
    names = sorted(n for n in os.listdir(plugins) if n.endswith(".4SP"))
    check(names, f"sample plug-ins are installed ({', '.join(names)})")
    for n in names:
        res = run(os.path.join(prefix, "bin", "tvn-plgcheck"), os.path.join(plugins, n))
        check(res.returncode == 0, f"... the installed checker reads {n}")
    with tempfile.TemporaryDirectory() as out:
        samples = os.path.join(prefix, "share", "tvn-30", "samples")
        res = run(os.path.join(prefix, "bin", "hy3conv"), "to-hy3", os.path.join(samples, "12.csv"),
                  os.path.join(out, "12.hy3"))
        with open(os.path.join(samples, "12.hy3"), "rb") as a, open(os.path.join(out, "12.hy3"), "rb") as b:
            check(res.returncode == 0 and a.read() == b.read(), "the installed converter makes 12.hy3 from its table")
    res = run(os.path.join(prefix, "bin", "tvn-yomi"), "--readings", os.path.join(samples, "yomi.csv"), "--tape",
              os.path.join(samples, "120tp.csv"))
    check(res.returncode == 0 and "\tツギワ、ニッタデス。\n" in res.stdout,
          "the installed reading tool reads the installed announcements with their reading file")


def check_package(cpack, build, tmp):
    out = os.path.join(tmp, "package")
    res = run(cpack, "--config", os.path.join(build, "CPackConfig.cmake"), "-B", out)
    debs = [n for n in os.listdir(out) if n.endswith(".deb")] if res.returncode == 0 else []
    check(len(debs) == 1, f"CPack makes one Debian package ({debs})")
    deb = os.path.join(out, debs[0])
    fields = {k: run("dpkg-deb", "-f", deb, k).stdout.strip() for k in ("Package", "Depends")}
    check(fields["Package"] == "tvn-30", f"the package is tvn-30 ({fields['Package']})")
    depends = [d.split()[0] for d in fields["Depends"].split(", ")]
    for need in ("libqt6widgets6", "libsdl2-2.0-0", "fonts-ipafont-gothic", "fonts-mplus", "mecab-ipadic-utf8",
                 "kanjidic"):
        check(need in depends, f"... depends on {need}")
    tree = os.path.join(tmp, "deb")
    check(run("dpkg-deb", "-x", deb, tree).returncode == 0, "... and unpacks")
    check(os.access(os.path.join(tree, "usr", "bin", "TVN-30"), os.X_OK), "... with the program in /usr/bin")
    check(os.access(os.path.join(tree, "usr", "bin", "tvn-yomi"), os.X_OK), "... and the reading tool beside it")
    check(os.path.isfile(os.path.join(tree, "usr", "share", "tvn-30", "samples", "12.hy3")), "... and the samples")
    check_validators(os.path.join(tree, "usr"), "/usr")


def main(cmake, cpack, build):
    tmp = tempfile.mkdtemp(prefix="tvn-install-")
    try:
        os.chmod(tmp, 0o755)
        prefix = os.path.join(tmp, "prefix")
        res = run(cmake, "--install", build, "--prefix", prefix)
        check(res.returncode == 0, "cmake --install into a fresh prefix")
        entry = check_validators(prefix, prefix)
        samples = os.path.join(prefix, "share", "tvn-30", "samples")
        stray = [f for _, _, files in os.walk(samples) for f in files if f.endswith(".in4")]
        check(not stray, f"no settings file left in the source's samples is installed ({stray})")
        # A prefix with a space and a shell's character in it: the entry quotes the program.
        odd = os.path.join(tmp, "my $apps", "prefix")
        check(run(cmake, "--install", build, "--prefix", odd).returncode == 0, "cmake --install into " + odd)
        check_validators(odd, odd)
        check_tools(prefix)
        run_installed(prefix, entry, tmp)
        check_package(cpack, build, tmp)
    finally:
        for root, dirs, _ in os.walk(tmp):
            for d in dirs:
                os.chmod(os.path.join(root, d), 0o755)
        shutil.rmtree(tmp)


if __name__ == "__main__":
    main(*sys.argv[1:])
