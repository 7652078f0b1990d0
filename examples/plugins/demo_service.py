#!/usr/bin/env python3
"""A small music service for the example plugins, on 127.0.0.1 only.

Everything it serves is generated when asked: tracks are short WAV tones,
covers are PNG squares in a colour of their own and lyrics are timed (LRC).

    python3 demo_service.py [--port N] [--tracks N] [--seconds N]
                            [--audio-dir DIR] [--slow-ms N] [--fault KIND]

Prints one line {"port": N} when it listens and serves until stopped (or
until standard input closes, with --until-stdin-closes).

JSON routes:
  /api/tracks?offset=O&limit=L  {"total", "tracks": [track...]}
  /api/albums                   [album...]
  /api/albums/ID                {"album", "tracks"}
  /api/search?q=TEXT            tracks whose title, artist or album contain TEXT
  /api/suggest?q=TEXT           up to 5 titles that start with TEXT
  /api/lyrics?id=ID             {"lrc": TEXT}, 404 when the track has none
Files:
  /audio/ID.wav   the track's sound      /covers/ID.png   a cover
  /audio/ID.mp3, /audio/ID.m4a           with --audio-dir: the file ID.mp3 or
                                         ID.m4a of that folder (the track's
                                         extension says which)
With --slow-ms N every sound is sent in 4 KiB pieces N ms apart.
With --fault KIND every sound misbehaves, to try a player's error handling:
  close     half the sound, then the connection closes
  overlong  4 KiB of junk sent after the announced length
  stall     half the sound, then nothing until the client gives up
"""
import argparse
import functools
import io
import json
import math
import os
import struct
import sys
import threading
import time
import wave
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit

ARTISTS = ["Low Tide", "Copper Hill", "Nine Lanterns"]
WORDS = ["Morning", "River", "Static", "Glass", "Orbit", "Ember", "Harbour", "Velvet", "North",
         "Signal", "Paper", "Silver"]


def catalogue(count, seconds, audio_dir=None):
    tracks, albums = [], []
    for a, artist in enumerate(ARTISTS):
        albums.append({"id": f"al{a}", "title": f"{WORDS[a]} Sessions", "subtitle": artist,
                       "artist": artist})
    for i in range(count):
        a = i % len(ARTISTS)
        title = f"{WORDS[i % len(WORDS)]} {i + 1}"
        tracks.append({
            "id": f"t{i}", "title": title,
            "artist": {"id": f"ar{a}", "title": ARTISTS[a]},
            "album": {"id": f"al{a}", "title": albums[a]["title"]},
            "duration": seconds, "extension": ".wav",
        })
        for ext in (".mp3", ".m4a"):
            if audio_dir and os.path.isfile(os.path.join(audio_dir, f"t{i}{ext}")):
                tracks[-1]["extension"] = ext
    return tracks, albums


@functools.lru_cache(maxsize=64)
def tone(index, seconds, rate=8000):
    freq = 220 + 20 * index
    frames = b"".join(struct.pack("<h", int(8000 * math.sin(2 * math.pi * freq * n / rate)))
                      for n in range(rate * seconds))
    out = io.BytesIO()
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames)
    return out.getvalue()


def png(index, size=64):
    r, g, b = (37 * index) % 256, (91 * index + 80) % 256, (53 * index + 160) % 256
    row = b"\x00" + bytes([r, g, b]) * size
    raw = zlib.compress(row * size)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", raw) + chunk(b"IEND", b""))


