// Runs the web build's program under node, as a page would load it: the data package, then
// the program. Its standard output and error are node's; what it writes to the page's
// console (the analytics lines) goes to standard error; the data folder lives in memory.
//   node --no-experimental-fetch tests/web/run-node.js DIR [program arguments...]
// DIR holds shiftline-data.js, shiftline.data, shiftline.js and shiftline.wasm.
'use strict';
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const [dir, ...args] = process.argv.slice(2);
globalThis.require = require;
globalThis.__dirname = dir;
globalThis.Module = {
  arguments: args,
  locateFile: (name) => path.join(dir, name),
  print: (line) => process.stdout.write(line + '\n'),
  printErr: (line) => process.stderr.write(line + '\n'),
};
console.log = (...parts) => process.stderr.write(parts.join(' ') + '\n');
for (const file of ['shiftline-data.js', 'shiftline.js']) {
  vm.runInThisContext(fs.readFileSync(path.join(dir, file), 'utf8'), { filename: file });
}
