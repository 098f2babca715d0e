#!/usr/bin/env python3
"""What a screen reader sees of Zorkun through the real AT-SPI stack.

Run by scripts/atspi_check.sh inside its own session bus and virtual display.
Starts the program given as the first argument, prints the accessible tree of
each of its four windows (role, name, and the description where there is
one), then solves 1, 1, 1 in complex mode through AT-SPI actions and prints
the events that reach a listener: the roots boxes' text changes and the
roots' notification as it is shown.
"""
import os
import subprocess
import sys
import time

import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

warnings.simplefilter("ignore", DeprecationWarning)
program = sys.argv[1]
events = []


def pump(seconds):
    """Lets AT-SPI deliver what is queued for that long (a script, not a test)."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def find_app():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app and app.get_name() == "Зоркун":
            return app
    return None


def describe(node, depth=0, lines=None):
    lines = [] if lines is None else lines
    text = f"{'  ' * depth}{node.get_role_name()} \"{node.get_name()}\""
    description = node.get_description()
    if description:
        text += f" description \"{description}\""
    states = node.get_state_set()
    if not states.contains(Atspi.StateType.VISIBLE):
        text += " (invisible)"
    lines.append(text)
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            describe(child, depth + 1, lines)
    return lines


def find(node, role, name):
    if node.get_role_name() == role and node.get_name() == name:
        return node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        found = child and find(child, role, name)
        if found:
            return found
    return None


def press(node):
    action = node.get_action_iface()
    for i in range(action.get_n_actions()):
        if action.get_action_name(i) in ("Press", "press", "click", "Toggle", "toggle"):
            action.do_action(i)
            return
    action.do_action(0)


def window_titled(app, title):
    for _ in range(100):
        for i in range(app.get_child_count()):
            w = app.get_child_at_index(i)
            if w and w.get_name() == title:
                return w
        pump(0.1)
    raise SystemExit(f"no window \"{title}\"")


def on_event(event):
    source = event.source
    what = event.any_data
    if event.type.startswith("object:state-changed:showing"):
        what = f"showing={event.detail1}"
    events.append(f"{event.type} from {source.get_role_name()} \"{source.get_name()}\": {what!r}")


def main():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    proc = subprocess.Popen([program], env=env)
    try:
        app = None
        for _ in range(100):
            app = find_app()
            if app:
                break
            pump(0.1)
        if not app:
            raise SystemExit("the program did not register with AT-SPI")
        main_window = window_titled(app, "Зоркун квадратных  уравнений 1.3")
        print("== application", f"\"{app.get_name()}\"", "with", app.get_child_count(), "window(s)")
        print("\n".join(describe(main_window)))

        listener = Atspi.EventListener.new(on_event)
        for kind in ("object:text-changed:insert", "object:text-changed:delete",
                     "object:state-changed:showing",
                     "object:property-change:accessible-name"):
            listener.register(kind)

        for box, value in (("А=", "1"), ("B=", "1"), ("C=", "1")):
            find(main_window, "text", box).get_editable_text_iface().set_text_contents(value)
        press(find(main_window, "check box", "Решать при помощи комплексных чисел"))
        pump(0.5)
        events.clear()
        solve = find(main_window, "push button", " Решить")
        solve.get_component_iface().grab_focus()
        press(solve)
        pump(1.0)
        print("== events after Solve")
        print("\n".join(e for e in events if "Метка8" not in e) or "(none)")
        x1 = find(main_window, "text", " X1=")
        print("== x1 now holds", repr(x1.get_text_iface().get_text(0, -1)))

        events.clear()
        press(solve)
        pump(1.0)
        print("== events after the same Solve again")
        print("\n".join(events) or "(none)")

        for item in ("Показать формулы", "  О программе"):
            press(find(main_window, "menu item", item))
            pump(0.5)
        for title in ("Формулы", "О программе"):
            print(f"== window \"{title}\"")
            print("\n".join(describe(window_titled(app, title))))
        press(find(main_window, "push button", "Подробное решение"))
        print("== window \"Подробное решение\"")
        print("\n".join(describe(window_titled(app, "Подробное решение"))))
        box = find(window_titled(app, "Подробное решение"), "text", "Подробное решение")
        print("== its text box holds", repr(box.get_text_iface().get_text(0, -1)))
        listener.deregister("object:text-changed:insert")
    finally:
        proc.terminate()
        proc.wait(timeout=10)


main()
