// The lesson installable and without a network: the web app manifest as Chromium reads it, the
// service worker that keeps the static folder, the lesson offline, an update that is used from
// the next load and never mixed into a page, an update that fails and leaves the old version
// working, and a module that fails to load, online and offline.
//
// Each test serves its own copy of the static folder, so that it can change the files on the
// server as a new version would, and uses its own browser profile, so that no worker of another
// test is in the way.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { writeWorker } from '../../web/tools/offline.mjs';
import { textOf } from './support/catalogue.mjs';
import { openPage, serveSite, startBrowser } from './support/lessonbrowser.mjs';

const builtSite = process.env.VS_WEB_SITE;
const workerSource = new URL('../../web/worker/serviceworker.js', import.meta.url).pathname;

// A copy of the static folder whose page, its style and the core's script carry a version
// mark, with the worker written for exactly these files.
function siteOfVersion(folder, mark) {
    cpSync(builtSite, folder, { recursive: true });
    markVersion(folder, mark);
    return folder;
}

function markVersion(folder, mark) {
    const edit = (name, change) =>
        writeFileSync(join(folder, name), change(readFileSync(join(builtSite, name), 'utf8')));
    edit('index.html', (text) =>
        text.replace('<head>', `<head>\n<meta name="site-version" content="${mark}">`)
            .replace('</style>', `:root { --site-version: "${mark}"; }\n</style>`));
    edit('verschiebung.js', (text) => `${text}\nglobalThis.siteVersion = '${mark}';\n`);
    writeWorker(workerSource, folder);
}

// The version marks the page holds: its HTML, its style and the core's script.
function versionsOf(page) {
    return page.evaluate(() => ({
        html: document.querySelector('meta[name="site-version"]')?.content,
        css: getComputedStyle(document.documentElement)
            .getPropertyValue('--site-version')
            .trim()
            .replace(/"/g, ''),
        script: globalThis.siteVersion,
    }));
}

async function assertVersion(page, mark) {
    assert.deepEqual(await versionsOf(page), { html: mark, css: mark, script: mark });
}

// A served copy of a site in a browser of its own; `run` gets { folder, site, browser } and
// may stop the server (the network gone) or change the folder (a new version on the server).
async function withSite(prepare, run) {
    const folder = mkdtempSync(join(tmpdir(), 'vs-offline-site-'));
    let site = null;
    let chromium = null;
    try {
        prepare(folder);
        const served = await serveSite(folder);
        // Stopped once, by the test (the network gone) or at the end.
        let stopped = null;
        site = { url: served.url, stop: () => (stopped ??= served.stop()) };
        chromium = await startBrowser();
        await run({ folder, site, browser: chromium.browser });
    } finally {
        await chromium?.close();
        await site?.stop();
        rmSync(folder, { recursive: true, force: true });
    }
}

const settled = () => ['ready', 'failed'].includes(document.documentElement.dataset.state);

// The page's state once it has started or given up. A load that hands over to a new worker
// goes through an empty page that reloads at once; the wait starts again in each new page.
async function settle(page) {
    const deadline = Date.now() + 30000;
    for (;;) {
        try {
            await page.waitForFunction(settled, { timeout: 5000 });
            return await page.evaluate(() => document.documentElement.dataset.state);
        } catch (error) {
            if (Date.now() > deadline) {
                throw error;
            }
        }
    }
}

async function load(page, url) {
    await page.goto(url, { waitUntil: 'load' });
    return settle(page);
}

async function reload(page) {
    await page.reload({ waitUntil: 'load' });
    return settle(page);
}

function waitForWorkerControl(page) {
    return page.waitForFunction(() => navigator.serviceWorker.controller !== null, {
        timeout: 30000,
    });
}

function cacheNames(page) {
    return page.evaluate(() => caches.keys());
}

// Asks the browser to look for a new version now and answers how its install ended:
// 'installed' (waiting for the next start), 'redundant' (failed) or 'none' (no new version).
function checkForUpdate(page) {
    return page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        await registration.update();
        const worker = registration.installing ?? registration.waiting;
        if (!worker) {
            return 'none';
        }
        if (worker.state !== 'installing') {
            return worker.state;
        }
        return new Promise((resolve) => {
            worker.addEventListener('statechange', () => {
                if (worker.state !== 'installing') {
                    resolve(worker.state);
                }
            });
        });
    });
}

// The network gone: the server stopped, and the browser told it is offline.
async function goOffline(page, site) {
    await site.stop();
    await page.setOfflineMode(true);
}

// The site's responses of one page load, each with whether the worker answered it.
function recordResponses(page) {
    const responses = [];
    const listener = (response) =>
        responses.push({ url: response.url(), fromWorker: response.fromServiceWorker() });
    page.on('response', listener);
    return { responses, stop: () => page.off('response', listener) };
}

