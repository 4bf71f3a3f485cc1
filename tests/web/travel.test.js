// The Travel mode's country pictures are not in the first download: the page fetches the pack of
// the country the player's Travel level is at and the next one, and the one after once that level
// is won.
'use strict';

const { describe, it, before } = require('node:test');
const assert = require('node:assert/strict');
const web = require('./browser.js');

const packOf = (country) => `packs/SpriteRoadMap-${country}.pack`;

async function until(condition, timeout = 20000) {
  const end = Date.now() + timeout;
  while (!condition()) {
    if (Date.now() > end) throw new Error(`not so after ${timeout} ms: ${condition}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

describe('a Travel level', () => {
  const shared = web.servedPageAndBrowser();
  let page;
  const fetched = [];

  before(async () => {
    const context = await web.newVisitor(shared.browser);
    page = await context.newPage();
    page.on('response', (response) => {
      if (response.ok()) fetched.push(new URL(response.url()).pathname.slice(1));
    });
  });

  it('has its country and the next one fetched once the game runs, and no other', async () => {
    await page.goto(shared.server.address);
    await web.waitForScene(page, 'Home');
    await until(() => fetched.includes(packOf('00_Japan')) && fetched.includes(packOf('01_Peru')));
    assert.deepEqual([...new Set(fetched.filter((name) => name.includes('SpriteRoadMap')))].sort(),
      [packOf('00_Japan'), packOf('01_Peru')]);
  });

  it('shows its country pictures, and winning it fetches the country after the next', async () => {
    await page.waitForFunction(() => window.tilesafariTest.point('buttonOk') !== null, null, { timeout: 15000 });
    await web.tapUntil(page, 'buttonOk', web.objectShown, 'OpenGameTravel');
    await web.tapUntil(page, 'OpenGameTravel', web.sceneIs, 'GameClassic');
    await page.waitForFunction(() => Object.keys(window.tilesafariTest.dump().board.tiles).length > 0);
    await web.expectLabel(page, 'textCurrentlevel', 'Japan - Level 1');
    await web.screenshotNotBlank(page, 'travel');
    await web.takeTiles(page);
    await until(() => fetched.includes(packOf('02_Italy')));
  });
});
