#!/usr/bin/python3
# The program as a screen reader hears it: on a private Xvfb and a private D-Bus
# session with the accessibility bus, a pyatspi client reads the growth
# worksheet's tree, hears the focus move and the results change, and presses
# Done. Without an accessibility bus, no thread and no ATK library are in the
# program. Usage: screen_reader_test.py SUMPAD
import ctypes, os, select, shutil, signal, subprocess, sys, tempfile, time

SUMPAD = sys.argv[1]
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
procs = []
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


def children():
    # This script's own children: those it started and, as it is their subreaper,
    # what they started and left behind. Only a child's number is safe to signal:
    # it stays this script's until the child is reaped, where a grandchild's may be
    # reaped by its parent at any moment and handed to a process of someone else.
    me = os.getpid()
    kids = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as f:
                ppid = int(f.read().rsplit(")", 1)[1].split()[1])
        except (OSError, ValueError, IndexError):
            continue
        if ppid == me:
            kids.append(int(entry))
    return kids


def reap_all():
    # Reaps every child that has ended; true when none is left.
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return True
        if pid == 0:
            return False


def stop_all():
    # Everything this script started, and what they started: each child is asked
    # to end, and what a child leaves behind comes to this script as a child in
    # turn, until none is left; after 5 seconds what still runs is killed.
    deadline = time.monotonic() + 5
    asked = set()
    while not reap_all():
        sig = signal.SIGTERM if time.monotonic() < deadline else signal.SIGKILL
        for pid in children():
            if pid in asked and sig == signal.SIGTERM:
                continue
            try:
                os.kill(pid, sig)
            except ProcessLookupError:
                pass
            asked.add(pid)
        time.sleep(0.05)


# Processes that must live while the test waits for something: (process, name).
watched = []


def wait_until(predicate, seconds, what):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        for proc, name in watched:
            if proc.poll() is not None:
                raise RuntimeError(f"{name} ended with status {proc.returncode} while the test waited for {what}")
        if predicate():
            return True
        time.sleep(0.05)
    raise RuntimeError("timed out waiting for " + what)


def wait_for_window(proc, env):
    # The program decides on the screen reader before its first window shows.
    def shown():
        if proc.poll() is not None:
            raise RuntimeError("sumpad ended early: " + proc.stderr.read().decode())
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(proc.pid)], env=env,
                           capture_output=True, timeout=10)
        return r.returncode == 0
    wait_until(shown, 20, "sumpad's window")


def start(args, env, **kw):
    p = subprocess.Popen(args, env=env, **kw)
    procs.append(p)
    return p


def died(proc, what, log=None):
    text = ""
    if log is not None:
        try:
            with open(log, errors="replace") as f:
                text = f.read().strip()
        except OSError:
            pass
    return RuntimeError(f"{what} ended at start with status {proc.returncode}" + (": " + text if text else ""))


def start_xvfb(env, tmp):
    # Xvfb writes its display number and then a newline, in two writes, once it
    # accepts clients; the read end stays open until the newline has arrived, or
    # the second write fails and Xvfb ends itself.
    log = os.path.join(tmp, "xvfb.log")
    rfd, wfd = os.pipe()
    with open(log, "w") as err:
        xvfb = start(["Xvfb", "-displayfd", str(wfd), "-screen", "0", "1024x768x24", "-br", "-noreset", "-nolisten", "tcp"],
                     env, pass_fds=[wfd], stdout=subprocess.DEVNULL, stderr=err)
    os.close(wfd)
    number = b""
    deadline = time.monotonic() + 20
    try:
        while not number.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0:
                raise RuntimeError("Xvfb did not tell its display within 20 s")
            if not select.select([rfd], [], [], left)[0]:
                continue
            chunk = os.read(rfd, 64)
            if not chunk:  # the write end closed: Xvfb ended
                xvfb.wait(5)
                raise died(xvfb, "Xvfb", log)
            number += chunk
    finally:
        os.close(rfd)
    display = number.decode().strip()
    if not display.isdigit():
        raise RuntimeError(f"Xvfb told {number!r} as its display")
    watched.append((xvfb, "Xvfb"))
    return display


