// The canvas: the largest portrait (9:16) rectangle the window holds, drawn at the device's pixel
// ratio, following the window when it changes; the page neither scrolls nor opens menus on it, and a
// hidden tab falls silent.
'use strict';

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const web = require('./browser.js');

async function canvasBox(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    return { width: box.width, height: box.height, left: box.left, top: box.top, pixels: [canvas.width, canvas.height],
      scrolls: document.documentElement.scrollHeight > innerHeight || document.documentElement.scrollWidth > innerWidth };
  });
}

describe('the canvas', () => {
  const shared = web.servedPageAndBrowser();

  it('fills a wide window at portrait aspect, sharp at pixel ratio 2, and follows a resize', async () => {
    const context = await shared.browser.newContext({ viewport: { width: 1000, height: 640 }, deviceScaleFactor: 2 });
    const page = await context.newPage();
    await page.goto(shared.server.address);
    await web.waitForScene(page, 'Home');
    let box = await canvasBox(page);
    assert.equal(box.height, 640);
    assert.equal(box.width, 360);
    assert.equal(box.left, (1000 - 360) / 2);
    assert.deepEqual(box.pixels, [720, 1280]);
    assert.equal(box.scrolls, false);

    await page.setViewportSize({ width: 300, height: 900 });
    await page.waitForFunction(() => document.getElementById('canvas').width === 600);
    box = await canvasBox(page);
    assert.equal(box.width, 300);
    assert.equal(Math.round(box.height), 533);
    // The game lays its screen out anew: its buttons are where it now says, inside the canvas.
    const point = await web.pointOf(page, 'MusicButtonScript');
    assert.ok(point.x > box.left && point.x < box.left + box.width && point.y > box.top && point.y < box.top + box.height);
    await context.close();
  });

  it('keeps the browser menu of a long press or right click off the canvas', async () => {
    const context = await web.newVisitor(shared.browser);
    const page = await context.newPage();
    await page.goto(shared.server.address);
    await web.waitForScene(page, 'Home');
    const prevented = await page.evaluate(() => {
      const menu = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
      return !document.getElementById('canvas').dispatchEvent(menu);
    });
    assert.ok(prevented);
    await context.close();
  });

  it('falls silent while the tab is hidden, and sounds again when it comes back', async () => {
    const context = await web.newVisitor(shared.browser);
    const page = await context.newPage();
    await page.goto(shared.server.address);
    await web.waitForScene(page, 'Home');
    // The audio's state once it is `awaited`, or after 5 s without.
    const audioAfter = async (hidden, awaited) => {
      await page.evaluate((tabHidden) => {
        Object.defineProperty(document, 'hidden', { value: tabHidden, configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
      }, hidden);
      await page.waitForFunction((state) => Module.SDL2.audioContext.state === state, awaited, { timeout: 5000 })
        .catch(() => {});
      return page.evaluate(() => Module.SDL2.audioContext.state);
    };
    assert.equal(await audioAfter(true, 'suspended'), 'suspended');
    assert.equal(await audioAfter(false, 'running'), 'running');
    await context.close();
  });
});
