#!/usr/bin/python3
"""Reads the resources back out of the Windows executable with icoutils' wrestool and holds
them against the values written here: the icon group, the version information and the
manifest. Prints every difference; exits 1 if there is any.

    check_resources.py path/to/wrestool zelvika.exe
"""
import os
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

RUSSIAN = 0x0419
RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24

failures = []
wrestool = "wrestool"


def expect(what, got, wanted):
    if got != wanted:
        failures.append(f"{what}: {got!r}, expected {wanted!r}")


def resources(exe):
    """(type, name, language) of every resource, from wrestool's list."""
    listing = subprocess.run([wrestool, "-l", exe], check=True, capture_output=True, text=True).stdout
    found = []
    for line in listing.splitlines():
        fields = dict(re.findall(r"--(\w+)=(\S+)", line))
        kind = fields["type"].strip("'")
        found.append((int(kind) if kind.isdigit() else kind, fields["name"].strip("'"), int(fields["language"])))
    return found


def raw(exe, kind, name, language):
    return subprocess.run([wrestool, "-x", "--raw", f"--type={kind}", f"--name={name}",
                           f"--language={language}", exe], check=True, capture_output=True).stdout


def version_blocks(data, offset=0, end=None):
    """The VS_VERSIONINFO tree: (key, value bytes, value type, children) per block."""
    end = len(data) if end is None else end
    blocks = []
    while offset + 6 <= end:
        length, value_length, value_type = struct.unpack_from("<HHH", data, offset)
        if length == 0:
            break
        key_end = offset + 6
        while data[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        key = data[offset + 6:key_end].decode("utf-16-le")
        value_start = (key_end + 2 + 3) & ~3
        value_size = value_length * 2 if value_type == 1 else value_length
        value = data[value_start:value_start + value_size]
        children_start = (value_start + value_size + 3) & ~3
        blocks.append((key, value, value_type, version_blocks(data, children_start, offset + length)))
        offset = (offset + length + 3) & ~3
    return blocks


def check(exe):
    listed = resources(exe)
    kinds = sorted({kind for kind, _, _ in listed})
    expect("resource types", kinds, [RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST])

    # The icon group: one image, 32 x 32, 256 colours, 2,216 bytes, in Russian.
    groups = [r for r in listed if r[0] == RT_GROUP_ICON]
    expect("icon groups", len(groups), 1)
    for _, name, language in groups:
        expect("icon group language", language, RUSSIAN)
        group = raw(exe, RT_GROUP_ICON, name, language)
        reserved, kind, count = struct.unpack_from("<HHH", group)
        expect("icon group header", (reserved, kind, count), (0, 1, 1))
        width, height, colours, _, planes, bits, size, icon_id = struct.unpack_from("<BBBBHHIH", group, 6)
        expect("icon size", (width, height), (32, 32))
        expect("icon depth (planes, bits per pixel)", (planes, bits), (1, 8))
        expect("icon colour count (0 for 256)", colours, 0)
        expect("icon image bytes", size, 2216)
        icons = [r for r in listed if r[0] == RT_ICON]
        expect("icon images", [(int(n), lang) for _, n, lang in icons], [(icon_id, RUSSIAN)])
        if icons:
            image = raw(exe, RT_ICON, icons[0][1], icons[0][2])
            expect("icon image length", len(image), 2216)
            header = struct.unpack_from("<IiiHH", image)
            expect("icon bitmap header (size, width, double height, planes, bits)", header, (40, 32, 64, 1, 8))

    # The version information.
    versions = [r for r in listed if r[0] == RT_VERSION]
    expect("version resources", [(n, lang) for _, n, lang in versions], [("1", RUSSIAN)])
    if versions:
        root = version_blocks(raw(exe, RT_VERSION, "1", RUSSIAN))
        expect("version root", [b[0] for b in root], ["VS_VERSION_INFO"])
        key, fixed, _, children = root[0]
        fields = struct.unpack("<13I", fixed)
        expect("fixed info signature", hex(fields[0]), hex(0xFEEF04BD))
        words = lambda high, low: (high >> 16, high & 0xFFFF, low >> 16, low & 0xFFFF)
        expect("numeric file version", words(fields[2], fields[3]), (1, 1, 0, 419))
        expect("numeric product version", words(fields[4], fields[5]), (1, 1, 0, 419))
        expect("flags (VS_FF_SPECIALBUILD)", fields[7] & fields[6], 0x20)
        expect("operating system (VOS__WINDOWS32)", fields[8], 0x4)
        expect("file type (VFT_APP)", fields[9], 0x1)
        by_key = {block[0]: block for block in children}
        expect("version blocks", sorted(by_key), ["StringFileInfo", "VarFileInfo"])
        if "StringFileInfo" in by_key:
            tables = by_key["StringFileInfo"][3]
            expect("string tables", [t[0] for t in tables], ["041904E3"])
            strings = {s[0]: s[1].decode("utf-16-le").rstrip("\0") for t in tables for s in t[3]}
            expect("strings", strings, {
                "FileVersion": "1.1.0.419",
                "ProductVersion": "1.1.0.0",
                "FileDescription": "Zelvika",
                "ProductName": "Зельвика",
                "SpecialBuild": "0419",
            })
        if "VarFileInfo" in by_key:
            translations = {v[0]: struct.unpack("<HH", v[1]) for v in by_key["VarFileInfo"][3]}
            expect("translation", translations, {"Translation": (0x0419, 1251)})

    # The manifest: common controls 6.0.0.0, and its own identity.
    manifests = [r for r in listed if r[0] == RT_MANIFEST]
    expect("manifests", [n for _, n, _ in manifests], ["1"])
    if manifests:
        ns = {"a": "urn:schemas-microsoft-com:asm.v1"}
        manifest = ET.fromstring(raw(exe, RT_MANIFEST, manifests[0][1], manifests[0][2]))
        identity = manifest.find("a:assemblyIdentity", ns)
        expect("manifest identity",
               None if identity is None else {k: identity.get(k) for k in ("version", "type", "processorArchitecture")},
               {"version": "1.0.0.0", "type": "win32", "processorArchitecture": "*"})
        dependencies = manifest.findall("a:dependency/a:dependentAssembly/a:assemblyIdentity", ns)
        expect("manifest dependencies", [dict(d.attrib) for d in dependencies], [{
            "type": "win32", "name": "Microsoft.Windows.Common-Controls", "version": "6.0.0.0",
            "processorArchitecture": "*", "publicKeyToken": "6595b64144ccf1df", "language": "*"}])


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    wrestool, exe = sys.argv[1:]
    if not os.access(wrestool, os.X_OK):
        sys.exit(f"no wrestool ({wrestool}): install icoutils, as tools/setup does")
    check(exe)
    for failure in failures:
        print(failure)
    print(f"{exe}: {'resources as expected' if not failures else f'{len(failures)} differences'}")
    sys.exit(1 if failures else 0)
