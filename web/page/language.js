// The page's language and its own texts. The language is the page's choice, never the
// browser's: German, the catalogue's source language, unless the address asks for another
// with ?lang=CODE, which is remembered for the next visit (?lang=de goes back). The texts the
// page needs before or without the core (loading, failures, the error box, the help button)
// come from the catalogue too, built into the page (pagetexts.js); every other text comes
// from the core in the same language.
import { languages, pageTexts } from './pagetexts.js';

const storageKey = 'verschiebung.language';
const known = (code) => languages.some((language) => language.code === code);
let chosen = languages[0].code;

// The language for an address's query (`search`, "?lang=en") and a storage that remembers
// it (localStorage, or anything with getItem and setItem; null when the browser has none).
// A code the catalogue does not have is ignored.
export function chooseLanguage(search, storage) {
    const asked = new URLSearchParams(search).get('lang');
    if (asked !== null && known(asked)) {
        try {
            storage?.setItem(storageKey, asked);
        } catch {
            // a browser that keeps nothing: the choice holds for this visit
        }
        return asked;
    }
    let remembered = null;
    try {
        remembered = storage?.getItem(storageKey) ?? null;
    } catch {
        remembered = null;
    }
    return remembered !== null && known(remembered) ? remembered : languages[0].code;
}

export function setPageLanguage(code) {
    chosen = known(code) ? code : languages[0].code;
}

export function pageLanguage() {
    return chosen;
}

// A page text in the chosen language, its placeholders %1, %2, ... replaced by `values`.
export function pageText(key, ...values) {
    const text = pageTexts[chosen]?.[key] ?? pageTexts[languages[0].code][key];
    if (text === undefined) {
        throw new Error(`no page text ${key}`);
    }
    return text.replace(/%([1-9])/g, (placeholder, n) =>
        (Number(n) <= values.length ? String(values[Number(n) - 1]) : placeholder));
}
