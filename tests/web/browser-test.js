// Plays the web build in the system's headless Chromium, driven through the DevTools
// protocol (puppeteer-core; no browser is downloaded): taps START and the gear slots with
// touches at their places on the canvas and races to the victory panel, checks the page's
// picture against the desktop program's, that a page hidden on the victory panel saves the
// win, that the reward's pulses reach the Vibration API, that a reload, a restarted browser
// and a page crashed during a save find the saved level and money (paid once), that the page
// starts with the server gone, and that a browser without WebGL 2 or WebAssembly gets a
// message.
//   node tests/web/browser-test.js SITE NATIVE_PROGRAM OUT_DIR
// The browser is `chromium` on PATH, or SHIFTLINE_CHROMIUM (browser.js).
'use strict';
const assert = require('assert/strict');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { launch, phone } = require('./browser.js');
const { serve } = require('../../web/serve.js');

const [SITE, NATIVE, OUT] = process.argv.slice(2);
const GAME_DATA = JSON.parse(fs.readFileSync(path.join(__dirname, '../../assets/game_data.json'), 'utf8'));
// The phone the page is opened on: two device pixels to a CSS pixel.
const PHONE = phone(2);
const RACE_SECONDS = 240;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function waitFor(what, seconds, check) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await sleep(50);
  }
}

const hud = (page) => page.evaluate(() => window.shiftline.hud());
const trace = (page) => page.evaluate(() => window.shiftline.trace);
const text = (report, name) => (report.texts.find((t) => t.name === name) || {}).text;

async function openGame(page, url) {
  await page.goto(url);
  await waitFor('the first frame', 120, () => page.evaluate(() => window.shiftline.firstFrameMs !== null));
  return waitFor('the HUD', 60, async () => {
    const report = await hud(page);
    return report.controls.start ? report : null;
  });
}

async function tapControl(page, name) {
  const report = await waitFor(`the ${name} control`, 60, async () => {
    const now = await hud(page);
    return now.controls[name] ? now : null;
  });
  const [x, y] = report.controls[name];
  await page.touchscreen.tap(x, y);
}

// Shifts up as a player would: each gear's next one when the dial shows the car inside the
// gear's right-switch window, until the car's top gear.
async function driveToTheRamp(page) {
  const car = GAME_DATA.carDatas.find((c) => c.id === 1) || GAME_DATA.carDatas[0];
  for (let gear = 1; gear < car.GradeCount; ++gear) {
    const band = GAME_DATA.carRankDatas.find((r) => r.Grade === gear);
    await waitFor(`the window of gear ${gear}`, RACE_SECONDS, async () =>
      Number(text(await hud(page), 'Speed')) >= band.minRightSwitchSpeed + 1);
    await tapControl(page, `gear${gear + 1}`);
  }
}

// Mean colour of a box of a PNG, read through a canvas of the game's own page: a page of its
// own would take the focus, and the game pauses when its window loses it.
async function boxColour(page, png, box) {
  return page.evaluate(async (data, b) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const x = Math.round(b.x * image.width), y = Math.round(b.y * image.height);
    const w = Math.round(b.w * image.width), h = Math.round(b.h * image.height);
    const pixels = context.getImageData(x, y, w, h).data;
    const sum = [0, 0, 0];
    for (let i = 0; i < pixels.length; i += 4) for (let c = 0; c < 3; ++c) sum[c] += pixels[i + c];
    return sum.map((s) => s / (pixels.length / 4));
  }, png.toString('base64'), box);
}

const isGreen = ([r, g, b]) => g > r + 40 && g > b + 40;

function nativeStartPicture(file) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'shiftline-native-'));
  execFileSync(NATIVE, ['--headless', '--window', `${PHONE.width}x${PHONE.height}`, '--screenshot', file,
    '--screenshot-at', '0.03', '--max-seconds', '0.05', '--data-dir', data, '--quiet'], { stdio: 'ignore' });
  fs.rmSync(data, { recursive: true, force: true });
  return fs.readFileSync(file);
}

async function startPicture(page, report) {
  const shot = await page.screenshot({ path: path.join(OUT, 'web-start.png') });
  const native = nativeStartPicture(path.join(OUT, 'native-start.png'));
  const [x, y] = report.controls.start;
  // The middle of the START button, as fractions of the screen, so both pictures' sizes serve.
  const box = { x: x / PHONE.width - 0.04, y: y / PHONE.height - 0.01, w: 0.08, h: 0.02 };
  const web = await boxColour(page, shot, box);
  const desktop = await boxColour(page, native, box);
  assert.ok(isGreen(desktop), `the desktop picture has START's green there: ${desktop}`);
  assert.ok(isGreen(web), `the page has START's green where the desktop has it: ${web}`);
  for (let c = 0; c < 3; ++c) assert.ok(Math.abs(web[c] - desktop[c]) < 40, `colours match: ${web} ${desktop}`);
}

