// Measures the browser build (not a test): what the first visit downloads before the home screen
// runs (as served and gzip-compressed), the time to the first home frame on a first and a repeat
// visit, and the cost of a frame with a full board (Classic level 191, 141 tiles) and with every cell of
// the board holding a tile (435).
// Run: node tests/web/measure.js (after scripts/build web).
'use strict';

const zlib = require('node:zlib');
const web = require('./browser.js');

const fullBoardLevel = 191;
const kilobytes = (bytes) => `${(bytes / 1000).toFixed(0)} kB`;

async function firstFrameMs(page) {
  await page.waitForFunction(() => window.tilesafariPage && window.tilesafariPage.firstFrameAt !== null,
    null, { timeout: 30000 });
  return page.evaluate(() => window.tilesafariPage.firstFrameAt);
}

// A Classic level file whose six layers (9 × 9 and 8 × 8 cells in turn) hold a tile in every cell.
function everyCellFilled() {
  const level = { lengthUnit: 0 };
  for (let layer = 0; layer < 6; ++layer) {
    const side = layer % 2 === 0 ? 9 : 8;
    level[`matrix${layer}_${side}${side}`] = Array.from({ length: side * side }, (_, cell) => cell);
    level.lengthUnit += side * side;
  }
  return level;
}

// Opens the Classic board from the home screen and reports what the game's code costs a frame there
// once the board has settled, and the frames a second the page shows.
async function boardCost(page, label, framesPerSecond) {
  await web.touch(page, 'OpenGameClassic');
  await web.waitForScene(page, 'GameClassic');
  await page.waitForTimeout(4000);
  const state = await web.dump(page);
  const boardRate = await framesPerSecond();
  const costs = (await page.evaluate(() => window.tilesafariPage.recentFrameMs.slice())).sort((a, b) => a - b);
  const mean = costs.reduce((sum, ms) => sum + ms, 0) / costs.length;
  const percentile = (share) => costs[Math.floor(costs.length * share)].toFixed(2);
  console.log(`${label} (${Object.keys(state.board.tiles).length} tiles): frame ${mean.toFixed(2)} ms mean, ` +
    `${percentile(0.5)} ms median, ${percentile(0.95)} ms 95th percentile, ${costs[costs.length - 1].toFixed(2)} ms ` +
    `longest, ${boardRate.toFixed(0)} frames/s`);
}

async function main() {
  const server = await web.servePage();
  const browser = await web.launch();
  try {
    const context = await web.newVisitor(browser);
    const page = await context.newPage();
    const framesPerSecond = () => page.evaluate(async () => {
      const start = window.tilesafariTest.dump().frame, began = performance.now();
      await new Promise((resolve) => setTimeout(resolve, 3000));
      return (window.tilesafariTest.dump().frame - start) / ((performance.now() - began) / 1000);
    });
    const downloads = [];
    page.on('response', (response) => downloads.push(response));
    await page.goto(server.address);
    const firstVisit = await firstFrameMs(page);
    // What the game waited for: the downloads the page asked for before the game started.
    const arrived = new Set(await page.evaluate(() => performance.getEntriesByType('resource')
      .filter((entry) => entry.fetchStart < window.tilesafariPage.startedAt).map((entry) => entry.name)));
    arrived.add(page.url());
    // Each file once, though the page's icon is asked for twice (by the page and by the manifest).
    let served = 0, compressed = 0;
    const counted = new Set();
    for (const response of downloads.splice(0)) {
      if (!arrived.has(response.url()) || counted.has(response.url())) continue;
      counted.add(response.url());
      const body = await response.body().catch(() => Buffer.alloc(0));
      served += body.length;
      compressed += zlib.gzipSync(body, { level: 9 }).length;
      console.log(`  ${new URL(response.url()).pathname.padEnd(40)} ${kilobytes(body.length).padStart(9)}`);
    }
    console.log(`first download: ${kilobytes(served)} served, ${kilobytes(compressed)} gzip-compressed`);
    console.log(`first visit: first home frame ${firstVisit.toFixed(0)} ms after navigation`);

    await page.waitForFunction(async () => (await navigator.serviceWorker.ready).active !== null);
    const repeats = [];
    for (let i = 0; i < 5; ++i) {
      await page.reload();
      repeats.push(await firstFrameMs(page));
    }
    console.log(`repeat visits: first home frame ${repeats.map((ms) => ms.toFixed(0)).join(', ')} ms`);

    await web.waitForScene(page, 'Home');
    console.log(`home screen: ${(await framesPerSecond()).toFixed(0)} frames/s`);

    // A player at the full board's level who has seen the tutorial.
    await page.evaluate((level) => {
      FS.writeFile('/save/DataSpec.json', JSON.stringify({ levelClassic: level }));
      FS.writeFile('/save/Tutorial.json', JSON.stringify({ hasShowTutorial: true }));
      window.tilesafariPage.flushSaves();
    }, fullBoardLevel);
    await page.waitForTimeout(500);
    await page.reload();
    await web.waitForScene(page, 'Home');
    await boardCost(page, 'full board', framesPerSecond);

    // The same level with every cell of the six layers holding a tile, written over the level's file
    // in the page's file system once the resources are unpacked.
    await page.reload();
    await web.waitForScene(page, 'Home');
    await page.evaluate(([level, layers]) => FS.writeFile(`/resources/LevelClassic/${level}.json`,
      JSON.stringify(layers)), [fullBoardLevel, everyCellFilled()]);
    await boardCost(page, 'every cell filled', framesPerSecond);
  } finally {
    await browser.close();
    server.stop();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
