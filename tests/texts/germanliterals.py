#!/usr/bin/env python3
"""Finds German texts written into the front ends and the engine instead of the catalogue.

Reads the string literals of src/shell, web/page and src/core/engine (C++, JavaScript, HTML,
CSS and SVG; comments are not texts) and fails on every literal that holds a German word: an
umlaut or "ß", a word of five letters or more of the German catalogue (po/de.po) that the
English one (po/en.po) does not use, or a common short German word. The program's given names (TB1, PB1MD, TFInter) and its file
names (verschiebung.wasm) are no German words in this sense.

Before it reads the sources, it checks itself on planted samples, so a reader that finds
nothing at all fails.

usage: germanliterals.py SOURCE_ROOT
"""
import re
import sys
from pathlib import Path

FOLDERS = ('src/shell', 'web/page', 'src/core/engine')
COMMON_GERMAN = {
    'und', 'oder', 'nicht', 'der', 'die', 'das', 'den', 'dem', 'des', 'ein', 'eine', 'einen',
    'ist', 'sind', 'wird', 'werden', 'mit', 'von', 'für', 'auf', 'bitte', 'Bitte', 'kann',
    'konnte', 'keine', 'kein', 'Datei', 'Fehler', 'Seite', 'Fenster', 'Hilfe', 'Bild', 'Punkt',
    'Zeile', 'Zelle', 'Knopf', 'Taste',
}
UMLAUT = re.compile('[äöüÄÖÜß]')
WORD = re.compile(r'[A-Za-zÄÖÜäöüß]+')


def po_texts(path):
    """The msgstr texts of a PO file (a reader just large enough for the catalogue)."""
    texts = []
    current = None
    for line in Path(path).read_text(encoding='utf-8').splitlines():
        line = line.strip()
        if line.startswith('msgstr '):
            current = [line[len('msgstr '):]]
            texts.append(current)
        elif line.startswith('"') and current is not None:
            current.append(line)
        else:
            current = None
    return [''.join(part[1:-1] for part in text).replace('\\n', '\n') for text in texts]


def german_words(root):
    german = set()
    for text in po_texts(root / 'po/de.po'):
        german.update(w for w in WORD.findall(re.sub(r'<[^>]*>|&\w+;', ' ', text)) if len(w) > 4)
    english = set()
    for text in po_texts(root / 'po/en.po'):
        english.update(w.lower() for w in WORD.findall(text))
    return {w for w in german if w.lower() not in english} | COMMON_GERMAN


# --- the literals of a source file: (line, text) ---

def cpp_literals(source):
    token = re.compile(r'//[^\n]*|/\*.*?\*/|R"([^(\s]*)\((.*?)\)\1"|'
                       r"(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)*'|(?:u8|u|U|L)?\"((?:[^\"\\\n]|\\.)*)\"",
                       re.S)
    for match in token.finditer(source):
        text = match.group(2) if match.group(2) is not None else match.group(3)
        if text is not None:
            yield source.count('\n', 0, match.start()) + 1, text


def js_literals(source):
    # A slash starts a regular expression after these, a division elsewhere.
    regex_before = set('(,=:[!&|?{};+-*%<>~^') | {''}
    i, line, previous = 0, 1, ''
    n = len(source)
    while i < n:
        c = source[i]
        if c == '\n':
            line += 1
            i += 1
        elif c.isspace():
            i += 1
        elif source.startswith('//', i):
            i = source.find('\n', i) if '\n' in source[i:] else n
        elif source.startswith('/*', i):
            end = source.find('*/', i + 2)
            end = n if end < 0 else end + 2
            line += source.count('\n', i, end)
            i = end
        elif c in '\'"`':
            j = i + 1
            while j < n and source[j] != c:
                j += 2 if source[j] == '\\' else 1
            text = source[i + 1:j]
            yield line, text
            line += text.count('\n')
            i = j + 1
            previous = 'literal'
        elif c == '/' and previous in regex_before:
            j = i + 1
            in_class = False
            while j < n and (source[j] != '/' or in_class) and source[j] != '\n':
                if source[j] == '\\':
                    j += 1
                elif source[j] == '[':
                    in_class = True
                elif source[j] == ']':
                    in_class = False
                j += 1
            i = j + 1
            previous = 'literal'
        else:
            word = re.match(r'[\w$]+', source[i:])
            if word:
                previous = 'return' if word.group() == 'return' else 'name'
                i += len(word.group())
                if previous == 'return':
                    previous = ''
            else:
                previous = c
                i += 1