function check(events, kind, test) {
  return events.some((e) => e.event === kind && test(e));
}

async function raceToVictory(page) {
  await tapControl(page, 'start');
  await waitFor('the first light', 30, async () => check(await trace(page), 'lights', (e) => e.light === 1));
  await tapControl(page, 'gear1');
  await waitFor('go', 30, async () => check(await trace(page), 'lights', (e) => e.light === 'go'));
  await driveToTheRamp(page);
  await waitFor('the victory', RACE_SECONDS, async () => check(await trace(page), 'result', () => true));
  const events = await trace(page);
  for (const light of [1, 2, 3, 'go']) assert.ok(check(events, 'lights', (e) => e.light === light), `light ${light}`);
  const shifts = events.filter((e) => e.event === 'shift' && e.accepted);
  assert.deepEqual(shifts.map((e) => e.gear), [1, 2, 3], 'each tapped gear was engaged');
  assert.ok(check(events, 'result', (e) => e.won === true && e.level === 1), 'the race is won');
}

// Each pulse the game asks of the phone (the "haptic" trace event's constant) is a call of the
// Vibration API with that constant's pattern in milliseconds, in the same order. The page
// records the calls: headless Chromium has no vibrator to ask.
const PULSE_PATTERNS = { LONG_PRESS: [12], VIRTUAL_KEY: [24], KEYBOARD_TAP: [40, 30, 40] };

function recordVibrations() {
  window.vibrations = [];
  navigator.vibrate = (pattern) => {
    window.vibrations.push(Array.from(pattern));
    return true;
  };
}

async function pulsesVibrate(page) {
  const [pulses, vibrations] = await waitFor('the reward\'s pulses', 30, async () => {
    const asked = (await trace(page)).filter((e) => e.event === 'haptic').map((e) => PULSE_PATTERNS[e.constant]);
    const felt = await page.evaluate(() => window.vibrations);
    return asked.length > 0 && felt.length >= asked.length ? [asked, felt] : null;
  });
  assert.deepEqual(vibrations, pulses, 'each pulse vibrates with its pattern');
  return pulses.length;
}

// The store writes its file, then asks for the copy to the browser's storage, then traces the
// flush: once a flush follows the new level and no copy is on its way, both are stored.
async function levelTwoStored(page) {
  await waitFor('the level and money saved', 30, async () => {
    const after = await trace(page);
    const level = after.findIndex((e) => e.event === 'settings' && e.key === 'Level' && e.value === 2);
    return level >= 0 && after.slice(level).some((e) => e.event === 'settings' && e.flush && e.ok) &&
      !(await page.evaluate(() => window.shiftline.saving));
  });
}