def lrc(track, seconds):
    lines = [f"[ti:{track['title']}]", f"[ar:{track['artist']['title']}]"]
    for n, t in enumerate(range(0, seconds, 2)):
        lines.append(f"[{t // 60:02d}:{t % 60:02d}.00]Line {n + 1} of {track['title']}")
    return "\n".join(lines) + "\n"


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def send(self, body, kind="application/json", status=200, slow_ms=0, fault=None):
        if not isinstance(body, bytes):
            body = json.dumps(body).encode()
        total = len(body)
        first, last = 0, total - 1
        ranged = self.headers.get("Range", "")
        if status == 200 and ranged.startswith("bytes=") and total:
            start, _, end = ranged[len("bytes="):].partition("-")
            first = int(start) if start else max(0, total - int(end or 0))
            last = min(int(end), total - 1) if start and end else total - 1
            if first > last:
                self.send_response(416)
                self.send_header("Content-Range", f"bytes */{total}")
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
            status, body = 206, body[first:last + 1]
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Accept-Ranges", "bytes")
        if status == 206:
            self.send_header("Content-Range", f"bytes {first}-{last}/{total}")
        self.end_headers()
        if self.command == "HEAD":
            return
        if fault in ("close", "stall"):
            self.wfile.write(body[:len(body) // 2])
            self.wfile.flush()
            if fault == "stall":
                # the client's next request on this connection or its closing ends the wait
                self.rfile.read(1)
            self.close_connection = True
            return
        if fault == "overlong":
            self.wfile.write(body + b"\xff" * 4096)
            self.close_connection = True
            return
        if not slow_ms:
            self.wfile.write(body)
            return
        for at in range(0, len(body), 4096):
            self.wfile.write(body[at:at + 4096])
            self.wfile.flush()
            time.sleep(slow_ms / 1000)

    def do_HEAD(self):
        self.do_GET()

    def do_GET(self):
        s = self.server
        url = urlsplit(self.path)
        q = {k: v[0] for k, v in parse_qs(url.query).items()}
        path = url.path
        by_id = {t["id"]: t for t in s.tracks}
        if path == "/api/tracks":
            offset, limit = int(q.get("offset", 0)), int(q.get("limit", 50))
            return self.send({"total": len(s.tracks), "tracks": s.tracks[offset:offset + limit]})
        if path == "/api/albums":
            return self.send(s.albums)
        if path.startswith("/api/albums/"):
            album = next((a for a in s.albums if a["id"] == path.rsplit("/", 1)[1]), None)
            if not album:
                return self.send({"error": "no such album"}, status=404)
            return self.send({"album": album,
                              "tracks": [t for t in s.tracks if t["album"]["id"] == album["id"]]})
        if path == "/api/search":
            text = q.get("q", "").lower()
            return self.send([t for t in s.tracks if text and (
                text in t["title"].lower() or text in t["artist"]["title"].lower()
                or text in t["album"]["title"].lower())])
        if path == "/api/suggest":
            text = q.get("q", "").lower()
            return self.send([t["title"] for t in s.tracks
                              if text and t["title"].lower().startswith(text)][:5])
        if path == "/api/lyrics":
            track = by_id.get(q.get("id", ""))
            if not track:
                return self.send({"error": "no lyrics"}, status=404)
            return self.send({"lrc": lrc(track, s.seconds)})
        if path.startswith("/audio/") and path.endswith(".wav"):
            track = by_id.get(path[len("/audio/"):-4])
            if not track:
                return self.send(b"no such track", "text/plain", 404)
            return self.send(tone(int(track["id"][1:]), s.seconds), "audio/x-wav",
                             slow_ms=s.slow_ms, fault=s.fault)
        if path.startswith("/audio/") and s.audio_dir:
            name, ext = os.path.splitext(path[len("/audio/"):])
            track = by_id.get(name)
            if not track or track["extension"] != ext:
                return self.send(b"no such track", "text/plain", 404)
            with open(os.path.join(s.audio_dir, name + ext), "rb") as f:
                kind = "audio/mpeg" if ext == ".mp3" else "audio/mp4"
                return self.send(f.read(), kind, slow_ms=s.slow_ms, fault=s.fault)
        if path.startswith("/covers/") and path.endswith(".png"):
            name = path[len("/covers/"):-4]
            index = sum(name.encode()) if not name[1:].isdigit() else int(name[1:])
            return self.send(png(index), "image/png")
        self.send({"error": "not found"}, status=404)


class Server(ThreadingHTTPServer):
    daemon_threads = True
    request_queue_size = 128


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=8750)
    parser.add_argument("--tracks", type=int, default=12)
    parser.add_argument("--seconds", type=int, default=20)
    parser.add_argument("--audio-dir", help="serve ID.mp3 / ID.m4a files of this folder")
    parser.add_argument("--slow-ms", type=int, default=0, help="pause between 4 KiB pieces of sound")
    parser.add_argument("--fault", choices=["close", "overlong", "stall"],
                        help="every sound misbehaves this way")
    parser.add_argument("--until-stdin-closes", action="store_true")
    args = parser.parse_args()
    server = Server(("127.0.0.1", args.port), Handler)
    server.tracks, server.albums = catalogue(args.tracks, args.seconds, args.audio_dir)
    server.audio_dir = args.audio_dir
    server.slow_ms = args.slow_ms
    server.fault = args.fault
    server.seconds = args.seconds
    print(json.dumps({"port": server.server_address[1]}), flush=True)
    if args.until_stdin_closes:
        threading.Thread(target=server.serve_forever, daemon=True).start()
        sys.stdin.read()
    else:
        server.serve_forever()


if __name__ == "__main__":
    main()
