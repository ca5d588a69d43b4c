#!/usr/bin/python3
"""Makes the small .xlsx workbooks the spreadsheet import's tests read (tests/app/xlsx/).

Workbooks as a spreadsheet program saves them come from python3-xlsxwriter; the unusual ones (absolute
relationship targets, prefixed element names, a range that starts at C5, a formula without a computed
value, damaged or oversized parts) are put together part by part with zipfile. The results are committed,
so the build never needs this script; run it again only to change a fixture:

    /usr/bin/python3 tools/make_xlsx_fixtures.py
"""

import datetime
import os
import re
import struct
import sys
import zipfile

import xlsxwriter

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "tests", "app", "xlsx")
STARTDATA = os.path.join(ROOT, "data", "Zorvanelle Data", "Data", "Startdata.txt")

MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG = "http://schemas.openxmlformats.org/package/2006/relationships"
WORKSHEET = REL + "/worksheet"
CHARTSHEET = REL + "/chartsheet"
SHARED = REL + "/sharedStrings"
DOCUMENT = REL + "/officeDocument"
FIXED_TIME = (2024, 1, 1, 0, 0, 0)
# A number as a user types it into a cell; anything else goes in as text.
NUMBER = re.compile(r"^-?\d+(\.\d+)?([eE][-+]?\d+)?$")


def path(name):
    return os.path.join(OUT, name)


def new_workbook(name, **options):
    workbook = xlsxwriter.Workbook(path(name), options)
    workbook.set_properties({"created": datetime.datetime(2024, 1, 1)})
    return workbook


def write_zip(name, parts):
    """Writes the parts (name, text) deflated, with a fixed time so the files stay the same."""
    with zipfile.ZipFile(path(name), "w") as archive:
        for part, data in parts:
            info = zipfile.ZipInfo(part, date_time=FIXED_TIME)
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, data)


def rewrite_part(name, part, change):
    """Rewrites one part of a workbook in place."""
    with zipfile.ZipFile(path(name)) as archive:
        parts = [(info.filename, archive.read(info.filename)) for info in archive.infolist()]
    write_zip(name, [(p, change(d.decode()).encode() if p == part else d) for p, d in parts])


def rewrite_part_bytes(name, part, change):
    """Rewrites one part of a workbook in place, as bytes."""
    with zipfile.ZipFile(path(name)) as archive:
        parts = [(info.filename, archive.read(info.filename)) for info in archive.infolist()]
    write_zip(name, [(p, change(d) if p == part else d) for p, d in parts])


def reencoded(declared, codec):
    """A change of a part's text into another encoding, its declaration naming `declared`."""
    return lambda data: data.decode().replace('encoding="UTF-8"', 'encoding="%s"' % declared).encode(codec)


def relationships(rels):
    items = "".join('<Relationship Id="%s" Type="%s" Target="%s"/>' % r for r in rels)
    return '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="%s">%s</Relationships>' % (PKG, items)


