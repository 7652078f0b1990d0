#!/usr/bin/env python3
"""Device sync benchmark: two devices in two network namespaces joined by a
veth pair. Measures the time from a device's activation until the other lists
it, the throughput of a download of 200 MB of music against a plain TCP copy
of the same files over the same link (each file flushed to disk, as sync does;
and without that), the receiver's peak memory for small and for large files,
and how late a main-loop heartbeat runs on both devices during the transfer
(what a window would feel) against the same devices idle. Needs root
(network namespaces).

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
    cleared = time.time()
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
        lag_a, lag_b = a.mark(), b.mark()
        a.send("lag")
        b.send("lag")
        a.wait(lambda e: e.get("event") == "lag", lag_a)
        b.wait(lambda e: e.get("event") == "lag", lag_b)
        m = a.mark()
        start = time.time()
        settle = start - cleared
        a.send("download")
        done = a.wait(lambda e: e.get("event") == "reload", m, timeout=600)
        seconds = done["t"] / 1000 - start
        lag_a, lag_b = a.mark(), b.mark()
        a.send("lag")
        b.send("lag")
        lag_receiver = a.wait(lambda e: e.get("event") == "lag", lag_a)
        lag_sender = b.wait(lambda e: e.get("event") == "lag", lag_b)
        time.sleep(min(seconds, 2.0))
        lag_a = a.mark()
        a.send("lag")
        lag_idle = a.wait(lambda e: e.get("event") == "lag", lag_a)
        m = a.mark()
        a.send("mem")
        after = a.wait(lambda e: e.get("event") == "mem", m)
        peak = after["hwm_kb"]
        m_b = b.mark()
        b.send("mem")
        cpu_b = b.wait(lambda e: e.get("event") == "mem", m_b)["cpu_s"] - cpu_b0
        got = sum(os.path.getsize(os.path.join(music_a, f)) for f in os.listdir(music_a))
        assert got == count * size_mb * 1024 * 1024, "incomplete transfer"
        return {"seconds": seconds, "mb_s": got / 1e6 / seconds, "idle_kb": idle, "settle_s": settle,
                "peak_kb": peak, "discovery_ms": discovery,
                "cpu_receiver_s": after["cpu_s"] - idle_mem["cpu_s"], "cpu_sender_s": cpu_b,
                "lag_receiver": lag_receiver, "lag_sender": lag_sender, "lag_idle": lag_idle}
    finally:
        a.quit()
        b.quit()


def raw_run(tmp, fsync, settle):
    out = os.path.join(tmp, "raw")
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    # As long between deleting the last run's files and writing new ones as
    # the sync run had: memory freed just before is cheaper to write into
    # again than memory the machine took back meanwhile (virtual machines).
    time.sleep(settle)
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


def load():
    return os.getloadavg()[0]


def main():
    if os.geteuid() != 0:
        sys.exit("bench_sync.py needs root for network namespaces")
    make_namespaces()
    tmp = tempfile.mkdtemp(prefix="tw-bench-sync-")
    rounds = int(os.environ.get("TW_BENCH_ROUNDS", "5"))
    try:
        rows = []
        for count, size in [(40, 5), (4, 50)]:
            shutil.rmtree(os.path.join(tmp, "b"), ignore_errors=True)
            fill(os.path.join(tmp, "b"), count, size)
            raws, plains, syncs, loads = [], [], [], [load()]
            settle = lambda: syncs[-1]["settle_s"] if syncs else 3.0
            # Each sync run is paired with the copy runs next to it, in
            # alternating order, so that other work on the machine shifts
            # both sides of a ratio alike.
            for r in range(rounds):
                discovery = 5 if (count == 40 and r == 0) else 0
                if r % 2 == 0:
                    syncs.append(sync_run(tmp, count, size, discovery))
                    raws.append(raw_run(tmp, fsync=True, settle=settle()))
                    plains.append(raw_run(tmp, fsync=False, settle=settle()))
                else:
                    plains.append(raw_run(tmp, fsync=False, settle=settle()))
                    raws.append(raw_run(tmp, fsync=True, settle=settle()))
                    syncs.append(sync_run(tmp, count, size, discovery))
                loads.append(load())
            rows.append((count, size, raws, plains, syncs, loads))
        print(f"\nDownload of {TOTAL_MB} MB between two namespaces over a veth pair "
              f"({rounds} alternating rounds; 1-minute load average shown)")
        print(f"{'files':>10} {'sync MB/s':>10} {'copy MB/s':>10} {'ratio: median (min-max)':>25} "
              f"{'copy w/o fsync':>15} {'receiver CPU sync/copy':>23} {'idle':>8} {'peak':>8}")
        for count, size, raws, plains, syncs, loads in rows:
            ratios = sorted(s["mb_s"] / r["mb_s"] for s, r in zip(syncs, raws))
            ratio_text = (f"{median(ratios):.0%} ({ratios[0]:.0%}-{ratios[-1]:.0%})")
            print(f"{count:>4} x {size:>2} MB {median([r['mb_s'] for r in syncs]):>10.0f} "
                  f"{median([r['mb_s'] for r in raws]):>10.0f} {ratio_text:>25} "
                  f"{median([r['mb_s'] for r in plains]):>15.0f} "
                  f"{median([r['cpu_receiver_s'] for r in syncs]):>11.2f} s / "
                  f"{median([r['cpu_s'] for r in raws]):.2f} s "
                  f"{median([r['idle_kb'] for r in syncs]) / 1024:>5.1f} MB "
                  f"{max(r['peak_kb'] for r in syncs) / 1024:>5.1f} MB")
            print(f"{'':>10} sync runs {[round(r['mb_s']) for r in syncs]}, "
                  f"copy runs {[round(r['mb_s']) for r in raws]}, "
                  f"load {min(loads):.1f}-{max(loads):.1f}")
            lag = lambda key, field: median([r[key][field] for r in syncs])
            worst = lambda key: max(r[key]["max_ms"] for r in syncs)
            print(f"{'':>10} main-loop heartbeat late by (p99 median / worst max, ms): "
                  f"receiver {lag('lag_receiver', 'p99_ms'):.1f} / {worst('lag_receiver'):.0f}, "
                  f"sender {lag('lag_sender', 'p99_ms'):.1f} / {worst('lag_sender'):.0f}, "
                  f"receiver idle {lag('lag_idle', 'p99_ms'):.1f} / {worst('lag_idle'):.0f}")
        d = rows[0][4][0]["discovery_ms"]
        print(f"\nDiscovery to listed: median {median(d):.0f} ms, "
              f"max {max(d)} ms over {len(d)} activations ({d})")
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
        sh(f"ip netns del {NS_A}", check=False)
        sh(f"ip netns del {NS_B}", check=False)


if __name__ == "__main__":
    main()
