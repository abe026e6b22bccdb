#!/usr/bin/env python3
"""A display server that is no display, for the display check's faults:
   display_server.py KIND ADDRESS READY_FILE
KIND: closes (accepts and closes at once), refuses (answers an X connection's setup with a
refusal), silent (accepts and never answers). ADDRESS: a Unix socket's path, or "tcp" for an X
display on 127.0.0.1, whose display number is written to READY_FILE (else "ready" is). It runs
until it is stopped."""
import socket
import struct
import sys

kind, address, ready_file = sys.argv[1:4]
if address == "tcp":
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    for number in range(1000, 3000):
        try:
            server.bind(("127.0.0.1", 6000 + number))
            break
        except OSError:
            continue
    else:
        sys.exit("no free X display number")
    ready = str(number)
else:
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(address)
    ready = "ready"
server.listen(16)
with open(ready_file, "w") as out:
    out.write(ready + "\n")

held = []
while True:
    connection, _ = server.accept()
    if kind == "closes":
        connection.close()
    elif kind == "refuses":
        connection.recv(4096)
        reason = b"No protocol specified"
        padded = reason + b"\0" * (-len(reason) % 4)
        connection.sendall(struct.pack("<BBHHH", 0, len(reason), 11, 0, len(padded) // 4) + padded)
        connection.close()
    else:
        held.append(connection)
