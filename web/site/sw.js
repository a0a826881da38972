// Keeps the site for play without a network, one version of it at a time.
//
// Each version of the site has a cache of its own, named by a hash of its files that the build
// writes in below. A version is installed whole (the page, the module, the icon and every
// board's table) before it serves anything, and a page is answered from its kept version at
// once, without asking the network first: a network that never answers holds nothing up.
// The browser looks for a new version of this script in the background; a new one installs
// beside the old one and takes over at the next load of the page, so that no page ever shows
// files of two versions. The caches of old versions go as a new one takes over.
"use strict";

const VERSION = "@QUIB_SITE_VERSION@";
const KEPT = `quib-site-${VERSION}`;
// The page holds its stylesheet, scripts and typeface.
const FILES = ["./", "index.html", "quib.wasm", "quib.svg", "manifest.webmanifest", @QUIB_SITE_TABLES@];

self.addEventListener("install", (event) => {
    // From the server, not from the browser's own cache: the files of this version.
    event.waitUntil(caches.open(KEPT).then((cache) =>
        cache.addAll(FILES.map((f) => new Request(f, { cache: "no-cache" })))));
});

self.addEventListener("activate", (event) => {
    event.waitUntil((async () => {
        for (const name of await caches.keys())
            if (name !== KEPT && name.startsWith("quib-site")) await caches.delete(name);
        await self.clients.claim(); // the first visit's page, so that its tables come from here
    })());
});

// The new version takes over when asked by the old one (below).
self.addEventListener("message", (event) => {
    if (event.data === "take over") self.skipWaiting();
});

// A page loaded again while a new version waits, and no other page of the old one is open: the
// new version takes over, and the load starts again from it.
async function handOver(event) {
    const waiting = self.registration.waiting;
    if (!waiting || event.request.mode !== "navigate") return null;
    const pages = await self.clients.matchAll({ type: "window" });
    if (pages.some((p) => p.id !== event.clientId && p.id !== event.resultingClientId)) return null;
    waiting.postMessage("take over");
    await new Promise((done) => {
        waiting.addEventListener("statechange", () => waiting.state === "activated" && done());
        setTimeout(done, 1000);
    });
    return new Response('<!DOCTYPE html><link rel="icon" href="data:,"><meta http-equiv="refresh" content="0">',
        { headers: { "Content-Type": "text/html; charset=utf-8", "Cache-Control": "no-store" } });
}

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
    event.respondWith((async () => {
        const again = await handOver(event);
        if (again) return again;
        const kept = await caches.open(KEPT).then((cache) => cache.match(request, { ignoreSearch: true }));
        return kept || fetch(request);
    })());
});
