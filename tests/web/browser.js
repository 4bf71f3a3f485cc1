// What the browser tests share: the page served from build/web, Debian's Chromium driven by
// Playwright, and real taps at the places of the game's objects (read through the page's test hook).
'use strict';

const { spawn, execFileSync } = require('node:child_process');
const path = require('node:path');
const { before, after } = require('node:test');
const { chromium } = require('playwright-core');

const root = path.resolve(__dirname, '../..');
const portrait = { width: 405, height: 720 };

// Chromium from PATH; Playwright adds --no-sandbox itself when it runs as root.
function chromiumPath() {
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// Serves the folder (build/web unless told) on a free port; resolves to the address and a stop function.
function servePage(folder = path.join(root, 'build/web')) {
  return new Promise((resolve, reject) => {
    const server = spawn(path.join(root, 'scripts/web/serve'), [folder, '0'], {
      stdio: ['ignore', 'pipe', 'inherit'],
    });
    server.on('error', reject);
    // A test file that dies early must not leave its server behind.
    process.on('exit', () => server.kill());
    server.stdout.setEncoding('utf8');
    server.stdout.once('data', (line) => {
      const address = line.match(/http:\/\/\S+/);
      if (!address) reject(new Error(`no address from the server: ${line}`));
      else resolve({ address: address[0], stop: () => server.kill() });
    });
  });
}

async function launch() {
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: [
      '--disable-gpu',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--no-first-run',
      '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader',
    ],
  });
}

// Registers a test file's hooks: the page served and Chromium launched before its tests, both
// stopped after them. The tests find them in the returned object once the hooks ran.
function servedPageAndBrowser() {
  const shared = {};
  before(async () => {
    shared.server = await servePage();
    shared.browser = await launch();
  });
  after(async () => {
    await shared.browser?.close();
    shared.server?.stop();
  });
  return shared;
}

// A fresh visitor: its own storage, a portrait window, touch, the given browser language and the
// given wish for less motion ('reduce' or 'no-preference').
async function newVisitor(browser, { locale = 'en-US', reducedMotion = 'no-preference' } = {}) {
  return browser.newContext({ viewport: portrait, locale, reducedMotion, hasTouch: true, serviceWorkers: 'allow' });
}

// A fresh visitor's page on the game, once its home screen runs.
async function openAsNewVisitor(shared) {
  const context = await newVisitor(shared.browser);
  const page = await context.newPage();
  await page.goto(shared.server.address);
  await waitForScene(page, 'Home');
  return page;
}

// Waits until the game runs and the dump shows `scene`.
async function waitForScene(page, scene, timeout = 30000) {
  await page.waitForFunction(
    (name) => window.tilesafariTest && window.tilesafariPage.firstFrameAt !== null &&
      window.tilesafariTest.dump().scene === name,
    scene, { timeout });
}

async function dump(page) {
  return page.evaluate(() => window.tilesafariTest.dump());
}

async function pointOf(page, name) {
  return page.evaluate((objectName) => window.tilesafariTest.point(objectName), name);
}

// A mouse click at the object's place on the canvas.
async function click(page, name) {
  const point = await pointOf(page, name);
  if (!point) throw new Error(`no active object named ${name}`);
  await page.mouse.click(point.x, point.y);
}

// A finger's tap at the object's place.
async function touch(page, name) {
  const point = await pointOf(page, name);
  if (!point) throw new Error(`no active object named ${name}`);
  await page.touchscreen.tap(point.x, point.y);
}

// Taps the object (with a finger, or `press`: click for the mouse) until `condition(argument)` holds
// in the page: a button that is still fading in ignores a tap, as it would a player's.
async function tapUntil(page, name, condition, argument, press = touch) {
  for (let tries = 0; tries < 10; ++tries) {
    if (await pointOf(page, name)) await press(page, name);
    try {
      await page.waitForFunction(condition, argument, { timeout: 1500 });
      return;
    } catch (notYet) {
      // Tapped too early: again.
    }
  }
  throw new Error(`tapping ${name} did not lead on`);
}

// Waits a few seconds for the label to read `text` (a scene fills its labels in its first frames);
// fails with what it read instead.
async function expectLabel(page, name, text) {
  try {
    await page.waitForFunction(([label, wanted]) => window.tilesafariTest.dump().labels[label] === wanted,
      [name, text], { timeout: 5000 });
  } catch (timeout) {
    throw new Error(`${name} reads ${JSON.stringify((await dump(page)).labels[name])}, not ${JSON.stringify(text)}`);
  }
}

