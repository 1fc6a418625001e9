#!/usr/bin/env python3
"""Checks an inventory that "/report FILE.json" wrote.

    check_glpi_inventory.py SCHEMA INVENTORY [PAGE]

The file must be printable ASCII with CR LF line ends, valid against GLPI's
inventory schema (draft 7, formats such as ipv4 checked), use no property
the schema does not name, and hold a computer name, an operating system's
name and version, a processor with its speed and a drive. With PAGE, the
text report of the same machine ("/report FILE.txt"), every value the
inventory takes from the page must be the page's text, whole: the same
characters (the page's bytes read in code page 1252), the page's
placeholders left out.
Prints each problem and exits 1 when there is any.
"""
import codecs
import copy
import json
import sys

import jsonschema

PLACEHOLDERS = {"-", "Unknown?!", "UnAvailable?!"}

problems = []


def problem(text):
    problems.append(text)
    print("FAIL: " + text, file=sys.stderr)


def closed(schema):
    """The schema with every object that names its properties closed to others."""
    schema = copy.deepcopy(schema)

    def close(node):
        if isinstance(node, dict):
            if "properties" in node and "additionalProperties" not in node:
                node["additionalProperties"] = False
            for value in node.values():
                close(value)
        elif isinstance(node, list):
            for value in node:
                close(value)

    close(schema)
    return schema


def check_ascii(data):
    for at, byte in enumerate(data):
        if 0x20 <= byte < 0x7F:
            continue
        if byte == 0x0D and data[at + 1:at + 2] == b"\n":
            continue
        if byte == 0x0A and at > 0 and data[at - 1] == 0x0D:
            continue
        problem("byte 0x%02x at %d is no printable ASCII" % (byte, at))
        return


def check_schema(schema, inventory):
    validator = jsonschema.Draft7Validator(closed(schema),
                                           format_checker=jsonschema.FormatChecker())
    for error in sorted(validator.iter_errors(inventory), key=str):
        path = "/".join(str(part) for part in error.absolute_path)
        problem("schema: /%s: %s" % (path, error.message[:300]))


def check_contents(inventory):
    content = inventory.get("content", {})
    hardware = content.get("hardware", {})
    system = content.get("operatingsystem", {})
    cpus = content.get("cpus", [])
    if not hardware.get("name"):
        problem("no computer name")
    if not system.get("name") or not system.get("version"):
        problem("no operating system name and version: %r" % system)
    if not cpus or not isinstance(cpus[0].get("speed"), int) or cpus[0]["speed"] <= 0:
        problem("no processor with its speed: %r" % cpus)
    if not content.get("drives"):
        problem("no drive")


def undefined_as_itself(error):
    """Code page 1252's five undefined bytes, as the system converts them."""
    byte = error.object[error.start]
    return chr(byte), error.start + 1


def page_rows(data):
    """{"Section/Caption": [line, ...]} of a text report."""
    rows, section, key = {}, "", None
    for line in data.decode("cp1252", errors="undefined_as_itself").split("\r\n"):
        if line.startswith("[") and line.endswith("]"):
            section = line[1:-1]
        elif line.startswith("\t") and key:
            rows[key].append(line[1:])
        elif "\t" in line:
            caption, text = line.split("\t", 1)
            key = section + "/" + caption
            rows[key] = [text]
    return rows


def one_line(text):
    return text.replace("\t", " ").replace("\r", " ").replace("\n", " ")


def data_lines(lines):
    return [line for line in lines if line not in PLACEHOLDERS and line.strip(" ")]


def check_against_page(inventory, rows):
    content = inventory["content"]
    nt_family = rows.get("Operating System/Platform:") == ["Windows NT"]
    bios_version = "BIOS/Copyright:" if nt_family else "BIOS/Description:"
    texts = [
        ("hardware", "name", "Personal Computer/Name:"),
        ("hardware", "lastloggeduser", "Operating System/Login Name:"),
        ("hardware", "winowner", "Operating System/Register Name:"),
        ("hardware", "wincompany", "Operating System/Company:"),
        ("hardware", "winprodid", "Operating System/Serial:"),
        ("operatingsystem", "name", "Operating System/Description:"),
        ("operatingsystem", "version", "Operating System/Version:"),
        ("operatingsystem", "service_pack", "Operating System/CSD:"),
        ("bios", "bversion", bios_version),
    ]
    for section, key, row in texts:
        want = data_lines(rows.get(row, []))
        got = content.get(section, {}).get(key)
        got = [] if got is None else [one_line(got)]
        if got != want:
            problem("%s.%s is %s, the page's %s %s" % (section, key, shown(got), row, shown(want)))
    lists = [
        ("cpus", "name", "Central Processing Unit/Description:", True),
        ("videos", "name", "Video/Adapters:", False),
        ("monitors", "caption", "Video/Monitors:", False),
        ("ports", "caption", "Devices/Ports:", False),
        ("sounds", "name", "Devices/Media:", False),
    ]
    for section, key, row, first_only in lists:
        got = [one_line(item[key]) for item in content.get(section, []) if key in item]
        want = data_lines(rows.get(row, []))
        if first_only:
            got = got[:1]
        if got != want:
            problem("%s' %s are %s, the page's %s %s" % (section, key, shown(got), row, shown(want)))
    inputs = {item["type"]: one_line(item["name"]) for item in content.get("inputs", [])}
    for kind in ("Keyboard", "Mouse"):
        want = data_lines(rows.get("Devices/%s:" % kind, []))
        got = [inputs[kind]] if kind in inputs else []
        if got != want:
            problem("the %s is %s, the page's %s" % (kind.lower(), shown(got), shown(want)))


def shown(lines):
    return "[" + ", ".join(repr(line[:60]) + ("... (%d characters)" % len(line)
                                               if len(line) > 60 else "")
                           for line in lines) + "]"


def main():
    if len(sys.argv) not in (3, 4):
        print(__doc__, file=sys.stderr)
        return 2
    codecs.register_error("undefined_as_itself", undefined_as_itself)
    with open(sys.argv[1], encoding="utf-8") as file:
        schema = json.load(file)
    with open(sys.argv[2], "rb") as file:
        data = file.read()
    check_ascii(data)
    try:
        inventory = json.loads(data.decode("ascii", errors="replace"))
    except ValueError as error:
        problem("not JSON: %s" % error)
        return 1
    check_schema(schema, inventory)
    check_contents(inventory)
    if len(sys.argv) == 4:
        with open(sys.argv[3], "rb") as file:
            check_against_page(inventory, page_rows(file.read()))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
