#!/usr/bin/env python3
"""A small SMTP server over implicit TLS for the mail tests, on 127.0.0.1 only.

It accepts one login (AUTH PLAIN or LOGIN), stores each message it receives
and what Python's own e-mail parser reads from it, and ends by itself after
--lifetime seconds.

  smtpsserver.py --cert c.pem --key k.pem --user u --password p --out DIR

DIR/port            the port it listens on (written once it listens)
DIR/connections     one line per connection accepted
DIR/message-N.eml   the message as received (dot-stuffing undone)
DIR/message-N.json  envelope, the To and From headers as sent, and the
                    decoded subject, body and attachments
DIR/attachment-N    the bytes of the message's attachment
"""
import argparse
import base64
import email
import email.policy
import json
import os
import socket
import ssl
import time


def parse_args():
    p = argparse.ArgumentParser()
    for name in ("--cert", "--key", "--user", "--password", "--out"):
        p.add_argument(name, required=True)
    p.add_argument("--lifetime", type=float, default=60.0)
    return p.parse_args()


class Session:
    def __init__(self, conn, args, number):
        self.conn = conn
        self.args = args
        self.number = number
        self.buffer = b""
        self.authenticated = False
        self.mail_from = None
        self.rcpt = []

    def send(self, line):
        self.conn.sendall(line.encode() + b"\r\n")

    def readline(self):
        while b"\r\n" not in self.buffer:
            chunk = self.conn.recv(65536)
            if not chunk:
                raise EOFError
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\r\n", 1)
        return line

    def check_login(self, user, password):
        self.authenticated = user == self.args.user and password == self.args.password
        self.send("235 2.7.0 Authentication successful" if self.authenticated
                  else "535 5.7.8 Authentication credentials invalid")

    def run(self):
        self.send("220 localhost ESMTP test server")
        while True:
            line = self.readline().decode("utf-8", "replace")
            verb = line.split(" ", 1)[0].upper()
            if verb in ("EHLO", "HELO"):
                self.conn.sendall(b"250-localhost\r\n250-AUTH PLAIN LOGIN\r\n250 8BITMIME\r\n")
            elif verb == "AUTH":
                parts = line.split()
                mech = parts[1].upper() if len(parts) > 1 else ""
                if mech == "PLAIN":
                    token = parts[2] if len(parts) > 2 else None
                    if token is None:
                        self.send("334 ")
                        token = self.readline().decode()
                    fields = base64.b64decode(token).split(b"\0")
                    self.check_login(fields[1].decode(), fields[2].decode())
                elif mech == "LOGIN":
                    if len(parts) > 2:
                        user = base64.b64decode(parts[2]).decode()
                    else:
                        self.send("334 VXNlcm5hbWU6")
                        user = base64.b64decode(self.readline()).decode()
                    self.send("334 UGFzc3dvcmQ6")
                    self.check_login(user, base64.b64decode(self.readline()).decode())
                else:
                    self.send("504 5.5.4 Unrecognized authentication type")
            elif verb == "MAIL":
                if not self.authenticated:
                    self.send("530 5.7.0 Authentication required")
                    continue
                self.mail_from = line[len("MAIL FROM:"):].strip()
                self.rcpt = []
                self.send("250 2.1.0 OK")
            elif verb == "RCPT":
                self.rcpt.append(line[len("RCPT TO:"):].strip())
                self.send("250 2.1.5 OK")
            elif verb == "DATA":
                self.send("354 End data with <CR><LF>.<CR><LF>")
                lines = []
                while True:
                    raw = self.readline()
                    if raw == b".":
                        break
                    lines.append(raw[1:] if raw.startswith(b".") else raw)
                self.store(b"\r\n".join(lines) + b"\r\n")
                self.send("250 2.0.0 Queued")
            elif verb == "QUIT":
                self.send("221 2.0.0 Bye")
                return
            elif verb in ("RSET", "NOOP"):
                self.send("250 2.0.0 OK")
            else:
                self.send("502 5.5.2 Command not recognized")

    def store(self, raw):
        out = self.args.out
        n = self.number
        with open(os.path.join(out, "message-%d.eml" % n), "wb") as f:
            f.write(raw)
        message = email.message_from_bytes(raw, policy=email.policy.default)
        headers = email.message_from_bytes(raw, policy=email.policy.compat32)
        body = message.get_body(preferencelist=("plain",))
        attachments = []
        for part in message.iter_attachments():
            path = os.path.join(out, "attachment-%d" % n)
            with open(path, "wb") as f:
                f.write(part.get_payload(decode=True))
            attachments.append({"filename": part.get_filename(), "path": path})
        report = {
            "mail_from": self.mail_from,
            "rcpt": self.rcpt,
            "to": headers["To"],
            "from": headers["From"],
            "subject": str(message["Subject"]),
            "body": body.get_content() if body is not None else None,
            "attachments": attachments,
        }
        with open(os.path.join(out, "message-%d.json" % n), "w") as f:
            json.dump(report, f)


def main():
    args = parse_args()
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", 0))
    listener.listen(5)
    port_file = os.path.join(args.out, "port")
    with open(port_file + ".tmp", "w") as f:
        f.write(str(listener.getsockname()[1]))
    os.rename(port_file + ".tmp", port_file)

    deadline = time.monotonic() + args.lifetime
    number = 0
    while True:
        left = deadline - time.monotonic()
        if left <= 0:
            return
        listener.settimeout(left)
        try:
            plain, _ = listener.accept()
        except socket.timeout:
            return
        number += 1
        with open(os.path.join(args.out, "connections"), "a") as f:
            f.write("%d\n" % number)
        plain.settimeout(15)
        try:
            with context.wrap_socket(plain, server_side=True) as conn:
                Session(conn, args, number).run()
        except (EOFError, OSError, ssl.SSLError, ValueError, IndexError):
            pass


if __name__ == "__main__":
    main()
