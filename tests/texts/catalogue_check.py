#!/usr/bin/env python3
"""Checks the text catalogue with gettext's own tools, as a translator's PO editor would take
it: every PO file is well-formed and its format strings match (msgfmt --check), every language
translates every text of the template and nothing else (msgcmp, both ways), nothing is left
untranslated or fuzzy, and German, the source language, shows its texts as they stand.

usage: catalogue_check.py PO_FOLDER
"""
import re
import subprocess
import sys
from pathlib import Path


def run(*command):
    result = subprocess.run(command, capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    folder = Path(argv[1])
    template = folder / 'verschiebung.pot'
    catalogues = sorted(folder.glob('*.po'))
    problems = []
    if not template.is_file():
        problems.append(f'{template} is missing')
    if not any(c.name == 'de.po' for c in catalogues) or len(catalogues) < 2:
        problems.append(f'{folder} holds no German catalogue and no other: {catalogues}')
    for catalogue in catalogues:
        code, output = run('msgfmt', '--check', '--statistics', '-o', '/dev/null', str(catalogue))
        if code != 0:
            problems.append(f'msgfmt --check {catalogue.name}:\n{output}')
        elif re.search(r'untranslated|fuzzy', output):
            problems.append(f'{catalogue.name} is not complete: {output.strip()}')
        code, output = run('msgcmp', str(catalogue), str(template))
        if code != 0:
            problems.append(f'{catalogue.name} lacks texts of the template:\n{output}')
        code, output = run('msgcmp', '--use-untranslated', str(template), str(catalogue))
        if code != 0:
            problems.append(f'{catalogue.name} has texts the template lacks:\n{output}')
    # German is the source: each German text is its own wording, as the program always showed.
    code, output = run('msgattrib', '--no-wrap', '--translated', str(folder / 'de.po'))
    entries = re.findall(r'^msgid (".*")\nmsgstr (".*")$', output, re.M)
    if code != 0 or not entries:
        problems.append(f'msgattrib could not read de.po:\n{output}')
    for msgid, msgstr in entries:
        if msgid != msgstr:
            problems.append(f'de.po translates {msgid} as {msgstr}')
    for problem in problems:
        print(problem)
    print(f'{len(catalogues)} catalogues and the template checked: {len(problems)} problems')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
