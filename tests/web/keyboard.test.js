// A first visit played with the keyboard alone, as a screen reader hears it: real key presses on the
// page and never a pointer; the page's language and title; the game's live region in the
// accessibility tree saying the focused button, the level opened, each tile taken with the tray,
// three matched and the win.
'use strict';

const { describe, it, before } = require('node:test');
const assert = require('node:assert/strict');
const web = require('./browser.js');

// What the live region holds, read through the accessibility tree.
async function heard(page) {
  return page.getByRole('log', { name: 'What the game says' }).ariaSnapshot();
}

async function expectHeard(page, words) {
  try {
    await page.waitForFunction(
      (wanted) => [...document.querySelectorAll('#spoken p')].some((line) => line.textContent.includes(wanted)),
      words, { timeout: 5000 });
  } catch (timeout) {
    throw new Error(`the live region never said ${JSON.stringify(words)}:\n${await heard(page)}`);
  }
  assert.ok((await heard(page)).includes(words), 'the accessibility tree holds what the region says');
}

async function focused(page) {
  return (await web.dump(page)).focus;
}

// Presses the key, then waits a moment for the focus to leave `from`; false when it stayed.
async function pressAndMove(page, key, from) {
  await page.keyboard.press(key);
  try {
    await page.waitForFunction((name) => window.tilesafariTest.dump().focus !== name, from, { timeout: 600 });
    return true;
  } catch (stayed) {
    return false;
  }
}

// Moves the focus with the arrow keys until it is on `name`: on each target it comes to, the keys
// towards `name` first (the axis it is farther on before the other), then the others, each key
// pressed once there, so the search ends wherever the keys can lead.
async function focusOn(page, name) {
  const pressed = new Map();
  const trace = [];
  for (let presses = 0; presses < 400; ++presses) {
    const from = await focused(page);
    if (from === name) return;
    const here = await web.pointOf(page, from);
    const there = await web.pointOf(page, name);
    if (!here || !there) throw new Error(`no place for ${from} or ${name}`);
    const dx = there.x - here.x;
    const dy = there.y - here.y;
    const across = dx > 0 ? ['ArrowRight', 'ArrowLeft'] : ['ArrowLeft', 'ArrowRight'];
    const along = dy > 0 ? ['ArrowDown', 'ArrowUp'] : ['ArrowUp', 'ArrowDown'];
    const [major, minor] = Math.abs(dx) >= Math.abs(dy) ? [across, along] : [along, across];
    const keys = [major[0], minor[0], minor[1], major[1]];
    const done = pressed.get(from) ?? new Set();
    pressed.set(from, done);
    const key = keys.find((k) => !done.has(k));
    if (!key) throw new Error(`the arrow keys do not lead from ${from} to ${name}: ${trace.join(' ')}`);
    done.add(key);
    await pressAndMove(page, key, from);
    trace.push(`${from} ${key}`);
  }
  throw new Error(`the focus did not reach ${name}`);
}

// Takes the board's tiles with the arrow keys and Enter until none is left: the animal that waits
// most in the tray first, then the one with most free tiles.
async function winWithKeys(page) {
  for (let tries = 0; tries < 300; ++tries) {
    const state = await web.dump(page);
    const tiles = Object.entries(state.board.tiles);
    if (tiles.length === 0) return;
    const free = tiles.filter(([, tile]) => tile.free);
    const waiting = (animal) => state.board.queue.filter((value) => value === animal).length;
    const freeOf = (animal) => free.filter(([, tile]) => tile.v === animal).length;
    free.sort(([, a], [, b]) => waiting(b.v) - waiting(a.v) || freeOf(b.v) - freeOf(a.v) || a.v - b.v);
    const [name] = free[0];
    await focusOn(page, name);
    await page.keyboard.press('Enter');
    try {
      await page.waitForFunction((tile) => !(tile in window.tilesafariTest.dump().board.tiles), name,
        { timeout: 2000 });
      // As a player waits for the tile to land: flying to the tray, it covers what it passes over.
      await page.waitForFunction((tile) => {
        const at = window.tilesafariTest.point(tile);
        return at === null || Math.abs(at.y - window.tilesafariTest.point('arrQueuePosition0').y) < 1;
      }, name, { timeout: 2000 });
    } catch (ignored) {
      // Taps are refused during a match: the next round presses again.
    }
  }
  throw new Error('the board was not cleared');
}

describe('a first visitor with the keyboard alone', () => {
  const shared = web.servedPageAndBrowser();
  let page;

  before(async () => {
    page = await web.openAsNewVisitor(shared);
  });

  it('finds a page in English with its title and a polite live region', async () => {
    assert.equal(await page.locator('html').getAttribute('lang'), 'en');
    assert.equal(await page.title(), 'Tile Safari');
    const region = page.getByRole('log', { name: 'What the game says' });
    assert.equal(await region.getAttribute('aria-live'), 'polite');
    assert.ok(await page.getByRole('application', { name: /^Tile Safari/ }).isVisible());
  });

  it('passes the tutorial with Enter and hears the focused buttons', async () => {
    await page.keyboard.press('ArrowDown');
    await page.waitForFunction(() => window.tilesafariTest.dump().focus === 'buttonOk', null, { timeout: 15000 });
    await expectHeard(page, 'OK');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => window.tilesafariTest.dump().shown.includes('OpenGameClassic'));
    await focusOn(page, 'OpenGameClassic');
    await expectHeard(page, 'Classic, Level 1');
    await web.screenshotNotBlank(page, 'keyboard-home');
  });

  it('wins Classic level 1 with the arrow keys and Enter, hearing each step', async () => {
    await page.keyboard.press('Enter');
    await web.waitForScene(page, 'GameClassic');
    await expectHeard(page, 'Classic, level 1');
    await page.waitForFunction(() => Object.values(window.tilesafariTest.dump().board.tiles).some((tile) => tile.free));
    await web.screenshotNotBlank(page, 'keyboard-board');
    await page.keyboard.press('KeyP');
    await page.waitForFunction(() => window.tilesafariTest.dump().focus === 'clickButtonContinue');
    await expectHeard(page, 'Continue');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !window.tilesafariTest.dump().shown.includes('panelPause'));
    await winWithKeys(page);
    await expectHeard(page, ' taken. Tray: ');
    await expectHeard(page, 'Three matched: ');
    await expectHeard(page, 'Level complete!');
    await page.waitForFunction(() => window.tilesafariTest.dump().focus === 'OpenGameWithMode', null,
      { timeout: 15000 });
    await expectHeard(page, 'Next');
    await web.screenshotNotBlank(page, 'keyboard-won');
    await focusOn(page, 'OpenHome');
    await page.keyboard.press('Enter');
    await web.waitForScene(page, 'Home');
    await web.expectLabel(page, 'textLevelClassic', 'Level 2');
  });
});
