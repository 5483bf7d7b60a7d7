// The site's server: what it sends for a path, gzipped only where the browser takes it and the
// file gains by it, and nothing from outside its folder.
//   node tests/web/serve-test.js
'use strict';
const assert = require('assert/strict');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const test = require('node:test');
const zlib = require('zlib');
const { serve } = require('../../web/serve.js');

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'shiftline-serve-'));
const site = path.join(folder, 'site');
fs.mkdirSync(path.join(site, 'icons'), { recursive: true });
const PROGRAM = Buffer.from('\0asm' + 'program '.repeat(500));
fs.writeFileSync(path.join(site, 'shiftline.wasm'), PROGRAM);
fs.writeFileSync(path.join(site, 'index.html'), '<!doctype html><title>page</title>');
fs.writeFileSync(path.join(site, 'icons', 'icon-192.png'), 'not really a png');
fs.writeFileSync(path.join(folder, 'secret.txt'), 'outside the site');

function get(port, target, { method = 'GET', gzip = true } = {}) {
  return new Promise((resolve, reject) => {
    const headers = gzip ? { 'Accept-Encoding': 'gzip, deflate, br' } : {};
    // `path` as given, unnormalised, as a hostile client would send it.
    const request = http.request({ host: '127.0.0.1', port, method, path: target, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    });
    request.on('error', reject);
    request.end();
  });
}

test('the site server', async (t) => {
  const server = await serve(site);
  const { port } = server.address();
  t.after(() => {
    server.close();
    fs.rmSync(folder, { recursive: true, force: true });
  });

  await t.test('the program goes gzipped to a browser that takes it, plain to one that does not', async () => {
    const zipped = await get(port, '/shiftline.wasm');
    assert.equal(zipped.status, 200);
    assert.equal(zipped.headers['content-type'], 'application/wasm');
    assert.equal(zipped.headers['content-encoding'], 'gzip');
    assert.equal(zipped.headers.vary, 'Accept-Encoding');
    assert.ok(zipped.body.length < PROGRAM.length / 4, `${zipped.body.length} bytes for ${PROGRAM.length}`);
    assert.deepEqual(zlib.gunzipSync(zipped.body), PROGRAM);
    const plain = await get(port, '/shiftline.wasm', { gzip: false });
    assert.equal(plain.headers['content-encoding'], undefined);
    assert.deepEqual(plain.body, PROGRAM);
  });

  await t.test('a picture is sent as it is', async () => {
    const icon = await get(port, '/icons/icon-192.png');
    assert.equal(icon.headers['content-type'], 'image/png');
    assert.equal(icon.headers['content-encoding'], undefined);
    assert.equal(icon.body.toString(), 'not really a png');
  });

  await t.test('a folder is its index page', async () => {
    const page = await get(port, '/?autoplay=perfect');
    assert.equal(page.status, 200);
    assert.equal(page.headers['content-type'], 'text/html; charset=utf-8');
    assert.equal(zlib.gunzipSync(page.body).toString(), '<!doctype html><title>page</title>');
  });

  await t.test('nothing outside the site, and only reads', async () => {
    for (const target of ['/../secret.txt', '/%2e%2e/secret.txt', '/icons/..%2f..%2fsecret.txt', '/%00', '/missing.js']) {
      const answer = await get(port, target);
      assert.equal(answer.status, 404, target);
      assert.doesNotMatch(answer.body.toString(), /outside the site/, target);
    }
    assert.equal((await get(port, '/index.html', { method: 'POST' })).status, 404);
  });
});