def markup_literals(source):
    """Text and attribute values of HTML or SVG, without comments, scripts and styles."""
    cleaned = re.sub(r'<!--.*?-->|<(script|style)\b.*?</\1>',
                     lambda m: '\n' * m.group().count('\n'), source, flags=re.S)
    for match in re.finditer(r'<[^>]*>|[^<]+', cleaned):
        line = cleaned.count('\n', 0, match.start()) + 1
        part = match.group()
        if part.startswith('<'):
            for value in re.finditer(r'=\s*("([^"]*)"|\'([^\']*)\')', part):
                yield line, value.group(2) if value.group(2) is not None else value.group(3)
        elif part.strip():
            yield line, part


def css_literals(source):
    cleaned = re.sub(r'/\*.*?\*/', lambda m: '\n' * m.group().count('\n'), source, flags=re.S)
    for match in re.finditer(r'"((?:[^"\\\n]|\\.)*)"|\'((?:[^\'\\\n]|\\.)*)\'', cleaned):
        yield cleaned.count('\n', 0, match.start()) + 1, match.group(1) or match.group(2) or ''


READERS = {'.cpp': cpp_literals, '.h': cpp_literals, '.js': js_literals, '.mjs': js_literals,
           '.html': markup_literals, '.svg': markup_literals, '.css': css_literals}


def findings(name, source, words):
    reader = READERS.get(Path(name).suffix)
    if reader is None:
        return
    for line, text in reader(source):
        # Placeholders the build fills from the catalogue, {{page.noScript}}, are no text.
        text = re.sub(r'\{\{[\w.]+\}\}', ' ', text)
        umlaut = UMLAUT.search(text)
        german = [w for w in WORD.findall(text) if w in words]
        if umlaut or german:
            yield f'{name}:{line}: {text.strip()[:100]!r} ({umlaut.group() if umlaut else german[0]})'


def self_test(words):
    planted = {
        'a.cpp': ('// Schließen in a comment\n/* Die Datei */\nauto a = "TB1";\n'
                  'auto b = QStringLiteral("Schließen");\nauto c = u"Die Datei ist weg";\n', 2),
        'b.js': ("// Die Lektion\nconst a = '/x/'.replace(/['\"]/g, '');\n"
                 "const b = `Die Lektion ${a} wird geladen`;\nconst c = 'verschiebung.wasm';\n"
                 "const d = x / 2 / 'Bitte';\n", 2),
        'c.html': ('<!-- Die Lektion -->\n<title>{{window.title}}</title>\n'
                   '<button aria-label="Hilfe">x</button>\n<p>Die Lektion braucht</p>\n', 2),
        'd.css': ('/* "Hilfe" */\n.a::before { content: "Größe"; }\n.b { font: "DejaVu Sans"; }\n', 1),
    }
    for name, (source, expected) in planted.items():
        found = list(findings(name, source, words))
        if len(found) != expected:
            raise SystemExit(f'self-test: {expected} German literals planted in {name}, '
                             f'{len(found)} found: {found}')


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    root = Path(argv[1])
    words = german_words(root)
    self_test(words)
    found = []
    files = 0
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob('*')):
            if path.is_file() and path.suffix in READERS:
                files += 1
                found += findings(str(path.relative_to(root)), path.read_text(encoding='utf-8'),
                                  words)
    if files == 0:
        print(f'no sources found under {root}', file=sys.stderr)
        return 1
    for finding in found:
        print(finding)
    print(f'{files} files read, {len(words)} German words known: '
          f'{len(found)} German literals outside the catalogue')
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
