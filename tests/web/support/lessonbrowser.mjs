// The browser tests' surroundings: the static folder served by Python's server on a free port
// of 127.0.0.1, Debian's Chromium or Firefox ESR (VS_BROWSER) started headless by
// puppeteer-core with a fresh profile, and pages that record every console error, page error,
// failed request and request to another host, so that a test can require that none happened.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtempSync, readdirSync, rmSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, before } from 'node:test';

function required(name) {
    const value = process.env[name];
    if (!value) {
        throw new Error(`${name} is not set; run the browser tests through ctest --preset web`);
    }
    return value;
}

const puppeteer = createRequire(resolve(required('VS_NODE_MODULES'), 'noop.js'))('puppeteer-core');

// Python's http.server on an ephemeral port; resolves to { url, stop }.
export function serveSite(folder = required('VS_WEB_SITE')) {
    return new Promise((resolve, reject) => {
        const server = spawn(
            'python3',
            ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '--directory', folder, '0'],
            { stdio: ['ignore', 'pipe', 'pipe'] },
        );
        let output = '';
        const timer = setTimeout(() => {
            server.kill();
            reject(new Error(`the static server did not start: ${output}`));
        }, 15000);
        server.on('error', reject);
        server.stdout.on('data', (chunk) => {
            output += chunk;
            const port = /port (\d+)/.exec(output);
            if (port) {
                clearTimeout(timer);
                resolve({
                    url: `http://127.0.0.1:${port[1]}/`,
                    stop: () =>
                        new Promise((done) => {
                            server.once('exit', done);
                            server.kill();
                        }),
                });
            }
        });
        server.stderr.on('data', (chunk) => {
            output += chunk;
        });
    });
}

// The browser a test file drives: "chromium" (through the DevTools protocol) or "firefox"
// (through WebDriver BiDi), chosen by ctest for each run of the file.
export const browserName = process.env.VS_BROWSER ?? 'chromium';
if (!['chromium', 'firefox'].includes(browserName)) {
    throw new Error(`VS_BROWSER is "${browserName}"; it must be chromium or firefox`);
}
export const inFirefox = browserName === 'firefox';

// The browser's settings for a screen of `pixelRatio` device pixels per CSS pixel, `languages`
// as the user's languages (first the interface's) and `downloads` as the folder downloads land
// in without a question.
function chromiumOptions({ pixelRatio, languages }) {
    return {
        executablePath: required('VS_CHROMIUM'),
        // Chromium's flags that keep it off the network and quiet on a machine without one.
        args: [
            '--no-sandbox',
            '--disable-gpu',
            '--disable-background-networking',
            '--disable-component-update',
            '--disable-sync',
            '--no-first-run',
            '--disable-quic',
            ...(pixelRatio ? [`--force-device-scale-factor=${pixelRatio}`] : []),
            ...(languages ? [`--lang=${languages[0]}`, `--accept-lang=${languages.join(',')}`] : []),
        ],
    };
}

function firefoxOptions({ pixelRatio, languages, downloads }) {
    const preferences = {
        // Lets a test read the clipboard, which Firefox grants to no permission request.
        'dom.events.testing.asyncClipboard': true,
        // Off the network: no captive portal probe, no connectivity check, no update.
        'network.captive-portal-service.enabled': false,
        'network.connectivity-service.enabled': false,
        'app.update.enabled': false,
        'browser.safebrowsing.update.enabled': false,
        // Scrollbars over the page rather than beside it, as headless Chromium has them, so
        // that both browsers lay the page out in the same room.
        'ui.useOverlayScrollbars': 1,
    };
    if (pixelRatio) {
        preferences['layout.css.devPixelsPerPx'] = String(pixelRatio);
    }
    if (languages) {
        preferences['intl.accept_languages'] = languages.join(',');
        preferences['intl.locale.requested'] = languages[0];
    }
    if (downloads) {
        Object.assign(preferences, {
            'browser.download.folderList': 2,
            'browser.download.dir': downloads,
            'browser.download.useDownloadDir': true,
            'browser.download.always_ask_before_handling_new_types': false,
            'browser.download.start_downloads_in_tmp_dir': false,
        });
    }
    return {
        browser: 'firefox',
        executablePath: required('VS_FIREFOX'),
        extraPrefsFirefox: preferences,
    };
}

// The chosen browser (or `browser`, "chromium" or "firefox"), headless with a fresh profile;
// see the options above.
export async function startBrowser({ browser: name = browserName, ...options } = {}) {
    const profile = mkdtempSync(join(tmpdir(), `vs-${name}-`));
    const browser = await puppeteer.launch({
        headless: true,
        userDataDir: profile,
        ...(name === 'firefox' ? firefoxOptions(options) : chromiumOptions(options)),
    });
    return {
        browser,
        close: async () => {
            await browser.close();
            rmSync(profile, { recursive: true, force: true });
        },
    };
}

