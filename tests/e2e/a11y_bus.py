#!/usr/bin/python3
# The session bus's accessibility service for a private bus (a11y_session.sh): answers where the
# accessibility bus is (here the same bus) and says a screen reader is on, as a desktop's does:
#   a11y_bus.py ADDRESS
# Runs until stopped. Programs find their accessibility bus through this service: Qt publishes
# its tree only when it learns the address from it.
import sys

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

INTERFACES = """
<node>
  <interface name="org.a11y.Bus">
    <method name="GetAddress"><arg type="s" direction="out"/></method>
  </interface>
  <interface name="org.a11y.Status">
    <property name="IsEnabled" type="b" access="read"/>
    <property name="ScreenReaderEnabled" type="b" access="read"/>
  </interface>
</node>
"""


def main():
    address = sys.argv[1]
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    node = Gio.DBusNodeInfo.new_for_xml(INTERFACES)

    def call(_bus, _sender, _path, _interface, method, _args, invocation):
        if method == "GetAddress":
            invocation.return_value(GLib.Variant("(s)", (address,)))

    def get_property(*_args):
        return GLib.Variant("b", True)

    for interface in node.interfaces:
        bus.register_object("/org/a11y/bus", interface, call, get_property, None)
    loop = GLib.MainLoop()
    Gio.bus_own_name_on_connection(bus, "org.a11y.Bus", Gio.BusNameOwnerFlags.NONE, None,
                                   lambda *_: loop.quit())
    loop.run()
    return 1


if __name__ == "__main__":
    sys.exit(main())
