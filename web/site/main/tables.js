// The hint's tables and the worker that inflates them.

// The hint's table of a board is fetched when that board is first played, its weights inflated
// with the browser's own zlib (in a worker, off the page's thread, where the browser gives one)
// and offered to the module once the page is idle. Until then the hint finds no move, and
// its entry says why: the table is on its way, or out of reach without a network (it is asked
// for again at a move half a minute later, or as the browser finds its network again). The
// service worker keeps every board's table once the first board's has come (afterFirstBoard),
// so that after a first visit none is missing.
const TABLE_HEADER = 24; // the kept file's header; the weights follow as one zlib stream
const TABLE_RETRY_MS = 30000;
const tables = new Map(); // a table not offered yet: { offline, asking, failed (its time) }
let boardShown;
const firstBoard = new Promise((resolve) => { boardShown = resolve; });
let tableSettled;
const firstTable = new Promise((resolve) => { tableSettled = resolve; });

// Beside the hint's entry: why it cannot find a move yet, or nothing.
function showTableState() {
    const entry = $("hintAction");
    if (!entry || !game) return;
    const missing = tables.get(game.tableWanted());
    let note = entry.querySelector(".table-state");
    if (!missing) return note?.remove();
    if (!note) {
        note = document.createElement("span");
        note.className = "table-state";
        entry.append(note);
    }
    note.textContent = ` (${game.text(missing.offline ? "hintOffline" : "hintLoading")})`;
}

// The table `name` asked for, unless it is on its way or was found out of reach a moment ago:
// what is known of it while it is missing (`loading` settles as the last request does).
function askTable(name) {
    if (!tables.has(name)) tables.set(name, { offline: false, asking: false, failed: -Infinity, loading: null });
    const missing = tables.get(name);
    if (!missing.asking && performance.now() - missing.failed >= TABLE_RETRY_MS) missing.loading = loadTable(name, missing);
    return missing;
}

function fetchTable() {
    const name = game.tableWanted();
    if (name) askTable(name);
    showTableState();
}

// A moment when the page has nothing to do, or a second on.
const idle = () => new Promise((resolve) =>
    (window.requestIdleCallback ? requestIdleCallback(() => resolve(), { timeout: 1000 }) : setTimeout(resolve)));

// The bytes of a zlib stream inflated: by the page's worker, or here where it has none (or it
// fails). The worker is made with the first table, from its source here, so that the page
// keeps no other file.
const INFLATER = `"use strict";
onmessage = async ({ data: { id, deflated } }) => {
    try {
        const stream = new Blob([deflated]).stream().pipeThrough(new DecompressionStream("deflate"));
        const inflated = await new Response(stream).arrayBuffer();
        postMessage({ id, inflated }, [inflated]);
    } catch (e) {
        postMessage({ id, error: String(e.message || e) });
    }
};`;
let inflater;
const inflating = new Map(); // the worker's requests: id -> { resolve, reject }
let inflateCount = 0;
function inflateHere(deflated) {
    const stream = new Blob([deflated]).stream().pipeThrough(new DecompressionStream("deflate"));
    return new Response(stream).arrayBuffer();
}
function inflate(deflated) {
    if (inflater === undefined) {
        try {
            inflater = new Worker(URL.createObjectURL(new Blob([INFLATER], { type: "text/javascript" })));
            inflater.onmessage = ({ data: { id, inflated, error } }) => {
                const asked = inflating.get(id);
                inflating.delete(id);
                if (error === undefined) asked?.resolve(inflated);
                else asked?.reject(new Error(error));
            };
            inflater.onerror = () => { // the worker could not start: the page inflates from now on
                inflater = null;
                for (const asked of inflating.values()) asked.reject(new Error("no worker"));
                inflating.clear();
            };
        } catch {
            inflater = null;
        }
    }
    if (!inflater) return inflateHere(deflated);
    const id = ++inflateCount;
    // The bytes are copied to the worker (the page keeps them), so that the page can inflate
    // them itself where the worker fails.
    return new Promise((resolve, reject) => {
        inflating.set(id, { resolve, reject });
        inflater.postMessage({ id, deflated });
    }).catch(() => inflateHere(deflated));
}

async function loadTable(name, missing) {
    missing.asking = true;
    try {
        await firstBoard; // the first board is painted before the table is fetched
        const response = await fetch(`tables/${name}.qkt`);
        if (!response.ok) throw new Error(`HTTP ${response.status}`);
        const file = new Uint8Array(await response.arrayBuffer());
        const planes = new Uint8Array(await inflate(file.subarray(TABLE_HEADER)));
        await idle(); // the weights' reading is a long task: not while the person plays
        if (!quib.Game.offerTable(name, file.subarray(0, TABLE_HEADER), planes))
            throw new Error("not a table of the game's");
        tables.delete(name);
        document.body.dataset.tables = [...(document.body.dataset.tables || "").split(" "), name].join(" ").trim();
    } catch (e) {
        if (!missing.offline) console.warn(`the hint's table ${name}: ${e.message}`); // once, not at each move
        missing.offline = true;
        missing.failed = performance.now();
    } finally {
        missing.asking = false;
    }
    tableSettled();
    showTableState();
}
