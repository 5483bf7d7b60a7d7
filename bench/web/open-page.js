// One page open as one whole process, for a timer outside it: a fresh headless Chromium (a
// new profile, so nothing cached) opens URL, and the process ends once the page says it has
// drawn its first frame (window.shiftline.firstFrameMs, set by the game's loader and by the
// floor page bench/web/floor/index.html alike).
//   node bench/web/open-page.js URL
'use strict';
const path = require('path');
const { launch, phone } = require(path.join(__dirname, '../../tests/web/browser.js'));

async function main(url) {
  const browser = await launch();
  try {
    const page = await browser.newPage();
    await page.setViewport(phone(2));
    await page.goto(url);
    await page.waitForFunction(() => window.shiftline && window.shiftline.firstFrameMs !== null,
      { timeout: 120000, polling: 20 });
  } finally {
    await browser.close();
  }
}

main(process.argv[2]).catch((error) => {
  console.error(error.stack || error.message);
  process.exit(1);
});
