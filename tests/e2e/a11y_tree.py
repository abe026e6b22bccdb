#!/usr/bin/python3
# Prints the accessibility tree of one running program, as a screen reader would find it:
#   a11y_tree.py PID
# or, with --changes, the changes of names and descriptions it announces, until stopped:
#   a11y_tree.py --changes PID
# each a line of the change (accessible-name or accessible-description), the role and the new text.
# One node a line: two spaces of indent per level, then role, name, description, states (sorted,
# comma-separated) and the key binding of its first action, each field after a tab. A line feed
# inside a text is written as \n. The bus is the one AT_SPI_BUS_ADDRESS names (a11y_session.sh).
# Exit status 1 when no program with that pid is on the bus.
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def one_line(text):
    return (text or "").replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")


def states_of(node):
    states = node.get_state_set().get_states()
    return ",".join(sorted(Atspi.StateType(s).value_nick for s in states))


def key_binding(node):
    if "Action" not in node.get_interfaces() or node.get_n_actions() == 0:
        return ""
    return node.get_key_binding(0) or ""


def dump(node, depth, out):
    fields = [node.get_role_name(), node.get_name(), node.get_description(), states_of(node), key_binding(node)]
    out.append("  " * depth + "\t".join(one_line(f) for f in fields))
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            dump(child, depth + 1, out)


def print_changes(pid):
    def changed(event):
        try:
            if event.source.get_process_id() != pid:
                return
            kind = event.type.rsplit(":", 1)[-1]
            # The bus carries the new text, but the library hands it over only as its cache of
            # the source, which the change has updated.
            source = event.source
            text = source.get_name() if kind == "accessible-name" else source.get_description()
            print("\t".join([kind, source.get_role_name(), one_line(text)]), flush=True)
        except gi.repository.GLib.Error:
            pass

    listener = Atspi.EventListener.new(changed)
    for kind in ("accessible-name", "accessible-description"):
        listener.register("object:property-change:" + kind)
    print("listening", file=sys.stderr, flush=True)
    Atspi.event_main()
    return 0


def main():
    Atspi.init()
    if sys.argv[1] == "--changes":
        return print_changes(int(sys.argv[2]))
    pid = int(sys.argv[1])
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        try:
            if app is None or app.get_process_id() != pid:
                continue
        except gi.repository.GLib.Error:
            continue
        lines = []
        dump(app, 0, lines)
        print("\n".join(lines))
        return 0
    print(f"no program with pid {pid} on the accessibility bus", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