def crafted(name, sheets, shared=None, workbook_target="xl/workbook.xml", prefix="", extra=()):
    """A workbook from its parts. `sheets`: (sheet name, relationship target, sheet data XML); the
    workbook lists them in that order with relationship ids rId1, rId2, ... ."""
    p = prefix + ":" if prefix else ""
    ns = ('xmlns:%s="%s"' % (prefix, MAIN)) if prefix else ('xmlns="%s"' % MAIN)
    listed = "".join('<%ssheet name="%s" sheetId="%d" r2:id="rId%d"/>' % (p, s[0], i + 1, i + 1)
                     for i, s in enumerate(sheets))
    workbook = ('<?xml version="1.0" encoding="UTF-8"?><%sworkbook %s xmlns:r2="%s"><%ssheets>%s</%ssheets>'
                '</%sworkbook>' % (p, ns, REL, p, listed, p, p))
    rels = [("rId%d" % (i + 1), WORKSHEET, s[1]) for i, s in enumerate(sheets)]
    parts = [("_rels/.rels", relationships([("rId1", DOCUMENT, workbook_target)])),
             (workbook_target.lstrip("/"), workbook)]
    folder = os.path.dirname(workbook_target.lstrip("/"))
    for sheet_name, target, data in sheets:
        part = target.lstrip("/") if target.startswith("/") else os.path.normpath(os.path.join(folder, target))
        if any(part == name for name, _ in parts):
            continue  # a part several sheets name
        parts.append((part, '<?xml version="1.0" encoding="UTF-8"?><%sworksheet %s><%ssheetData>%s</%ssheetData>'
                            '</%sworksheet>' % (p, ns, p, data, p, p)))
    if shared is not None:
        rels.append(("rId%d" % (len(sheets) + 1), SHARED, "/xl/sharedStrings.xml"))
        items = "".join("<%ssi>%s</%ssi>" % (p, s, p) for s in shared)
        parts.append(("xl/sharedStrings.xml", '<?xml version="1.0" encoding="UTF-8"?><%ssst %s>%s</%ssst>'
                      % (p, ns, items, p)))
    parts.append((os.path.join(folder, "_rels", os.path.basename(workbook_target) + ".rels"),
                  relationships(rels)))
    parts.extend(extra)
    write_zip(name, parts)


def inline(ref, text):
    return '<c r="%s" t="inlineStr"><is><t>%s</t></is></c>' % (ref, text)


def shared_strings():
    workbook = new_workbook("shared_strings.xlsx")
    sheet = workbook.add_worksheet("Plans")
    for ref, value in [("A1", "name"), ("A2", "Alpha"), ("A3", "Zorvanelle version"), ("A4", 698),
                       ("A5", 0.1), ("A7", "x y"), ("B10", "Name"), ("B11", "Beta"), ("B12", "b-line"),
                       ("C11", "name"), ("C12", "Gamma"), ("D1", "name "), ("D2", "Delta"), ("E1", 5),
                       ("E2", "Epsilon"), ("F1", "NAME"), ("F2", 2030), ("F3", "f-line"), ("G1", "name"),
                       ("G2", "Alpha"), ("G3", "second")]:
        sheet.write(ref, value)
    sheet.write_boolean("H1", True)
    sheet.write_formula("H2", "=1+1", None, 2)
    more = workbook.add_worksheet("More")
    more.write("A1", "name")
    more.write("A2", "Zeta")
    more.write("A3", "z-line")
    workbook.close()


def rich_and_formulas():
    workbook = new_workbook("rich_and_formulas.xlsx")
    sheet = workbook.add_worksheet("Texts")
    bold = workbook.add_format({"bold": True})
    sheet.write("A1", "name")
    sheet.write("A2", "Rich")
    sheet.write_rich_string("A3", bold, "Wind", " power")
    sheet.write_formula("A4", '="ab"&"c"', None, "abc")
    sheet.write_string("A5", "a\x01b")      # stored as "a_x0001_b"
    sheet.write_string("A6", "_x0041_")     # stored as "_x005F_x0041_"
    workbook.close()


def inline_strings():
    # The constant-memory mode writes every text as an inline string.
    workbook = new_workbook("inline_strings.xlsx", constant_memory=True)
    sheet = workbook.add_worksheet("Inline")
    for row, text in enumerate(["name", "Inline", "line one", "caf\u00e9", "\u20ac and \u0416"]):
        sheet.write_string(row, 0, text)
    workbook.close()


def hidden_sheets():
    workbook = new_workbook("hidden_sheets.xlsx")
    sheets = {}
    for name, data_set in [("Shown", "Visible"), ("Hidden", "Secret"), ("VeryHidden", "Deep"), ("Last", "After")]:
        sheet = workbook.add_worksheet(name)
        sheet.write("A1", "name")
        sheet.write("A2", data_set)
        sheet.write("A3", 1)
        sheets[name] = sheet
    chart = workbook.add_chart({"type": "column"})
    chart.add_series({"values": "=Shown!$A$3:$A$3"})
    workbook.add_chartsheet("Chart").set_chart(chart)
    sheets["Hidden"].hide()
    sheets["VeryHidden"].hide()
    workbook.close()
    rewrite_part("hidden_sheets.xlsx", "xl/workbook.xml",
                 lambda text: text.replace('name="VeryHidden" sheetId="3" state="hidden"',
                                           'name="VeryHidden" sheetId="3" state="veryHidden"'))


