// Loads Shiftline into the page: checks the browser can run it, downloads the program and
// its data with a progress bar, keeps the saves in the browser's lasting storage, and ties
// the game to the page's life (first tap, going out of sight, install and offline start).
//
// For tests and tools the page keeps window.shiftline: `trace` (the game's trace events, as
// objects), `summary` (the run's summary line once a run ends), `saves` (copies of the data
// folder the storage has confirmed), `saving` (a copy is on its way), `firstFrameMs` (page open to the first drawn frame) and
// hud() (the labels on screen by name, and where each control that can be pressed is, in
// CSS pixels of the page).
'use strict';
(() => {
  const SAVES = '/saves';
  const TRACE_LIMIT = 20000;
  const PLAYERS = ['perfect', 'early', 'late', 'hold', 'double'];
  // A module holding one try/catch: valid only where WebAssembly has exception handling,
  // which the program is built with.
  const EXCEPTIONS_PROBE = new Uint8Array([
    0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, 0x01, 0x04, 0x01, 0x60, 0x00, 0x00,
    0x03, 0x02, 0x01, 0x00, 0x0d, 0x03, 0x01, 0x00, 0x00, 0x0a, 0x09, 0x01, 0x07, 0x00,
    0x06, 0x40, 0x07, 0x00, 0x0b, 0x0b]);

  const $ = (id) => document.getElementById(id);
  const shiftline = { trace: [], summary: null, saves: 0, firstFrameMs: null };
  window.shiftline = shiftline;

  function refuse(reason) {
    $('loading').hidden = true;
    $('canvas').hidden = true;
    $('reason').textContent = reason;
    $('unsupported').hidden = false;
  }

  function missingFeature() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.validate !== 'function') {
      return 'This browser has no WebAssembly.';
    }
    if (!WebAssembly.validate(EXCEPTIONS_PROBE)) return 'This browser’s WebAssembly has no exception handling.';
    if (!document.createElement('canvas').getContext('webgl2')) {
      return 'This browser gives no WebGL 2 (it may be switched off, or the graphics driver refused).';
    }
    return '';
  }

  // Only the run's own choices reach the program from the address: a built-in player and a seed.
  function programArguments() {
    const args = ['--data-dir', SAVES, '--trace', '-'];
    const query = new URLSearchParams(location.search);
    const player = query.get('autoplay');
    if (PLAYERS.includes(player)) args.push('--autoplay', player);
    const seed = query.get('seed');
    if (seed && /^[0-9]{1,9}$/.test(seed)) args.push('--seed', seed);
    return args;
  }

  function showProgress(done, total) {
    const percent = total > 0 ? Math.min(100, Math.round((100 * done) / total)) : 0;
    $('progress').style.width = percent + '%';
    $('progress').parentElement.setAttribute('aria-valuenow', String(percent));
    $('status').textContent = `Loading… ${percent}%`;
  }

  async function download(url, counted) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
    if (!response.body) {
      const whole = await response.arrayBuffer();
      counted(whole.byteLength);
      return whole;
    }
    const reader = response.body.getReader();
    const chunks = [];
    let size = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      size += value.length;
      counted(value.length);
    }
    const whole = new Uint8Array(size);
    let at = 0;
    for (const chunk of chunks) {
      whole.set(chunk, at);
      at += chunk.length;
    }
    return whole.buffer;
  }

  function addScript(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = src;
      script.onload = resolve;
      script.onerror = () => reject(new Error(`${src} did not load`));
      document.body.appendChild(script);
    });
  }

  // Standard output carries the trace (one JSON event a line) and, when a run ends, its summary.
  function takeLine(line) {
    if (line.startsWith('{"t":')) {
      shiftline.trace.push(JSON.parse(line));
      if (shiftline.trace.length > TRACE_LIMIT) shiftline.trace.shift();
    } else if (line.startsWith('{"races":')) {
      shiftline.summary = JSON.parse(line);
    } else {
      console.log(line);
    }
  }

  // The data folder is a copy in memory of the browser's IndexedDB: read before the game
  // starts, written back after each save. One write at a time; saves made meanwhile are
  // copied by one more write when it is done.
  const storage = { writing: false, again: false };
  Object.defineProperty(shiftline, 'saving', { get: () => storage.writing || storage.again });
  function mountSaves() {
    const FS = Module.FS;
    FS.mkdir(SAVES);
    FS.mount(FS.filesystems.IDBFS, {}, SAVES);
    Module.addRunDependency('saves');
    FS.syncfs(true, (error) => {
      if (error) console.warn('Shiftline: the saved game could not be read from this browser’s storage', error);
      Module.removeRunDependency('saves');
    });
  }
  function copySaves() {
    if (storage.writing) {
      storage.again = true;
      return;
    }
    storage.writing = true;
    Module.FS.syncfs(false, (error) => {
      storage.writing = false;
      if (error) {
        console.warn('Shiftline: the game could not be saved to this browser’s storage', error);
      } else {
        shiftline.saves += 1;
        window.dispatchEvent(new Event('shiftline-saved'));
      }
      if (storage.again) {
        storage.again = false;
        copySaves();
      }
    });
  }

  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }

  // A browser gives full screen, the orientation lock, sound and lasting storage only after
  // the player has touched the page.
  function onFirstTap() {
    const root = document.documentElement;
    if (root.requestFullscreen && !document.fullscreenElement) {
      root.requestFullscreen({ navigationUI: 'hide' })
        .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('portrait'))
        .catch(() => {});
    }
    const context = audioContext();
    if (context && context.state === 'suspended') context.resume();
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
  }

  // Out of sight (another tab, the screen off, the app switched away): the game pauses and
  // saves, and its sound stops; it goes on where it was when it comes back.
  function onVisibility() {
    if (!Module._shiftline_page_hidden) return;
    const context = audioContext();
    if (document.visibilityState === 'hidden') {
      Module._shiftline_page_hidden();
      if (context) context.suspend();
    } else {
      Module._shiftline_page_shown();
      if (context) context.resume();
    }
  }

  function keepGesturesOffThePage(canvas) {
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    document.addEventListener('touchmove', (event) => event.preventDefault(), { passive: false });
    document.addEventListener('gesturestart', (event) => event.preventDefault());
    document.addEventListener('dblclick', (event) => event.preventDefault());
  }

  function exposeHud() {
    shiftline.hud = () => JSON.parse(Module.UTF8ToString(Module._shiftline_hud()));
  }

  function whenFirstFrameDrawn() {
    // The game's loop registered its animation frame first, so this one runs after its frame.
    requestAnimationFrame(() => {
      shiftline.firstFrameMs = performance.now();
      performance.mark('shiftline-first-frame');
      $('loading').hidden = true;
    });
  }

  async function start() {
    const missing = missingFeature();
    if (missing) {
      refuse(missing);
      return;
    }
    const canvas = $('canvas');
    keepGesturesOffThePage(canvas);
    const build = await (await fetch('build.json')).json();
    const total = build.sizes['shiftline.wasm'] + build.sizes['shiftline.data'];
    let done = 0;
    const counted = (bytes) => showProgress((done += bytes), total);
    const [wasm, data] = await Promise.all([download('shiftline.wasm', counted), download('shiftline.data', counted)]);
    $('status').textContent = 'Starting…';
    window.Module = {
      canvas,
      arguments: programArguments(),
      wasmBinary: wasm,
      getPreloadedPackage: () => data,
      print: takeLine,
      printErr: (line) => console.log(line),
      preRun: [mountSaves],
      postRun: [exposeHud, whenFirstFrameDrawn],
      onSaved: copySaves,
      onAbort: (what) => refuse(`Shiftline stopped: ${what}`),
    };
    window.addEventListener('pointerdown', onFirstTap, { once: true, capture: true });
    document.addEventListener('visibilitychange', onVisibility);
    window.addEventListener('pagehide', () => Module._shiftline_page_hidden && Module._shiftline_page_hidden());
    await addScript('shiftline-data.js');
    await addScript('shiftline.js');
  }

  if ('serviceWorker' in navigator) {
    window.addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch(() => {}));
  }
  start().catch((error) => refuse(`Shiftline could not load: ${error.message}`));
})();
