// One visitor's first sessions in the browser: the tutorial, then the menu; a Classic level won by
// tapping tiles on the canvas; the progress kept across a reload and offline once visited.
'use strict';

const { describe, it, before } = require('node:test');
const assert = require('node:assert/strict');
const web = require('./browser.js');

describe('a first visitor', () => {
  const shared = web.servedPageAndBrowser();
  let context, page;
  const pageErrors = [];

  before(async () => {
    context = await web.newVisitor(shared.browser);
    page = await context.newPage();
    page.on('pageerror', (error) => pageErrors.push(error.message));
  });

  it('sees the tutorial, then the menu after its OK button', async () => {
    await page.goto(shared.server.address);
    await web.waitForScene(page, 'Home');
    assert.ok((await web.dump(page)).shown.includes('panelTutorial'));
    await web.screenshotNotBlank(page, 'tutorial');
    await page.waitForFunction(() => window.tilesafariTest.point('buttonOk') !== null, null, { timeout: 15000 });
    await web.tapUntil(page, 'buttonOk', web.objectShown, 'OpenGameClassic', web.click);
    await web.expectLabel(page, 'textLevelClassic', 'Level 1');
    await web.screenshotNotBlank(page, 'home');
  });

  it('wins Classic level 1 by tapping its tiles, and the home screen then reads Level 2', async () => {
    await web.tapUntil(page, 'OpenGameClassic', web.sceneIs, 'GameClassic');
    await page.waitForFunction(() => Object.keys(window.tilesafariTest.dump().board.tiles).length > 0);
    await web.screenshotNotBlank(page, 'board');
    assert.ok((await web.takeTiles(page)) >= 3);
    assert.equal(Object.keys((await web.dump(page)).board.tiles).length, 0);
    await page.waitForFunction(() => window.tilesafariTest.point('OpenHome') !== null, null, { timeout: 15000 });
    await web.screenshotNotBlank(page, 'won');
    await web.tapUntil(page, 'OpenHome', web.sceneIs, 'Home');
    await web.expectLabel(page, 'textLevelClassic', 'Level 2');
  });

  it('keeps the progress across a reload', async () => {
    await page.reload();
    await web.waitForScene(page, 'Home');
    const state = await web.dump(page);
    assert.ok(!state.shown.includes('panelTutorial'), 'the tutorial was seen already');
    await web.expectLabel(page, 'textLevelClassic', 'Level 2');
  });

  it('loads and plays offline once visited, its first Travel countries included', async () => {
    await page.waitForFunction(async () => (await navigator.serviceWorker.ready).active !== null);
    await context.setOffline(true);
    const japan = page.waitForResponse((response) => response.url().endsWith('SpriteRoadMap-00_Japan.pack'));
    await page.reload();
    assert.ok((await japan).ok());
    await web.waitForScene(page, 'Home');
    await web.expectLabel(page, 'textLevelClassic', 'Level 2');
    await web.tapUntil(page, 'OpenGameClassic', web.sceneIs, 'GameClassic');
    await page.waitForFunction(() => Object.keys(window.tilesafariTest.dump().board.tiles).length > 0);
    assert.equal(await web.takeTiles(page, 3), 3);
    await context.setOffline(false);
  });

  it('raised no error on the page', () => {
    assert.deepEqual(pageErrors, []);
  });
});
