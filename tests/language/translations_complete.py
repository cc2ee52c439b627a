#!/usr/bin/env python3
"""Every shipped language keeps up with the program's texts: lupdate is run over the sources into copies of
the translation files, and any text unfinished, new or gone there fails, as does a translation that lost or
gained a placeholder. Arguments: the source folder and lupdate."""

import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:n|L?\d+)|\{\w+\}")


def messages(path):
    """(context, source, comment) -> the message element, for every message of a .ts file."""
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = message
    return found


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text or "")))


def problems_of(language, message, key):
    context, source, _ = key
    where = f"{language}: {context}: {source!r}"
    translation = message.find("translation")
    kind = translation.get("type")
    if kind:
        return [f"{where} is {kind}"]
    forms = [form.text or "" for form in translation.iter("numerusform")] if message.get("numerus") == "yes" \
        else [translation.text or ""]
    if not all(form.strip() for form in forms):
        return [f"{where} has an empty translation"]
    wanted = placeholders(source)
    found = []
    for index, form in enumerate(forms):
        have = placeholders(form)
        # A singular form may say the number in words ("ein Telefon") instead of %n.
        if index == 0 and len(forms) > 1 and "%n" not in have and "%n" in wanted:
            have = sorted(set(have) | {"%n"})
        if have != wanted:
            found.append(f"{where} has the placeholders {have} in {form!r}, not {wanted}")
    return found


def main():
    root = Path(sys.argv[1])
    lupdate = sys.argv[2]
    committed = sorted((root / "translations").glob("quillbrook_*.ts"))
    if len(committed) < 7:
        print(f"only {len(committed)} translation files in {root / 'translations'}")
        return 1
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        for path in committed:
            shutil.copy(path, folder)
        subprocess.run([str(root / "scripts/update-translations"), folder], check=True,
                       env={"LUPDATE": lupdate, "PATH": "/usr/bin:/bin"})
        for path in committed:
            language = path.stem.removeprefix("quillbrook_")
            before = messages(path)
            after = messages(Path(folder) / path.name)
            for key in sorted(set(before) - set(after)):
                problems.append(f"{language}: {key[0]}: {key[1]!r} is no longer in the sources")
            for key in sorted(set(after) - set(before)):
                problems.append(f"{language}: {key[0]}: {key[1]!r} is new in the sources")
            for key in sorted(set(after) & set(before)):
                problems += problems_of(language, after[key], key)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problems: translate the texts and run `make translations`")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
