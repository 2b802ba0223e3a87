// The page's language: German whatever the browser's own language, English when the address
// asks for it with ?lang=en (remembered for the next visit, ?lang=de goes back), and every
// text that shows or that a screen reader reads in the chosen language, none cut off.
import assert from 'node:assert/strict';
import { copyFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { catalogue, catalogueLanguages, germanIn, germanWords, textOf } from './support/catalogue.mjs';
import { browserFrame } from './support/frames.mjs';
import { lessonSession, loadLesson, openPage, startBrowser } from './support/lessonbrowser.mjs';

const session = lessonSession();
const german = germanWords();

// In the page: every text of the lesson window, the help and the status line that shows, and
// every word a screen reader reads there, each with why it does not fit its place (empty if it
// does). A text fits when it lies inside its control's box and inside every box that clips it;
// inside a box that scrolls only its width counts, and a text that wraps its lines (whose
// blanks at a line's end may hang over the edge) needs only its height.
function shownTexts() {
    const box = (element) => element.getBoundingClientRect();
    const shows = (element) => {
        for (let e = element; e; e = e.parentElement) {
            const style = getComputedStyle(e);
            if (e.hidden || style.display === 'none' || style.visibility === 'hidden') {
                return false;
            }
        }
        return true;
    };
    const sticksOut = (rect, outer, across, down) =>
        (across && (rect.left < outer.left - 0.5 || rect.right > outer.right + 0.5)) ||
        (down && (rect.top < outer.top - 0.5 || rect.bottom > outer.bottom + 0.5));
    const misfit = (element, rect) => {
        const wraps = !['pre', 'nowrap'].includes(getComputedStyle(element).whiteSpace);
        let scrolls = false;
        for (let e = element; e && e !== document.body; e = e.parentElement) {
            const style = getComputedStyle(e);
            const name = e.id || e.className || e.tagName;
            if (e.classList.contains('control') && sticksOut(rect, box(e), !wraps, !scrolls)) {
                return `outside its control ${name}`;
            }
            if (style.overflowX !== 'visible' && sticksOut(rect, box(e), !wraps, false)) {
                return `cut off by ${name}`;
            }
            if (style.overflowY === 'hidden' && sticksOut(rect, box(e), false, !scrolls)) {
                return `cut off by ${name}`;
            }
            scrolls ||= style.overflowY === 'auto' || style.overflowY === 'scroll';
        }
        return '';
    };
    const texts = [{ where: 'page title', text: document.title, misfit: '' }];
    const elements = document.querySelectorAll('#FInter, #FInter *, #HelpWindow, #HelpWindow *, #status');
    for (const element of elements) {
        if (!shows(element)) {
            continue;
        }
        const where = element.id || `${element.closest('[id]')?.id} ${element.tagName}`;
        for (const attribute of ['aria-label', 'aria-description', 'title', 'alt']) {
            if (element.hasAttribute(attribute)) {
                texts.push({ where: `${where} ${attribute}`, text: element.getAttribute(attribute),
                    misfit: '' });
            }
        }
        for (const node of element.childNodes) {
            if (node.nodeType !== Node.TEXT_NODE || node.textContent.trim() === '') {
                continue;
            }
            const range = document.createRange();
            range.selectNodeContents(node);
            texts.push({ where, text: node.textContent, misfit: misfit(element, range.getBoundingClientRect()) });
        }
        if (element.classList.contains('memo') && element.scrollHeight > element.clientHeight) {
            texts.push({ where, text: element.textContent, misfit: 'does not show all its lines' });
        }
    }
    return texts;
}

function expectTexts(texts, language, when) {
    const words = language === 'de' ? null : germanWords(language);
    for (const { where, text, misfit } of texts) {
        assert.equal(misfit, '', `${where} ${when}: "${text}" ${misfit}`);
        if (words) {
            assert.equal(germanIn(text, words), null, `${where} ${when}: "${text}" is German`);
        }
    }
}

// A page in a browser context of its own, so that no remembered choice leaks between tests.
async function withPage(browser, check) {
    const context = await browser.createBrowserContext();
    try {
        const { page, problems } = await openPage(context, session.site.url);
        await check(page, problems);
    } finally {
        await context.close();
    }
}

const languageOf = (page) => page.evaluate(() => document.documentElement.lang);

describe('the page in each language', () => {
    for (const language of catalogueLanguages()) {
        test(`?lang=${language}: every shown text, the table's, the running animation's and the help's, is in the language and fits`, async () => {
            await withPage(session.chromium.browser, async (page, problems) => {
                assert.equal(await loadLesson(page, `${session.site.url}?lang=${language}`), 'ready');
                assert.equal(await languageOf(page), language);
                assert.equal(await page.title(), textOf(language, 'window.title'));
                await page.click('label[for="CB7"]');
                await page.mouse.click(436, 27 + 286);
                await page.waitForFunction(() => document.querySelector(
                    '#SG1 td[data-column="1"][data-row="1"]')?.textContent === '1');
                const texts = await page.evaluate(shownTexts);
                assert.ok(texts.length > 60, `only ${texts.length} texts found`);
                expectTexts(texts, language, 'with the table shown');
                const caption = textOf(language, 'caption.stop');
                assert.ok(texts.some(({ text }) => text === textOf(language, 'control.PaintBox1.name')));

                await page.click('#D2');
                await page.waitForFunction((stop) => document.getElementById('D2').textContent === stop,
                    {}, caption);
                expectTexts((await page.evaluate(shownTexts)).filter(({ where }) => where === 'D2'),
                    language, 'while the animation runs');
                await page.click('#D2');

                await page.keyboard.press('F1');
                await page.waitForFunction(() => document.getElementById('HelpWindow').open);
                const help = (await page.evaluate(shownTexts)).filter(({ where }) =>
                    where.startsWith('Help'));
                assert.ok(help.some(({ text }) => text === textOf(language, 'help.lesson.title')));
                assert.ok(help.some(({ text }) => text === textOf(language, 'help.close')));
                expectTexts(help, language, 'in the help');
                assert.deepEqual(problems, []);
            });
        });
    }

    test('the same lesson, pixel for pixel, in a browser whose own language is English', async () => {
        const english = await startBrowser(['--lang=en-US', '--accept-lang=en-US,en']);
        try {
            let germanFrame = null;
            let germanTexts = null;
            await withPage(session.chromium.browser, async (page) => {
                assert.equal(await loadLesson(page, session.site.url), 'ready');
                germanFrame = await browserFrame(page);
                germanTexts = await page.evaluate(shownTexts);
            });
            await withPage(english.browser, async (page, problems) => {
                await page.setExtraHTTPHeaders({ 'Accept-Language': 'en-US,en;q=0.9' });
                await page.evaluateOnNewDocument(() => {
                    Object.defineProperty(navigator, 'language', { get: () => 'en-US' });
                    Object.defineProperty(navigator, 'languages', { get: () => ['en-US', 'en'] });
                });
                assert.equal(await loadLesson(page, session.site.url), 'ready');
                assert.equal(await page.evaluate(() => navigator.language), 'en-US');
                assert.equal(await languageOf(page), 'de');
                const frame = await browserFrame(page);
                assert.deepEqual([frame.width, frame.height], [germanFrame.width, germanFrame.height]);
                assert.ok(frame.pixels.equals(germanFrame.pixels), 'the first frame differs');
                assert.deepEqual(await page.evaluate(shownTexts), germanTexts);
                assert.deepEqual(problems, []);
            });
        } finally {
            await english.close();
        }
    });

    test('the choice is remembered, ?lang=de goes back, a language the lesson lacks is ignored', async () => {
        await withPage(session.chromium.browser, async (page) => {
            const visit = async (query) => {
                assert.equal(await loadLesson(page, `${session.site.url}${query}`), 'ready');
                return [await languageOf(page),
                    await page.$eval('#D2', (button) => button.textContent)];
            };
            // The animation button's caption at rest, a text of the lesson's design.
            const [germanD2, englishD2] = ['de', 'en'].map((language) =>
                catalogue(language).find((e) => e.context === 'lesson' && e.id === 'Simulation').text);
            assert.deepEqual(await visit(''), ['de', germanD2]);
            assert.deepEqual(await visit('?lang=en'), ['en', englishD2]);
            assert.deepEqual(await visit(''), ['en', englishD2]);
            assert.deepEqual(await visit('?lang=fr'), ['en', englishD2]);
            assert.deepEqual(await visit('?lang=de'), ['de', germanD2]);
            assert.deepEqual(await visit(''), ['de', germanD2]);
        });
    });

    test('a module that cannot be loaded says so in the chosen language', async () => {
        await withPage(session.chromium.browser, async (page) => {
            await page.setRequestInterception(true);
            page.on('request', (request) => {
                if (request.url().endsWith('/verschiebung.wasm')) {
                    request.abort('blockedbyclient');
                } else {
                    request.continue();
                }
            });
            assert.equal(await loadLesson(page, `${session.site.url}?lang=en`), 'failed');
            const status = await page.$eval('#status', (element) => element.textContent);
            assert.equal(status, `${textOf('en', 'page.loadFailed')}\n` +
                textOf('en', 'page.noConnection').replace('%1', 'verschiebung.wasm'));
            assert.equal(germanIn(status, german), null, status);
            assert.equal(await page.title(), textOf('en', 'window.title'));
        });
    });
});

describe('the choice of the language', () => {
    // The page's module with its generated texts, as the bundle holds them.
    async function languageModule() {
        const folder = mkdtempSync(join(tmpdir(), 'vs-language-'));
        copyFileSync(new URL('../../web/page/language.js', import.meta.url), join(folder, 'language.js'));
        copyFileSync(join(process.env.VS_WEB_GENERATED, 'pagetexts.js'), join(folder, 'pagetexts.js'));
        try {
            return await import(pathToFileURL(join(folder, 'language.js')));
        } finally {
            rmSync(folder, { recursive: true, force: true });
        }
    }

    const storage = (stored) => {
        const items = new Map(stored === undefined ? [] : [['verschiebung.language', stored]]);
        return { items, getItem: (key) => items.get(key) ?? null, setItem: (key, value) => items.set(key, value) };
    };
    const refusing = {
        getItem() { throw new Error('denied'); },
        setItem() { throw new Error('denied'); },
    };

    test('follows the address, then the remembered choice, else German', async () => {
        const { chooseLanguage } = await languageModule();
        const cases = [
            ['nothing', '', storage(), 'de', undefined],
            ['asked', '?lang=en', storage(), 'en', 'en'],
            ['asked among others', '?x=1&lang=en', storage('de'), 'en', 'en'],
            ['remembered', '', storage('en'), 'en', 'en'],
            ['asked back', '?lang=de', storage('en'), 'de', 'de'],
            ['unknown asked', '?lang=fr', storage('en'), 'en', 'en'],
            ['empty asked', '?lang=', storage(), 'de', undefined],
            ['capitals', '?lang=EN', storage(), 'de', undefined],
            ['unknown remembered', '', storage('fr'), 'de', 'fr'],
            ['no storage', '?lang=en', null, 'en', undefined],
            ['refusing storage', '?lang=en', refusing, 'en', undefined],
            ['refusing storage, nothing asked', '', refusing, 'de', undefined],
        ];
        for (const [name, search, store, chosen, remembered] of cases) {
            assert.equal(chooseLanguage(search, store), chosen, name);
            if (store?.items) {
                assert.equal(store.items.get('verschiebung.language'), remembered, name);
            }
        }
    });

    test('fills placeholders and falls back to German', async () => {
        const { pageText, setPageLanguage, pageLanguage } = await languageModule();
        setPageLanguage('en');
        assert.equal(pageText('page.httpStatus', 'a.wasm', 404),
            textOf('en', 'page.httpStatus').replace('%1', 'a.wasm').replace('%2', '404'));
        assert.equal(pageText('page.cellEditor', '%2', 3), 'Cell %2, row 3');
        setPageLanguage('xx');
        assert.equal(pageLanguage(), 'de');
        assert.equal(pageText('page.loading'), textOf('de', 'page.loading'));
        assert.throws(() => pageText('page.nothing'), /page.nothing/);
    });
});