def absolute_targets():
    # The workbook lists its sheets in another order than their parts and names them by absolute,
    # relative and climbing targets.
    crafted("absolute_targets.xlsx", [
        ("Second", "/xl/worksheets/sheet2.xml", '<row r="1">%s</row>' % inline("A1", "two")),
        ("First", "worksheets/sheet1.xml", '<row r="1">%s</row>' % inline("A1", "one")),
        ("Third", "../xl/worksheets/sheet3.xml", '<row r="1"><c r="A1" t="s"><v>0</v></c></row>'),
    ], shared=["<t>three</t>"], workbook_target="/xl/workbook.xml")


def prefixed_names():
    crafted("prefixed_names.xlsx", [
        ("Prefixed", "worksheets/sheet1.xml",
         '<x:row r="1"><x:c r="A1" t="s"><x:v>0</x:v></x:c></x:row>'
         '<x:row r="2"><x:c r="A2" t="s"><x:v>1</x:v></x:c></x:row>'
         '<x:row r="3"><x:c r="A3"><x:v>42</x:v></x:c></x:row>'),
    ], shared=["<x:t>name</x:t>", "<x:r><x:t>Pre</x:t></x:r><x:r><x:t>fixed</x:t></x:r>"], prefix="x")


def offset_range():
    # The used range starts at C5; row 8 and its cells carry no reference and follow their neighbours.
    crafted("offset_range.xlsx", [
        ("Offset", "worksheets/sheet1.xml",
         '<row r="5">%s%s</row>' % (inline("C5", "name"), inline("E5", "Name")) +
         '<row r="6">%s%s</row>' % (inline("C6", "Offset"), inline("E6", "Second")) +
         '<row r="7">%s%s</row>' % (inline("C7", "c7"), inline("E7", "e7")) +
         '<row><c/><c s="1"/><c t="inlineStr"><is><t>c8</t></is></c></row>'
         '<row r="9"><c r="C9"><v>9</v></c></row>'),
    ])


def no_cached_value():
    crafted("no_cached_value.xlsx", [
        ("Formulas", "worksheets/sheet1.xml",
         '<row r="1">%s</row><row r="2">%s</row><row r="3">%s</row>'
         '<row r="4"><c r="A4"><f>B1*2</f></c></row>' % (inline("A1", "name"), inline("A2", "Uncomputed"),
                                                         inline("A3", "ok"))),
    ])


def line_break():
    crafted("line_break.xlsx", [
        ("Breaks", "worksheets/sheet1.xml",
         '<row r="1">%s%s</row><row r="2">%s%s</row>'
         '<row r="3"><c r="A3" t="s"><v>0</v></c>%s</row>' % (
             inline("A1", "name"), inline("B1", "name"), inline("A2", "Broken"), inline("B2", "Escaped"),
             inline("B3", "a_x000D_b"))),
    ], shared=["<t>first\nsecond</t>"])


def awkward_names():
    # Names that are no plain file names.
    names = ["../escape", "a/b", "", ".."]
    crafted("awkward_names.xlsx", [
        ("Names", "worksheets/sheet1.xml",
         '<row r="1">%s</row><row r="2">%s</row><row r="3">%s</row>' % (
             "".join(inline("%s1" % c, "name") for c in "ABCD"),
             "".join(inline("%s2" % c, n) for c, n in zip("ABCD", names) if n),
             "".join(inline("%s3" % c, "line") for c in "ABCD"))),
    ])


def bad_reference():
    crafted("bad_reference.xlsx", [("Bad", "worksheets/sheet1.xml", '<row r="1">%s</row>' % inline("A0", "x"))])