// The lesson works: the first frame is on the canvas and a key on a slider draws another one.
async function assertLessonWorks(page) {
    const frame = () =>
        page.$eval('#FInter canvas', (canvas) => canvas.toDataURL('image/png'));
    const first = await frame();
    const blank = await page.evaluate(() => {
        const canvas = document.querySelector('#FInter canvas');
        const empty = document.createElement('canvas');
        empty.width = canvas.width;
        empty.height = canvas.height;
        return empty.toDataURL('image/png');
    });
    assert.notEqual(first, blank, 'no first frame on the canvas');
    // A point first, so that the translation shows in the drawing.
    await page.mouse.click(436, 27 + 286);
    await page.waitForFunction(
        () => document.querySelector('#SG1 td[data-column="0"][data-row="1"]').textContent === 'A',
    );
    const withPoint = await frame();
    await page.focus('#TB1');
    await page.keyboard.press('ArrowRight');
    await page.waitForFunction(
        (before) => document.querySelector('#FInter canvas').toDataURL('image/png') !== before,
        { timeout: 10000 },
        withPoint,
    );
}

// A reload without the network makes the browser's own look for a new worker fail; Chromium
// reports that in the page's console. It is the browser's message, not the page's.
const withoutUpdateCheck = (problems) =>
    problems.filter((problem) => !problem.includes(`serviceworker.js`));

describe('the web app manifest', () => {
    test('is valid for Chromium, German, standalone, with icons of the listed sizes', async () => {
        await withSite(
            (folder) => cpSync(builtSite, folder, { recursive: true }),
            async ({ site, browser }) => {
                const { page, problems } = await openPage(browser, site.url);
                assert.equal(await load(page, site.url), 'ready');
                const cdp = await page.createCDPSession();
                const manifest = await cdp.send('Page.getAppManifest');
                assert.equal(manifest.url, new URL('manifest.webmanifest', site.url).href);
                assert.deepEqual(manifest.errors, []);
                const data = JSON.parse(manifest.data);
                assert.equal(data.name, textOf('de', 'window.title'));
                assert.equal(data.short_name, textOf('de', 'program.name'));
                assert.equal(data.lang, 'de');
                assert.equal(data.display, 'standalone');
                assert.equal(new URL(data.start_url, manifest.url).href, site.url);

                // Each icon as the browser decodes it, at the size the manifest gives it.
                const sizes = await page.evaluate(
                    (icons) =>
                        Promise.all(
                            icons.map(
                                (icon) =>
                                    new Promise((resolve) => {
                                        const image = new Image();
                                        image.onload = () =>
                                            resolve(`${image.naturalWidth}x${image.naturalHeight}`);
                                        image.onerror = () => resolve('not an image');
                                        image.src = icon.src;
                                    }),
                            ),
                        ),
                    data.icons,
                );
                const pictures = data.icons.filter((icon) => icon.type === 'image/png');
                assert.ok(pictures.some((icon) => icon.sizes === '192x192'));
                assert.ok(pictures.some((icon) => icon.sizes === '512x512'));
                data.icons.forEach((icon, index) =>
                    assert.equal(sizes[index], icon.sizes === 'any' ? '32x32' : icon.sizes,
                        icon.src),
                );

                // Chromium's own verdict on installing the page, once the worker controls it.
                await waitForWorkerControl(page);
                const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
                assert.deepEqual(installabilityErrors, []);
                assert.deepEqual(problems, []);
            },
        );
    });
});

describe('the first frame first', () => {
    test('the manifest is linked and the worker registered only after the first frame', async () => {
        await withSite(
            (folder) => cpSync(builtSite, folder, { recursive: true }),
            async ({ site, browser }) => {
                const { page, problems } = await openPage(browser, site.url);
                await page.evaluateOnNewDocument(() => {
                    globalThis.offlineTimes = {};
                    const register = ServiceWorkerContainer.prototype.register;
                    ServiceWorkerContainer.prototype.register = function (...args) {
                        globalThis.offlineTimes.register = performance.now();
                        return register.apply(this, args);
                    };
                    new MutationObserver(() => {
                        if (!globalThis.offlineTimes.manifest &&
                            document.querySelector('link[rel="manifest"]')) {
                            globalThis.offlineTimes.manifest = performance.now();
                        }
                    }).observe(document, { childList: true, subtree: true });
                });
                assert.equal(await load(page, site.url), 'ready');
                await waitForWorkerControl(page);
                const times = await page.evaluate(() => ({
                    ...globalThis.offlineTimes,
                    frame: performance.getEntriesByName('first-frame')[0]?.startTime,
                }));
                assert.ok(times.frame > 0, JSON.stringify(times));
                assert.ok(times.manifest > times.frame, JSON.stringify(times));
                assert.ok(times.register > times.frame, JSON.stringify(times));
                assert.deepEqual(problems, []);
            },
        );
    });
});

