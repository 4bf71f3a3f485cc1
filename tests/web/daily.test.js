// The daily deal and level select in the browser. The page started on the date of
// tests/data/fair/daily-deal.json, with a seed of its own, deals the day's board whose hash the file
// records, the number the desktop program's test (tests/app/portable_deal_test.cpp) checks too: one
// deal a day on every device. Level select scrolls by the mouse's wheel and by a drag, and a level
// tapped in it opens on the board.
'use strict';

const { describe, it, before } = require('node:test');
const assert = require('node:assert/strict');
const web = require('./browser.js');
const recorded = require('../data/fair/daily-deal.json');

// A returning player's page, started with these arguments, on these saves.
async function returningPlayer(shared, args, progress) {
  const context = await web.newVisitor(shared.browser);
  await context.addInitScript((moduleArguments) => { window.Module = { arguments: moduleArguments }; }, args);
  const page = await context.newPage();
  await page.goto(shared.server.address);
  await web.waitForScene(page, 'Home');
  await page.evaluate((saved) => {
    FS.writeFile('/save/DataSpec.json', JSON.stringify(saved));
    FS.writeFile('/save/Tutorial.json', JSON.stringify({ hasShowTutorial: true }));
    window.tilesafariPage.flushSaves();
  }, progress);
  await web.waitForStored(page, 'Tutorial.json', { hasShowTutorial: true });
  await web.waitForStored(page, 'DataSpec.json', progress);
  await page.reload();
  await web.waitForScene(page, 'Home');
  return page;
}

async function levelsShown(page) {
  return (await web.dump(page)).levels;
}

// The list once its fling has come to rest: the same offset two reads a frame or more apart.
async function levelsAtRest(page) {
  let before = await levelsShown(page);
  for (let read = 0; read < 100; ++read) {
    await page.waitForTimeout(100);
    const now = await levelsShown(page);
    if (now.offset === before.offset) return now;
    before = now;
  }
  throw new Error('the level list never came to rest');
}

describe('the daily deal and level select in the browser', () => {
  const shared = web.servedPageAndBrowser();

  it('deals the board the desktop program deals on that date, whatever the seed', async () => {
    const page = await returningPlayer(shared, ['--clock', recorded.clock, '--seed', '123'], {});
    await web.tapUntil(page, 'OpenDaily', web.sceneIs, 'Daily');
    await web.expectLabel(page, 'textToday', recorded.date);
    await web.tapUntil(page, 'PlayDaily', web.sceneIs, 'GameClassic');
    await web.expectLabel(page, 'textCurrentlevel', `Daily - ${recorded.date}`);
    const state = await web.dump(page);
    assert.equal(state.fair.dealHash, recorded.dealHash);
    assert.equal(state.daily.date, recorded.date);
    await web.screenshotNotBlank(page, 'daily');
  });

  it('scrolls level select by the wheel and by a drag, and opens the level tapped', async () => {
    const page = await returningPlayer(shared, [], { levelClassic: 150 });
    await web.tapUntil(page, 'OpenLevelsClassic', web.sceneIs, 'LevelSelect');
    const opened = await levelsShown(page);
    assert.equal(opened.current, 150);
    assert.ok(opened.first <= 150 && 150 <= opened.last, JSON.stringify(opened));

    const middle = await web.pointOf(page, 'levelList');
    await page.mouse.move(middle.x, middle.y);
    await page.mouse.wheel(0, 400);
    await page.waitForFunction((offset) => window.tilesafariTest.dump().levels.offset > offset + 1,
      opened.offset, { timeout: 5000 });
    const wheeled = await levelsShown(page);

    await page.mouse.move(middle.x, middle.y + 100);
    await page.mouse.down();
    for (let step = 1; step <= 10; ++step) await page.mouse.move(middle.x, middle.y + 100 + 20 * step);
    await page.mouse.up();
    await page.waitForFunction((offset) => window.tilesafariTest.dump().levels.offset < offset - 1,
      wheeled.offset, { timeout: 5000 });
    assert.equal((await web.dump(page)).scene, 'LevelSelect', 'a drag is no tap');

    const rest = await levelsAtRest(page);
    const chosen = Math.min(rest.first + 5, rest.current);
    await web.tapUntil(page, `level_${chosen}`, web.sceneIs, 'GameClassic');
    await web.expectLabel(page, 'textCurrentlevel', `Easy - Level ${chosen}`);
    assert.equal((await web.dump(page)).game.dataSpec.levelClassic, 150);
  });
});
