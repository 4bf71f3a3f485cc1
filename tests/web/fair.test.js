// Fair deals in the browser: the page started with the seed of tests/data/fair/portable-deal.json,
// for a player whose Classic level is that file's level, deals the level whose hash the file records,
// the number the desktop program's test (tests/app/portable_deal_test.cpp) checks too. Then the hint:
// its presses name free tiles, and following them wins the level.
'use strict';

const { describe, it, before } = require('node:test');
const assert = require('node:assert/strict');
const web = require('./browser.js');
const recorded = require('../data/fair/portable-deal.json');

describe('a fair deal in the browser', () => {
  const shared = web.servedPageAndBrowser();
  let page;

  before(async () => {
    const context = await web.newVisitor(shared.browser);
    // The page hands the module's arguments to the game's command line, as --seed on the desktop.
    await context.addInitScript((seed) => { window.Module = { arguments: ['--seed', String(seed)] }; }, recorded.seed);
    page = await context.newPage();
    await page.goto(shared.server.address);
    await web.waitForScene(page, 'Home');
    await page.evaluate((level) => {
      FS.writeFile('/save/DataSpec.json', JSON.stringify({ levelClassic: level }));
      FS.writeFile('/save/Tutorial.json', JSON.stringify({ hasShowTutorial: true }));
      window.tilesafariPage.flushSaves();
    }, recorded.level);
    await web.waitForStored(page, 'DataSpec.json', { levelClassic: recorded.level });
    await web.waitForStored(page, 'Tutorial.json', { hasShowTutorial: true });
    await page.reload();
    await web.waitForScene(page, 'Home');
  });

  it('deals the level the desktop program deals for the same seed', async () => {
    await web.tapUntil(page, 'OpenGameClassic', web.sceneIs, 'GameClassic');
    await web.expectLabel(page, 'textCurrentlevel', `Easy - Level ${recorded.level}`);
    const state = await web.dump(page);
    assert.equal(state.fair.dealHash, recorded.dealHash);
    assert.equal(state.fair.certificate.length, Object.keys(state.board.tiles).length);
  });

  it('wins the level by the hint alone, each hinted tile free when it is named', async () => {
    await page.waitForFunction(() => window.tilesafariTest.dump().fair.hint !== null);
    for (let taps = 0; taps < 500; ++taps) {
      const state = await web.dump(page);
      if (Object.keys(state.board.tiles).length === 0) break;
      await page.waitForFunction(() => window.tilesafariTest.dump().fair.hint !== null, null, { timeout: 10000 });
      await web.touch(page, 'ButtonHint');
      const hint = (await web.dump(page)).fair.hint;
      assert.equal((await web.dump(page)).board.tiles[hint].free, true, `${hint} is free`);
      // Taps count once the layers have slid in.
      await web.tapUntil(page, hint, (name) => !(name in window.tilesafariTest.dump().board.tiles), hint);
    }
    await page.waitForFunction(() => window.tilesafariTest.point('panelWin') !== null, null, { timeout: 10000 });
  });
});
