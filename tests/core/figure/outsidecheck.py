#!/usr/bin/env python3
"""Checks the figure file and link against Python's own JSON and base64 readers and writers:
what the program writes, Python reads as the same figure; what Python writes in any of its
layouts, the program reads as the same figure; a link made by Python opens, and the
program's link decodes with Python's base64url.

usage: outsidecheck.py FIGURE_PROBE
"""
import base64
import json
import subprocess
import sys

FIGURE = {
    'format': 'verschiebung-figur', 'version': 1, 'title': 'Fahne \u201e\u00c4\u201c "5" \\ \U0001f600',
    'points': [[0, 0], [0, 4], [2.5, 3.5], [0, 3], [-0.02, 7.98], [-8, -7.5]],
    'shift': [-7.98, 0.02],
    'switches': {'grid': True, 'mmPaper': False, 'axes': False, 'arrows': False,
                 'verticalAnimation': True, 'table': True},
}


def probe(tool, kind, text):
    result = subprocess.run([tool, kind], input=text.encode('utf-8'), capture_output=True)
    if result.returncode != 0:
        raise AssertionError(f'{kind} refused: {result.stderr.decode()}\n{text[:200]}')
    return split_output(result.stdout.decode('utf-8'))


def split_output(output):
    # The file ends with its own line break; the link is the last line.
    lines = output.rstrip('\n').split('\n')
    return '\n'.join(lines[:-1]) + '\n', lines[-1]


def decode_link(link):
    assert link.startswith('figur='), link
    data = link[len('figur='):]
    assert '=' not in data, 'no padding'
    return json.loads(base64.urlsafe_b64decode(data + '=' * (-len(data) % 4)).decode('utf-8'))


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    tool = argv[1]
    layouts = {
        'compact': json.dumps(FIGURE, separators=(',', ':'), ensure_ascii=False),
        'ascii escapes': json.dumps(FIGURE, ensure_ascii=True),
        'indented, keys sorted': json.dumps(FIGURE, indent=4, sort_keys=True, ensure_ascii=False),
        'tabs and CRLF': json.dumps(FIGURE, indent='\t').replace('\n', '\r\n'),
    }
    for name, text in layouts.items():
        file_text, link = probe(tool, 'file', text)
        assert json.loads(file_text) == FIGURE, f'{name}: {file_text}'
        assert decode_link(link) == FIGURE, f'{name}: {link}'
        # The program's own file, given back, gives the same text again.
        again, _ = probe(tool, 'file', file_text)
        assert again == file_text, f'{name}: {again} != {file_text}'
    python_link = '#figur=' + base64.urlsafe_b64encode(
        json.dumps(FIGURE, separators=(',', ':')).encode('utf-8')).decode('ascii').rstrip('=')
    file_text, _ = probe(tool, 'link', 'https://example.org/verschiebung/' + python_link)
    assert json.loads(file_text) == FIGURE, file_text
    print(f'{len(layouts)} layouts of Python\'s JSON and one link of its base64url read back; '
          'the program\'s files and links read by Python')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
