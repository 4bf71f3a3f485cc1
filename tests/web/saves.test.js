// The saves' copy in IndexedDB: one damaged entry costs only its own file, a copy that cannot be read
// is never written over, a flush that fails is tried again, and one tab plays at a time.
'use strict';

const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const web = require('./browser.js');

const progress = (members) => JSON.stringify({
  levelUnlimited: 1, levelClassic: 5, levelTravel: 1, bestScoreEndless: 0, bestScoreZumbla: 0,
  isSoundOn: true, isMusicOn: true, ...members,
});
const tutorialSeen = JSON.stringify({ hasShowTutorial: true });

// Stores entries in the copy as the page would find them, from a page of the same origin that is
// not the game: each names its key and either `text` (the contents as bytes) or the `entry` itself;
// a text entry takes a file's mode and a date unless told otherwise. `version` opens the database
// at another version than the page's.
async function storeEntries(context, address, entries, version = 21) {
  const page = await context.newPage();
  await page.goto(`${address}manifest.webmanifest`);
  await page.evaluate(([rows, at]) => new Promise((resolve, reject) => {
    const request = indexedDB.open('/save', at);
    request.onupgradeneeded = () => request.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const transaction = request.result.transaction(['FILE_DATA'], 'readwrite');
      for (const row of rows) {
        const entry = row.text === undefined ? row.entry
          : { timestamp: new Date(), mode: 0o100666, ...row.entry, contents: new TextEncoder().encode(row.text) };
        transaction.objectStore('FILE_DATA').put(entry, `/save/${row.key}`);
      }
      transaction.oncomplete = () => { request.result.close(); resolve(); };
      transaction.onerror = () => reject(transaction.error);
    };
  }), [entries, version]);
  await page.close();
}

// A game page whose console lines are kept.
async function openGame(context, address) {
  const page = await context.newPage();
  const lines = [];
  page.on('console', (message) => lines.push(message.text()));
  await page.goto(address);
  return { page, lines };
}

async function turnSoundOff(page) {
  await web.tapUntil(page, 'AudioButtonScript', web.objectShown, 'soundOff', web.click);
}

const damagedEntries = [
  { what: 'a mode that is no mode', key: 'DataSpec.json', entry: { timestamp: new Date(), mode: 'file', text: progress({}) } },
  { what: 'a timestamp that is not a date', key: 'DataSpec.json', entry: { timestamp: 'yesterday', text: progress({}) } },
  { what: 'no contents', key: 'Records.json', entry: { timestamp: new Date(), mode: 0o100666 } },
  { what: 'contents that are no bytes', key: 'Records.json', entry: { timestamp: new Date(), mode: 0o100666, contents: '{}' } },
  { what: 'an entry stored as a folder', key: 'Records.json', entry: { timestamp: new Date(), mode: 0o40777 } },
];

describe('the saves in the browser', () => {
  const shared = web.servedPageAndBrowser();

  for (const row of damagedEntries) {
    it(`lose only the file of an entry with ${row.what}, and go on saving`, async () => {
      const context = await web.newVisitor(shared.browser);
      const entries = [{ key: 'DataSpec.json', text: progress({}) }, { key: 'Tutorial.json', text: tutorialSeen }];
      const { text, ...entry } = row.entry;
      entries.push(text === undefined ? { key: row.key, entry } : { key: row.key, text, entry });
      await storeEntries(context, shared.server.address, entries);

      const { page, lines } = await openGame(context, shared.server.address);
      await web.waitForScene(page, 'Home');
      await web.expectLabel(page, 'textLevelClassic', 'Level 5');
      if (text === undefined)
        assert.ok(lines.some((line) => line.includes(`/save/${row.key}: damaged in the browser's copy`)), lines.join('\n'));
      await turnSoundOff(page);
      await web.waitForStored(page, 'DataSpec.json', { levelClassic: 5, isSoundOn: false });
      await context.close();
    });
  }

  it('write nothing over a copy that could not be read', async () => {
    const context = await web.newVisitor(shared.browser);
    await storeEntries(context, shared.server.address, [{ key: 'DataSpec.json', text: progress({}) }], 99);
    const { page, lines } = await openGame(context, shared.server.address);
    await web.waitForScene(page, 'Home');
    await page.waitForFunction(() => window.tilesafariTest.point('buttonOk') !== null, null, { timeout: 15000 });
    await web.tapUntil(page, 'buttonOk', web.objectShown, 'OpenGameClassic', web.click);
    await turnSoundOff(page);
    // The game has saved the sound off, and the page is asked to store it: a write it began would
    // come before the read below.
    await page.waitForFunction(() => JSON.parse(FS.readFile('/save/DataSpec.json', { encoding: 'utf8' })).isSoundOn === false);
    await page.evaluate(() => window.tilesafariPage.flushSaves());
    assert.equal(await web.storedText(page, 'DataSpec.json'), progress({}));
    assert.ok(lines.some((line) => line.includes("the browser's copy of the saves could not be read")), lines.join('\n'));
    await context.close();
  });

  it('try a failed flush again and say so', async () => {
    const context = await web.newVisitor(shared.browser);
    await storeEntries(context, shared.server.address,
      [{ key: 'DataSpec.json', text: progress({}) }, { key: 'Tutorial.json', text: tutorialSeen }]);
    await context.addInitScript(() => {
      let failures = 2;
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...values) {
        if (failures > 0) {
          failures -= 1;
          throw new DOMException('the disk is full', 'QuotaExceededError');
        }
        return put.apply(this, values);
      };
    });
    const { page, lines } = await openGame(context, shared.server.address);
    await web.waitForScene(page, 'Home');
    await turnSoundOff(page);
    await web.waitForStored(page, 'DataSpec.json', { isSoundOn: false });
    assert.equal(lines.filter((line) => line.includes('the browser did not store the save')).length, 1, lines.join('\n'));
    await context.close();
  });

  it('play in one tab at a time: a second tab says so, and taking the game over stops the first', async () => {
    const context = await web.newVisitor(shared.browser);
    await storeEntries(context, shared.server.address,
      [{ key: 'DataSpec.json', text: progress({ levelClassic: 1 }) }, { key: 'Tutorial.json', text: tutorialSeen }]);
    const first = (await openGame(context, shared.server.address)).page;
    await web.waitForScene(first, 'Home');

    const second = (await openGame(context, shared.server.address)).page;
    await second.waitForSelector('#elsewhere:not(.hidden)');
    assert.equal(await second.textContent('#elsewhere h1'), 'Tile Safari is open in another tab');
    assert.equal(await second.evaluate(() => window.tilesafariPage.startedAt), null, 'the game waits');

    await second.click('#here');
    await web.waitForScene(second, 'Home');
    await first.waitForSelector('#elsewhere:not(.hidden)');
    assert.equal(await first.textContent('#elsewhere h1'), 'Tile Safari is now open in another tab');

    // The second wins Classic level 1; the first, which opened earlier, then saves the sound off.
    await second.evaluate((text) => {
      FS.writeFile('/save/DataSpec.json', text);
      window.tilesafariPage.flushSaves();
    }, progress({ levelClassic: 2 }));
    await web.waitForStored(second, 'DataSpec.json', { levelClassic: 2 });
    await first.evaluate((text) => {
      FS.writeFile('/save/DataSpec.json', text);
      window.tilesafariPage.flushSaves();
    }, progress({ levelClassic: 1, isSoundOn: false }));
    assert.equal(await web.storedText(second, 'DataSpec.json'), progress({ levelClassic: 2 }));
    await context.close();
  });
});
