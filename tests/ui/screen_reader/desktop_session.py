# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A private desktop for screen-reader tests, in the Russian locale a Russian player has: an X
server, a session bus, the accessibility bus, and on request a window manager, a speech server
that speaks with espeak-ng's voice for the language asked and writes what it said into a file,
and Orca. Everything runs under a private home and runtime folder and is ended by the process
id it was started with."""

import ctypes
import ctypes.util
import os
import shutil
import signal
import subprocess
import tempfile
import time

LOCALE = "ru_RU.UTF-8"

# How long any one step of the desktop may take to come up before the test gives up.
START_TIMEOUT = 30.0

SPEECHD_CONF = """\
AudioOutputMethod "libao"
DefaultModule "capture"
AddModule "capture" "sd_generic" "capture.conf"
LogLevel 1
Timeout 0
"""

# The generic module runs this command for every message, putting in the text for $DATA (quoted
# for the shell by the module) and what the languages and voices below make of the message's
# language for $LANGUAGE and $VOICE, each at its first place only. The text is written down at
# once and espeak-ng speaks it beside the next messages, as a sound card would take it; a voice
# espeak-ng could not speak with is written down as failed.
CAPTURE_MODULE_CONF = """\
GenericExecuteSynth "text=\\'$DATA\\' voice=$VOICE language=$LANGUAGE; \
printf '%s\\\\n' \\"$text\\" >> {speech_file}; \
{{ espeak-ng -v \\"$voice\\" --stdout \\"$text\\" >/dev/null || voice=failed; \
printf '%s %s\\\\n' \\"$language\\" \\"$voice\\" >> {voice_file}; }} &"
GenericDefaultCharset "utf-8"
GenericMaxChunkLength 100000
GenericStripPunctChars ""
GenericLanguage "en" "en" "utf-8"
GenericLanguage "ru" "ru" "utf-8"
AddVoice "en" "MALE1" "en"
AddVoice "ru" "MALE1" "ru"
"""

# Orca's own preferences: speech through speech-dispatcher, the desktop keyboard layout, and
# no Orca modifier on the keypad so its review keys are plain keypad keys.
ORCA_SETTINGS = """\
{
    "general": {
        "speechServerFactory": "orca.speechdispatcherfactory",
        "speechServerInfo": null,
        "enableSpeech": true,
        "keyboardLayout": 1,
        "orcaModifierKeys": ["Insert", "KP_Insert"],
        "enableTutorialMessages": false,
        "enableMnemonicSpeaking": false,
        "firstStart": false,
        "activeProfile": ["Default", "default"],
        "startingProfile": ["Default", "default"]
    },
    "keybindings": {},
    "pronunciations": {},
    "profiles": {
        "default": {"profile": ["Default", "default"]}
    }
}
"""


class DesktopError(RuntimeError):
    pass


def other_orca_pids():
    """Orca processes of this user that the test did not start: `orca --replace` would end
    them, so the test must not run beside them."""
    pids = []
    uid = os.getuid()
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            if os.stat(f"/proc/{entry}").st_uid != uid:
                continue
            with open(f"/proc/{entry}/cmdline", "rb") as f:
                args = f.read().split(b"\0")
        except OSError:
            continue
        if any(os.path.basename(a) == b"orca" for a in args[:2]):
            pids.append(int(entry))
    return pids


class DesktopSession:
    def __init__(self, keep=False):
        self.root = tempfile.mkdtemp(prefix="chromakod-sr-")
        self.keep = keep
        self.processes = []
        self.env = self._private_env()
        self.speech_file = os.path.join(self.root, "speech.txt")
        self.voice_file = os.path.join(self.root, "voices.txt")
        self.orca_debug_file = os.path.join(self.root, "orca-debug.txt")

    # --- set-up -------------------------------------------------------------------------

    def _private_env(self):
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("DBUS_", "AT_SPI", "XDG_", "WAYLAND", "QT_", "DISPLAY",
                                    "SPEECHD", "LANG", "LC_", "LOCPATH"))}
        for name in ("home", "config", "runtime", "cache", "data"):
            os.makedirs(os.path.join(self.root, name), mode=0o700)
        env.update({
            "HOME": os.path.join(self.root, "home"),
            "XDG_CONFIG_HOME": os.path.join(self.root, "config"),
            "XDG_RUNTIME_DIR": os.path.join(self.root, "runtime"),
            "XDG_CACHE_HOME": os.path.join(self.root, "cache"),
            "XDG_DATA_HOME": os.path.join(self.root, "data"),
            "LANG": LOCALE,
            "LC_ALL": LOCALE,
            "LOCPATH": os.path.join(self.root, "locale"),
            "NO_AT_BRIDGE": "0",
            "GTK_MODULES": "",
        })
        return env

    def _spawn(self, args, **kwargs):
        log = open(os.path.join(self.root, os.path.basename(args[0]) + ".log"), "ab")
        process = subprocess.Popen(args, env=self.env, stdout=kwargs.pop("stdout", log),
                                   stderr=log, stdin=subprocess.DEVNULL,
                                   start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def _wait_for(self, what, ready, timeout=START_TIMEOUT, process=None):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if ready():
                return
            if process is not None and process.poll() is not None:
                raise DesktopError(f"{what} ended with status {process.returncode} before it "
                                   f"came up:\n{self._log_of(process)}")
            time.sleep(0.05)
        log = "" if process is None else ":\n" + self._log_of(process)
        raise DesktopError(f"{what} did not come up{log}")

    def _log_of(self, process):
        path = os.path.join(self.root, os.path.basename(process.args[0]) + ".log")
        with open(path, errors="replace") as f:
            return f.read()[-2000:]

    def make_locale(self):
        """Compiles the Russian locale into the session's own folder, which LOCPATH names, so
        the test needs no locale installed system-wide."""
        os.makedirs(self.env["LOCPATH"])
        result = subprocess.run(["localedef", "-i", "ru_RU", "-f", "UTF-8",
                                 os.path.join(self.env["LOCPATH"], LOCALE)],
                                capture_output=True, text=True)
        if result.returncode != 0:
            raise DesktopError("localedef could not make %s (package locales):\n%s"
                               % (LOCALE, result.stdout + result.stderr))

    def start_x(self):
        read_end, write_end = os.pipe()
        # -noreset: by default the server resets when its last client leaves (the accessibility
        # bus launcher is one that comes and goes), refusing whoever connects meanwhile.
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                     "-nolisten", "tcp", "-noreset", "+extension", "XTEST"],
                    pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as f:
            number = f.readline().strip()
        if not number:
            raise DesktopError("Xvfb did not report a display")
        self.env["DISPLAY"] = ":" + number

    def start_session_bus(self):
        process = self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                              stdout=subprocess.PIPE)
        address = process.stdout.readline().decode().strip()
        if not address:
            raise DesktopError("the session bus did not report an address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def start_accessibility_bus(self):
        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])

        def registered():
            result = subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                 "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                env=self.env, capture_output=True, text=True)
            return result.returncode == 0 and "unix:" in result.stdout

        self._wait_for("the accessibility bus", registered)

    def start_window_manager(self):
        openbox = self._spawn(["openbox", "--sm-disable"])

        def managed():
            result = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                    env=self.env, capture_output=True, text=True)
            return "window id" in result.stdout

        self._wait_for("openbox", managed, process=openbox)

    def start_speech(self):
        conf = os.path.join(self.root, "speechd")
        os.makedirs(os.path.join(conf, "modules"))
        with open(os.path.join(conf, "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF)
        with open(os.path.join(conf, "modules", "capture.conf"), "w") as f:
            f.write(CAPTURE_MODULE_CONF.format(speech_file=self.speech_file,
                                               voice_file=self.voice_file))
        # libao must not look for a sound card: its null driver swallows the sound.
        with open(os.path.join(self.env["HOME"], ".libao"), "w") as f:
            f.write("default_driver=null\n")
        open(self.speech_file, "w").close()
        open(self.voice_file, "w").close()
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher",
                              "speechd.sock")
        self._spawn(["speech-dispatcher", "--run-single", "-C", conf, "-t", "0",
                     "-c", "unix_socket", "-S", socket])
        self._wait_for("speech-dispatcher", lambda: os.path.exists(socket))

    def start_orca(self):
        others = other_orca_pids()
        if others:
            raise DesktopError("another Orca runs for this user (pid %s); "
                               "orca --replace would end it" % others)
        prefs = os.path.join(self.root, "orca")
        os.makedirs(prefs)
        with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
            f.write(ORCA_SETTINGS)
        self.orca = self._spawn(["orca", "--replace", "-u", prefs,
                                 "--debug-file", self.orca_debug_file])

    def start(self, window_manager=True, orca=True):
        try:
            self.make_locale()
            self.start_x()
            self.start_session_bus()
            self.start_accessibility_bus()
            if window_manager:
                self.start_window_manager()
            if orca:
                self.start_speech()
                self.start_orca()
        except BaseException:
            self.stop()
            raise

    def launch(self, args, extra_env=None, cpu=None):
        """Starts the program, on the processor `cpu` alone if given."""
        env = dict(self.env)
        env.update(extra_env or {})
        log = open(os.path.join(self.root, "program.log"), "ab")
        pin = None if cpu is None else lambda: os.sched_setaffinity(0, {cpu})
        process = subprocess.Popen(args, env=env, stdout=log, stderr=log,
                                   stdin=subprocess.DEVNULL, start_new_session=True,
                                   preexec_fn=pin)
        self.processes.append(process)
        return process

    # --- speech ---------------------------------------------------------------------------

    def speech(self):
        with open(self.speech_file, encoding="utf-8", errors="replace") as f:
            return [line.rstrip("\n") for line in f]

    def voices(self):
        """The language and voice of each message spoken, as the speech module was given them."""
        with open(self.voice_file, encoding="utf-8", errors="replace") as f:
            return [line.rstrip("\n") for line in f]

    # --- input ----------------------------------------------------------------------------

    def key(self, *names):
        """Presses each key or chord ("Insert+KP_Begin") in turn, by the key that carries the
        name at its first level and with no other modifier: xdotool with the X server of
        Debian testing held Alt down with KP_Divide, whose key has an Alt level."""
        x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XStringToKeysym.restype = ctypes.c_ulong
        x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                           ctypes.c_ulong]
        for function in (x11.XFlush, x11.XCloseDisplay):
            function.argtypes = [ctypes.c_void_p]
        display = x11.XOpenDisplay(self.env["DISPLAY"].encode())
        if not display:
            raise DesktopError("no connection to the X server " + self.env["DISPLAY"])
        try:
            for name in names:
                codes = [x11.XKeysymToKeycode(display, x11.XStringToKeysym(part.encode()))
                         for part in name.split("+")]
                if 0 in codes:
                    raise DesktopError("no key gives " + name)
                for code, down in [(c, True) for c in codes] + [(c, False) for c in codes[::-1]]:
                    xtst.XTestFakeKeyEvent(display, code, down, 0)
                    x11.XFlush(display)
                    time.sleep(0.04)
                time.sleep(0.08)
        finally:
            x11.XCloseDisplay(display)

    # --- tear-down ------------------------------------------------------------------------

    def stop(self):
        # Last started, first ended; Orca ignores SIGTERM, so everything gets SIGKILL after a
        # short grace. Each process leads its own session, so its children go with it.
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        deadline = time.monotonic() + 2.0
        for process in reversed(self.processes):
            try:
                process.wait(max(0.0, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                process.wait()
        self.processes = []
        if not self.keep:
            shutil.rmtree(self.root, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
