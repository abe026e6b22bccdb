"""Checks that each translation keeps what the program relies on in its source text: the line
feeds it begins with, the tab before a shortcut, its number places ("%i", "%1", "%2"), one mnemonic where the
source has one, and in the welcome text's score table both numbers, ending in the same columns
on every row."""
import re
import sys
import xml.etree.ElementTree as ET

ROW = re.compile(r"^\n  \D+?(\d+) +(\d+)  ")


def mnemonics(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def problems(path):
    found = []
    row_columns = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            element = message.find("translation")
            if element.get("type") in ("vanished", "obsolete"):
                continue
            text = element.text or ""
            where = f"{path}: {name} {source[:40]!r}"
            if not text:
                found.append(f"{where}: no translation")
                continue
            leading = lambda t: len(t) - len(t.lstrip("\n"))
            if leading(text) != leading(source):
                found.append(f"{where}: begins with {leading(text)} line feeds, not {leading(source)}")
            for mark in ("%i", "%s", "%1", "%2", "\t"):
                if text.count(mark) != source.count(mark):
                    found.append(f"{where}: {mark!r} {text.count(mark)} times, not {source.count(mark)}")
            if mnemonics(source) == 1 and mnemonics(text) != 1:
                found.append(f"{where}: {mnemonics(text)} mnemonics, not 1")
            row = ROW.match(source)
            if row:
                translated = ROW.match(text)
                if not translated or translated.groups() != row.groups():
                    found.append(f"{where}: the row's numbers are not {row.groups()}")
                else:
                    row_columns[translated.end(1), translated.end(2)] = text
    if len(row_columns) > 1:
        found.append(f"{path}: the score table's numbers end in different columns: {sorted(row_columns)}")
    return found


if __name__ == "__main__":
    failures = [problem for path in sys.argv[1:] for problem in problems(path)]
    print("\n".join(failures) if failures else "every translation keeps its source's form")
    sys.exit(1 if failures else 0)