def start_session_bus(env, runtime):
    # dbus-daemon prints its address and a newline once it listens.
    bus = start(["dbus-daemon", "--session", "--nofork", "--print-address=1", "--address=unix:path=" + os.path.join(runtime, "bus")],
                env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    address = b""
    deadline = time.monotonic() + 20
    fd = bus.stdout.fileno()
    while not address.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0:
            raise RuntimeError("dbus-daemon did not tell its address within 20 s")
        if not select.select([fd], [], [], left)[0]:
            continue
        chunk = os.read(fd, 256)
        if not chunk:
            bus.wait(5)
            raise RuntimeError(f"dbus-daemon ended at start with status {bus.returncode}: " + bus.stderr.read().decode(errors="replace").strip())
        address += chunk
    watched.append((bus, "dbus-daemon"))
    return bus, address.decode().strip()


def main():
    libc = ctypes.CDLL(None)
    libc.prctl(36, 1, 0, 0, 0)  # PR_SET_CHILD_SUBREAPER
    signal.signal(signal.SIGALRM, lambda *_: (_ for _ in ()).throw(RuntimeError("the test took too long")))
    signal.alarm(100)
    tmp = tempfile.mkdtemp(prefix="sumpad-a11y-")
    try:
        run(tmp)
    finally:
        signal.alarm(0)
        stop_all()
        shutil.rmtree(tmp, ignore_errors=True)
    if failures:
        print(f"{len(failures)} check(s) failed", flush=True)
        sys.exit(1)


def run(tmp):
    env = {k: v for k, v in os.environ.items() if k not in ("DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY", "AT_SPI_BUS_ADDRESS", "NO_AT_BRIDGE")}
    runtime = os.path.join(tmp, "run")
    os.mkdir(runtime, 0o700)
    env.update(XDG_RUNTIME_DIR=runtime, GSETTINGS_BACKEND="memory", XDG_CONFIG_HOME=os.path.join(tmp, "config"), HOME=tmp)

    # A private X server on a display number of its own choosing.
    display = start_xvfb(env, tmp)
    env["DISPLAY"] = ":" + display

    # Without a session bus the program carries nothing of the screen reader.
    plain = start([SUMPAD, "growth"], env, stderr=subprocess.PIPE)
    wait_for_window(plain, env)
    maps = open(f"/proc/{plain.pid}/maps").read()
    threads = len(os.listdir(f"/proc/{plain.pid}/task"))
    check("libatk" not in maps and "sumpad-access" not in maps, "no ATK library without an accessibility bus")
    plain_threads = threads

    # A private session bus.
    bus, env["DBUS_SESSION_BUS_ADDRESS"] = start_session_bus(env, runtime)

    # A session bus but no accessibility bus: still nothing.
    quiet = start([SUMPAD, "growth"], env, stderr=subprocess.PIPE)
    wait_for_window(quiet, env)
    maps = open(f"/proc/{quiet.pid}/maps").read()
    check("libatk" not in maps and "sumpad-access" not in maps, "no ATK library with a session bus but no accessibility bus")
    check(len(os.listdir(f"/proc/{quiet.pid}/task")) == plain_threads, "no extra thread without an accessibility bus")
    for p in (plain, quiet):
        p.terminate()
        p.wait(5)

    def owned():
        r = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                            "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"], env=env, capture_output=True, timeout=5)
        return b"boolean true" in r.stdout

    launcher_log = os.path.join(tmp, "at-spi-bus-launcher.log")
    with open(launcher_log, "w") as err:
        launcher = start([LAUNCHER, "--launch-immediately"], env, stdout=subprocess.DEVNULL, stderr=err)

    def bus_owned():
        if launcher.poll() is not None:
            raise died(launcher, "at-spi-bus-launcher", launcher_log)
        if bus.poll() is not None:
            raise RuntimeError(f"dbus-daemon ended with status {bus.returncode}")
        return owned()
    wait_until(bus_owned, 20, "org.a11y.Bus")
    watched.append((launcher, "at-spi-bus-launcher"))
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                    "string:org.a11y.Status", "string:ScreenReaderEnabled", "variant:boolean:true"], env=env, check=True,
                   capture_output=True, timeout=5)

    os.environ.update(env)
    import gi
    gi.require_version("Atspi", "2.0")
    import pyatspi
    from gi.repository import GLib

    events = []

    def heard(event):
        events.append((event.type, event.source, event.detail1, event.any_data))

    pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused", "object:text-changed:insert",
                                           "object:children-changed", "window:activate")
    ctx = GLib.MainContext.default()

    def pump(seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            while ctx.pending():
                ctx.iteration(False)
            time.sleep(0.02)

    pump(0.5)
    sumpad = start([SUMPAD, "growth"], env)
    watched.append((sumpad, "sumpad"))

    def app():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            if a is not None and a.name == "sumpad" and a.childCount > 0:
                return a
        return None

    def found():
        pump(0.1)
        return app() is not None
    wait_until(found, 20, "sumpad on the accessibility bus")
    a = app()
    dialog = a.getChildAtIndex(0)
    check(dialog.getRoleName() == "dialog" and dialog.name == "How Fast Can Your Business Grow?", "the worksheet is a dialog named by its caption")
    nodes = [dialog.getChildAtIndex(i) for i in range(dialog.childCount)]

    def text_of(n):
        t = n.queryText()
        return t.getText(0, -1)

    def by_name(name, role):
        for n in nodes:
            if n.name == name and n.getRoleName() == role:
                return n
        return None

    equity = by_name("Owner's Equity", "entry")
    check(equity is not None and equity.description == "(from balance sheet)", "owner's equity entry with its description")
    if equity is not None:
        rel = [r for r in equity.getRelationSet() if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        check(bool(rel) and rel[0].getTarget(0).name == "Owner's Equity", "the entry is labelled by its text")
        check(equity.getState().contains(pyatspi.STATE_EDITABLE), "an input is editable")
    rate = by_name("Your sustainable growth rate:", "entry")
    check(rate is not None and rate.getState().contains(pyatspi.STATE_READ_ONLY), "the growth rate is a read-only entry")
    for name in ("Annual Sales", "Net Income", "Sales - Next Year", "Sales - Year 2", "Sales - Year 3"):
        check(by_name(name, "entry") is not None, "entry " + name)
    check(by_name("Help on Net Income", "push button") is not None, "the \"?\" button is named after its field")
    check(by_name("Done", "push button") is not None and by_name("Print", "push button") is not None, "Print and Done buttons")
    roles = set(n.getRoleName() for n in nodes)
    check(roles <= {"entry", "label", "push button"}, "no bevels and no icon in the tree: " + str(roles))
    for n in nodes:
        if n.getRoleName() != "label":
            print("     ", n.getRoleName(), repr(n.name), "=", repr(text_of(n)) if n.getRoleName() == "entry" else "")

    # Tab, a real key: the focus moves to the next field.
    focus = [n for n in nodes if n.getState().contains(pyatspi.STATE_FOCUSED)]
    check(len(focus) == 1 and focus[0].name == "Owner's Equity", "the focus starts in owner's equity")
    events.clear()
    subprocess.run(["xdotool", "key", "Tab"], env=env, check=True, timeout=10)
    wait_until(lambda: pump(0.1) or any(e[0] == "object:state-changed:focused" and e[2] == 1 for e in events), 10, "a focus event")
    got = [e for e in events if e[0] == "object:state-changed:focused" and e[2] == 1]
    check(got[-1][1].name == "Annual Sales", "Tab moves the focus to annual sales")

    # Net income: typed, then left; the results change.
    # Owner's equity and sales first, so that the results have figures.
    for name, value in (("Owner's Equity", "100000"), ("Annual Sales", "500000")):
        field = by_name(name, "entry")
        field.queryComponent().grabFocus()
        wait_until(lambda: pump(0.1) or field.getState().contains(pyatspi.STATE_FOCUSED), 10, name + " focused")
        subprocess.run(["xdotool", "type", value], env=env, check=True, timeout=10)
    net = by_name("Net Income", "entry")
    net.queryComponent().grabFocus()
    wait_until(lambda: pump(0.1) or net.getState().contains(pyatspi.STATE_FOCUSED), 10, "net income focused")
    events.clear()
    subprocess.run(["xdotool", "type", "25000"], env=env, check=True, timeout=10)
    subprocess.run(["xdotool", "key", "Tab"], env=env, check=True, timeout=10)
    results = ("Your sustainable growth rate:", "Sales - Next Year", "Sales - Year 2", "Sales - Year 3")

    def heard_results():
        pump(0.1)
        last = {e[1].name: e[3] for e in events if e[0] == "object:text-changed:insert" and e[1].name in results}
        return len(last) == len(results) and all(last[n] == text_of(by_name(n, "entry")) for n in results)
    try:
        wait_until(heard_results, 10, "the results' text changes")
    except RuntimeError as e:
        print("     ", e)
    inserts = [(e[1].name, e[3]) for e in events if e[0] == "object:text-changed:insert"]
    print("      text inserted:", inserts)
    check(any(n == "Net Income" for n, _ in inserts) or text_of(net) == "25000" or "25" in text_of(net), "net income holds the typed text")
    result_changes = [(n, t) for n, t in inserts if n in ("Your sustainable growth rate:", "Sales - Next Year", "Sales - Year 2", "Sales - Year 3")]
    last = dict(result_changes)
    now = {n: text_of(by_name(n, "entry")) for n in last}
    check(len(last) >= 2 and last == now, "the results change with their new texts: " + str(last) + " now " + str(now))

    def window_with_role(role):
        pump(0.1)
        a = app()
        if a is None:
            return None
        for i in range(a.childCount):
            w = a.getChildAtIndex(i)
            if w is not None and w.getRoleName() == role:
                return w
        return None

    def texts_in(window):
        return [window.getChildAtIndex(i).name for i in range(window.childCount)]

    # A "?" button pressed through the client: its popup's text is readable.
    help_button = by_name("Help on Net Income", "push button")
    help_button.queryAction().doAction(0)
    wait_until(lambda: window_with_role("tool tip") is not None, 10, "the help popup")
    popup = window_with_role("tool tip")
    check(len(popup.name) > 20 and any(len(t) > 20 for t in texts_in(popup)), "the help popup's text is readable: " + popup.name[:60])
    subprocess.run(["xdotool", "key", "Escape"], env=env, check=True, timeout=10)
    wait_until(lambda: window_with_role("tool tip") is None, 10, "the help popup to close")

    # A refused text: an alert says why.
    net.queryComponent().grabFocus()
    wait_until(lambda: pump(0.1) or net.getState().contains(pyatspi.STATE_FOCUSED), 10, "net income focused again")
    subprocess.run(["xdotool", "type", "1a2"], env=env, check=True, timeout=10)
    subprocess.run(["xdotool", "key", "Tab"], env=env, check=True, timeout=10)
    wait_until(lambda: window_with_role("alert") is not None, 10, "the alert")
    alert = window_with_role("alert")
    check("Please enter a number." in texts_in(alert), "the alert says " + str(texts_in(alert)))
    ok = [alert.getChildAtIndex(i) for i in range(alert.childCount) if alert.getChildAtIndex(i).name == "OK"]
    check(len(ok) == 1, "the alert's OK button")
    ok[0].queryAction().doAction(0)
    wait_until(lambda: window_with_role("alert") is None, 10, "the alert to close")
    subprocess.run(["xdotool", "key", "ctrl+a"], env=env, check=True, timeout=10)
    subprocess.run(["xdotool", "type", "25000"], env=env, check=True, timeout=10)

    # Done, pressed by the client, ends the worksheet.
    done = by_name("Done", "push button")
    done.queryAction().doAction(0)
    try:
        sumpad.wait(15)
    except subprocess.TimeoutExpired:
        pass
    check(sumpad.poll() == 0, "Done ends the program")


if __name__ == "__main__":
    main()
