// The program's text catalogue as the tests read it, from the PO files themselves rather than
// through the program: each language's texts by context and wording, and the words that only
// the German texts use.
import { readdirSync, readFileSync } from 'node:fs';

const folder = new URL('../../../po/', import.meta.url);

function unquote(line) {
    return JSON.parse(line.replace(/\\t/g, '\t'));
}

// [{ context, id, text }] of po/LANGUAGE.po.
export function catalogue(language) {
    const entries = [];
    let entry = null;
    let field = null;
    for (const raw of readFileSync(new URL(`${language}.po`, folder), 'utf8').split('\n')) {
        const line = raw.trim();
        const keyword = /^(msgctxt|msgid|msgstr) (".*")$/.exec(line);
        if (keyword) {
            // An entry starts with its context, or with its wording where it has none.
            const startsOwnEntry = keyword[1] === 'msgctxt' ||
                (keyword[1] === 'msgid' && (entry === null || entry.id !== undefined));
            if (startsOwnEntry) {
                entry = {};
                entries.push(entry);
            }
            field = { msgctxt: 'context', msgid: 'id', msgstr: 'text' }[keyword[1]];
            entry[field] = unquote(keyword[2]);
        } else if (line.startsWith('"') && entry && field) {
            entry[field] += unquote(line);
        } else {
            field = null;
        }
    }
    return entries.filter((e) => e.id !== '');
}

// A text of a language by its key (its context in the catalogue).
export function textOf(language, key) {
    const found = catalogue(language).find((entry) => entry.context === key);
    if (!found) {
        throw new Error(`no text ${key} in po/${language}.po`);
    }
    return found.text;
}

const words = (text) => text.replace(/<[^>]*>|&\w+;/g, ' ').match(/[\p{L}]{5,}/gu) ?? [];

// The catalogue's languages, German, the source language, first.
export function catalogueLanguages() {
    const codes = readdirSync(folder).filter((file) => file.endsWith('.po'))
        .map((file) => file.slice(0, -3)).sort();
    return ['de', ...codes.filter((code) => code !== 'de')];
}

// Words of five letters or more of the German texts, as they are written there, that no text
// of `language` uses in any case ("Verschiebung" is German, the file verschiebung.wasm not).
export function germanWords(language = 'en') {
    const other = new Set(catalogue(language).flatMap((e) => words(e.text)).map((w) => w.toLowerCase()));
    return new Set(catalogue('de').flatMap((e) => words(e.text))
        .filter((w) => !other.has(w.toLowerCase())));
}

// What in `text` is German: an umlaut or "ß", or one of `german`; null if nothing.
export function germanIn(text, german) {
    const umlaut = /[äöüÄÖÜß]/.exec(text);
    if (umlaut) {
        return umlaut[0];
    }
    return (text.match(/[\p{L}]+/gu) ?? []).find((w) => german.has(w)) ?? null;
}