def not_a_workbook():
    write_zip("not_a_workbook.xlsx", [("hello.txt", "no workbook here")])


def many_entries():
    extra = [("docProps/extra%02d.xml" % i, "<x/>") for i in range(20)]
    crafted("many_entries.xlsx", [("Sheet1", "worksheets/sheet1.xml", "")], extra=extra)


def oversized_part():
    # Three megabytes of blanks inside the sheet: a few kilobytes packed.
    data = '<row r="1">%s</row>%s' % (inline("A1", "name"), " " * (3 << 20))
    crafted("oversized_part.xlsx", [("Big", "worksheets/sheet1.xml", data)])


def size_lie():
    # The same sheet, but the archive's headers claim that it unpacks to 100 bytes.
    with open(path("oversized_part.xlsx"), "rb") as f:
        data = bytearray(f.read())
    part = b"xl/worksheets/sheet1.xml"
    with zipfile.ZipFile(path("oversized_part.xlsx")) as archive:
        struct.pack_into("<I", data, archive.getinfo(part.decode()).header_offset + 22, 100)
    at = data.find(b"PK\x01\x02")
    while at >= 0:
        name_length = struct.unpack_from("<H", data, at + 28)[0]
        if data[at + 46:at + 46 + name_length] == part:
            struct.pack_into("<I", data, at + 24, 100)
        at = data.find(b"PK\x01\x02", at + 4)
    with open(path("size_lie.xlsx"), "wb") as f:
        f.write(data)


