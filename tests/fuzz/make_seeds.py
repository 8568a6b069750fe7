#!/usr/bin/env python3
"""make_seeds.py FOLDER: writes each target's first inputs and its dictionary, from the samples, tests and sources."""
import io
import re
import sys
import zipfile
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def files(pattern):
    return [path.read_bytes() for path in sorted(ROOT.glob(pattern))]


def literals(pattern):
    """The string literals of C++ files. Only the common escapes are undone."""
    found = set()
    for source in files(pattern):
        source = re.sub(rb"(?m)^#include.*|'\\?\"'", b"", source)
        for raw, plain in re.findall(rb'R"\((.*?)\)"|"((?:[^"\\\n]|\\.)*)"', source, re.DOTALL):
            escapes = {b"n": b"\n", b"r": b"\r", b"t": b"\t", b"0": b"\0"}
            found.add(raw or re.sub(rb"\\(.)", lambda escape: escapes.get(escape[1], escape[1]), plain))
    return sorted(found - {b""})


def archive(method):
    content = io.BytesIO()
    with zipfile.ZipFile(content, "w", method) as target:
        for item in sorted(ROOT.glob("data/SelectorLibrary/*"))[:2]:
            target.write(item, item.name)
    return content.getvalue()


def packed_files(body):
    """The body as a bare stream, behind a header, and compressed behind one: see qv_header.h and mmsm_zip.cpp."""
    def header(flags):
        return (b"QV\0\1\0\0\0\0" + flags + b"PLAN 2.05".ljust(60, b"\0") + b"A description").ljust(293, b"\0")
    stream = zlib.compress(body)
    masked = (int.from_bytes(stream[:4], "little") ^ 0x5A17C3E9).to_bytes(4, "little") + stream[4:]
    return [stream, header(b"\0") + body, header(b"\x80") + masked]


def selectors_file(selectors):
    return b'<SelectorsFile Version="1"><Selectors>' + selectors + b"</Selectors></SelectorsFile>"


def ifc_file(data):
    return b"ISO-10303-21;HEADER;ENDSEC;DATA;" + data + b"ENDSEC;END-ISO-10303-21;"


def starting(prefix, texts):
    return [text for text in texts if text.lstrip().startswith(prefix)]


selectors = re.findall(rb"(?s)<Selector .*?</Selector>", b"".join(files("samples/*.selectors") + files("docs/*.md")))
selectors += [b'<Selector Name="a"><Include>' + rule + b"</Include></Selector>"
              for rule in starting(b"<", literals("tests/engine/**/*.cpp"))]
documents = starting(b"<", literals("tests/foundation/xml_test.cpp") + literals("tests/foundation/settings_test.cpp"))
properties = [b'<Object><Property Name="%s" Type="%d">1</Property></Object>' % (name, kind)
              for name in (b"Real", b"Single", b"Current", b"Windows", b"FontTitle.Style") for kind in range(22)]
records = b"".join(bytes([kind]) + b"\4\0a\0\0\0" for kind in range(14))

# Each target's seeds, and the sources whose literals make its dictionary.
TARGETS = {
    "selectors": ([selectors_file(text) for text in selectors], "src/engine/[mpx]*/*"),
    "archive": ([archive(zipfile.ZIP_STORED), archive(zipfile.ZIP_DEFLATED)], "src/engine/library/*"),
    "xml": (documents, "src/foundation/xml/*"),
    "settings": (documents + properties, "src/foundation/settings/*"),
    "packed_file": (packed_files(records), "src/foundation/files/qv_header.cpp"),
    "buffer": ([records], "tests/foundation/qv_buff_test.cpp"),
    "csv": ([b"\x0f" + text for text in literals("tests/foundation/text/csv_test.cpp")], "src/foundation/text/csv*"),
    "expression": (literals("tests/engine/interpret/*"), "src/engine/interpret/*"),
    "pattern": ([options + text + b"\nA wall 12" for text in literals("tests/engine/text/regex_test.cpp")
                 for options in (b"\0", b"\x10")] + [b"\x10" + b"(a*)*" * 2000 + b"b\nWall\n\naaaa"]
                # About the costliest input by design: an empty group costs time but no step.
                + [b"\x10(?:" + b"(?:)" * 1500 + b"a|a)*c\n" + b"a" * 5900],
                "src/engine/text/*"),
    "ifc": ([ifc_file(data) for data in starting(b"#", literals("tests/host/ifc_test.cpp"))] + files("samples/*.ifc"),
            "src/host/ifc/*"),
}

for target, (seeds, sources) in TARGETS.items():
    folder = Path(sys.argv[1], target)
    folder.mkdir(parents=True, exist_ok=True)
    for number, seed in enumerate(seeds):
        (folder / f"seed-{number}").write_bytes(seed)
    words = ("".join(f"\\x{byte:02x}" for byte in word) for word in literals(sources) if len(word) <= 40)
    folder.with_suffix(".dict").write_text("".join(f'"{word}"\n' for word in words))
