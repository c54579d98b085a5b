"""Reads the running calculator through the AT-SPI bus, as a screen reader does.

Asks for the screen reader's view of the desktop as a screen reader would, starts the program,
finds the Coil Calculator's fields by the names assistive technology hears, types a worked
example through the EditableText interface, presses CALC through the Action interface, and
checks that the result boxes are heard with the texts they show and that each change was
announced. The system menu's Coil Check item, chosen by its access key, must open a dialog
filled from that answer (the inductance asked for as its target), whose Check (pressed through
the Action interface) gives the worked example's figures and the turns for the target in fields
heard by their labels; a wire size typed into its box clears them and is the wire the next Check
checks; Close ends it. Then F1 must open a window (not a filler) called "Lumbrel Help". Exit is pressed
through the Action interface and the program must end with status 0.

usage: atspi_coil.py PATH_TO_LUMBREL   (inside a session bus, with DISPLAY set)
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

COIL = "Coil Calculator"
CHECK = "Coil Check"
FIELD_ROLES = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
WINDOW_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG}


def fail(message):
    print(f"e2e-atspi: {message}", file=sys.stderr)
    sys.exit(1)


def pump(seconds):
    """Lets the bus deliver what it has (events, replies) for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(what, find, seconds=20, seen=None):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        pump(0.1)
    fail(f"timed out waiting for {what}" + (f"; seen: {seen()}" if seen else ""))


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def top_windows(app):
    return [app.getChildAtIndex(i) for i in range(app.childCount)]


def find_program(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except GLib.Error:
            continue
    return None


def find_window(app, name):
    for window in top_windows(app):
        if window is not None and window.name == name:
            return window
    return None


def find_control(window, role, name=None, description=None):
    roles = role if isinstance(role, tuple) else (role,)
    matches = [
        node
        for node in descendants(window)
        if node.getRole() in roles
        and (name is None or node.name == name)
        and (description is None or node.description == description)
    ]
    if len(matches) != 1:
        fail(f"{len(matches)} controls of role {role} named {name!r}, described {description!r}")
    return matches[0]


def fresh_name(node):
    """The name as the program states it now, not as the bus cached it."""
    node.clear_cache()
    return node.name


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" in names:
        index = names.index("Press")
    elif "press" in names:
        index = names.index("press")
    else:
        fail(f"{button.name!r} offers no press action, only {names}")
    action.doAction(index)


def set_screen_reader_running():
    """What a screen reader tells the accessibility bus when it starts; toolkits then connect."""
    subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
         "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
         "string:ScreenReaderEnabled", "variant:boolean:true"],
        check=True, stdout=subprocess.DEVNULL)


def every_control_named(dialog, when):
    """No label, button or field of the dialog that a screen reader meets without a name."""
    for node in descendants(dialog):
        if node.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_PUSH_BUTTON) + FIELD_ROLES \
                and not node.name:
            fail(f"a {node.getRoleName()} of the Coil Check without a name {when}, "
                 f"described {node.description!r}")


def check_coil(app):
    """The Coil Check dialog from the system menu's access key, read and pressed over the bus."""
    # A shortcut reaches only the active window, and the menu must be up before its access key
    # comes; on a busy machine either may lag, so the two keys go again (never Esc, which would
    # end the program if the menu were not up).
    dialog = None
    for attempt in range(1, 4):
        pump(1.0)
        subprocess.run(["xdotool", "key", "alt+space"], check=True, timeout=10)
        pump(1.0)
        subprocess.run(["xdotool", "key", "o"], check=True, timeout=10)
        end = time.monotonic() + 6
        while dialog is None and time.monotonic() < end:
            dialog = find_window(app, CHECK)
            pump(0.1)
        if dialog is not None:
            print(f"e2e-atspi: Alt+Space, O opened {CHECK!r} (attempt {attempt})")
            break
    if dialog is None:
        fail(f"Alt+Space, O opened no window {CHECK!r}; seen: "
             f"{[(w.name, w.getRoleName()) for w in top_windows(app) if w]}")
    if dialog.getRole() not in WINDOW_ROLES:
        fail(f"the Coil Check window is announced as {dialog.getRoleName()!r}")
    # Filled from the Coil Calculator's answer above.
    filled = {"Turns": "44", "Coil Diameter (inches)": "1", "Wire Spacing (inches)": "0.1",
              "Target (uH)": "10"}
    for name, text in filled.items():
        heard = find_control(dialog, FIELD_ROLES, name, CHECK).queryText().getText(0, -1)
        if heard != text:
            fail(f"Coil Check {name!r} opened with {heard!r}, not {text!r}")

    # Before the first check too: the drawing's line is not an empty caption.
    every_control_named(dialog, "before the first check")
    press(find_control(dialog, pyatspi.ROLE_PUSH_BUTTON, "Check"))
    figures = {
        "Round wire (low frequency)": "10.39 uH",
        "Current sheet (Nagaoka)": "10.04 uH",
        "Wheeler (Coil Calculator)": "9.979 uH",
        "Wheeler against round wire": "3.9 % low",
        "Turns for the target": "42 turns (9.875 uH) or 43 (10.13 uH)",
    }
    for name, text in figures.items():
        field = find_control(dialog, FIELD_ROLES, name, CHECK)
        wait_for(f"{name!r} to read {text!r}",
                 lambda f=field, t=text: f.queryText().getText(0, -1) == t, 10,
                 lambda f=field: f.queryText().getText(0, -1))
        print(f"e2e-atspi: Coil Check {name}: {text!r}")
    every_control_named(dialog, "after a check")

    type_wire(dialog)

    press(find_control(dialog, pyatspi.ROLE_PUSH_BUTTON, "Close"))
    wait_for("the Coil Check to close", lambda: find_window(app, CHECK) is None, 10)


