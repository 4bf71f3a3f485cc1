// The web bundle as a static host serves it: scripts/web/bundle's zip of build/web, unzipped into
// a fresh folder and served from the sub-path /games/tilesafari/. It loads and plays a Classic level
// with nothing fetched outside its folder, its service worker keeps to that folder, and the manifest
// and the cache carry the project's version.
'use strict';

const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const web = require('./browser.js');

const root = path.resolve(__dirname, '../..');
const subPath = 'games/tilesafari/';

// The one version, read from CMakeLists.txt rather than from anything the build made.
function projectVersion() {
  const cmake = fs.readFileSync(path.join(root, 'CMakeLists.txt'), 'utf8');
  return cmake.match(/project\(TileSafari VERSION ([0-9]+\.[0-9]+\.[0-9]+)/)[1];
}

describe('the web bundle on a static host', () => {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'tilesafari-site-'));
  const shared = {};
  let context, page, base;
  const requests = [];
  const pageErrors = [];

  before(async () => {
    const zip = execFileSync(path.join(root, 'scripts/web/bundle'), [path.join(root, 'build/web'), site],
      { encoding: 'utf8' }).trim();
    execFileSync('unzip', ['-q', zip, '-d', path.join(site, 'games')]);
    fs.rmSync(zip);
    shared.server = await web.servePage(site);
    shared.browser = await web.launch();
    base = shared.server.address + subPath;
    context = await web.newVisitor(shared.browser);
    context.on('request', (request) => requests.push(request.url()));
    page = await context.newPage();
    page.on('pageerror', (error) => pageErrors.push(error.message));
  });
  after(async () => {
    await shared.browser?.close();
    shared.server?.stop();
    fs.rmSync(site, { recursive: true, force: true });
  });

  it('holds the page with its licences and the file types a host must send', () => {
    const folder = path.join(site, subPath);
    for (const name of ['index.html', 'index.js', 'index.wasm', 'packs.json', 'sw.js', 'copyright.txt',
      'HOSTING.txt', '.htaccess'])
      assert.ok(fs.existsSync(path.join(folder, name)), `${name} is not in the bundle`);
    assert.match(fs.readFileSync(path.join(folder, '.htaccess'), 'utf8'), /^AddType application\/wasm \.wasm$/m);
    assert.match(fs.readFileSync(path.join(folder, 'copyright.txt'), 'utf8'), /^License: Zlib$/m);
  });

  it(`loads under /${subPath} and wins Classic level 1`, async () => {
    await page.goto(base);
    await web.waitForScene(page, 'Home');
    await page.waitForFunction(() => window.tilesafariTest.point('buttonOk') !== null, null, { timeout: 15000 });
    await web.tapUntil(page, 'buttonOk', web.objectShown, 'OpenGameClassic', web.click);
    await web.tapUntil(page, 'OpenGameClassic', web.sceneIs, 'GameClassic');
    await page.waitForFunction(() => Object.keys(window.tilesafariTest.dump().board.tiles).length > 0);
    assert.ok((await web.takeTiles(page)) >= 3);
    await page.waitForFunction(() => window.tilesafariTest.point('OpenHome') !== null, null, { timeout: 15000 });
    await web.tapUntil(page, 'OpenHome', web.sceneIs, 'Home');
    await web.expectLabel(page, 'textLevelClassic', 'Level 2');
  });

  it('fetched nothing outside its folder', () => {
    const outside = requests.filter((url) => !url.startsWith(base));
    assert.deepEqual(outside, []);
  });

  it("keeps its service worker and caches to its folder, under the project's version", async () => {
    const version = projectVersion();
    const worker = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      return { scope: registration.scope, caches: await caches.keys() };
    });
    assert.equal(worker.scope, base);
    assert.equal(worker.caches.length, 1);
    assert.ok(worker.caches[0].startsWith(`tilesafari-${version}-`), worker.caches[0]);
    assert.ok(worker.caches[0].endsWith(` ${base}`), worker.caches[0]);
    const manifest = await (await page.request.get(base + 'manifest.webmanifest')).json();
    assert.equal(manifest.version, version);
  });

  it('raised no error on the page', () => {
    assert.deepEqual(pageErrors, []);
  });
});
