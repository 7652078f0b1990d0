#!/usr/bin/env python3
"""HTTP test server for the plugin runtime, on 127.0.0.1 only.

Starts three listeners on ephemeral ports: plain HTTP, HTTPS with a
self-signed certificate (made with openssl in CERT_DIR) and a forwarding
proxy that records the request lines passing through it. Prints one JSON
line {"http": N, "https": N, "proxy": N} and serves until standard input
closes.

Routes (both HTTP and HTTPS):
  /status/CODE          that status, body "status CODE"
  /redirect/N           302 to /redirect/N-1; /redirect/0 answers "redirected"
  /twice                two X-Twice headers and two Set-Cookie headers
  /echo                 JSON of method, path, headers (lower case) and body
  /chunked?n=N          N chunks "chunk I\\n" in chunked encoding
  /slow?n=N&ms=M        like /chunked, M ms between chunks
  /bytes?size=N         N bytes (byte i is i % 251), honours "Range: bytes=A-B"
  /hang                 answers nothing until the client goes away
"""
import json
import os
import socket
import socketserver
import ssl
import subprocess
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import urlsplit, parse_qs

PATTERN = bytes(i % 251 for i in range(251 * 4096))  # ~1 MiB, repeats every 251 bytes


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def send_text(self, code, text, headers=()):
        body = text.encode()
        self.send_response(code)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        for name, value in headers:
            self.send_header(name, value)
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)

    def handle_any(self):
        url = urlsplit(self.path)
        query = {k: v[0] for k, v in parse_qs(url.query).items()}
        parts = url.path.strip("/").split("/")
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        if parts[0] == "status":
            self.send_text(int(parts[1]), "status " + parts[1])
        elif parts[0] == "redirect":
            n = int(parts[1])
            if n <= 0:
                self.send_text(200, "redirected")
            else:
                self.send_text(302, "moved", [("Location", "/redirect/%d" % (n - 1))])
        elif parts[0] == "twice":
            self.send_text(200, "twice", [("X-Twice", "a"), ("X-Twice", "b"),
                                          ("Set-Cookie", "a=1; Path=/"), ("Set-Cookie", "b=2")])
        elif parts[0] == "echo":
            self.send_text(200, json.dumps({
                "method": self.command,
                "path": self.path,
                "headers": {k.lower(): v for k, v in self.headers.items()},
                "body": body.decode("utf-8", "replace"),
                "bodyLength": len(body),
            }), [("Content-Type", "application/json")])
        elif parts[0] in ("chunked", "slow"):
            n = int(query.get("n", "3"))
            pause = int(query.get("ms", "0")) / 1000.0
            self.send_response(200)
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()
            for i in range(n):
                if pause:
                    time.sleep(pause)
                data = ("chunk %d\n" % i).encode()
                self.wfile.write(b"%x\r\n%s\r\n" % (len(data), data))
                self.wfile.flush()
            self.wfile.write(b"0\r\n\r\n")
        elif parts[0] == "bytes":
            self.send_bytes(int(query.get("size", "0")))
        elif parts[0] == "hang":
            try:
                while self.rfile.read(1):
                    pass
            except OSError:
                pass
        else:
            self.send_text(404, "not found")

    def send_bytes(self, size):
        start, end = 0, size - 1
        ranged = self.headers.get("Range")
        if ranged and ranged.startswith("bytes="):
            a, _, b = ranged[6:].partition("-")
            start = int(a)
            end = int(b) if b else size - 1
            self.send_response(206)
            self.send_header("Content-Range", "bytes %d-%d/%d" % (start, end, size))
        else:
            self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(end - start + 1))
        self.end_headers()
        if self.command == "HEAD":
            return
        pos = start
        try:
            while pos <= end:
                offset = pos % 251
                n = min(end + 1 - pos, len(PATTERN) - offset)
                self.wfile.write(PATTERN[offset:offset + n])
                pos += n
        except OSError:
            pass

    do_GET = do_POST = do_PUT = do_DELETE = do_PATCH = do_HEAD = handle_any


class ProxyHandler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    seen = []

    def log_message(self, *args):
        pass

    def relay(self):
        ProxyHandler.seen.append(self.requestline)
        url = urlsplit(self.path)
        if url.hostname != "127.0.0.1":
            self.send_error(403)
            return
        length = int(self.headers.get("Content-Length") or 0)
        body = self.rfile.read(length) if length else b""
        with socket.create_connection((url.hostname, url.port or 80)) as upstream:
            target = (url.path or "/") + ("?" + url.query if url.query else "")
            head = "%s %s HTTP/1.0\r\n" % (self.command, target)
            for k, v in self.headers.items():
                if k.lower() not in ("proxy-connection", "connection"):
                    head += "%s: %s\r\n" % (k, v)
            upstream.sendall(head.encode() + b"Connection: close\r\n\r\n" + body)
            answer = b""
            while True:
                data = upstream.recv(65536)
                if not data:
                    break
                answer += data
        head, _, rest = answer.partition(b"\r\n\r\n")
        lines = head.decode("latin-1").split("\r\n")
        code = int(lines[0].split()[1])
        self.send_response(code)
        for line in lines[1:]:
            k, _, v = line.partition(":")
            if k.lower() not in ("connection", "transfer-encoding", "content-length", "date", "server"):
                self.send_header(k, v.strip())
        if "transfer-encoding: chunked" in head.decode("latin-1").lower():
            rest = dechunk(rest)
        self.send_header("Content-Length", str(len(rest)))
        self.send_header("X-Proxied", "yes")
        self.end_headers()
        self.wfile.write(rest)

    do_GET = do_POST = do_HEAD = relay


def dechunk(data):
    out = b""
    while data:
        size_line, _, data = data.partition(b"\r\n")
        size = int(size_line.split(b";")[0], 16)
        if size == 0:
            break
        out += data[:size]
        data = data[size + 2:]
    return out


class Server(ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    cert_dir = sys.argv[1]
    cert = os.path.join(cert_dir, "cert.pem")
    key = os.path.join(cert_dir, "key.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key,
                    "-out", cert, "-days", "1", "-subj", "/CN=127.0.0.1",
                    "-addext", "subjectAltName=IP:127.0.0.1"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    plain = Server(("127.0.0.1", 0), Handler)
    secure = Server(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    secure.socket = context.wrap_socket(secure.socket, server_side=True)
    proxy = Server(("127.0.0.1", 0), ProxyHandler)
    for server in (plain, secure, proxy):
        threading.Thread(target=server.serve_forever, daemon=True).start()
    print(json.dumps({"http": plain.server_address[1], "https": secure.server_address[1],
                      "proxy": proxy.server_address[1]}), flush=True)
#The proxy's record, on request: each line of input "seen" prints it.
    for line in sys.stdin:
        if line.strip() == "seen":
            print(json.dumps(ProxyHandler.seen), flush=True)


if __name__ == "__main__":
    main()