describe('the lesson offline', () => {
    test('after one visit it opens and works with the network off', async () => {
        await withSite(
            (folder) => siteOfVersion(folder, 'A'),
            async ({ site, browser }) => {
                const { page, problems } = await openPage(browser, site.url);
                assert.equal(await load(page, site.url), 'ready');
                await waitForWorkerControl(page);
                const [name] = await cacheNames(page);
                assert.match(name, /^verschiebung-[0-9a-f]{16}$/);

                await goOffline(page, site);
                const recorded = recordResponses(page);
                assert.equal(await reload(page), 'ready', problems.join('; '));
                recorded.stop();
                await assertVersion(page, 'A');
                const fromNetwork = recorded.responses.filter((response) => !response.fromWorker);
                assert.deepEqual(fromNetwork, []);
                assert.ok(recorded.responses.some((r) => r.url.endsWith('/verschiebung.wasm')));
                // Kept with its type, so the module compiles as it streams in.
                const wasmType = await page.evaluate(async () =>
                    (await fetch('verschiebung.wasm')).headers.get('Content-Type'));
                assert.equal(wasmType, 'application/wasm');
                await assertLessonWorks(page);

                // The language's address parameter is the same page, from the cache too.
                await page.goto(`${site.url}?lang=en`, { waitUntil: 'load' });
                assert.equal(await settle(page), 'ready');
                assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
                assert.deepEqual(withoutUpdateCheck(problems), []);
            },
        );
    });

    test('a new version is used from the next load, whole, and the old cache goes', async () => {
        await withSite(
            (folder) => siteOfVersion(folder, 'A'),
            async ({ folder, site, browser }) => {
                const { page, problems } = await openPage(browser, site.url);
                assert.equal(await load(page, site.url), 'ready');
                await waitForWorkerControl(page);
                const [oldCache] = await cacheNames(page);

                // A new build on the server.
                markVersion(folder, 'B');
                assert.equal(await reload(page), 'ready');
                await assertVersion(page, 'A');
                assert.equal(await checkForUpdate(page), 'installed');
                // Installed but waiting: the open page stays as it is.
                await assertVersion(page, 'A');
                assert.equal((await cacheNames(page)).length, 2);

                const recorded = recordResponses(page);
                assert.equal(await reload(page), 'ready');
                recorded.stop();
                await assertVersion(page, 'B');
                // The page of the new version came wholly from the new worker's cache.
                const siteFiles = recorded.responses.filter((response) =>
                    response.url.startsWith(site.url),
                );
                assert.ok(siteFiles.some((r) => r.url.endsWith('/verschiebung.wasm')));
                assert.deepEqual(siteFiles.filter((response) => !response.fromWorker), []);
                await page.waitForFunction(
                    async (old) => !(await caches.keys()).includes(old),
                    { timeout: 10000 },
                    oldCache,
                );
                assert.equal((await cacheNames(page)).length, 1);

                // And B without the network.
                await goOffline(page, site);
                assert.equal(await reload(page), 'ready');
                await assertVersion(page, 'B');
                await assertLessonWorks(page);
                assert.deepEqual(withoutUpdateCheck(problems), []);
            },
        );
    });

    test('a new version waits while another page of the old one is open', async () => {
        await withSite(
            (folder) => siteOfVersion(folder, 'A'),
            async ({ folder, site, browser }) => {
                const first = await openPage(browser, site.url);
                assert.equal(await load(first.page, site.url), 'ready');
                await waitForWorkerControl(first.page);
                markVersion(folder, 'B');
                assert.equal(await checkForUpdate(first.page), 'installed');

                // A second window while the first is open: the old version, whole, and the
                // first page stays with the worker of its own version.
                const second = await openPage(browser, site.url);
                assert.equal(await load(second.page, site.url), 'ready');
                await assertVersion(second.page, 'A');
                const workers = (page) =>
                    page.evaluate(async () => {
                        const registration = await navigator.serviceWorker.getRegistration();
                        return { waiting: registration.waiting !== null,
                            caches: (await caches.keys()).length };
                    });
                assert.deepEqual(await workers(first.page), { waiting: true, caches: 2 });
                // In front again, where the page draws its frames.
                await first.page.bringToFront();
                await assertLessonWorks(first.page);
                await assertVersion(first.page, 'A');

                // Both closed, the next start is the new version.
                await second.page.close();
                await first.page.close();
                const third = await openPage(browser, site.url);
                assert.equal(await load(third.page, site.url), 'ready');
                await assertVersion(third.page, 'B');
                for (const { problems } of [first, second, third]) {
                    assert.deepEqual(problems, []);
                }
            },
        );
    });

    const failedUpdates = [
        {
            name: 'a file of the new version is missing on the server',
            spoil: (folder) => rmSync(join(folder, 'verschiebung.js')),
        },
        {
            name: 'a file on the server is not the one the new worker lists',
            spoil: (folder) =>
                writeFileSync(join(folder, 'verschiebung.js'), `${readFileSync(join(folder,
                    'verschiebung.js'), 'utf8')}\nglobalThis.halfUploaded = true;\n`),
        },
    ];
    for (const failure of failedUpdates) {
        test(`a failed update keeps the old version working: ${failure.name}`, async () => {
            await withSite(
                (folder) => siteOfVersion(folder, 'A'),
                async ({ folder, site, browser }) => {
                    const { page, problems } = await openPage(browser, site.url);
                    assert.equal(await load(page, site.url), 'ready');
                    await waitForWorkerControl(page);
                    const before = await cacheNames(page);

                    markVersion(folder, 'B');
                    failure.spoil(folder);
                    assert.equal(await checkForUpdate(page), 'redundant');
                    // No half cache of the failed version is left.
                    assert.deepEqual(await cacheNames(page), before);

                    for (const offline of [false, true]) {
                        if (offline) {
                            await goOffline(page, site);
                        }
                        assert.equal(await reload(page), 'ready', `offline ${offline}`);
                        await assertVersion(page, 'A');
                        assert.equal(await page.evaluate(() => globalThis.halfUploaded), undefined);
                    }
                    await assertLessonWorks(page);
                    // The online reload's failed look for the worker's files is the browser's.
                    assert.deepEqual(withoutUpdateCheck(problems), []);
                },
            );
        });
    }
});

