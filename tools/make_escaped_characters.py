#!/usr/bin/env python3
"""Writes the table of characters a message escapes (src/dataset/EscapedCharacters.inc) from the Unicode
Character Database of the Debian package unicode-data (/usr/share/unicode).

A message escapes every character that is no visible text: the controls (general category Cc), the format
characters (Cf: direction marks and overrides, zero-width characters, the soft hyphen, tag characters, ...),
the line and paragraph separators (Zl, Zp) and every default-ignorable code point (variation selectors,
Hangul fillers, reserved ranges that a later Unicode version may fill with such characters).

    tools/make_escaped_characters.py            # writes the table
    tools/make_escaped_characters.py --check    # exits 1 when the committed table differs

Run it again after the package brings a new Unicode version, and commit the table.
"""
import argparse
import pathlib
import re
import sys

UNICODE_DIR = pathlib.Path("/usr/share/unicode")
TABLE = pathlib.Path(__file__).resolve().parent.parent / "src" / "dataset" / "EscapedCharacters.inc"
CATEGORIES = {"Cc", "Cf", "Zl", "Zp"}


def unicode_version(properties_text):
    match = re.match(r"# DerivedCoreProperties-(\d+\.\d+\.\d+)\.txt", properties_text)
    if not match:
        sys.exit("DerivedCoreProperties.txt names no Unicode version in its first line")
    return match.group(1)


def category_code_points(unicode_data_text):
    """The code points of CATEGORIES; UnicodeData.txt gives a large range by its first and last line."""
    points = set()
    first = None
    for line in unicode_data_text.splitlines():
        fields = line.split(";")
        code, name, category = int(fields[0], 16), fields[1], fields[2]
        if name.endswith(", First>"):
            first = code
            continue
        start = first if name.endswith(", Last>") else code
        first = None
        if category in CATEGORIES:
            points.update(range(start, code + 1))
    return points


def default_ignorable_code_points(properties_text):
    points = set()
    for line in properties_text.splitlines():
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        codes, prop = (part.strip() for part in line.split(";"))
        if prop != "Default_Ignorable_Code_Point":
            continue
        low, _, high = codes.partition("..")
        points.update(range(int(low, 16), int(high or low, 16) + 1))
    return points


def ranges(points):
    result = []
    for code in sorted(points):
        if result and result[-1][1] == code - 1:
            result[-1][1] = code
        else:
            result.append([code, code])
    return result


def table_text(unicode_dir):
    properties = (unicode_dir / "DerivedCoreProperties.txt").read_text(encoding="utf-8")
    unicode_data = (unicode_dir / "UnicodeData.txt").read_text(encoding="utf-8")
    version = unicode_version(properties)
    points = category_code_points(unicode_data) | default_ignorable_code_points(properties)
    lines = [
        f"// The characters a message escapes, Unicode {version}: general categories Cc, Cf, Zl and Zp, and",
        "// Default_Ignorable_Code_Point. Written by tools/make_escaped_characters.py from UnicodeData.txt and",
        "// DerivedCoreProperties.txt of the Debian package unicode-data; do not edit, run the script again.",
        "// Ranges of code points, first and last included, in ascending order.",
        "// clang-format off",
    ]
    lines += [f"{{0x{low:04X}, 0x{high:04X}}}," for low, high in ranges(points)]
    lines.append("// clang-format on")
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed table")
    parser.add_argument("--unicode-dir", type=pathlib.Path, default=UNICODE_DIR)
    args = parser.parse_args()
    text = table_text(args.unicode_dir)
    if args.check:
        if TABLE.read_text(encoding="utf-8") != text:
            sys.exit(f"{TABLE} differs from the table of {args.unicode_dir}: run {sys.argv[0]}")
        print(f"{TABLE.name} is the table of {args.unicode_dir}")
        return
    TABLE.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
