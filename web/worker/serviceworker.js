// The lesson without a network: a service worker that keeps the whole static folder in one
// cache per version and serves the page from it.
//
// The build writes `site` below: every file of the static folder with the SHA-256 of its bytes,
// and the version, a hash over that list. A new build is a new version, a new cache name and a
// new worker script, which the browser notices byte for byte and installs in the background.
//
// - Install fetches every file past the HTTP cache and checks its hash; only when all of them
//   arrived and match are they put into the version's cache. A file that fails (missing, the
//   server answering with another version's bytes half-way through an upload) fails the install:
//   the cache is dropped and the old version stays the one in use.
// - A page is served wholly from the cache of the worker that controls it, so one page load
//   never mixes two versions. Files that are not the site's go to the network as usual.
// - A new version waits while a page of the old one is open. When the lesson is reloaded in its
//   only window, or opened with none open, the old worker answers that navigation with an empty
//   page that reloads at once and lets the new worker take over first: the next start uses the
//   new version.
// - On activation the caches of older versions are deleted.
const site = {version: '', files: {}};

const prefix = 'verschiebung-';
const cacheName = `${prefix}${site.version}`;
const scope = new URL(self.registration.scope);

const urlOf = (name) => new URL(name, scope).href;

// The site's file a request asks for, or null: the page itself for the scope's root (with any
// query, ?lang=en), every listed file by its path.
function fileOf(request) {
    if (request.method !== 'GET') {
        return null;
    }
    const url = new URL(request.url);
    if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) {
        return null;
    }
    let name;
    try {
        name = decodeURIComponent(url.pathname.slice(scope.pathname.length)) || 'index.html';
    } catch {
        // A broken escape (%E0%A4%A) names no file of the site: the server answers it.
        return null;
    }
    return Object.hasOwn(site.files, name) ? name : null;
}

async function sha256(bytes) {
    const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
    return Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join('');
}

// Every file of the version, fetched and checked; throws unless all of them are right.
async function fetchVersion() {
    return Promise.all(
        Object.entries(site.files).map(async ([name, hash]) => {
            const response = await fetch(urlOf(name), {
                cache: 'no-store',
                credentials: 'same-origin',
            });
            if (!response.ok) {
                throw new Error(`${name}: HTTP ${response.status}`);
            }
            const bytes = await response.arrayBuffer();
            if ((await sha256(bytes)) !== hash) {
                throw new Error(`${name}: not the file of version ${site.version}`);
            }
            // The bytes as they are now, with their type (application/wasm for the module's
            // streaming compilation); a server's transfer headers (Content-Encoding of a
            // compressed answer, its length, Vary) no longer apply to them.
            const type = response.headers.get('Content-Type');
            const kept = new Response(bytes, {headers: type ? {'Content-Type': type} : {}});
            return [name, kept];
        }),
    );
}

self.addEventListener('install', (event) => {
    event.waitUntil(
        (async () => {
            const files = await fetchVersion();
            const cache = await caches.open(cacheName);
            try {
                await Promise.all(files.map(([name, response]) => cache.put(urlOf(name), response)));
            } catch (error) {
                // Out of space, say: no half cache is left behind.
                await caches.delete(cacheName);
                throw error;
            }
        })(),
    );
});

self.addEventListener('activate', (event) => {
    event.waitUntil(
        (async () => {
            const older = (await caches.keys()).filter(
                (name) => name.startsWith(prefix) && name !== cacheName,
            );
            await Promise.all(older.map((name) => caches.delete(name)));
            // On the first visit the open page came from the network; it is taken over at once
            // so that what it fetches later comes from the cache when the network is gone. After
            // an update the page that let this worker in is reloading and needs no taking over.
            if (older.length === 0) {
                await self.clients.claim();
            }
        })(),
    );
});

self.addEventListener('message', (event) => {
    if (event.data === 'takeOver') {
        self.skipWaiting();
    }
});

// True when a complete new version waits and the navigation is a start of the lesson with no
// other page of it open: none at all, or only the focused one, which is the page being reloaded
// (a page open in another tab or window is not focused while a new one opens). The new worker
// is asked to take over, and the navigation is answered with a reload. With another page of the
// old version open, the new version waits, so that page never gets a file of the new one.
async function handOver(request) {
    const waiting = self.registration.waiting;
    if (request.mode !== 'navigate' || !waiting || waiting.state !== 'installed') {
        return false;
    }
    const windows = await self.clients.matchAll({type: 'window'});
    if (windows.length > 1 || (windows.length === 1 && !windows[0].focused)) {
        return false;
    }
    waiting.postMessage('takeOver');
    return true;
}

async function respond(request, name) {
    if (await handOver(request)) {
        // An empty page with no icon of its own to fetch, gone at once.
        const reload = '<!doctype html><link rel="icon" href="data:,">';
        return new Response(reload, {headers: {'Content-Type': 'text/html', Refresh: '0'}});
    }
    const cache = await caches.open(cacheName);
    const kept = await cache.match(urlOf(name));
    // Only if the browser dropped the cache: the network, as without a worker.
    return kept ?? fetch(request);
}

self.addEventListener('fetch', (event) => {
    const name = fileOf(event.request);
    if (name !== null) {
        event.respondWith(respond(event.request, name));
    }
});