// What the browser does when the player switches tab or turns the screen off.
function setVisibility(page, state) {
  return page.evaluate((visibility) => {
    Object.defineProperty(document, 'visibilityState', { value: visibility, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, state);
}

// Out of sight on the victory panel, before NEXT: the win is saved then, since a phone may
// close the page there; back in sight, past the pause, NEXT moves on without paying the race
// twice.
async function hideOnVictoryThenGoOn(page) {
  const levelSaved = (events) => check(events, 'settings', (e) => e.key === 'Level' && e.value === 2);
  assert.ok(!levelSaved(await trace(page)), 'nothing saved the next level before the page was hidden');
  await setVisibility(page, 'hidden');
  await levelTwoStored(page);
  await setVisibility(page, 'visible');
  // Back in sight the game waits on its PAUSED card.
  await tapControl(page, 'resume');
  await tapControl(page, 'next');
  await waitFor('the next level on screen', 30, async () => text(await hud(page), 'LevelText') === 'Level 2');
  await waitFor('no copy on its way', 30, async () => !(await page.evaluate(() => window.shiftline.saving)));
}

// The page's renderer dies just after a save has begun (the vibration switch turned in the
// settings, the copy to the browser's storage on its way, or done when the crash comes): each
// page after it finds the wallet whole, never a half-written one.
async function crashesAroundASave(browser, url) {
  for (const delay of [0, 5, 25]) {
    const page = await browser.newPage();
    await page.setViewport(PHONE);
    await openGame(page, url);
    const before = (await trace(page)).length;
    await tapControl(page, 'settings');
    await tapControl(page, 'haptics');
    await waitFor('the switch saved', 30, async () =>
      (await trace(page)).slice(before).some((e) => e.event === 'settings' && e.key === 'Haptics'));
    const session = await page.createCDPSession();
    const crashed = new Promise((resolve) => page.once('error', resolve));
    await sleep(delay);
    // The renderer dies before it could answer, so the answer is never waited for.
    session.send('Page.crash').catch(() => {});
    await crashed;
    await page.close().catch(() => {});
    const next = await browser.newPage();
    await next.setViewport(PHONE);
    const report = await openGame(next, url);
    assert.equal(text(report, 'LevelText'), 'Level 2', `the level after a crash ${delay} ms into a save`);
    assert.equal(text(report, 'CoinText'), '100', `the money after a crash ${delay} ms into a save`);
    await next.close();
  }
}

// A browser short of what the game needs: WebGL switched off by a flag, WebAssembly (or its
// exception handling) taken away before the page's scripts run.
async function refusedWithout(url, { flags = [], script }, reason) {
  const browser = await launch(undefined, flags);
  try {
    const page = await browser.newPage();
    if (script) await page.evaluateOnNewDocument(script);
    await page.goto(url);
    const shown = await waitFor(`the message without ${reason}`, 30, () =>
      page.evaluate(() => !document.getElementById('unsupported').hidden && document.getElementById('reason').textContent));
    assert.match(shown, reason);
  } finally {
    await browser.close();
  }
}

async function main() {
  fs.mkdirSync(OUT, { recursive: true });
  let server = await serve(SITE);
  // The same address all along: the saved game belongs to the origin, port included.
  const { port } = server.address();
  const url = `http://127.0.0.1:${port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'shiftline-profile-'));
  const browser = await launch(profile);
  try {
    const page = await browser.newPage();
    await page.setViewport(PHONE);
    page.on('pageerror', (error) => console.error(`page error: ${error.message}`));
    await page.evaluateOnNewDocument(recordVibrations);

    const report = await openGame(page, url);
    const canvas = await page.evaluate(() => [document.getElementById('canvas').width, innerWidth * devicePixelRatio]);
    assert.equal(canvas[0], canvas[1], 'the canvas has a pixel for each device pixel');
    assert.equal(text(report, 'LevelText'), 'Level 1');
    assert.equal(text(report, 'CoinText'), '0');
    await startPicture(page, report);
    console.log('browser: page opened, first frame after', Math.round(await page.evaluate(() => window.shiftline.firstFrameMs)), 'ms; START green as on the desktop');

    await raceToVictory(page);
    console.log('browser: raced by touch to the victory panel; lights, shifts 1-2-3 and the win in the trace');
    await hideOnVictoryThenGoOn(page);
    console.log('browser: hidden on the victory panel, the win is saved; back in sight, NEXT goes on');
    console.log('browser: the reward\'s', await pulsesVibrate(page), 'pulses each vibrated with their pattern');

    let again = await openGame(page, url);
    assert.equal(text(again, 'LevelText'), 'Level 2', 'the saved level after a reload');
    assert.equal(text(again, 'CoinText'), '100', 'the saved money after a reload');
    console.log('browser: a reload shows Level 2 and 100 money');

    await waitFor('the service worker', 60, () => page.evaluate(async () => !!(await navigator.serviceWorker.getRegistration())?.active));
    // The browser's idle keep-alive connections go too, so the server is gone at once.
    await new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    });
    server = null;
    again = await openGame(page, url);
    assert.equal(text(again, 'LevelText'), 'Level 2', 'offline, from the cached site and the saved game');
    console.log('browser: with the server gone the page still starts, at Level 2');
  } finally {
    await browser.close();
    if (server) server.close();
  }

  server = await serve(SITE, '127.0.0.1', port);
  const restarted = await launch(profile);
  try {
    const page = await restarted.newPage();
    await page.setViewport(PHONE);
    const report = await openGame(page, url);
    assert.equal(text(report, 'LevelText'), 'Level 2', 'the saved level after the browser restarts');
    assert.equal(text(report, 'CoinText'), '100', 'the saved money after the browser restarts');
    console.log('browser: restarted on the same profile, the game is at Level 2 with 100 money');
    await crashesAroundASave(restarted, url);
    console.log('browser: the page crashed just after saves began, and the level and money came back whole');
  } finally {
    await restarted.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }

  server = await serve(SITE);
  const bare = `http://127.0.0.1:${server.address().port}/`;
  try {
    await refusedWithout(bare, { flags: ['--disable-webgl'] }, /WebGL 2/);
    await refusedWithout(bare, { script: () => delete window.WebAssembly }, /no WebAssembly/);
    await refusedWithout(bare, { script: () => { WebAssembly.validate = () => false; } }, /exception handling/);
    console.log('browser: without WebGL 2, WebAssembly or its exceptions the page says why');
  } finally {
    server.close();
  }
}

main().catch((error) => {
  console.error(`browser test failed: ${error.stack || error.message}`);
  process.exit(1);
});
