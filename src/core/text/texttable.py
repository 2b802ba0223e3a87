#!/usr/bin/env python3
"""Reads the program's text catalogue, one gettext PO file per language, and writes it out for
the build: the C++ table of the core (every text of every language, which both front ends
take through core/text), the browser page's own texts as an ES module (those the page shows
before or without the core), and the page's static files with their texts filled in.

Each entry of a catalogue has a context: either the text's key (window.title, control.TB1.name,
...), which the program asks for, or "lesson", for the texts of the lesson script and of the
window's design, which the program looks up by their German wording. The source language is
German: its catalogue holds the texts as the program has always shown them.

usage:
  texttable.py cpp SOURCE_LANGUAGE HEADER SOURCE PO...
  texttable.py page SOURCE_LANGUAGE MODULE PO...
  texttable.py fill SOURCE_LANGUAGE TEMPLATE OUTPUT PO...
"""
import html
import json
import re
import sys
from pathlib import Path

LESSON_CONTEXT = 'lesson'
# The keys the page needs whether or not the core runs.
PAGE_KEY_PREFIXES = ('page.', 'window.', 'program.', 'help.close', 'language.')
PLACEHOLDER = re.compile(r'\{\{([\w.]+)\}\}')


class CatalogueError(Exception):
    pass


def unquote(literal, where):
    if len(literal) < 2 or literal[0] != '"' or literal[-1] != '"':
        raise CatalogueError(f'{where}: a quoted string expected, not {literal!r}')
    escapes = {'n': '\n', 't': '\t', '"': '"', '\\': '\\'}
    body = literal[1:-1]
    out = []
    i = 0
    while i < len(body):
        c = body[i]
        if c == '\\':
            if i + 1 >= len(body) or body[i + 1] not in escapes:
                raise CatalogueError(f'{where}: unknown escape in {literal!r}')
            out.append(escapes[body[i + 1]])
            i += 2
        elif c == '"':
            raise CatalogueError(f'{where}: an unescaped quote in {literal!r}')
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def read_po(path):
    """The entries of a PO file: a list of dicts with context, id, text (empty when not
    translated) and fuzzy, and the header's fields."""
    entries = []
    entry = {}
    field = None
    fuzzy = False

    def finish():
        nonlocal entry, field, fuzzy
        if entry:
            if 'msgid' not in entry or 'msgstr' not in entry:
                raise CatalogueError(f'{path}: an entry without msgid or msgstr: {entry}')
            entries.append({'context': entry.get('msgctxt'), 'id': entry['msgid'],
                            'text': entry['msgstr'], 'fuzzy': fuzzy})
        entry = {}
        field = None
        fuzzy = False

    for number, line in enumerate(Path(path).read_text(encoding='utf-8').splitlines(), 1):
        where = f'{path}:{number}'
        line = line.strip()
        if not line:
            finish()
            continue
        if line.startswith('#~'):
            continue  # an obsolete entry
        if line.startswith('#'):
            if 'msgid' in entry:
                finish()
            if line.startswith('#,') and 'fuzzy' in line[2:].replace(',', ' ').split():
                fuzzy = True
            continue
        keyword, _, rest = line.partition(' ')
        if keyword in ('msgctxt', 'msgid', 'msgstr'):
            if keyword in entry or (keyword != 'msgstr' and 'msgstr' in entry):
                finish()
            entry[keyword] = unquote(rest.strip(), where)
            field = keyword
        elif keyword in ('msgid_plural',) or keyword.startswith('msgstr['):
            raise CatalogueError(f'{where}: plural forms are not used by this program')
        elif line.startswith('"') and field:
            entry[field] += unquote(line, where)
        else:
            raise CatalogueError(f'{where}: not understood: {line}')
    finish()

    header = {}
    texts = []
    for e in entries:
        if e['id'] == '' and e['context'] is None:
            for row in e['text'].split('\n'):
                name, colon, value = row.partition(':')
                if colon:
                    header[name.strip()] = value.strip()
        else:
            texts.append(e)
    return header, texts


