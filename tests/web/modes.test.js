// Endless and Zumbla in the browser, each entered from the home screen by a visitor new to it, whose
// first run opens on the mode's rules card, and played with a finger: three alike taken from the
// rising lines, a tile of the chain sent to the queue; each drawn, paused, its rules shown again from
// the pause panel's "?", and left for the home screen through its pause panel.
'use strict';

const { describe, it, before } = require('node:test');
const assert = require('node:assert/strict');
const web = require('./browser.js');

// The names of three tiles in play that show the same animal, or null.
function threeAlike(tiles) {
  const byAnimal = new Map();
  for (const [name, tile] of Object.entries(tiles)) byAnimal.set(tile.v, [...(byAnimal.get(tile.v) ?? []), name]);
  return [...byAnimal.values()].find((names) => names.length >= 3)?.slice(0, 3) ?? null;
}

// The condition for tapUntil that an object of that name is no longer active.
const objectGone = (name) => window.tilesafariTest.point(name) === null;

// The rules card stands over the run; its OK lets the run go on.
async function readTheRules(page, name) {
  await page.waitForFunction(() => window.tilesafariTest.point('clickButtonRulesOk') !== null, null, { timeout: 10000 });
  await web.screenshotNotBlank(page, `${name}-rules`);
  await web.tapUntil(page, 'clickButtonRulesOk', objectGone, 'clickButtonRulesOk');
}

async function pauseThenHome(page, name) {
  await web.tapUntil(page, 'clickButtonPause', web.objectShown, 'panelPause');
  await web.screenshotNotBlank(page, `${name}-pause`);
  await web.tapUntil(page, 'clickButtonRules', web.objectShown, 'clickButtonRulesOk');
  await web.tapUntil(page, 'clickButtonRulesOk', objectGone, 'clickButtonRulesOk');
  await web.tapUntil(page, 'OpenHome', web.sceneIs, 'Home');
}

describe('the Endless and Zumbla modes', () => {
  const shared = web.servedPageAndBrowser();
  let page;

  before(async () => {
    const context = await web.newVisitor(shared.browser);
    page = await context.newPage();
    await page.goto(shared.server.address);
    await web.waitForScene(page, 'Home');
    await page.waitForFunction(() => window.tilesafariTest.point('buttonOk') !== null, null, { timeout: 15000 });
    await web.tapUntil(page, 'buttonOk', web.objectShown, 'OpenEndless');
  });

  it('takes three alike from the rising lines of Endless for three points', async () => {
    await web.tapUntil(page, 'OpenEndless', web.sceneIs, 'Endless');
    await readTheRules(page, 'endless');
    await page.waitForFunction(() => Object.keys(window.tilesafariTest.dump().endless.tiles).length >= 7);
    const three = threeAlike((await web.dump(page)).endless.tiles);
    assert.ok(three, 'the lines in play hold three of an animal');
    for (const name of three) await web.touch(page, name);
    await page.waitForFunction(() => window.tilesafariTest.dump().endless.score === 3, null, { timeout: 5000 });
    await web.screenshotNotBlank(page, 'endless');
    await pauseThenHome(page, 'endless');
  });

  it('sends a tile of the Zumbla chain to the queue', async () => {
    await web.tapUntil(page, 'OpenZumbla', web.sceneIs, 'Zumbla');
    await readTheRules(page, 'zumbla');
    await page.waitForFunction(() => {
      const zumbla = window.tilesafariTest.dump().zumbla;
      return zumbla.isClickable && Object.keys(zumbla.grid).length > 0;
    }, null, { timeout: 10000 });
    const onPath = Object.values((await web.dump(page)).zumbla.grid);
    const tile = onPath[onPath.length - 1];
    await web.touch(page, tile);
    await page.waitForFunction((name) => window.tilesafariTest.dump().zumbla.queueTiles.includes(name), tile,
      { timeout: 5000 });
    await web.screenshotNotBlank(page, 'zumbla');
    await pauseThenHome(page, 'zumbla');
  });
});
