#!/usr/bin/env python3
"""The measuring half of bench-codec.sh: makes the corpora, wraps our compressed stream in
an .lzh archive (one -lh5- member behind a level-0 header) so that 7-Zip and lhasa can
extract it, and times every program by the CPU time (user + sys) the kernel reports for
its process. Rounds alternate the programs, so slow drifts of the machine hit all alike."""

import argparse
import gzip
import os
import shutil
import statistics
import struct
import subprocess
import sys

CORPUS_BYTES = 12 * 1024 * 1024
MIX_PIECE = 64 * 1024
MEMBER_NAME = b"corpus.bin"


def gather(paths, limit, read):
    out = bytearray()
    for path in paths:
        if len(out) >= limit:
            break
        try:
            out += read(path)
        except (OSError, EOFError, gzip.BadGzipFile):
            continue
    return bytes(out[:limit])


def regular_files(folder, pattern_ok, max_size):
    found = []
    for root, dirs, files in os.walk(folder):
        dirs.sort()
        for name in sorted(files):
            path = os.path.join(root, name)
            if os.path.islink(path) or not os.path.isfile(path) or not pattern_ok(name):
                continue
            if os.path.getsize(path) <= max_size:
                found.append(path)
    return found


def read_plain(path):
    with open(path, "rb") as f:
        return f.read()


def read_maybe_gzipped(path):
    with open(path, "rb") as f:
        data = f.read()
    return gzip.decompress(data) if path.endswith(".gz") else data


