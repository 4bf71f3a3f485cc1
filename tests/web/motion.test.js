// The page's wish for less motion in a browser: while the Settings screen's choice is "System" the
// game follows prefers-reduced-motion, as the page has it now; the screen says what "System" comes to.
'use strict';

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const web = require('./browser.js');

describe('reduced motion', () => {
  const shared = web.servedPageAndBrowser();

  // A visitor with that wish, on the Settings screen.
  async function inSettings(reducedMotion) {
    const context = await web.newVisitor(shared.browser, { reducedMotion });
    const page = await context.newPage();
    await page.goto(shared.server.address);
    await web.waitForScene(page, 'Home');
    await page.waitForFunction(() => window.tilesafariTest.point('buttonOk') !== null, null, { timeout: 15000 });
    await web.tapUntil(page, 'buttonOk', web.objectShown, 'OpenSettings');
    await web.tapUntil(page, 'OpenSettings', web.sceneIs, 'Settings');
    return { context, page };
  }

  it("a page that asks for less motion reduces the game's", async () => {
    const { context, page } = await inSettings('reduce');
    await web.expectLabel(page, 'textSystemMotion', 'System: on');
    const settings = (await web.dump(page)).settings;
    assert.equal(settings.reducedMotion, 'system');
    assert.equal(settings.reducedMotionInEffect, true);
    await web.screenshotNotBlank(page, 'settings-reduced-motion');

    await page.emulateMedia({ reducedMotion: 'no-preference' });
    await page.waitForFunction(() => window.tilesafariTest.dump().settings.reducedMotionInEffect === false,
      null, { timeout: 5000 });
    await context.close();
  });

  it('a page without the wish keeps the motion, unless the player chooses less', async () => {
    const { context, page } = await inSettings('no-preference');
    await web.expectLabel(page, 'textSystemMotion', 'System: off');
    assert.equal((await web.dump(page)).settings.reducedMotionInEffect, false);
    await web.touch(page, 'chooseReducedMotion_on');
    await page.waitForFunction(() => window.tilesafariTest.dump().settings.reducedMotionInEffect === true,
      null, { timeout: 5000 });
    await context.close();
  });
});
