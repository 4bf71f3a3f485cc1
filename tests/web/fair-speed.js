// Times the fair-deal library in the browser (not a test): builds tests/web/fair_speed.cpp with the
// library for WebAssembly into build/fair-speed, runs it in Debian's Chromium and prints its figures in
// milliseconds, beside the targets (a 435-tile deal p99 ≤ 10 ms, a hint's search p95 ≤ 25 ms, a
// frame's slice of the live search at most 8 ms).
// Run: node tests/web/fair-speed.js
'use strict';

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const web = require('./browser.js');

const root = path.resolve(__dirname, '../..');
const out = path.join(root, 'build/fair-speed');
const sources = ['tests/web/fair_speed.cpp', 'platform/random.cpp', 'game/board/levels/ClassicSpec.cpp',
  'game/board/levels/LayerTurn.cpp',
  ...fs.readdirSync(path.join(root, 'game/board/fair')).filter((name) => name.endsWith('.cpp'))
    .map((name) => `game/board/fair/${name}`)];

// Compiled as the page's code is (-O2); linked into one script with the module inside.
function build() {
  fs.mkdirSync(out, { recursive: true });
  const objects = sources.map((source) => {
    const object = path.join(out, `${source.replace(/\//g, '_')}.o`);
    execFileSync('em++', ['-O2', '-DNDEBUG', '-std=c++20', `-I${root}`, `-I${path.join(root, 'build/web/json-include')}`,
      '-c', path.join(root, source), '-o', object], { stdio: 'inherit' });
    return object;
  });
  const script = path.join(out, 'fair_speed.js');
  execFileSync('em++', ['-O0', '-sSINGLE_FILE=1', '-sALLOW_MEMORY_GROWTH=1', '-sENVIRONMENT=web', ...objects,
    '-o', script], { stdio: 'inherit' });
  return script;
}

async function main() {
  const script = build();
  const browser = await web.launch();
  try {
    const page = await browser.newPage();
    const figures = new Promise((resolve) => page.on('console', (message) => {
      if (message.text().startsWith('{')) resolve(JSON.parse(message.text()));
    }));
    await page.goto('about:blank');
    await page.addScriptTag({ path: script });
    const times = await figures;
    const line = (name, at) => `${name.padEnd(13)} p50 ${at.p50.toFixed(3)}  p95 ${at.p95.toFixed(3)}  ` +
      `p99 ${at.p99.toFixed(3)}  max ${at.max.toFixed(3)} ms`;
    for (const [name, at] of Object.entries(times)) console.log(line(name, at));
    console.log(`targets: deal p99 ≤ 10 ms (${Math.max(times.dealClassic.p99, times.dealHard.p99).toFixed(2)}), ` +
      `hint p95 ≤ 25 ms (${Math.max(times.hintClassic.p95, times.hintHard.p95).toFixed(2)}), ` +
      `slice ≤ 8 ms (${Math.max(times.sliceClassic.max, times.sliceHard.max).toFixed(2)})`);
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
