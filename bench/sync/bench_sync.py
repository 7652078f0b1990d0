#!/usr/bin/env python3
"""Device sync benchmark: two devices in two network namespaces joined by a
veth pair. Measures the time from a device's activation until the other lists
it, the throughput of a download of 200 MB of music against a plain TCP copy
of the same files over the same link, and the receiver's peak memory for small
and for large files. Needs root (network namespaces).

    bench_sync.py BUILD_DIR
"""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
DRIVER = os.path.join(BUILD, "tw-sync")
COPY = os.path.join(BUILD, "bench_tcp_copy")
NS_A, NS_B = "twbencha", "twbenchb"
VETH_A, VETH_B = "twbva", "twbvb"
TOTAL_MB = 200


def sh(cmd, check=True):
    return subprocess.run(cmd, shell=True, check=check, capture_output=True, text=True)


def make_namespaces():
    sh(f"ip netns del {NS_A}", check=False)
    sh(f"ip netns del {NS_B}", check=False)
    for cmd in [f"ip netns add {NS_A}", f"ip netns add {NS_B}",
                f"ip link add {VETH_A} netns {NS_A} type veth peer name {VETH_B} netns {NS_B}",
                f"ip -n {NS_A} addr add 10.232.0.1/24 dev {VETH_A}",
                f"ip -n {NS_B} addr add 10.232.0.2/24 dev {VETH_B}"]:
        sh(cmd)
    for ns, veth in [(NS_A, VETH_A), (NS_B, VETH_B)]:
        sh(f"ip -n {ns} link set lo up")
        sh(f"ip -n {ns} link set {veth} up")
        sh(f"ip -n {ns} route add 224.0.0.0/4 dev {veth}")


