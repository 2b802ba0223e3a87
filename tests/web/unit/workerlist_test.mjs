// The service worker's list of the static folder, as the build writes it: the files with their
// hashes and a version that changes with any byte of any file, and with nothing else.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';

import { workerFor } from '../../../web/tools/offline.mjs';

const template = readFileSync(new URL('../../../web/worker/serviceworker.js', import.meta.url),
    'utf8');
const folders = [];
after(() => folders.forEach((folder) => rmSync(folder, { recursive: true, force: true })));

// A small static folder: a page, a picture in a subfolder, a worker of an earlier build.
function site(files = {}) {
    const folder = mkdtempSync(join(tmpdir(), 'vs-workerlist-'));
    folders.push(folder);
    mkdirSync(join(folder, 'glyphs'));
    const all = { 'index.html': '<!doctype html>', 'glyphs/axes.svg': '<svg/>',
        'serviceworker.js': 'old worker', ...files };
    for (const [name, text] of Object.entries(all)) {
        writeFileSync(join(folder, name), text);
    }
    return folder;
}

// The `site` the worker's text holds.
function siteOf(text) {
    return JSON.parse(/^const site = (\{[\s\S]*?\});$/m.exec(text)[1]);
}

describe('the worker for a static folder', () => {
    test('lists every file but the worker, subfolders too, each with its SHA-256', () => {
        const { version, text } = workerFor(template, site());
        const listed = siteOf(text);
        assert.equal(listed.version, version);
        assert.match(version, /^[0-9a-f]{16}$/);
        assert.deepEqual(Object.keys(listed.files), ['glyphs/axes.svg', 'index.html']);
        assert.equal(listed.files['index.html'],
            createHash('sha256').update('<!doctype html>').digest('hex'));
        // The rest of the worker is the source as it stands.
        assert.equal(text.replace(/^const site = \{[\s\S]*?\};$/m, ''),
            template.replace(/^const site = .*;$/m, ''));
    });

    test('the same files give the same worker; any change of a file, a name or the list a new version', () => {
        const base = workerFor(template, site());
        assert.equal(workerFor(template, site()).text, base.text);
        // Another worker of an earlier build in the folder changes nothing.
        assert.equal(workerFor(template, site({ 'serviceworker.js': 'other' })).text, base.text);
        const changes = [
            { 'index.html': '<!doctype html> ' },
            { 'glyphs/axes.svg': '<svg/>\n' },
            { 'extra.css': '' },
        ];
        const versions = new Set([base.version]);
        for (const change of changes) {
            versions.add(workerFor(template, site(change)).version);
        }
        const renamed = site({ 'index.html': '<svg/>', 'glyphs/axes.svg': '<!doctype html>' });
        versions.add(workerFor(template, renamed).version);
        assert.equal(versions.size, changes.length + 2);
    });

    test('the files named by the build, in any order and repeated, and only those', () => {
        const folder = site({ 'stale.js': 'from an earlier build' });
        const named = workerFor(template, folder, ['index.html', 'glyphs/axes.svg', 'index.html']);
        assert.deepEqual(Object.keys(siteOf(named.text).files), ['glyphs/axes.svg', 'index.html']);
        assert.equal(named.version, workerFor(template, site()).version);
        assert.throws(() => workerFor(template, folder, ['missing.png']), /ENOENT/);
    });

    test('a worker source without its empty site line is refused', () => {
        assert.throws(() => workerFor('self.addEventListener("fetch", () => {});', site()),
            /no empty "const site/);
    });
});
