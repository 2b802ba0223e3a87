// The browser tests' surroundings: the static folder served by Python's server on a free port
// of 127.0.0.1, Debian's Chromium started headless by puppeteer-core with a fresh profile, and
// pages that record every console error, page error, failed request and request to another
// host, so that a test can require that none happened.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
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

// Chromium with the flags that keep it off the network and quiet on a machine without one;
// `extraArgs` for more (a screen's pixel ratio, say).
export async function startBrowser(extraArgs = []) {
    const profile = mkdtempSync(join(tmpdir(), 'vs-chromium-'));
    const browser = await puppeteer.launch({
        executablePath: required('VS_CHROMIUM'),
        headless: true,
        userDataDir: profile,
        args: [
            '--no-sandbox',
            '--disable-gpu',
            '--disable-background-networking',
            '--disable-component-update',
            '--disable-sync',
            '--no-first-run',
            '--disable-quic',
            ...extraArgs,
        ],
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

// Serves the static folder and starts Chromium once for the test file; `withLesson` opens the
// lesson in a new page, runs a check on it and requires that the page saw no console error,
// uncaught error, failed request or request to another host.
export function lessonSession() {
    const session = { site: null, chromium: null };
    before(async () => {
        session.site = await serveSite();
        session.chromium = await startBrowser();
    });
    after(async () => {
        await session.chromium?.close();
        await session.site?.stop();
    });
    session.withLesson = async (viewport, check, browser = session.chromium.browser) => {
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
