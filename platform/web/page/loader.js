// The page script, run before the game's module: it downloads the program and the resources it
// needs with a loading bar, unpacks them into the module's file system, mounts the save folder on
// IndexedDB, fits the canvas to the window and answers the game's calls (share, links, saves, quit,
// and the words a screen reader hears through the live region).
// The background pack (the house advert) and the Travel mode's country pictures, for the level the
// player is at, arrive while the game runs.

var tilesafariPage = (function() {
    const resourcesFolder = '/resources';
    const saveFolder = '/save';
    const portraitAspect = 9 / 16;
    const spokenLines = 20;
    const canvas = document.getElementById('canvas');
    const loadingBar = document.querySelector('#bar div');
    const loadingText = document.getElementById('bytes');
    const retryButton = document.getElementById('retry');

    // Bytes loaded, over every download the first frame waits for.
    const progress = {loaded: new Map(), total: new Map()};
    function showProgress() {
        let loaded = 0, total = 0;
        for (const value of progress.loaded.values())
            loaded += value;
        for (const value of progress.total.values())
            total += value;
        const megabytes = (bytes) => (bytes / 1048576).toFixed(1);
        loadingText.textContent = total > 0 ? `${megabytes(loaded)} / ${megabytes(total)} MB` : 'Loading…';
        loadingBar.style.width = total > 0 ? `${Math.min(100, (100 * loaded) / total)}%` : '0';
    }

    // The whole body of a download, counting its bytes as they come when `name` is given.
    async function download(url, name) {
        const response = await fetch(url);
        if (!response.ok)
            throw new Error(`${url}: ${response.status}`);
        const length = Number(response.headers.get('Content-Length')) || 0;
        if (!name || !response.body)
            return new Uint8Array(await response.arrayBuffer());
        progress.total.set(name, length);
        const reader = response.body.getReader();
        const chunks = [];
        let received = 0;
        for (;;) {
            const {done, value} = await reader.read();
            if (done)
                break;
            chunks.push(value);
            received += value.length;
            progress.loaded.set(name, received);
            if (received > progress.total.get(name))
                progress.total.set(name, received);
            showProgress();
        }
        const body = new Uint8Array(received);
        let offset = 0;
        for (const chunk of chunks) {
            body.set(chunk, offset);
            offset += chunk.length;
        }
        return body;
    }

    // A pack index or a pack that does not hold what the page needs: the page says so and offers to
    // download everything anew.
    class DamagedPack extends Error {}

    // A path below the page's folder or the resources folder: relative, made of names, none of them
    // "." or "..", and no colon that could make it an address of its own ("https:…").
    function isResourcePath(name) {
        return typeof name === 'string' && name.length > 0 && !/[\\:\0]/.test(name) &&
                name.split('/').every((part) => part !== '' && part !== '.' && part !== '..');
    }
    const isCount = (value) => Number.isSafeInteger(value) && value >= 0;

    // The index is checked before anything is fetched by it: every pack a relative address beside
    // the page with a size, every file a resource path, an offset and a size within its pack.
    function checkIndex(index) {
        const packs = index && index.packs;
        if (!packs || typeof packs !== 'object' || !packs.core)
            throw new DamagedPack('the pack index has no core pack');
        for (const name of Object.keys(packs)) {
            const pack = packs[name];
            if (!pack || !isResourcePath(pack.url) || !isCount(pack.bytes) || !Array.isArray(pack.files))
                throw new DamagedPack(`the pack index's entry for ${name} is damaged`);
            for (const entry of pack.files) {
                if (!Array.isArray(entry) || !isResourcePath(entry[0]) || !isCount(entry[1]) || !isCount(entry[2]) ||
                    entry[1] + entry[2] > pack.bytes)
                    throw new DamagedPack(`the pack index names a file outside pack ${name}: ${JSON.stringify(entry)}`);
            }
        }
        return index;
    }

    // A pack is its files one after the other; the index gives each file's path, offset and size.
    // (Emscripten's minifier breaks destructuring in a for-of head, hence the indices.)
    function unpack(pack, body) {
        if (body.length !== pack.bytes)
            throw new DamagedPack(`${pack.url} has ${body.length} bytes, not the ${pack.bytes} of the index`);
        for (const entry of pack.files) {
            const file = `${resourcesFolder}/${entry[0]}`;
            FS.mkdirTree(file.substring(0, file.lastIndexOf('/')));
            FS.writeFile(file, body.subarray(entry[1], entry[1] + entry[2]));
        }
    }

    const index = download('packs.json').then((body) => {
        let parsed;
        try {
            parsed = JSON.parse(new TextDecoder().decode(body));
        } catch (unreadable) {
            throw new DamagedPack(`the pack index is not JSON: ${unreadable.message}`);
        }
        return checkIndex(parsed);
    });
    const core = index.then((packs) => download(packs.packs.core.url, 'core'));
    const wasm = download('index.wasm', 'wasm');

    // Keeps the canvas the largest portrait rectangle the window holds; SDL sizes its drawing buffer
    // from this CSS size times the device pixel ratio.
    function fitCanvas() {
        const width = Math.min(window.innerWidth, window.innerHeight * portraitAspect);
        const height = width / portraitAspect;
        canvas.style.width = `${Math.floor(width)}px`;
        canvas.style.height = `${Math.floor(height)}px`;
    }
    fitCanvas();
    window.addEventListener('resize', fitCanvas);
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    document.addEventListener('gesturestart', (event) => event.preventDefault());
    // The screen's wake lock while the game wants it; the browser drops it when the tab is hidden, so
    // it is asked for again when the tab comes back.
    const wake = {wanted: false, asking: false, lock: null};
    function keepScreenAwake(awake) {
        wake.wanted = awake;
        if (!awake && wake.lock) {
            wake.lock.release().catch(() => {});
            wake.lock = null;
        }
        if (!awake || wake.lock || wake.asking || !navigator.wakeLock || document.hidden)
            return;
        wake.asking = true;
        navigator.wakeLock.request('screen').then(
                (lock) => {
                    wake.asking = false;
                    wake.lock = lock;
                    lock.addEventListener('release', () => {
                        if (wake.lock === lock)
                            wake.lock = null;
                    });
                    if (!wake.wanted)
                        keepScreenAwake(false);
                },
                () => {
                    wake.asking = false;
                });
    }
    document.addEventListener('visibilitychange', () => {
        if (!document.hidden && wake.wanted)
            keepScreenAwake(true);
    });

    // A hidden tab stops drawing frames; its sound stops too, and comes back with the tab.
    document.addEventListener('visibilitychange', () => {
        const audio = Module.SDL2 && Module.SDL2.audioContext;
        const closed = !document.getElementById('closed').classList.contains('hidden');
        if (!audio || closed)
            return;
        if (document.hidden)
            audio.suspend();
        else
            audio.resume();
    });
    document.getElementById('again').addEventListener('click', () => location.reload());

    // One IndexedDB write at a time; a save made during one is written by the next.
    let flushing = false, flushAgain = false;
    function flushSaves() {
        if (flushing) {
            flushAgain = true;
            return;
        }
        flushing = true;
        FS.syncfs(false, (error) => {
            if (error)
                console.warn('saves not written to IndexedDB', error);
            flushing = false;
            if (flushAgain) {
                flushAgain = false;
                flushSaves();
            }
            fetchTravelCountries();
        });
    }

    // The packs fetched while the game runs; on a first visit the service worker takes the page only
    // after some of them came, so it is handed them again to keep.
    const fetchedPacks = [];
    function fetchPack(name) {
        return index.then((packs) => {
            fetchedPacks.push(packs.packs[name].url);
            return download(packs.packs[name].url).then((body) => unpack(packs.packs[name], body));
        }).catch((error) => {
            if (error instanceof DamagedPack)
                showLoadFailure(error);
            throw error;
        });
    }
    if (navigator.serviceWorker)
        navigator.serviceWorker.addEventListener('controllerchange', () => {
            for (const url of fetchedPacks)
                fetch(url).catch(() => {});
        });

    // The Travel mode dresses level N with country (N - 1) mod 27: that one and the next are fetched.
    const countries = {folders: [], requested: new Set()};
    function savedTravelLevel() {
        try {
            const saved = JSON.parse(FS.readFile(`${saveFolder}/DataSpec.json`, {encoding: 'utf8'}));
            return Number.isInteger(saved.levelTravel) && saved.levelTravel > 0 ? saved.levelTravel : 1;
        } catch (missing) {
            return 1;
        }
    }
    function fetchTravelCountries() {
        const count = countries.folders.length;
        if (count === 0)
            return;
        const level = savedTravelLevel();
        for (const country of [(level - 1) % count, level % count]) {
            const folder = countries.folders[country];
            if (countries.requested.has(folder))
                continue;
            countries.requested.add(folder);
            fetchPack(folder).catch((error) => {
                countries.requested.delete(folder);
                console.warn(`${folder} not loaded`, error);
            });
        }
    }

    // Over the game too, when a pack fetched while it runs is the damaged one. A retry fetches
    // everything anew: the copies the service worker keeps go first, in case they are the damaged ones.
    function showLoadFailure(error) {
        const damaged = error instanceof DamagedPack;
        loadingText.textContent = damaged ? "The game's files arrived damaged, so it cannot start."
                                          : 'The game could not load.';
        document.getElementById('loading').classList.remove('hidden');
        loadingBar.parentElement.classList.add('hidden');
        retryButton.classList.remove('hidden');
        console.error(error);
    }
    retryButton.addEventListener('click', async () => {
        if (window.caches) {
            const names = await caches.keys();
            await Promise.all(names.filter((name) => name.startsWith('tilesafari-')).map((name) => caches.delete(name)));
        }
        location.reload();
    });

    Module.canvas = canvas;
    Module.instantiateWasm = (imports, receive) => {
        wasm.then((bytes) => WebAssembly.instantiate(bytes, imports))
                .then((result) => receive(result.instance, result.module))
                .catch(showLoadFailure);
        return {};
    };
    Module.preRun = [() => {
        addRunDependency('resources');
        Promise.all([index, core]).then(([packs, body]) => {
            unpack(packs.packs.core, body);
            countries.folders =
                    Object.keys(packs.packs).filter((name) => name.startsWith('SpriteRoadMap/')).sort();
            removeRunDependency('resources');
        }).catch(showLoadFailure);
        FS.mkdir(saveFolder);
        FS.mount(IDBFS, {}, saveFolder);
        addRunDependency('saves');
        FS.syncfs(true, (error) => {
            if (error)
                console.warn('saves not read from IndexedDB', error);
            removeRunDependency('saves');
        });
    }];

    const page = {
        startedAt: null,
        firstFrameAt: null,
        recentFrameMs: [],
        frameTook(milliseconds) {
            page.recentFrameMs.push(milliseconds);
            if (page.recentFrameMs.length > 120)
                page.recentFrameMs.shift();
        },
        started() {
            page.startedAt = performance.now();
            document.getElementById('loading').classList.add('hidden');
            canvas.focus();
            requestAnimationFrame(() => requestAnimationFrame(() => {
                                      page.firstFrameAt = performance.now();
                                  }));
            fetchPack('background').catch((error) => console.warn('background pack not loaded', error));
            fetchTravelCountries();
        },
        showClosed() {
            const audio = Module.SDL2 && Module.SDL2.audioContext;
            if (audio)
                audio.suspend();
            canvas.classList.add('hidden');
            document.getElementById('closed').classList.remove('hidden');
        },
        // True when the browser's own share sheet took the text.
        shareSheet(text) {
            if (!navigator.share)
                return false;
            navigator.share({text}).catch(() => {});
            return true;
        },
        copyToClipboard(text) {
            if (navigator.clipboard)
                navigator.clipboard.writeText(text).catch(() => {});
        },
        openInNewTab(url) { window.open(url, '_blank', 'noopener'); },
        // The live region keeps the last sentences, each its own line, so every new one is read
        // even when it says what another said before.
        say(words) {
            const region = document.getElementById('spoken');
            const line = document.createElement('p');
            line.textContent = words;
            region.append(line);
            while (region.childElementCount > spokenLines)
                region.firstElementChild.remove();
        },
        keepScreenAwake,
        flushSaves,
    };
    return page;
})();

// For the browser tests: what the scenario runner would dump, and where on the page an object is.
window.tilesafariTest = {
    dump() { return JSON.parse(UTF8ToString(Module['_tilesafari_test_dump']())); },
    // The object's place in page (CSS) pixels, or null when no active object has that name.
    point(name) {
        const bytes = lengthBytesUTF8(name) + 1;
        const text = Module['_malloc'](bytes);
        stringToUTF8(name, text, bytes);
        const answer = JSON.parse(UTF8ToString(Module['_tilesafari_test_point'](text)));
        Module['_free'](text);
        if (!answer)
            return null;
        const canvas = Module.canvas;
        const box = canvas.getBoundingClientRect();
        return {
            x: box.left + (answer[0] * box.width) / canvas.width,
            y: box.top + (answer[1] * box.height) / canvas.height
        };
    },
};