def type_wire(dialog):
    """A wire size typed into the box as a user types it: the last figures go at once, and
    Check checks the wire the box shows."""
    box = find_control(dialog, FIELD_ROLES, "Wire Size", "Magnet wire gauge")
    box.queryComponent().grabFocus()
    wait_for("the focus in the Wire Size box",
             lambda: box.getState().contains(pyatspi.STATE_FOCUSED), 10)
    subprocess.run(["xdotool", "key", "--delay", "50", "ctrl+a", "BackSpace"], check=True,
                   timeout=10)
    subprocess.run(["xdotool", "type", "--delay", "30", "#30 AWG"], check=True, timeout=20)
    wait_for("the Wire Size box to read '#30 AWG'",
             lambda: box.queryText().getText(0, -1) == "#30 AWG", 10,
             lambda: box.queryText().getText(0, -1))
    round_wire = find_control(dialog, FIELD_ROLES, "Round wire (low frequency)", CHECK)
    wait_for("the figures of #22 to go",
             lambda: round_wire.queryText().getText(0, -1) == "", 10,
             lambda: round_wire.queryText().getText(0, -1))
    press(find_control(dialog, pyatspi.ROLE_PUSH_BUTTON, "Check"))
    # #30 is 0.0119 in thick: at a 0.1 in pitch the gap is 0.0881 in.
    fit = find_control(dialog, FIELD_ROLES, "Wire fit", CHECK)
    wait_for("'Wire fit' to read 'fits, gap 0.0881 in'",
             lambda: fit.queryText().getText(0, -1) == "fits, gap 0.0881 in", 10,
             lambda: fit.queryText().getText(0, -1))
    print("e2e-atspi: Coil Check typed '#30 AWG': Wire fit 'fits, gap 0.0881 in'")


def main():
    program = sys.argv[1]
    set_screen_reader_running()

    announced = []

    # Which box announced a new name, and what it is called once it did.
    def on_name_change(event):
        announced.append((event.source.description, fresh_name(event.source)))

    pyatspi.Registry.registerEventListener(on_name_change,
                                           "object:property-change:accessible-name")

    env = dict(os.environ)
    env.pop("QT_QPA_PLATFORM", None)
    app_process = subprocess.Popen([program], env=env)
    try:
        app = wait_for("the program on the accessibility bus",
                       lambda: find_program(app_process.pid), 30)
        main_window = wait_for("the window \"Lumbrel\"", lambda: find_window(app, "Lumbrel"))
        print(f"e2e-atspi: found application {app.name!r}, window {main_window.name!r} "
              f"({main_window.getRoleName()})")

        fields = {
            "Wire Spacing (inches)": "0.1",
            "Desired Valu in uH": "10",
            "Coil Diameter (inches)": "1",
        }
        for name, text in fields.items():
            field = find_control(main_window, FIELD_ROLES, name, COIL)
            field.queryEditableText().setTextContents(text)
            wait_for(f"{name!r} to read {text!r}",
                     lambda f=field, t=text: f.queryText().getText(0, -1) == t, 5)

        results = {
            "Coil Calculator: turns": "Turns = 44",
            "Coil Calculator: winding length": "Len= 4.404",
            "Coil Calculator: iteration status": "I=8\nD =   0.05",
        }
        boxes = {d: find_control(main_window, pyatspi.ROLE_LABEL, description=d)
                 for d in results}
        before = {d: fresh_name(box) for d, box in boxes.items()}
        announced.clear()

        press(find_control(main_window, pyatspi.ROLE_PUSH_BUTTON, "CALC", "Calculate the coil"))

        for description, text in results.items():
            wait_for(f"the announcement of {text!r}",
                     lambda d=description, t=text: (d, t) in announced, 10,
                     lambda d=description: (announced[-6:], fresh_name(boxes[d])))
            heard = fresh_name(boxes[description])
            if heard != text:
                fail(f"{description}: heard {heard!r}, the box shows {text!r}")
            print(f"e2e-atspi: {description}: {before[description]!r} -> {heard!r}, announced")

        # What a sighted user reads, a screen reader must be able to read too.
        for node in descendants(main_window):
            role = node.getRole()
            if role in (pyatspi.ROLE_LABEL, pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_IMAGE,
                        pyatspi.ROLE_PANEL) + FIELD_ROLES and not node.name:
                fail(f"a {node.getRoleName()} without a name, inside {node.parent.name!r} "
                     f"({node.parent.getRoleName()}), described {node.description!r}")

        xid = subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Lumbrel$"],
            check=True, capture_output=True, text=True, timeout=10)
        window_id = xid.stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True, timeout=10)

        check_coil(app)
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True, timeout=10)
        subprocess.run(["xdotool", "key", "F1"], check=True, timeout=10)
        help_window = wait_for("the help window", lambda: find_window(app, "Lumbrel Help"))
        if help_window.getRole() not in WINDOW_ROLES:
            fail(f"the help window is announced as {help_window.getRoleName()!r}")
        print(f"e2e-atspi: F1 opened {help_window.name!r} ({help_window.getRoleName()})")

        press(find_control(main_window, pyatspi.ROLE_PUSH_BUTTON, "Exit"))
        try:
            status = app_process.wait(10)
        except subprocess.TimeoutExpired:
            fail("Exit did not end the program")
        if status != 0:
            fail(f"exit status {status}")
        print("e2e-atspi: passed")
    finally:
        if app_process.poll() is None:
            app_process.kill()
            app_process.wait()


if __name__ == "__main__":
    main()