class Peer:
    def __init__(self, ns, name, music):
        self.name = name
        self.proc = subprocess.Popen(["ip", "netns", "exec", ns, DRIVER, "--music", music,
                                      "--name", name], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True, bufsize=1)
        self.events = []
        self.cond = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            if line.startswith("@@ "):
                with self.cond:
                    self.events.append(json.loads(line[3:]))
                    self.cond.notify_all()

    def send(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()

    def wait(self, pred, since=0, timeout=60):
        deadline = time.time() + timeout
        with self.cond:
            while True:
                for e in self.events[since:]:
                    if pred(e):
                        return e
                left = deadline - time.time()
                if left <= 0:
                    raise TimeoutError(self.name)
                self.cond.wait(left)

    def mark(self):
        with self.cond:
            return len(self.events)

    def quit(self):
        self.send("quit")
        self.proc.wait(timeout=10)


def lists(e, name, accept=False):
    return e.get("event") == "state" and any(
        c["name"] == name and (c["accept"] or not accept) for c in e["candidates"])


def fill(folder, count, size_mb):
    os.makedirs(folder, exist_ok=True)
    for i in range(count):
        with open(os.path.join(folder, f"track{i:03}.mp3"), "wb") as f:
            f.write(os.urandom(size_mb * 1024 * 1024))


def sync_run(tmp, count, size_mb, discovery_rounds):
    music_a, music_b = os.path.join(tmp, "a"), os.path.join(tmp, "b")
    shutil.rmtree(music_a, ignore_errors=True)
    os.makedirs(music_a)
    if not os.path.isdir(music_b) or len(os.listdir(music_b)) != count:
        shutil.rmtree(music_b, ignore_errors=True)
        fill(music_b, count, size_mb)
    a, b = Peer(NS_A, "Desk", music_a), Peer(NS_B, "Laptop", music_b)
    try:
        a.send("activate")
        a.wait(lambda e: e.get("activated") is True)
        discovery = []
        for _ in range(discovery_rounds):
            m_a, m_b = a.mark(), b.mark()
            b.send("activate")
            on = b.wait(lambda e: e.get("activated") is True, m_b)
            seen = a.wait(lambda e: lists(e, "Laptop"), m_a)
            discovery.append(seen["t"] - on["t"])
            b.send("deactivate")
            a.wait(lambda e: e.get("event") == "state" and not lists(e, "Laptop"), a.mark() - 1)
        b.send("activate")
        a.wait(lambda e: lists(e, "Laptop"))
        b.wait(lambda e: lists(e, "Desk"))
        a.send("mem")
        idle_mem = a.wait(lambda e: e.get("event") == "mem")
        idle = idle_mem["hwm_kb"]
        m_b = b.mark()
        b.send("mem")
        cpu_b0 = b.wait(lambda e: e.get("event") == "mem", m_b)["cpu_s"]
        b.send("pair Desk")
        a.wait(lambda e: lists(e, "Laptop", True))
        a.send("accept Laptop")
        a.wait(lambda e: e.get("connected") is True)
        m = a.mark()
        start = time.time()
        a.send("download")
        done = a.wait(lambda e: e.get("event") == "reload", m, timeout=600)
        seconds = done["t"] / 1000 - start
        m = a.mark()
        a.send("mem")
        after = a.wait(lambda e: e.get("event") == "mem", m)
        peak = after["hwm_kb"]
        m_b = b.mark()
        b.send("mem")
        cpu_b = b.wait(lambda e: e.get("event") == "mem", m_b)["cpu_s"] - cpu_b0
        got = sum(os.path.getsize(os.path.join(music_a, f)) for f in os.listdir(music_a))
        assert got == count * size_mb * 1024 * 1024, "incomplete transfer"
        return {"seconds": seconds, "mb_s": got / 1e6 / seconds, "idle_kb": idle,
                "peak_kb": peak, "discovery_ms": discovery,
                "cpu_receiver_s": after["cpu_s"] - idle_mem["cpu_s"], "cpu_sender_s": cpu_b}
    finally:
        a.quit()
        b.quit()


def raw_run(tmp, fsync):
    out = os.path.join(tmp, "raw")
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    args = ["ip", "netns", "exec", NS_A, COPY, "receive", "5999", out] + (["--fsync"] if fsync else [])
    receiver = subprocess.Popen(args, stdout=subprocess.PIPE, text=True)
    try:
        receiver.stdout.readline()  # listening
        sh(f"ip netns exec {NS_B} {COPY} send 10.232.0.1 5999 {os.path.join(tmp, 'b')}")
        total, seconds, cpu = receiver.stdout.readline().split()
        receiver.wait()
    finally:
        if receiver.poll() is None:
            receiver.kill()
    return {"mb_s": int(total) / 1e6 / float(seconds), "cpu_s": float(cpu)}


def median(values):
    return statistics.median(values)


def main():
    if os.geteuid() != 0:
        sys.exit("bench_sync.py needs root for network namespaces")
    make_namespaces()
    tmp = tempfile.mkdtemp(prefix="tw-bench-sync-")
    rounds = 3
    try:
        rows = []
        for count, size in [(40, 5), (4, 50)]:
            shutil.rmtree(os.path.join(tmp, "b"), ignore_errors=True)
            fill(os.path.join(tmp, "b"), count, size)
            raws, plains, syncs = [], [], []
            # Alternating runs, medians: other work on the machine shifts all
            # of them alike.
            for r in range(rounds):
                syncs.append(sync_run(tmp, count, size,
                                      discovery_rounds=5 if (count == 40 and r == 0) else 0))
                raws.append(raw_run(tmp, fsync=True))
                plains.append(raw_run(tmp, fsync=False))
            rows.append((count, size, raws, plains, syncs))
        print(f"\nDownload of {TOTAL_MB} MB between two namespaces over a veth pair "
              f"(median of {rounds} alternating runs)")
        print(f"{'files':>10} {'sync MB/s':>10} {'TCP copy MB/s':>14} {'ratio':>6} "
              f"{'TCP no fsync':>13} {'CPU sync/copy (receiver)':>25} {'idle peak':>10} "
              f"{'receiver peak':>14}")
        for count, size, raws, plains, syncs in rows:
            sync_rate = median([r["mb_s"] for r in syncs])
            raw_rate = median([r["mb_s"] for r in raws])
            print(f"{count:>4} x {size:>2} MB {sync_rate:>10.0f} {raw_rate:>14.0f} "
                  f"{sync_rate / raw_rate:>6.0%} {median([r['mb_s'] for r in plains]):>13.0f} "
                  f"{median([r['cpu_receiver_s'] for r in syncs]):>14.2f} s / "
                  f"{median([r['cpu_s'] for r in raws]):.2f} s "
                  f"{median([r['idle_kb'] for r in syncs]) / 1024:>7.1f} MB "
                  f"{max(r['peak_kb'] for r in syncs) / 1024:>11.1f} MB")
            print(f"{'':>10} sync runs {[round(r['mb_s']) for r in syncs]}, "
                  f"copy runs {[round(r['mb_s']) for r in raws]}")
        d = rows[0][4][0]["discovery_ms"]
        print(f"\nDiscovery to listed: median {median(d):.0f} ms, "
              f"max {max(d)} ms over {len(d)} activations ({d})")
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
        sh(f"ip netns del {NS_A}", check=False)
        sh(f"ip netns del {NS_B}", check=False)


if __name__ == "__main__":
    main()
