// Keeps the whole site in the browser's cache, so the game starts offline after the first
// visit. A new build has a new version (and its own cache); the old one goes when it
// takes over. The version and the file list are filled in when the site is assembled.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = `shiftline-${VERSION}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((key) => key.startsWith('shiftline-') && key !== CACHE).map((key) => caches.delete(key))))
      .then(() => self.clients.claim()));
});

// The cached copy first (the address's query, such as ?autoplay, does not change the file).
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches.open(CACHE).then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((cached) => cached || fetch(event.request)));
});
