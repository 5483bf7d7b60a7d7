// The web build's figures beside the desktop program's, on this machine in one run:
//  - the size of each file of the site, plain and gzipped, and of the whole first download;
//  - page open to the first drawn frame in headless Chromium (a first visit, then one from
//    the offline cache), beside the native window program's start to its first frame;
//  - frames per second of a race of the perfect autoplay player in headless Chromium, beside
//    the native window program racing the same way (SDL's offscreen driver, Mesa's llvmpipe).
//   node bench/web/figures.js [SITE] [NATIVE_PROGRAM] [RUNS]
// Defaults: build/web/site, build/release/shiftline, 3. Needs tests/web's npm packages and
// chromium (tests/web/run installs both). The native runs use SDL's offscreen driver.
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const root = path.join(__dirname, '../..');
const { launch, phone } = require(path.join(root, 'tests/web/browser.js'));
const { serve } = require(path.join(root, 'web/serve.js'));

const [SITE = path.join(root, 'build/web/site'), NATIVE = path.join(root, 'build/release/shiftline'), RUNS = '3'] =
  process.argv.slice(2);
const runs = Number(RUNS);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;

function sizes() {
  const rows = [];
  for (const name of fs.readdirSync(SITE, { recursive: true })) {
    const file = path.join(SITE, name);
    if (!fs.statSync(file).isFile()) continue;
    const body = fs.readFileSync(file);
    rows.push({ name, plain: body.length, gzip: zlib.gzipSync(body, { level: 9 }).length });
  }
  rows.sort((a, b) => b.gzip - a.gzip);
  for (const row of rows) console.log(`size  ${row.name.padEnd(22)} ${kib(row.plain).padStart(9)}  gzip ${kib(row.gzip).padStart(9)}`);
  const total = rows.reduce((sum, row) => ({ plain: sum.plain + row.plain, gzip: sum.gzip + row.gzip }), { plain: 0, gzip: 0 });
  console.log(`size  whole first download   ${kib(total.plain).padStart(9)}  gzip ${kib(total.gzip).padStart(9)} (budget 3072 KiB)`);
}

async function firstFrame(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.shiftline.firstFrameMs !== null, { timeout: 120000, polling: 50 });
  return page.evaluate(() => window.shiftline.firstFrameMs);
}

async function webOpenTimes(url) {
  const cold = [];
  const cached = [];
  for (let i = 0; i < runs; ++i) {
    const browser = await launch();
    const page = await browser.newPage();
    await page.setViewport(phone(2));
    cold.push(await firstFrame(page, url));
    await page.evaluate(() => navigator.serviceWorker.ready);
    cached.push(await firstFrame(page, url));
    await browser.close();
  }
  return { cold: median(cold), cached: median(cached) };
}

// Frames the page draws from the green light to the race's result.
async function webRaceFps(url, pixelRatio) {
  const browser = await launch();
  const page = await browser.newPage();
  await page.setViewport(phone(pixelRatio));
  await firstFrame(page, `${url}?autoplay=perfect&seed=1`);
  await page.waitForFunction(() => window.shiftline.trace.some((e) => e.event === 'lights' && e.light === 'go'),
    { timeout: 120000, polling: 20 });
  const fps = await page.evaluate(() => new Promise((resolve) => {
    let frames = 0;
    const start = performance.now();
    const count = () => {
      frames += 1;
      if (window.shiftline.trace.some((e) => e.event === 'result')) {
        resolve((frames * 1000) / (performance.now() - start));
      } else {
        requestAnimationFrame(count);
      }
    };
    requestAnimationFrame(count);
  }));
  await browser.close();
  return fps;
}

function native(args) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'shiftline-bench-data-'));
  const env = { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy', MESA_GLES_VERSION_OVERRIDE: '3.0' };
  const started = process.hrtime.bigint();
  const out = execFileSync(NATIVE, [...args, '--data-dir', data, '--quiet', '--window', '540x960'], { env }).toString();
  const seconds = Number(process.hrtime.bigint() - started) / 1e9;
  fs.rmSync(data, { recursive: true, force: true });
  return { seconds, out };
}

// Start to first frame: a run of one frame, from exec to exit.
function nativeOpenTime() {
  return median(Array.from({ length: runs }, () => native(['--max-seconds', '0.001']).seconds * 1000));
}

function nativeRaceFps() {
  const { out } = native(['--autoplay', 'perfect', '--seed', '1', '--races', '1', '--trace', '-']);
  const events = out.trim().split('\n').filter((l) => l.startsWith('{"t":')).map((l) => JSON.parse(l));
  const go = events.find((e) => e.event === 'lights' && e.light === 'go');
  const result = events.find((e) => e.event === 'result');
  // Frames between the two events over the wall time they took is not in the trace; the game
  // time between them is wall time here (a real clock), so frames over game time it is.
  return (result.frame - go.frame) / (result.t - go.t);
}

async function main() {
  sizes();
  const server = await serve(SITE);
  const url = `http://127.0.0.1:${server.address().port}/`;
  try {
    const open = await webOpenTimes(url);
    const nativeOpen = nativeOpenTime();
    console.log(`open  web first visit ${open.cold.toFixed(0)} ms, from the offline cache ${open.cached.toFixed(0)} ms;` +
      ` native window ${nativeOpen.toFixed(0)} ms; ratio ${(open.cold / nativeOpen).toFixed(2)} / ${(open.cached / nativeOpen).toFixed(2)}`);
    // The native window is 540 x 960 pixels: the page at one device pixel a CSS pixel draws
    // as many, a phone's two draw four times as many.
    const sameSize = await webRaceFps(url, 1);
    const phoneSize = await webRaceFps(url, 2);
    const desk = nativeRaceFps();
    console.log(`race  native window 540x960 ${desk.toFixed(1)} fps; web 540x960 ${sameSize.toFixed(1)} fps` +
      ` (ratio ${(sameSize / desk).toFixed(2)}), web 1080x1920 ${phoneSize.toFixed(1)} fps (ratio ${(phoneSize / desk).toFixed(2)})`);
  } finally {
    server.close();
  }
}

main().catch((error) => {
  console.error(error.stack || error.message);
  process.exit(1);
});
