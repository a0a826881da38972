// Keeps the site for play without a network: every file of the site is kept at the first
// visit; a page load asks the server first and falls back on what is kept, so that a new
// version of the site is taken as soon as the server can be reached.
"use strict";

const KEPT = "quib-site";
// The page holds its stylesheet, scripts and typeface.
const FILES = ["./", "index.html", "quib.wasm", "quib.svg", "manifest.webmanifest"];

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(KEPT).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
    event.respondWith((async () => {
        const cache = await caches.open(KEPT);
        try {
            const response = await fetch(request);
            if (response.ok) await cache.put(request, response.clone());
            return response;
        } catch (e) {
            const kept = await cache.match(request, { ignoreSearch: true });
            if (kept) return kept;
            throw e;
        }
    })());
});
