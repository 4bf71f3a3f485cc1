// The home screen's rate and share buttons in a browser: both use the page's own address (the game's
// page); rating opens it in a new tab; sharing uses the browser's share sheet where there is one,
// else the clipboard and a toast.
'use strict';

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const web = require('./browser.js');

describe('rate and share', () => {
  const shared = web.servedPageAndBrowser();

  // A visitor who has seen the tutorial, on the home screen's menu.
  async function onTheMenu(context) {
    const page = await context.newPage();
    await page.goto(shared.server.address);
    await web.waitForScene(page, 'Home');
    await page.waitForFunction(() => window.tilesafariTest.point('buttonOk') !== null, null, { timeout: 15000 });
    await web.tapUntil(page, 'buttonOk', web.objectShown, 'ShareGame');
    return page;
  }

  // The address the page was opened at, without query or fragment.
  const ownAddress = (page) => page.evaluate(() => location.origin + location.pathname);

  it("rating opens the game's own page in a new tab", async () => {
    const context = await web.newVisitor(shared.browser);
    const page = await onTheMenu(context);
    const address = await ownAddress(page);
    const tab = context.waitForEvent('page');
    await web.touch(page, 'Rating');
    const opened = await tab;
    await opened.waitForURL(address);
    await context.close();
  });

  it('sharing without a share sheet copies the link and says so', async () => {
    const context = await web.newVisitor(shared.browser);
    await context.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: shared.server.address });
    const page = await onTheMenu(context);
    await web.touch(page, 'ShareGame');
    await page.waitForFunction(() => window.tilesafariTest.dump().shell.toast !== null);
    assert.equal((await web.dump(page)).shell.toast, 'Link copied to clipboard');
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), await ownAddress(page));
    await context.close();
  });

  it("sharing with the browser's share sheet hands it the link, with no toast", async () => {
    const context = await web.newVisitor(shared.browser);
    await context.addInitScript(() => {
      window.sharedTexts = [];
      navigator.share = async (data) => { window.sharedTexts.push(data.text); };
    });
    const page = await onTheMenu(context);
    await web.touch(page, 'ShareGame');
    await page.waitForFunction(() => window.sharedTexts.length > 0);
    assert.deepEqual(await page.evaluate(() => window.sharedTexts), [await ownAddress(page)]);
    assert.equal((await web.dump(page)).shell.toast, null);
    await context.close();
  });
});