// A new page that records what went wrong in it. `problems` lists console errors, uncaught
// errors, failed requests and requests to any other origin than the site's.
export async function openPage(browser, siteUrl, viewport = {}) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1032, height: 701, deviceScaleFactor: 1, ...viewport });
    const problems = [];
    const origin = new URL(siteUrl).origin;
    page.on('console', (message) => {
        if (message.type() === 'error' || message.type() === 'assert') {
            const where = message.location()?.url ?? '';
            problems.push(`console ${message.type()}: ${message.text()} (${where})`);
        }
    });
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    page.on('requestfailed', (request) =>
        problems.push(`request failed: ${request.url()} ${request.failure()?.errorText}`),
    );
    page.on('request', (request) => {
        const url = new URL(request.url());
        if (url.protocol.startsWith('http') && url.origin !== origin) {
            problems.push(`request to another host: ${request.url()}`);
        }
    });
    return { page, problems };
}

// Loads the lesson and waits until the page has either started its core or given up.
export async function loadLesson(page, siteUrl) {
    await page.goto(siteUrl, { waitUntil: 'load' });
    await page.waitForFunction(
        () => ['ready', 'failed'].includes(document.documentElement.dataset.state),
        { timeout: 30000 },
    );
    return page.evaluate(() => document.documentElement.dataset.state);
}

// The box of an element in CSS pixels of the page, rounded to 1/100 pixel.
export function boxOf(page, selector) {
    return page.$eval(selector, (element) => {
        const box = element.getBoundingClientRect();
        const round = (value) => Math.round(value * 100) / 100;
        return {
            x: round(box.x + window.scrollX),
            y: round(box.y + window.scrollY),
            width: round(box.width),
            height: round(box.height),
        };
    });
}

// Serves the static folder and starts the browser once for the test file; `withLesson` opens the
// lesson in a new page, runs a check on it and requires that the page saw no console error,
// uncaught error, failed request or request to another host. With `downloads`, the session
// keeps a folder of its own that the browser saves downloads to without asking. A test file
// whose tests each start a browser of their own (another screen) says `sharedBrowser: false`:
// a browser's start is seconds of the run, Firefox's most.
export function lessonSession({ downloads = false, sharedBrowser = true, ...options } = {}) {
    const session = { site: null, started: null, browser: null, downloads: null };
    before(async () => {
        session.site = await serveSite();
        if (downloads) {
            session.downloads = mkdtempSync(join(tmpdir(), 'vs-downloads-'));
        }
        if (sharedBrowser) {
            session.started = await startBrowser({ ...options, downloads: session.downloads });
            session.browser = session.started.browser;
        }
    });
    after(async () => {
        await session.started?.close();
        await session.site?.stop();
        if (session.downloads) {
            rmSync(session.downloads, { recursive: true, force: true });
        }
    });
    // Watches for the page's next download into the session's folder; answers a function that
    // waits until the file is complete and answers its path.
    session.nextDownload = async (page) => {
        assert.ok(session.downloads, 'the session was started without a downloads folder');
        if (!inFirefox) {
            const cdp = await page.createCDPSession();
            await cdp.send('Browser.setDownloadBehavior',
                { behavior: 'allow', downloadPath: session.downloads, eventsEnabled: true });
            const started = new Promise((resolve) => cdp.once('Browser.downloadWillBegin', resolve));
            const finished = new Promise((resolve) => cdp.on('Browser.downloadProgress',
                (progress) => progress.state !== 'inProgress' && resolve(progress.state)));
            return async () => {
                const name = (await started).suggestedFilename;
                assert.equal(await finished, 'completed');
                return join(session.downloads, name);
            };
        }
        // Firefox saves into the folder set at its start (see firefoxOptions), writing a ".part"
        // file first; WebDriver BiDi gives puppeteer no download events to wait on.
        const earlier = new Set(readdirSync(session.downloads));
        return async () => {
            const deadline = Date.now() + 15000;
            for (;;) {
                const files = readdirSync(session.downloads).filter((file) => !earlier.has(file));
                const done = files.filter((file) => !file.endsWith('.part'));
                if (done.length === 1 && files.length === 1 && statSync(join(session.downloads, done[0])).size > 0) {
                    return join(session.downloads, done[0]);
                }
                assert.ok(Date.now() < deadline, `no finished download, only ${JSON.stringify(files)}`);
                await new Promise((resolve) => setTimeout(resolve, 50));
            }
        };
    };
    session.withLesson = async (viewport, check, browser = session.browser) => {
        const { page, problems } = await openPage(browser, session.site.url, viewport);
        try {
            const state = await loadLesson(page, session.site.url);
            assert.equal(state, 'ready', `the lesson did not start: ${problems.join('; ')}`);
            await check(page);
            assert.deepEqual(problems, [], 'console errors, page errors or failed requests');
        } finally {
            await page.close();
        }
    };
    return session;
}

// Each edge of an element's box within half a pixel of the expected one.
export function assertBox(actual, expected, name) {
    for (const key of Object.keys(expected)) {
        assert.ok(
            Math.abs(actual[key] - expected[key]) <= 0.5,
            `${name}.${key}: ${actual[key]}, expected ${expected[key]} (${JSON.stringify(actual)})`,
        );
    }
}

// Lets pages of the site read and write the clipboard without asking. Chromium grants it as
// permissions of the browser context; Firefox knows no such permission and lets a page read the
// clipboard through the testing preference set at its start (see firefoxOptions).
export async function allowClipboard(browser, siteUrl) {
    if (!inFirefox) {
        await browser.defaultBrowserContext().overridePermissions(siteUrl,
            ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    }
}
