// The system's Chromium, headless, for the web build's tests and figures: found on PATH (or
// at SHIFTLINE_CHROMIUM), driven through the DevTools protocol by puppeteer-core, which
// downloads no browser of its own.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

function chromium() {
  if (process.env.SHIFTLINE_CHROMIUM) return process.env.SHIFTLINE_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    for (const dir of (process.env.PATH || '').split(':')) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error('no chromium on PATH (or set SHIFTLINE_CHROMIUM)');
}

// WebGL 2 in software (SwiftShader), no calls home; `profile` is the user data folder: a
// fresh one when left out, which goes once the browser has closed.
async function launch(profile, extraFlags = []) {
  const flags = [
    '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic',
    '--no-first-run', '--no-default-browser-check', ...extraFlags,
  ];
  // Chromium will not start as root with its sandbox; players are never root.
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  const folder = profile || fs.mkdtempSync(path.join(os.tmpdir(), 'shiftline-profile-'));
  const browser = await puppeteer.launch({ executablePath: chromium(), headless: true, userDataDir: folder, args: flags });
  if (!profile) {
    const close = browser.close.bind(browser);
    browser.close = async () => {
      await close();
      fs.rmSync(folder, { recursive: true, force: true });
    };
  }
  return browser;
}

// A portrait phone screen of 540 x 960 CSS pixels with touch, at `pixelRatio` device pixels each.
const phone = (pixelRatio) => ({ width: 540, height: 960, deviceScaleFactor: pixelRatio, isMobile: true, hasTouch: true });

module.exports = { launch, phone };
