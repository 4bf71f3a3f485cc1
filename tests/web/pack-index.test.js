// A pack index or a pack that does not hold what the page needs (served here by a route in place of
// the real one): the page says the game's files arrived damaged and offers to try again, before the
// game starts or over it; trying again with whole files starts the game.
'use strict';

const { describe, it, before } = require('node:test');
const assert = require('node:assert/strict');
const web = require('./browser.js');

const damaged = "The game's files arrived damaged, so it cannot start.";

// Each case damages a copy of the real index (`index`), or serves a pack cut short (`shortPack`);
// `started` tells whether the game runs by the time the damage shows.
const cases = [
  { what: 'a file named outside the resources folder', index: (i) => { i.packs.core.files[0][0] = '../save/DataSpec.json'; } },
  { what: 'a file named from the root', index: (i) => { i.packs.core.files[0][0] = '/resources/Animal/0.png'; } },
  { what: 'a file past the end of its pack', index: (i) => { i.packs.core.files.at(-1)[2] += 1; } },
  { what: 'a file at a negative offset', index: (i) => { i.packs.core.files[0][1] = -1; } },
  { what: 'a size that is no whole number', index: (i) => { i.packs.core.files[0][2] = 1.5; } },
  { what: 'a pack at an address of its own', index: (i) => { i.packs.core.url = 'https://elsewhere.example/core.pack'; } },
  { what: 'an index without a core pack', index: (i) => { delete i.packs.core; } },
  { what: 'an index that is not JSON', body: '{"packs":' },
  { what: 'a core pack shorter than its index says', shortPack: 'core' },
  { what: 'the background pack cut short while the game runs', shortPack: 'background', started: true },
];

describe('a damaged pack index or pack', () => {
  const shared = web.servedPageAndBrowser();
  let realIndex;

  before(async () => {
    realIndex = await (await fetch(`${shared.server.address}packs.json`)).json();
  });

  // Routes the damage in; returns the function that takes it out again.
  async function serveDamaged(context, damage) {
    if (damage.shortPack) {
      const url = realIndex.packs[damage.shortPack].url;
      const handler = async (route) => {
        const whole = await route.fetch();
        route.fulfill({ response: whole, body: (await whole.body()).subarray(0, 1000) });
      };
      await context.route(`**/${url}`, handler);
      return () => context.unroute(`**/${url}`, handler);
    }
    const index = structuredClone(realIndex);
    if (damage.index) damage.index(index);
    const body = damage.body ?? JSON.stringify(index);
    const handler = (route) => route.fulfill({ body, contentType: 'application/json' });
    await context.route('**/packs.json', handler);
    return () => context.unroute('**/packs.json', handler);
  }

  for (const damage of cases) {
    it(`${damage.what}: says so with a button to try again, which then starts the game`, async () => {
      // Requests of a service worker pass no route: the page fetches for itself.
      const context = await shared.browser.newContext({ viewport: { width: 405, height: 720 }, serviceWorkers: 'block' });
      const repair = await serveDamaged(context, damage);
      const page = await context.newPage();
      await page.goto(shared.server.address);

      await page.locator('#retry').waitFor({ state: 'visible', timeout: 30000 });
      assert.equal(await page.locator('#bytes').textContent(), damaged);
      assert.ok(await page.locator('#loading').isVisible());
      assert.equal(await page.evaluate(() => window.tilesafariPage.startedAt !== null), Boolean(damage.started));

      await repair();
      await page.locator('#retry').click();
      await web.waitForScene(page, 'Home');
      assert.ok(await page.locator('#retry').isHidden());
      await context.close();
    });
  }
});