// The condition for tapUntil that the game shows the scene.
const sceneIs = (scene) => window.tilesafariTest.dump().scene === scene;
// The condition for tapUntil that an object of that name is active.
const objectShown = (name) => window.tilesafariTest.point(name) !== null;

module.exports = {
  launch, servePage, servedPageAndBrowser, newVisitor, openAsNewVisitor, waitForScene, dump, pointOf, click, touch, tapUntil, expectLabel, sceneIs, objectShown,
};

// How many different colours a screenshot shows (sampled on a grid), read back through the
// browser's own PNG decoder; a blank or one-colour frame shows one or two.
async function coloursIn(page, png) {
  return page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const colours = new Set();
    for (let y = 0; y < bitmap.height; y += 8)
      for (let x = 0; x < bitmap.width; x += 8) {
        const at = 4 * (y * bitmap.width + x);
        colours.add((pixels[at] << 16) | (pixels[at + 1] << 8) | pixels[at + 2]);
      }
    return colours.size;
  }, png.toString('base64'));
}

// Takes the page's screenshot into build/web-tests/NAME.png and fails when it shows fewer colours
// than `fewest` (a plain page screen has a handful; a game frame hundreds).
async function screenshotNotBlank(page, name, fewest = 50) {
  const folder = path.join(root, 'build/web-tests');
  require('node:fs').mkdirSync(folder, { recursive: true });
  const png = await page.screenshot({ path: path.join(folder, `${name}.png`) });
  const colours = await coloursIn(page, png);
  if (colours < fewest) throw new Error(`screenshot ${name} looks blank: ${colours} colours`);
}

// Plays the board on screen to its end: taps free tiles, the animal that waits most in the tray
// first, then the one with most free tiles. A tap the game ignores (during a match) is tried again.
// Stops after `most` tiles taken or the board cleared; returns the number of tiles taken.
async function takeTiles(page, most = Infinity) {
  let taps = 0;
  for (let tries = 0; tries < 500; ++tries) {
    const state = await dump(page);
    const tiles = Object.entries(state.board.tiles);
    if (tiles.length === 0 || taps >= most) return taps;
    const free = tiles.filter(([, tile]) => tile.free);
    if (free.length === 0) throw new Error('no free tile on the board');
    const waiting = (animal) => state.board.queue.filter((value) => value === animal).length;
    const freeOf = (animal) => free.filter(([, tile]) => tile.v === animal).length;
    free.sort(([, a], [, b]) => waiting(b.v) - waiting(a.v) || freeOf(b.v) - freeOf(a.v) || a.v - b.v);
    const [name] = free[0];
    await touch(page, name);
    try {
      await page.waitForFunction((tile) => !(tile in window.tilesafariTest.dump().board.tiles), name,
        { timeout: 2000 });
      taps += 1;
    } catch (ignored) {
      // The tile is still there: the next round taps again.
    }
  }
  throw new Error('the board was not cleared');
}

module.exports.screenshotNotBlank = screenshotNotBlank;
module.exports.takeTiles = takeTiles;

// The text of a save file's entry in the browser's IndexedDB copy, or null. Its read transaction
// starts after every write transaction the page began before it, so it sees what they stored.
async function storedText(page, name) {
  return page.evaluate((key) => new Promise((resolve, reject) => {
    const request = indexedDB.open('/save');
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const get = request.result.transaction(['FILE_DATA']).objectStore('FILE_DATA').get(key);
      get.onsuccess = () => {
        request.result.close();
        const contents = get.result && get.result.contents;
        resolve(contents instanceof Uint8Array ? new TextDecoder().decode(contents) : null);
      };
    };
  }), `/save/${name}`);
}

// Waits until the copy's file holds the members.
async function waitForStored(page, name, members, timeout = 10000) {
  const until = Date.now() + timeout;
  let text = null;
  while (Date.now() < until) {
    text = await storedText(page, name);
    const stored = text ? JSON.parse(text) : {};
    if (Object.entries(members).every(([key, value]) => stored[key] === value)) return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error(`${name} holds ${text}, not ${JSON.stringify(members)}`);
}

module.exports.storedText = storedText;
module.exports.waitForStored = waitForStored;
