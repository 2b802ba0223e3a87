// Writes the accessible names and descriptions of the web page's controls from the desktop's
// table of them (ControlTexts in a C++ source), so that a screen reader hears the same words
// in the browser: an ES module exporting `controlTexts`, { name: { name, description } }.
//
// usage: node controltexts.mjs <accessibility.cpp> <controltexts.js>
import { readFileSync, writeFileSync } from 'node:fs';

const [source, target] = process.argv.slice(2);
if (!source || !target) {
    console.error('usage: node controltexts.mjs <accessibility.cpp> <controltexts.js>');
    process.exit(2);
}

function unescape(body) {
    const escapes = { n: '\n', t: '\t', '"': '"', "'": "'", '\\': '\\' };
    return body.replace(/\\(.)/g, (match, c) => {
        if (!(c in escapes)) {
            throw new Error(`unexpected escape ${match} in ${source}`);
        }
        return escapes[c];
    });
}

// The tokens of a C++ text: string literals (with their prefix), names, punctuation; blanks
// and comments are left out.
function* tokens(text) {
    const token =
        /\s+|\/\/[^\n]*|\/\*[\s\S]*?\*\/|(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"|([A-Za-z_]\w*)|(.)/y;
    for (let match = token.exec(text); match; match = token.exec(text)) {
        if (match[1] !== undefined) {
            yield { kind: 'string', value: unescape(match[1]) };
        } else if (match[2] !== undefined) {
            yield { kind: 'name', value: match[2] };
        } else if (match[3] !== undefined) {
            yield { kind: 'punct', value: match[3] };
        }
    }
}

const list = [...tokens(readFileSync(source, 'utf8'))];

// A value at list[at]: adjacent literals joined, a named constant, or nullptr. Returns
// [value, next position].
function valueAt(at, constants) {
    if (list[at]?.kind === 'string') {
        let value = '';
        while (list[at]?.kind === 'string') {
            value += list[at++].value;
        }
        return [value, at];
    }
    if (list[at]?.kind === 'name') {
        const name = list[at].value;
        if (name === 'nullptr') {
            return [null, at + 1];
        }
        if (name in constants) {
            return [constants[name], at + 1];
        }
    }
    throw new Error(`unexpected text in a control text of ${source}: ${JSON.stringify(list[at])}`);
}

// constexpr char16_t NAME[] = u"..." u"...";
const constants = {};
for (let at = 0; at < list.length; ++at) {
    if (list[at].value === 'char16_t' && list[at + 1]?.kind === 'name' &&
        list[at + 2]?.value === '[' && list[at + 3]?.value === ']' && list[at + 4]?.value === '=') {
        [constants[list[at + 1].value]] = valueAt(at + 5, constants);
    }
}

// ControlText{"NAME", name, description}
const texts = {};
for (let at = 0; at < list.length; ++at) {
    if (list[at].value !== 'ControlText' || list[at + 1]?.value !== '{' ||
        list[at + 2]?.kind !== 'string') {
        continue;
    }
    const control = list[at + 2].value;
    let next = at + 3;
    const expect = (punct) => {
        if (list[next]?.value !== punct) {
            throw new Error(`"${punct}" expected in the control text of ${control} in ${source}`);
        }
        ++next;
    };
    expect(',');
    const [name, afterName] = valueAt(next, constants);
    next = afterName;
    expect(',');
    const [description, afterDescription] = valueAt(next, constants);
    next = afterDescription;
    expect('}');
    texts[control] = { name, description };
}
if (Object.keys(texts).length === 0) {
    throw new Error(`no ControlText entries found in ${source}`);
}

writeFileSync(
    target,
    '// Generated from the desktop\'s control texts by web/tools/controltexts.mjs; do not edit.\n' +
        `export const controlTexts = ${JSON.stringify(texts, null, 4)};\n`,
);
