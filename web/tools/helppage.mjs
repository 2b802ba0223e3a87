// Writes the help page of the web front end from the desktop's help text (a C++ source), so
// that the browser shows the same words: the lesson page's title and its HTML, as an ES module
// exporting `helpTitle` and `helpHtml`.
//
// usage: node helppage.mjs <helptext.cpp> <helptext.js>
import { readFileSync, writeFileSync } from 'node:fs';

const [source, target] = process.argv.slice(2);
if (!source || !target) {
    console.error('usage: node helppage.mjs <helptext.cpp> <helptext.js>');
    process.exit(2);
}

// The value of a C++ string literal's body (the text between its quotes).
function unescape(body) {
    const escapes = { n: '\n', t: '\t', '"': '"', "'": "'", '\\': '\\' };
    return body.replace(/\\(.)/g, (match, c) => {
        if (!(c in escapes)) {
            throw new Error(`unexpected escape ${match} in the help text`);
        }
        return escapes[c];
    });
}

// The concatenated string literals of the first QStringLiteral(...) after `marker`: a scan
// over the literals, blanks and comments up to the closing parenthesis outside any literal.
function literalAfter(text, marker) {
    const at = text.indexOf(marker);
    const open = at < 0 ? -1 : text.indexOf('QStringLiteral(', at);
    if (open < 0) {
        throw new Error(`no QStringLiteral after "${marker}" in ${source}`);
    }
    const token = /\s+|\/\/[^\n]*|"((?:[^"\\\n]|\\.)*)"|\)/y;
    token.lastIndex = open + 'QStringLiteral('.length;
    const parts = [];
    for (;;) {
        const match = token.exec(text);
        if (!match) {
            throw new Error(`unexpected text in the QStringLiteral after "${marker}" in ${source}`);
        }
        if (match[0] === ')') {
            break;
        }
        if (match[1] !== undefined) {
            parts.push(unescape(match[1]));
        }
    }
    if (parts.length === 0) {
        throw new Error(`empty QStringLiteral after "${marker}" in ${source}`);
    }
    return parts.join('');
}

const text = readFileSync(source, 'utf8');
const html = literalAfter(text, 'QString lessonPage()');
// The topic of the translation lesson: {QStringLiteral("<title>"), lessonPage()}.
const title = /\{QStringLiteral\("((?:[^"\\]|\\.)*)"\),\s*lessonPage\(\)\}/.exec(text);
if (!title) {
    throw new Error(`the lesson page's title was not found in ${source}`);
}
writeFileSync(
    target,
    '// Generated from the desktop help text by web/tools/helppage.mjs; do not edit.\n' +
        `export const helpTitle = ${JSON.stringify(unescape(title[1]))};\n` +
        `export const helpHtml = ${JSON.stringify(html)};\n`,
);
