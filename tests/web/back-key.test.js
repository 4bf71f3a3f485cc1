// The back key in the browser is Escape: its notice speaks the browser's language (English where
// the game does not speak it), and a second press quits the game to the page's "closed" screen, from
// which the game starts again.
'use strict';

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const web = require('./browser.js');

describe('the back key', () => {
  const shared = web.servedPageAndBrowser();

  const notices = [
    { locale: 'vi-VN', toast: 'Bấm lần nữa để thoát' },
    { locale: 'ja-JP', toast: 'もう一回戻るボタンを押してください。' },
    { locale: 'fr-FR', toast: 'Appuyez encore sur Retour pour quitter' },
    { locale: 'ko-KR', toast: 'Please click BACK again to exit' },  // a language the game does not speak
  ];
  for (const { locale, toast } of notices) {
    it(`shows its notice in the browser's language (${locale})`, async () => {
      const context = await web.newVisitor(shared.browser, { locale });
      const page = await context.newPage();
      await page.goto(shared.server.address);
      await web.waitForScene(page, 'Home');
      await page.keyboard.press('Escape');
      await page.waitForFunction(() => window.tilesafariTest.dump().shell.toast !== null);
      assert.equal((await web.dump(page)).shell.toast, toast);
      await context.close();
    });
  }

  it('pressed twice quits to the closed screen, and Start again runs the game anew', async () => {
    const context = await web.newVisitor(shared.browser);
    const page = await context.newPage();
    await page.goto(shared.server.address);
    await web.waitForScene(page, 'Home');
    await page.keyboard.press('Escape');
    await page.keyboard.press('Escape');
    await page.getByText('Tile Safari is closed').waitFor();
    assert.ok(await page.locator('#canvas').isHidden());
    await web.screenshotNotBlank(page, 'closed', 2);
    await page.getByRole('button', { name: 'Start again' }).click();
    await web.waitForScene(page, 'Home');
    assert.ok(await page.locator('#canvas').isVisible());
    await context.close();
  });
});