class Catalogue:
    """The texts of every language: keys in the order of the source catalogue, each with its
    text per language; and the lesson's texts, by their German wording."""

    def __init__(self, source_language, po_files):
        languages = {}
        for path in po_files:
            header, entries = read_po(path)
            code = header.get('Language', '')
            if not re.fullmatch(r'[a-z]{2,3}(_[A-Z]{2})?', code):
                raise CatalogueError(f'{path}: the header names no language ("Language: de")')
            if code in languages:
                raise CatalogueError(f'{path}: a second catalogue of the language {code}')
            languages[code] = (path, entries)
        if source_language not in languages:
            raise CatalogueError(f'no catalogue of the source language {source_language}')
        # The source language first, the others in the order of their codes.
        self.codes = [source_language] + sorted(c for c in languages if c != source_language)

        source_path, source_entries = languages[source_language]
        self.keys = []
        self.key_texts = {}
        self.lesson_texts = {}
        self.format_keys = set()
        for e in source_entries:
            if e['context'] is None:
                raise CatalogueError(f'{source_path}: "{e["id"]}" has no msgctxt')
            # The source catalogue's own text is its wording unless it gives another.
            german = e['text'] or e['id']
            if e['context'] == LESSON_CONTEXT:
                if e['id'] in self.lesson_texts:
                    raise CatalogueError(f'{source_path}: the lesson text "{e["id"]}" twice')
                self.lesson_texts[e['id']] = {source_language: german}
            else:
                if e['context'] in self.key_texts:
                    raise CatalogueError(f'{source_path}: the key {e["context"]} twice')
                if not re.fullmatch(r'[a-z][A-Za-z0-9]*(\.[A-Za-z0-9]+)*', e['context']):
                    raise CatalogueError(f'{source_path}: the key {e["context"]} is not a key')
                self.keys.append(e['context'])
                self.key_texts[e['context']] = {source_language: german}

        for code in self.codes[1:]:
            path, entries = languages[code]
            seen = set()
            for e in entries:
                table = self.lesson_texts if e['context'] == LESSON_CONTEXT else self.key_texts
                name = e['id'] if e['context'] == LESSON_CONTEXT else e['context']
                if name not in table:
                    raise CatalogueError(f'{path}: {e["context"]} "{e["id"]}" is not in the '
                                         f'source catalogue')
                if e['context'] != LESSON_CONTEXT and e['id'] != table[name][source_language]:
                    raise CatalogueError(f'{path}: the source text of {name} differs from the '
                                         f'source catalogue\'s')
                seen.add((e['context'], name))
                # An untranslated or doubtful text shows in the source language.
                if e['text'] and not e['fuzzy']:
                    table[name][code] = e['text']
        self.lesson_order = sorted(self.lesson_texts, key=lambda t: t.encode('utf-8'))

    def text(self, key, code):
        texts = self.key_texts[key]
        return texts.get(code, texts[self.codes[0]])

    def lesson_text(self, german, code):
        texts = self.lesson_texts[german]
        return texts.get(code, texts[self.codes[0]])


def cpp_literal(text):
    out = ['"']
    for c in text:
        if c in '"\\':
            out.append('\\' + c)
        elif c == '\n':
            out.append('\\n')
        elif ord(c) < 0x20 or ord(c) == 0x7f:
            out.append(f'\\{ord(c):03o}')
        else:
            out.append(c)
    out.append('"sv')
    return ''.join(out)


def enum_name(key):
    return ''.join(part[0].upper() + part[1:] for part in key.split('.'))


def write_if_changed(path, text):
    path = Path(path)
    if not path.exists() or path.read_text(encoding='utf-8') != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding='utf-8')