describe('a module that fails to load', () => {
    const failures = [
        {
            name: 'damaged',
            spoil: (folder) => writeFileSync(join(folder, 'verschiebung.wasm'), 'kein WebAssembly'),
            online: 'beschädigt',
            offline: 'beschädigt',
        },
        {
            name: 'missing',
            spoil: (folder) => rmSync(join(folder, 'verschiebung.wasm')),
            online: '404',
            offline: 'keine Verbindung',
        },
    ];
    for (const failure of failures) {
        test(`leaves the German message online and offline when the .wasm is ${failure.name}`, async () => {
            await withSite(
                (folder) => {
                    cpSync(builtSite, folder, { recursive: true });
                    failure.spoil(folder);
                    writeWorker(workerSource, folder);
                },
                async ({ site, browser }) => {
                    const { page, problems } = await openPage(browser, site.url);
                    const message = async () => {
                        const status = await page.$eval('#status', (element) => ({
                            text: element.textContent,
                            visible: !element.hidden && element.getBoundingClientRect().height > 0,
                        }));
                        assert.equal(status.visible, true);
                        assert.ok(status.text.startsWith(textOf('de', 'page.loadFailed')),
                            status.text);
                        assert.ok(status.text.includes('verschiebung.wasm'), status.text);
                        return status.text;
                    };
                    assert.equal(await load(page, site.url), 'failed');
                    assert.ok((await message()).includes(failure.online));
                    await waitForWorkerControl(page);

                    await goOffline(page, site);
                    assert.equal(await reload(page), 'failed');
                    assert.ok((await message()).includes(failure.offline));
                    // The browser reports the refused file itself; nothing else may go wrong.
                    const others = withoutUpdateCheck(problems).filter(
                        (problem) => !problem.includes('verschiebung.wasm'),
                    );
                    assert.deepEqual(others, []);
                },
            );
        });
    }
});

describe('where service workers are not available', () => {
    const browsers = [
        {
            name: 'none at all',
            setUp: () => {
                Object.defineProperty(Navigator.prototype, 'serviceWorker', { get: undefined });
                globalThis.workerAsked = true;
            },
        },
        {
            name: 'registration refused',
            setUp: () => {
                ServiceWorkerContainer.prototype.register = () => {
                    globalThis.workerAsked = true;
                    return Promise.reject(new DOMException('refused', 'SecurityError'));
                };
            },
        },
    ];
    for (const kind of browsers) {
        test(`the lesson runs online without a message or a console error: ${kind.name}`, async () => {
            await withSite(
                (folder) => cpSync(builtSite, folder, { recursive: true }),
                async ({ site, browser }) => {
                    const { page, problems } = await openPage(browser, site.url);
                    await page.evaluateOnNewDocument(kind.setUp);
                    assert.equal(await load(page, site.url), 'ready');
                    await page.waitForFunction(() => globalThis.workerAsked === true);
                    assert.equal(await page.$eval('#status', (element) => element.hidden), true);
                    await assertLessonWorks(page);
                    assert.deepEqual(problems, []);
                },
            );
        });
    }
});
