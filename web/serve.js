// Serves a folder over HTTP for the browser, with the types a web app needs (the program's
// .wasm, the manifest), gzipped for a browser that takes it, as a web host would serve the
// site: a phone then downloads less than half the bytes. Nothing outside the folder is ever
// served.
//   node web/serve.js DIR [--host 127.0.0.1] [--port 8080]
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.data': 'application/octet-stream',
};

// The PNG icons are compressed already.
const GZIPPED = new Set(['.html', '.js', '.css', '.json', '.webmanifest', '.wasm', '.data']);
// Each file gzipped once while it stays the same (its size and time), as a host keeps a
// compressed copy beside it.
const gzipped = new Map();

function gzipOf(file, body) {
  const stat = fs.statSync(file);
  const stamp = `${stat.size}:${stat.mtimeMs}`;
  const kept = gzipped.get(file);
  if (kept && kept.stamp === stamp) return kept.body;
  const compressed = zlib.gzipSync(body, { level: 9 });
  gzipped.set(file, { stamp, body: compressed });
  return compressed;
}

function takesGzip(request) {
  return /\bgzip\b/.test(request.headers['accept-encoding'] || '');
}

function fileFor(root, url) {
  let name;
  try {
    name = decodeURIComponent(new URL(url, 'http://host').pathname);
  } catch {
    return null;
  }
  const file = path.resolve(root, '.' + path.posix.normalize(name));
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  try {
    return fs.statSync(file).isDirectory() ? path.join(file, 'index.html') : file;
  } catch {
    return null;
  }
}

// Resolves with the server once it listens; server.address().port tells the port.
function serve(folder, host = '127.0.0.1', port = 0) {
  const root = path.resolve(folder);
  const server = http.createServer((request, response) => {
    const file = request.method === 'GET' || request.method === 'HEAD' ? fileFor(root, request.url) : null;
    fs.readFile(file || '', (error, body) => {
      if (!file || error) {
        response.writeHead(404, { 'Content-Type': 'text/plain' });
        response.end('not found\n');
        return;
      }
      // Revalidated on every load: the service worker keeps the offline copy.
      const headers = { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
      let sent = body;
      if (GZIPPED.has(path.extname(file))) {
        headers.Vary = 'Accept-Encoding';
        if (takesGzip(request)) {
          headers['Content-Encoding'] = 'gzip';
          sent = gzipOf(file, body);
        }
      }
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : sent);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

module.exports = { serve };

if (require.main === module) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const at = args.indexOf(name);
    return at >= 0 ? args[at + 1] : fallback;
  };
  const folder = args[0];
  const host = option('--host', '127.0.0.1');
  serve(folder, host, Number(option('--port', '8080'))).then((server) => {
    const { port } = server.address();
    const hosts = host === '0.0.0.0' ? Object.values(require('os').networkInterfaces()).flat()
      .filter((a) => a.family === 'IPv4' && !a.internal).map((a) => a.address) : [host];
    for (const name of hosts) console.log(`Shiftline is served at http://${name}:${port}/`);
    console.log('Ctrl-C stops the server.');
  }).catch((error) => {
    console.error(`serve: ${error.message}`);
    process.exit(1);
  });
}
