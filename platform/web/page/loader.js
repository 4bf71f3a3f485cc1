// The page script, run before the game's module: it downloads the program and the resources it
// needs with a loading bar, unpacks them into the module's file system, loads the save folder from
// its copy in IndexedDB (one tab playing at a time), fits the canvas to the window and answers the
// game's calls (share, links, saves, quit, and the words a screen reader hears through the live region).
// The background pack (the house advert and the music) and the Travel mode's country pictures, for
// the level the player is at, arrive while the game runs.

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
    const folderOf = (entry) => `${resourcesFolder}/${entry[0]}`.replace(/\/[^/]*$/, '');
    function unpack(pack, body) {
        if (body.length !== pack.bytes)
            throw new DamagedPack(`${pack.url} has ${body.length} bytes, not the ${pack.bytes} of the index`);
        // Each folder made once, and each file keeps its part of the pack's bytes rather than a copy.
        const made = new Set();
        for (const entry of pack.files) {
            const folder = folderOf(entry);
            if (!made.has(folder)) {
                FS.mkdirTree(folder);
                made.add(folder);
            }
            FS.writeFile(`${resourcesFolder}/${entry[0]}`, body.subarray(entry[1], entry[1] + entry[2]),
                         {canOwn: true});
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

    // The save folder lives in the module's memory; its copy in IndexedDB keeps the layout of
    // Emscripten's IDBFS (database "/save", store "FILE_DATA", one entry a file at its path:
    // {timestamp, mode, contents}), so the saves of earlier versions load. The page reads the entries
    // one by one: an entry whose contents are no bytes (a folder, contents missing or of another
    // kind) costs only its own file, which starts from its defaults, and its mode and timestamp are
    // not needed at all. When the copy cannot be read, this tab writes nothing to it. A flush stores
    // the files whose bytes changed, one flush at a time; one that fails is tried again after a
    // pause that grows (1 s, 2 s, … 30 s), and the game is told (it shows the player a notice).
    const storeName = 'FILE_DATA';
    const fileMode = 0o100666;
    const saves = {database: null, kept: new Map(), writable: false, flushing: false, again: false, failures: 0};
    // What the game hears of the copy (the C++ side's PageProblem, in order); kept until it runs.
    const savesProblem = {notLoaded: 0, entryDamaged: 1, notKept: 2};
    const waitingProblems = [];
    function reportSavesProblem(problem, file) {
        waitingProblems.push([problem, file]);
        if (page.startedAt !== null)
            deliverSavesProblems();
    }
    function deliverSavesProblems() {
        for (const problem of waitingProblems.splice(0)) {
            const bytes = lengthBytesUTF8(problem[1]) + 1;
            const text = Module['_malloc'](bytes);
            stringToUTF8(problem[1], text, bytes);
            Module['_tilesafari_saves_problem'](problem[0], text);
            Module['_free'](text);
        }
    }

    // The request's result, or its error.
    function requested(request) {
        return new Promise((resolve, reject) => {
            request.onsuccess = () => resolve(request.result);
            request.onerror = () => reject(request.error);
        });
    }
    function finished(transaction) {
        return new Promise((resolve, reject) => {
            transaction.oncomplete = () => resolve();
            transaction.onerror = transaction.onabort = () => reject(transaction.error || new Error('aborted'));
        });
    }
    function openSaves() {
        const request = indexedDB.open(saveFolder, 21);
        request.onupgradeneeded = () => {
            const database = request.result;
            const store = database.objectStoreNames.contains(storeName) ? request.transaction.objectStore(storeName)
                                                                        : database.createObjectStore(storeName);
            if (!store.indexNames.contains('timestamp'))
                store.createIndex('timestamp', 'timestamp', {unique: false});
        };
        return requested(request);
    }
    // An entry's contents as bytes, or why there are none.
    function bytesOf(entry) {
        const contents = entry && typeof entry === 'object' ? entry.contents : undefined;
        if (contents instanceof Uint8Array)
            return {bytes: contents};
        if (contents instanceof ArrayBuffer)
            return {bytes: new Uint8Array(contents)};
        if (ArrayBuffer.isView(contents))
            return {bytes: new Uint8Array(contents.buffer, contents.byteOffset, contents.byteLength)};
        if (contents !== undefined)
            return {why: 'its contents are no bytes'};
        return {why: entry && typeof entry.mode === 'number' && FS.isDir(entry.mode) ? 'it is a folder' : 'it has no contents'};
    }
    async function loadSaves() {
        try {
            const database = await openSaves();
            const transaction = database.transaction([storeName], 'readonly');
            const store = transaction.objectStore(storeName);
            const [keys, entries] = await Promise.all([requested(store.getAllKeys()), requested(store.getAll())]);
            await finished(transaction);
            keys.forEach((key, at) => {
                const name = typeof key === 'string' && key.startsWith(`${saveFolder}/`) ? key.slice(saveFolder.length + 1) : '';
                if (name === '' || name.includes('/'))
                    return;
                const {bytes, why} = bytesOf(entries[at]);
                if (!bytes) {
                    console.warn(`${key}: damaged in IndexedDB (${why}), so it starts from the defaults`);
                    reportSavesProblem(savesProblem.entryDamaged, key);
                    return;
                }
                FS.writeFile(key, bytes);
                saves.kept.set(key, FS.readFile(key));
            });
            saves.database = database;
            saves.writable = true;
        } catch (error) {
            console.warn('saves not read from IndexedDB, so none are written to it', error);
            reportSavesProblem(savesProblem.notLoaded, saveFolder);
        }
    }

    const sameBytes = (a, b) => a !== undefined && a.length === b.length && a.every((byte, at) => byte === b[at]);
    // The files of the save folder whose bytes differ from the copy's.
    function changedSaves() {
        const changed = [];
        for (const name of FS.readdir(saveFolder)) {
            const path = `${saveFolder}/${name}`;
            if (name === '.' || name === '..' || !FS.isFile(FS.stat(path).mode))
                continue;
            const bytes = FS.readFile(path);
            if (!sameBytes(saves.kept.get(path), bytes))
                changed.push([path, bytes]);
        }
        return changed;
    }
    async function storeChangedSaves() {
        const changed = changedSaves();
        if (changed.length === 0)
            return;
        const transaction = saves.database.transaction([storeName], 'readwrite');
        const store = transaction.objectStore(storeName);
        for (const file of changed)
            store.put({timestamp: new Date(), mode: fileMode, contents: file[1]}, file[0]);
        await finished(transaction);
        for (const file of changed)
            saves.kept.set(file[0], file[1]);
    }
    function flushSaves() {
        if (!saves.writable)
            return;
        if (saves.flushing) {
            saves.again = true;
            return;
        }
        saves.flushing = true;
        storeChangedSaves().then(() => {
            saves.failures = 0;
            saves.flushing = false;
            if (saves.again) {
                saves.again = false;
                flushSaves();
            }
        }, (error) => {
            console.warn('saves not written to IndexedDB; trying again', error);
            if (saves.failures++ === 0)
                reportSavesProblem(savesProblem.notKept, saveFolder);
            setTimeout(() => {
                saves.flushing = saves.again = false;
                flushSaves();
            }, Math.min(30000, 1000 * 2 ** (saves.failures - 1)));
        }).finally(fetchTravelCountries);
    }

    // One tab plays at a time, through a Web Lock held for as long as the tab is open. A tab opened
    // while another plays says so and offers to play there instead; the tab it takes over from
    // stops saving and says so too, and playing there again reloads it with the saves as they are.
    const elsewhere = document.getElementById('elsewhere');
    function showElsewhere(text, onPlayHere) {
        elsewhere.querySelector('h1').textContent = text;
        elsewhere.classList.remove('hidden');
        document.getElementById('here').onclick = () => {
            elsewhere.classList.add('hidden');
            onPlayHere();
        };
    }
    function takenOver() {
        saves.writable = false;
        canvas.classList.add('hidden');
        const audio = Module.SDL2 && Module.SDL2.audioContext;
        if (audio)
            audio.suspend();
        showElsewhere('Tile Safari is now open in another tab', () => location.reload());
    }
    // Resolves once this tab holds the game.
    function holdTheGame() {
        if (!navigator.locks)
            return Promise.resolve();
        return new Promise((resolve) => {
            const hold = (steal) => navigator.locks.request('tilesafari-game', steal ? {steal: true} : {ifAvailable: true},
                (lock) => {
                    if (!lock) {
                        showElsewhere('Tile Safari is open in another tab', () => hold(true));
                        return undefined;
                    }
                    resolve();
                    return new Promise(() => {});
                }).catch((error) => (error && error.name === 'AbortError' ? takenOver() : resolve()));
            hold(false);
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
            // The background pack's folders stand empty until it comes, so the game can tell what is on
            // its way (the music, which chooses its first track before it arrives).
            for (const entry of packs.packs.background ? packs.packs.background.files : [])
                FS.mkdirTree(folderOf(entry));
            countries.folders =
                    Object.keys(packs.packs).filter((name) => name.startsWith('SpriteRoadMap/')).sort();
            removeRunDependency('resources');
        }).catch(showLoadFailure);
        FS.mkdir(saveFolder);
        addRunDependency('saves');
        holdTheGame().then(loadSaves).then(() => removeRunDependency('saves'));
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
            // The later packs wait for the first frame: unpacking them would hold it back.
            requestAnimationFrame(() => requestAnimationFrame(() => {
                                      page.firstFrameAt = performance.now();
                                      fetchPack('background').catch(
                                              (error) => console.warn('background pack not loaded', error));
                                      fetchTravelCountries();
                                  }));
            deliverSavesProblems();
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
