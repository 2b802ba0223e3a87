// Writes the service worker of a static folder: the worker's source with its `site` filled in,
// every file of the folder with the SHA-256 of its bytes and the version, the first 16 hex digits
// of a SHA-256 over that list. The same files give the same worker byte for byte; any change of
// any file gives a new version.
//
// usage: node offline.mjs TEMPLATE FOLDER [FILE...]
//   writes FOLDER/serviceworker.js; the files are the FILEs (paths inside FOLDER), or without
//   them every file of FOLDER but the worker itself.
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join, relative, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

export const workerName = 'serviceworker.js';
const sitePattern = /^const site = \{version: '', files: \{\}\};$/m;

function listFolder(folder) {
    return readdirSync(folder, { recursive: true, withFileTypes: true })
        .filter((entry) => entry.isFile())
        .map((entry) => relative(folder, join(entry.parentPath ?? entry.path, entry.name)))
        .map((name) => name.split(sep).join('/'))
        .filter((name) => name !== workerName);
}

// The worker's text for the files of `folder` (all of them unless `names` are given).
export function workerFor(template, folder, names = []) {
    if (!sitePattern.test(template)) {
        throw new Error(`offline: the worker's source has no empty "const site = ..." line`);
    }
    const files = {};
    for (const name of [...new Set(names.length > 0 ? names : listFolder(folder))].sort()) {
        files[name] = createHash('sha256').update(readFileSync(join(folder, name))).digest('hex');
    }
    const list = Object.entries(files).map(([name, hash]) => `${hash} ${name}\n`).join('');
    const version = createHash('sha256').update(list).digest('hex').slice(0, 16);
    const site = JSON.stringify({ version, files }, null, 4);
    return { version, text: template.replace(sitePattern, () => `const site = ${site};`) };
}

export function writeWorker(templatePath, folder, names = []) {
    const worker = workerFor(readFileSync(templatePath, 'utf8'), folder, names);
    writeFileSync(join(folder, workerName), worker.text);
    return worker.version;
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
    const [templatePath, folder, ...names] = process.argv.slice(2);
    if (!templatePath || !folder) {
        console.error('usage: node offline.mjs TEMPLATE FOLDER [FILE...]');
        process.exit(2);
    }
    try {
        writeWorker(templatePath, folder, names);
    } catch (error) {
        console.error(`offline: ${error.message}`);
        process.exit(1);
    }
}
