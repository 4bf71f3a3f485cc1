// The board's other screens in the browser, each drawn (its screenshot is not blank): a Hard level,
// its pause panel, a new board from the pause panel, and the lose panel once the tray fills without
// a match. A board in play holds the screen's wake lock; the lose panel lets it go.
'use strict';

const { describe, it, before } = require('node:test');
const assert = require('node:assert/strict');
const web = require('./browser.js');

// Taps free tiles of animals waiting in the tray fewer than twice, so no three forms, until the tray
// holds seven.
async function fillTrayWithoutAMatch(page) {
  for (let tries = 0; tries < 50; ++tries) {
    const state = await web.dump(page);
    const waiting = state.board.queue.filter((animal) => animal > 0);
    if (waiting.length === 7) return;
    const waitingTwice = (animal) => waiting.filter((v) => v === animal).length >= 2;
    const fresh = Object.entries(state.board.tiles).find(([, tile]) => tile.free && !waitingTwice(tile.v));
    if (!fresh) throw new Error('no free tile that fills the tray without a match');
    await web.touch(page, fresh[0]);
    await page.waitForFunction((name) => !(name in window.tilesafariTest.dump().board.tiles), fresh[0],
      { timeout: 2000 }).catch(() => {});
  }
  throw new Error('the tray did not fill');
}

describe('the board screens', () => {
  const shared = web.servedPageAndBrowser();
  let page;

  before(async () => {
    const context = await web.newVisitor(shared.browser);
    // The browser's wake lock, recording what the page asks of it.
    await context.addInitScript(() => {
      window.wakeLockCalls = [];
      Object.defineProperty(navigator, 'wakeLock', { value: {
        async request(type) {
          window.wakeLockCalls.push(`request ${type}`);
          const lock = new EventTarget();
          lock.release = async () => { window.wakeLockCalls.push('release'); };
          return lock;
        },
      } });
    });
    page = await context.newPage();
    await page.goto(shared.server.address);
    await web.waitForScene(page, 'Home');
    await page.waitForFunction(() => window.tilesafariTest.point('buttonOk') !== null, null, { timeout: 15000 });
    await web.tapUntil(page, 'buttonOk', web.objectShown, 'OpenGameUnlimited');
  });

  it('draws a Hard level and its pause panel', async () => {
    await web.tapUntil(page, 'OpenGameUnlimited', web.sceneIs, 'GameClassic');
    await page.waitForFunction(() => Object.keys(window.tilesafariTest.dump().board.tiles).length > 0);
    await web.expectLabel(page, 'textCurrentlevel', 'Hard - Level 1');
    await page.waitForFunction(() => window.wakeLockCalls.length > 0);
    assert.deepEqual(await page.evaluate(() => window.wakeLockCalls), ['request screen']);
    await web.screenshotNotBlank(page, 'hard');
    await web.tapUntil(page, 'clickButtonPause', web.objectShown, 'panelPause');
    await web.screenshotNotBlank(page, 'pause');
  });

  it('deals a new board from the pause panel and draws the lose panel when the tray fills', async () => {
    await web.tapUntil(page, 'OpenGameWithMode', () => window.tilesafariTest.point('panelPause') === null);
    await page.waitForFunction(() => Object.keys(window.tilesafariTest.dump().board.tiles).length > 0);
    await fillTrayWithoutAMatch(page);
    await page.waitForFunction(() => window.tilesafariTest.point('panelLose') !== null, null, { timeout: 10000 });
    await web.screenshotNotBlank(page, 'lost');
    await page.waitForFunction(() => window.wakeLockCalls.at(-1) === 'release', null, { timeout: 5000 });
  });
});