def write_cpp(catalogue, header_path, source_path):
    generated = '// Generated from the text catalogue (po/*.po) by src/core/text/texttable.py.\n'
    names = [enum_name(k) for k in catalogue.keys]
    if len(set(names)) != len(names):
        raise CatalogueError('two keys give the same name in C++')
    header = [generated, '#pragma once\n\n#include <cstddef>\n#include <cstdint>\n\n',
              'namespace vs {\n\n',
              f'inline constexpr std::size_t LanguageCount = {len(catalogue.codes)};\n',
              f'inline constexpr std::size_t TextCount = {len(catalogue.keys)};\n\n',
              '// A text of the catalogue, by its key: window.title is WindowTitle.\n',
              'enum class TextId : std::uint16_t {\n']
    header += [f'    {name},\n' for name in names]
    header.append('};\n\n}  // namespace vs\n')
    write_if_changed(header_path, ''.join(header))

    def texts(get):
        return '{' + ', '.join(cpp_literal(get(code)) for code in catalogue.codes) + '}'

    source = [generated, '#include "core/text/texttable.h"\n\n#include <array>\n\n',
              'namespace vs {\nnamespace {\n\nusing namespace std::string_view_literals;\n\n',
              'constexpr std::array<CatalogueLanguage, LanguageCount> Languages{{\n']
    for code in catalogue.codes:
        name = catalogue.text('language.name', code) if 'language.name' in catalogue.key_texts \
            else code
        source.append(f'    {{{cpp_literal(code)}, {cpp_literal(name)}}},\n')
    source.append('}};\n\nconstexpr std::array<CatalogueText, TextCount> Texts{{\n')
    for key in catalogue.keys:
        source.append(f'    {{{cpp_literal(key)}, '
                      f'{texts(lambda code, key=key: catalogue.text(key, code))}}},\n')
    source.append('}};\n\n')
    source.append(f'// Sorted by the German wording, byte by byte.\n'
                  f'constexpr std::array<LessonText, {len(catalogue.lesson_order)}> '
                  f'LessonTexts{{{{\n')
    for german in catalogue.lesson_order:
        source.append(
            f'    {texts(lambda code, german=german: catalogue.lesson_text(german, code))},\n')
    source.append('}};\n\n}  // namespace\n\n')
    source.append('std::span<const CatalogueLanguage> catalogueLanguages() {\n'
                  '    return Languages;\n}\n\n'
                  'std::span<const CatalogueText> catalogueTexts() {\n    return Texts;\n}\n\n'
                  'std::span<const LessonText> catalogueLessonTexts() {\n'
                  '    return LessonTexts;\n}\n\n}  // namespace vs\n')
    write_if_changed(source_path, ''.join(source))


def page_keys(catalogue):
    return [k for k in catalogue.keys if k.startswith(PAGE_KEY_PREFIXES)]


def write_page_module(catalogue, module_path):
    keys = page_keys(catalogue)
    texts = {code: {k: catalogue.text(k, code) for k in keys} for code in catalogue.codes}
    languages = [{'code': code, 'name': catalogue.text('language.name', code)}
                 for code in catalogue.codes]
    write_if_changed(module_path, (
        '// Generated from the text catalogue (po/*.po) by src/core/text/texttable.py: the '
        'page\'s own\n// texts in every language, the source language first.\n'
        f'export const languages = {json.dumps(languages, ensure_ascii=False)};\n'
        f'export const pageTexts = {json.dumps(texts, ensure_ascii=False, indent=4)};\n'))


def fill_template(catalogue, template_path, output_path):
    """{{key}} becomes the key's text in the source language, escaped for an HTML page, a JSON
    string (a web app manifest) or a JavaScript string; {{language}} the source language's
    code."""
    template = Path(template_path).read_text(encoding='utf-8')
    as_html = str(output_path).endswith('.html')
    as_json = str(output_path).endswith(('.json', '.webmanifest'))

    def replace(match):
        key = match.group(1)
        if key == 'language':
            return catalogue.codes[0]
        if key not in catalogue.key_texts:
            raise CatalogueError(f'{template_path}: no text {key} in the catalogue')
        text = catalogue.text(key, catalogue.codes[0])
        if as_html:
            return html.escape(text, quote=True)
        if as_json:
            return json.dumps(text, ensure_ascii=False)[1:-1]
        return json.dumps(text, ensure_ascii=False)[1:-1].replace("'", "\\'")

    write_if_changed(output_path, PLACEHOLDER.sub(replace, template))


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    mode, rest = argv[1], argv[2:]
    try:
        if mode == 'cpp' and len(rest) >= 4:
            write_cpp(Catalogue(rest[0], rest[3:]), rest[1], rest[2])
        elif mode == 'page' and len(rest) >= 3:
            write_page_module(Catalogue(rest[0], rest[2:]), rest[1])
        elif mode == 'fill' and len(rest) >= 4:
            fill_template(Catalogue(rest[0], rest[3:]), rest[1], rest[2])
        else:
            print(__doc__, file=sys.stderr)
            return 2
    except (CatalogueError, OSError) as error:
        print(f'texttable.py: {error}', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