def corrupt():
    # The first half of a workbook: no central directory.
    with open(path("shared_strings.xlsx"), "rb") as f:
        data = f.read()
    with open(path("corrupt.xlsx"), "wb") as f:
        f.write(data[:len(data) // 2])


def damaged_part():
    # A sheet whose packed bytes were changed: the archive opens, the part does not unpack.
    crafted("damaged_part.xlsx", [("Sheet1", "worksheets/sheet1.xml",
                                   "".join('<row r="%d">%s</row>' % (r, inline("A%d" % r, "line %d" % r))
                                           for r in range(1, 200)))])
    with open(path("damaged_part.xlsx"), "rb") as f:
        data = bytearray(f.read())
    with zipfile.ZipFile(path("damaged_part.xlsx")) as archive:
        info = archive.getinfo("xl/worksheets/sheet1.xml")
    start = info.header_offset + 30 + len(info.filename.encode()) + len(info.extra)
    for i in range(start + 40, start + 60):
        data[i] ^= 0x5A
    with open(path("damaged_part.xlsx"), "wb") as f:
        f.write(data)


def changed_bytes():
    # A sheet stored unpacked whose bytes were changed after its checksum was taken: the change breaks the
    # XML at its start, the checksum tells of it only at the part's end (35 KB further).
    crafted("changed_bytes.xlsx", [("Sheet1", "worksheets/sheet1.xml",
                                    "".join('<row r="%d">%s</row>' % (r, inline("A%d" % r, "line %d" % r))
                                            for r in range(1, 480)))])
    with zipfile.ZipFile(path("changed_bytes.xlsx")) as archive:
        parts = [(info, archive.read(info.filename)) for info in archive.infolist()]
    with zipfile.ZipFile(path("changed_bytes.xlsx"), "w") as archive:
        for info, data in parts:
            info.compress_type = zipfile.ZIP_STORED
            archive.writestr(info, data)
    with open(path("changed_bytes.xlsx"), "rb") as f:
        data = bytearray(f.read())
    at = data.find(b'<row r="1">')
    data[at + 1:at + 4] = b"<<<"
    with open(path("changed_bytes.xlsx"), "wb") as f:
        f.write(data)


def shared_ref(ref, index):
    return '<c r="%s" t="s"><v>%d</v></c>' % (ref, index)


def column_letters(column):
    name = ""
    while column > 0:
        column, rest = divmod(column - 1, 26)
        name = chr(ord("A") + rest) + name
    return name


def echoed_strings():
    # One long shared string named from every cell the listing reads, 200 columns x 11 rows: a few KB
    # packed that a copy per cell would make into gigabytes. Row 1 holds the header, so every name below
    # it is the long text.
    long_text = "x" * ((3 << 20) // 2)
    rows = '<row r="1">%s</row>' % "".join(shared_ref("%s1" % column_letters(c), 1) for c in range(1, 201))
    rows += "".join('<row r="%d">%s</row>' % (r, "".join(shared_ref("%s%d" % (column_letters(c), r), 0)
                                                         for c in range(1, 201))) for r in range(2, 12))
    crafted("echoed_strings.xlsx", [("Echo", "worksheets/sheet1.xml", rows)],
            shared=["<t>%s</t>" % long_text, "<t>name</t>"])


def long_lines():
    # Data sets whose lines name long shared strings: "Long" repeats a line of 600 KB 2,200 times (more
    # than a data-set file can hold together), "Wide" has one line just longer than a line can be.
    rows = '<row r="1">%s%s</row>' % (shared_ref("A1", 0), shared_ref("B1", 0))
    rows += '<row r="2">%s%s</row>' % (shared_ref("A2", 1), shared_ref("B2", 2))
    rows += '<row r="3">%s%s</row>' % (shared_ref("A3", 3), shared_ref("B3", 5))
    rows += '<row r="4">%s%s</row>' % (shared_ref("A4", 3), shared_ref("B4", 4))
    rows += "".join('<row r="%d">%s</row>' % (r, shared_ref("A%d" % r, 3)) for r in range(5, 2203))
    crafted("long_lines.xlsx", [("Lines", "worksheets/sheet1.xml", rows)],
            shared=["<t>name</t>", "<t>Long</t>", "<t>Wide</t>", "<t>%s</t>" % ("y" * 600_000),
                    "<t>%s</t>" % ("z" * ((1 << 20) + 1)), "<t>ok</t>"])


def huge_index():
    # A cell that names a shared string by an index of 10 MB of "x" (a few KB packed): the message says
    # which cell is wrong without repeating the index.
    crafted("huge_index.xlsx", [("Plans", "worksheets/sheet1.xml",
                                 '<row r="1"><c r="A1" t="s"><v>%s</v></c></row>' % ("x" * (10 << 20)))],
            shared=["<t>name</t>"])


def many_data_sets():
    # 51 sheets that all name one part of 200 data sets: 10,200 data sets in all.
    row1 = "".join(shared_ref("%s1" % column_letters(c), 0) for c in range(1, 201))
    row2 = "".join(shared_ref("%s2" % column_letters(c), 1) for c in range(1, 201))
    data = '<row r="1">%s</row><row r="2">%s</row>' % (row1, row2)
    crafted("many_data_sets.xlsx", [("Sheet%d" % i, "worksheets/sheet1.xml", data) for i in range(1, 52)],
            shared=["<t>name</t>", "<t>Same</t>"])


def rewritten_cell():
    # One cell written 300,000 times over; the last value counts.
    data = '<row r="1">%s<c r="A1"><v>300000</v></c></row>' % ('<c r="A1"><v>1</v></c>' * 299_999)
    crafted("rewritten_cell.xlsx", [("Again", "worksheets/sheet1.xml", data)])


def encodings():
    # The same texts from parts in each encoding the reader reads: ISO-8859-1, UTF-16 (little-endian with
    # a byte-order mark, and big-endian), US-ASCII with character references, and UTF-8 cells that name
    # shared strings kept in UTF-16.
    def sheet(name, texts):
        return (name, "worksheets/%s.xml" % name.lower(),
                "".join('<row r="%d">%s</row>' % (r, inline("A%d" % r, t)) for r, t in enumerate(texts, start=1)))
    crafted("encodings.xlsx", [
        sheet("Latin1", ["name", "Latin1", "Vind\u00e9", "L\u00e6s\u00f8"]),
        sheet("Utf16", ["name", "Utf16", "Vind\u00e9", "L\u00e6s\u00f8"]),
        sheet("Utf16be", ["name", "Utf16be", "Vind\u00e9", "L\u00e6s\u00f8"]),
        sheet("Ascii", ["name", "Ascii", "Vind&#233;", "L&#xE6;s&#248;"]),
        ("Shared", "worksheets/shared.xml",
         "".join('<row r="%d">%s</row>' % (r, shared_ref("A%d" % r, i)) for r, i in enumerate(range(4), start=1))),
    ], shared=["<t>name</t>", "<t>Shared</t>", "<t>Vind\u00e9</t>", "<t>L\u00e6s\u00f8</t>"])
    rewrite_part_bytes("encodings.xlsx", "xl/worksheets/latin1.xml", reencoded("ISO-8859-1", "latin-1"))
    rewrite_part_bytes("encodings.xlsx", "xl/worksheets/utf16.xml", reencoded("UTF-16", "utf-16"))
    rewrite_part_bytes("encodings.xlsx", "xl/worksheets/utf16be.xml",
                       lambda data: b"\xfe\xff" + reencoded("UTF-16", "utf-16-be")(data))
    rewrite_part_bytes("encodings.xlsx", "xl/worksheets/ascii.xml", reencoded("US-ASCII", "ascii"))
    rewrite_part_bytes("encodings.xlsx", "xl/sharedStrings.xml", reencoded("UTF-16", "utf-16-le"))
    # The byte-order mark Python's little-endian codec leaves out.
    rewrite_part_bytes("encodings.xlsx", "xl/sharedStrings.xml", lambda data: b"\xff\xfe" + data)


def character_faults():
    # Sheets whose part is no well-formed XML inside cell A3 (each sheet a part of its own): a NUL byte,
    # character references to control characters, a byte that is no UTF-8, a second root element and an
    # attribute given twice. And one in another encoding than the reader reads.
    def sheet(name, third, encoding="UTF-8"):
        return (name, "worksheets/%s.xml" % name.lower(),
                '<row r="1">%s</row><row r="2">%s</row><row r="3">%s</row>' % (
                    inline("A1", "name"), inline("A2", name), third))
    crafted("character_faults.xlsx", [
        sheet("Nul", inline("A3", "a\x00b")),
        sheet("Control", inline("A3", "a&#1;b")),
        sheet("Unit", inline("A3", "a&#x1F;b")),
        sheet("Bytes", inline("A3", "Vind@E9@")),
        sheet("Twice", '<c r="A3" t="inlineStr" t="n"><is><t>x</t></is></c>'),
        sheet("Roots", inline("A3", "x")),
        sheet("Cp1252", inline("A3", "x")),
    ])
    rewrite_part_bytes("character_faults.xlsx", "xl/worksheets/bytes.xml",
                       lambda data: data.replace(b"@E9@", b"\xe9"))
    rewrite_part_bytes("character_faults.xlsx", "xl/worksheets/roots.xml",
                       lambda data: data + b'<worksheet><sheetData><row r="4">' + inline("A4", "y").encode() +
                       b"</row></sheetData></worksheet>")
    rewrite_part_bytes("character_faults.xlsx", "xl/worksheets/cp1252.xml", reencoded("windows-1252", "cp1252"))


def xml_texts():
    # Well-formed texts the import still refuses or changes: an escaped control character and half of a
    # UTF-16 pair in data-set lines, and a name in CDATA whose line end XML reads as LF.
    crafted("xml_texts.xlsx", [
        ("Escapes", "worksheets/sheet1.xml",
         '<row r="1">%s%s</row><row r="2">%s%s</row><row r="3">%s%s</row>' % (
             inline("A1", "name"), inline("B1", "name"), inline("A2", "Control"), inline("B2", "Half"),
             inline("A3", "a_x0001_b"), inline("B3", "x_xD83D_y"))),
        ("Cdata", "worksheets/sheet2.xml",
         '<row r="1">%s</row><row r="2">%s</row><row r="3">%s</row>' % (
             inline("A1", "name"), inline("A2", "<![CDATA[Se\r\nt]]>"), inline("A3", "one"))),
    ])


def late_fault():
    # A sheet that is no well-formed XML only in row 20, below the header rows a listing reads.
    crafted("late_fault.xlsx", [
        ("Late", "worksheets/sheet1.xml",
         "".join('<row r="%d">%s</row>' % (r, inline("A%d" % r, "name" if r == 1 else "Late" if r == 2 else "line %d" % r))
                 for r in range(1, 20)) + '<row r="20">%s</row>' % inline("A20", "a&#1;b")),
    ])


def long_name():
    # A name whose file name, "NAME.txt" in UTF-8, is just as long as a file name can be (255 bytes).
    crafted("long_name.xlsx", [
        ("Long", "worksheets/sheet1.xml", '<row r="1">%s</row><row r="2">%s</row><row r="3">%s</row>' % (
            inline("A1", "name"), inline("A2", "x" * 249 + "\u00e9"), inline("A3", "line"))),
    ])


def old_format():
    with open(path("old_format.xls"), "wb") as f:
        f.write(bytes([0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1]) + bytes(504))


def wide():
    workbook = new_workbook("wide.xlsx")
    sheet = workbook.add_worksheet("Wide")
    for column in range(250):
        sheet.write(0, column, "name")
        sheet.write(1, column, "c%d" % (column + 1))
        sheet.write(2, column, column + 1)
    workbook.close()


def start_data_lines():
    with open(STARTDATA, "rb") as f:
        lines = f.read().decode("cp1252").split("\r\n")
    if lines and lines[-1] == "":
        lines.pop()
    return lines


def round_trip():
    # The shipped start data set in one column, as a user keeps data sets: a title row, the header in
    # row 3, numbers typed as numbers.
    lines = start_data_lines()
    workbook = new_workbook("round_trip.xlsx")
    sheet = workbook.add_worksheet("Data sets")
    sheet.write("A1", "Data sets of the model region")
    sheet.write("B3", "name")
    sheet.write("B4", "Startdata")
    for row, line in enumerate(lines, start=4):
        if line == "":
            continue
        if NUMBER.match(line):
            sheet.write_number(row, 1, float(line))
        else:
            sheet.write_string(row, 1, line)
    workbook.close()


def switches():
    # The start data set in two columns whose switch ExcessHeatToSolarStorage is typed as TRUE and FALSE:
    # the spreadsheet program keeps such a cell as a Boolean (t="b"), as write_boolean writes it.
    lines = start_data_lines()
    workbook = new_workbook("switches.xlsx")
    sheet = workbook.add_worksheet("Switches")
    for column, (name, switch) in enumerate([("SwitchOn", True), ("SwitchOff", False)]):
        sheet.write_string(0, column, "name")
        sheet.write_string(1, column, name)
        for row, line in enumerate(lines, start=2):
            if row > 2 and lines[row - 3] == "ExcessHeatToSolarStorage=":
                sheet.write_boolean(row, column, switch)
            elif line == "":
                continue
            elif NUMBER.match(line):
                sheet.write_number(row, column, float(line))
            else:
                sheet.write_string(row, column, line)
    workbook.close()


def main():
    os.makedirs(OUT, exist_ok=True)
    for make in [shared_strings, rich_and_formulas, inline_strings, hidden_sheets, absolute_targets,
                 prefixed_names, offset_range, no_cached_value, line_break, awkward_names, bad_reference, not_a_workbook,
                 many_entries, oversized_part, size_lie, corrupt, damaged_part, old_format, wide, round_trip,
                 echoed_strings, long_lines, many_data_sets, rewritten_cell, encodings, character_faults, xml_texts,
                 long_name, late_fault, changed_bytes, switches, huge_index]:
        make()
    for name in sorted(os.listdir(OUT)):
        print("%-24s %6d bytes" % (name, os.path.getsize(path(name))))
    return 0


if __name__ == "__main__":
    sys.exit(main())