def make_text():
    """Package copyright files (a quarter), then English manual pages."""
    copyrights = regular_files("/usr/share/doc", lambda n: n == "copyright", 1 << 20)
    manuals = []
    for section in range(1, 9):
        manuals += regular_files(f"/usr/share/man/man{section}", lambda n: True, 1 << 20)
    head = gather(copyrights, CORPUS_BYTES // 4, read_plain)
    return head + gather(manuals, CORPUS_BYTES - len(head), read_maybe_gzipped)


def make_binaries():
    return gather(regular_files("/usr/bin", lambda n: True, 2 << 20), CORPUS_BYTES, read_plain)


def make_mix(text, binaries):
    out = bytearray()
    for offset in range(0, CORPUS_BYTES, MIX_PIECE):
        source = text if (offset // MIX_PIECE) % 2 == 0 else binaries
        out += source[offset : offset + MIX_PIECE]
    return bytes(out)


def corpora(work):
    names = ["text", "binaries", "mix"]
    paths = {n: os.path.join(work, n + ".bin") for n in names}
    if all(os.path.exists(p) and os.path.getsize(p) == CORPUS_BYTES for p in paths.values()):
        return paths
    text, binaries = make_text(), make_binaries()
    for name, data in (("text", text), ("binaries", binaries), ("mix", make_mix(text, binaries))):
        if len(data) != CORPUS_BYTES:
            sys.exit(f"bench-codec: only {len(data)} bytes found for the {name} corpus")
        with open(paths[name], "wb") as f:
            f.write(data)
    return paths


def crc16(data):
    """CRC-16 with polynomial 0x8005, bits reflected, starting from 0 (LHA's file check)."""
    table = []
    for i in range(256):
        c = i
        for _ in range(8):
            c = (c >> 1) ^ 0xA001 if c & 1 else c >> 1
        table.append(c)
    crc = 0
    for b in data:
        crc = (crc >> 8) ^ table[(crc ^ b) & 0xFF]
    return crc


def wrap_lzh(stream, original, archive):
    """Our stream is a 4-byte length and the -lh5- data: the data becomes the member."""
    data = stream[4:]
    dos_date = ((2024 - 1980) << 9) | (1 << 5) | 1
    body = b"-lh5-" + struct.pack("<IIHH", len(data), len(original), 0, dos_date)
    body += bytes([0x20, 0x00, len(MEMBER_NAME)]) + MEMBER_NAME
    body += struct.pack("<H", crc16(original))
    with open(archive, "wb") as f:
        f.write(bytes([len(body), sum(body) & 0xFF]) + body + data + b"\x00")


def cpu_seconds(command, cwd=None):
    """Runs command; returns its user + sys CPU seconds. Its output goes to files."""
    with open(os.devnull, "wb") as null:
        proc = subprocess.Popen(command, cwd=cwd, stdout=null, stderr=subprocess.PIPE)
        _, status, usage = os.wait4(proc.pid, 0)
        proc.returncode = os.waitstatus_to_exitcode(status)
        err = proc.stderr.read().decode(errors="replace")
        proc.stderr.close()
    if proc.returncode != 0:
        sys.exit(f"bench-codec: {' '.join(command)} failed ({proc.returncode}): {err}")
    return usage.ru_utime + usage.ru_stime


def measure(programs, runs):
    """programs: name -> (command, cwd). Round r starts with the r-th program."""
    names = list(programs)
    times = {n: [] for n in names}
    for r in range(runs):
        for k in range(len(names)):
            name = names[(r + k) % len(names)]
            command, cwd = programs[name]
            times[name].append(cpu_seconds(command, cwd))
    return {n: statistics.median(t) for n, t in times.items()}


def same(a, b):
    with open(a, "rb") as fa, open(b, "rb") as fb:
        return fa.read() == fb.read()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--baseline")
    args = parser.parse_args()
    tool = os.path.abspath(args.tool)
    baseline = os.path.abspath(args.baseline) if args.baseline else None
    work = os.path.abspath(args.work)
    os.makedirs(work, exist_ok=True)
    sevenzip, lhasa = shutil.which("7zz"), shutil.which("lha")
    if not sevenzip or not lhasa:
        sys.exit("bench-codec: 7zz and lha (packages 7zip and lhasa) are needed")

    mb = 1e6
    checks = []
    comp_rows, decomp_rows = [], []
    for name, original in corpora(work).items():
        out = os.path.join(work, name)
        os.makedirs(out, exist_ok=True)
        packed = os.path.join(out, "packed.qz")
        compressors = {"ours": ([tool, "compress", original, packed], None)}
        if baseline:
            base_packed = os.path.join(out, "baseline.qz")
            compressors["baseline"] = ([baseline, "compress", original, base_packed], None)
        comp = measure(compressors, args.runs)
        if baseline:
            checks.append((f"{name}: compressed bytes equal the baseline's",
                           same(packed, base_packed)))
        with open(packed, "rb") as f:
            stream = f.read()
        with open(original, "rb") as f:
            original_bytes = f.read()
        archive = os.path.join(out, "packed.lzh")
        wrap_lzh(stream, original_bytes, archive)

        ours_out = os.path.join(out, "ours.out")
        sz_dir, lh_dir = os.path.join(out, "7zz"), os.path.join(out, "lhasa")
        os.makedirs(sz_dir, exist_ok=True)
        os.makedirs(lh_dir, exist_ok=True)
        decompressors = {
            "ours": ([tool, "decompress", packed, ours_out], None),
            "7zz": ([sevenzip, "e", "-y", "-bd", "-bso0", "-bsp0", archive], sz_dir),
            "lhasa": ([lhasa, "xq", archive], lh_dir),
        }
        if baseline:
            base_out = os.path.join(out, "baseline.out")
            decompressors["baseline"] = ([baseline, "decompress", packed, base_out], None)
        decomp = measure(decompressors, args.runs)
        outputs = {"ours": ours_out, "7zz": os.path.join(sz_dir, MEMBER_NAME.decode()),
                   "lhasa": os.path.join(lh_dir, MEMBER_NAME.decode())}
        if baseline:
            outputs["baseline"] = base_out
        for program, path in outputs.items():
            checks.append((f"{name}: {program} output equals the original",
                           os.path.exists(path) and same(path, original)))

        size = len(original_bytes)
        comp_rows.append((name, size, len(stream), {p: size / t / mb for p, t in comp.items()}))
        decomp_rows.append((name, size, {p: size / t / mb for p, t in decomp.items()}))

    print(f"CPU time (user + sys) per run, median of {args.runs} alternating runs; "
          f"MB/s = 10^6 bytes of uncompressed data per CPU second")
    print()
    head = f"{'compress':<10} {'bytes':>9} {'packed':>9} {'ratio':>6} {'ours MB/s':>10}"
    if baseline:
        head += f" {'base MB/s':>10} {'ours/base':>10}"
    print(head)
    for name, size, packed_size, speed in comp_rows:
        line = f"{name:<10} {size:>9} {packed_size:>9} {packed_size / size:>6.3f} {speed['ours']:>10.2f}"
        if baseline:
            line += f" {speed['baseline']:>10.2f} {speed['ours'] / speed['baseline']:>10.2f}"
        print(line)
    print()
    head = f"{'decompress':<10} {'bytes':>9} {'ours':>8} {'7zz':>8} {'lhasa':>8} {'ours/7zz':>9} {'ours/lhasa':>11}"
    if baseline:
        head += f" {'base':>8} {'ours/base':>10}"
    print(head + "   (MB/s)")
    for name, size, speed in decomp_rows:
        line = (f"{name:<10} {size:>9} {speed['ours']:>8.2f} {speed['7zz']:>8.2f} "
                f"{speed['lhasa']:>8.2f} {speed['ours'] / speed['7zz']:>9.2f} "
                f"{speed['ours'] / speed['lhasa']:>11.2f}")
        if baseline:
            line += f" {speed['baseline']:>8.2f} {speed['ours'] / speed['baseline']:>10.2f}"
        print(line)
    print()
    failed = [what for what, ok in checks if not ok]
    for what, ok in checks:
        print(f"{'ok  ' if ok else 'FAIL'} {what}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
