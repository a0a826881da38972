// The page of the game: it forwards the person's events to the game's module and shows what
// the module tells it, in the module's order. Every text, every key's meaning and every cell of
// the board comes from the module; the page lays out, waits and draws.
"use strict";

const $ = (id) => document.getElementById(id);

// --- the results in local storage, for the module ---------------------------------------------
const storage = {
    get(key) {
        try {
            return { value: localStorage.getItem(key), error: "" };
        } catch (e) {
            return { value: null, error: String(e.name || e) };
        }
    },
    set(key, text) {
        try {
            localStorage.setItem(key, text);
            return "";
        } catch (e) {
            return String(e.name || e);
        }
    },
};

// --- captions with access keys -----------------------------------------------------------------
// "&Spiel": the text with its access key underlined, and the key.
function showCaption(element, caption) {
    const at = caption.indexOf("&");
    element.textContent = "";
    if (at < 0 || at + 1 >= caption.length) {
        element.textContent = caption;
        delete element.dataset.key;
        return;
    }
    const key = caption[at + 1];
    const u = document.createElement("u");
    u.textContent = key;
    element.append(caption.slice(0, at), u, caption.slice(at + 2));
    element.dataset.key = key.toLowerCase();
}

let game = null;
let quib = null;

function applyCaptions() {
    for (const el of document.querySelectorAll("[data-caption]")) {
        const [window, control] = el.dataset.caption.split("/");
        showCaption(el, game.caption(window, control));
    }
    for (const el of document.querySelectorAll("[data-text]")) showCaption(el, game.text(el.dataset.text));
    for (const el of document.querySelectorAll("[data-label]")) el.setAttribute("aria-label", game.text(el.dataset.label));
    for (const el of document.querySelectorAll("[data-tooltip]")) el.title = game.text(el.dataset.tooltip);
    for (const el of document.querySelectorAll("[data-description]")) el.setAttribute("aria-description", game.text(el.dataset.description));
    document.documentElement.lang = game.language();
}

// --- the drawing ---------------------------------------------------------------------------------
// The module's steps are painted on the canvas of their drawing area.
// The drawing areas: their canvases and their sizes in logical pixels. The places of the areas
// (quibAreas) are the game module's, written into the page at build, as the first board is.
const place = quibAreas;
const sized = (id, { width, height }) => [id, width, height];
const surfaces = { area: sized("areaCanvas", place.freeArea), board: sized("boardCanvas", place.board),
    chart: sized("chart", place.chart) };
// The review's, drawn only while it is open, at the size it is shown at.
const reviewSurfaces = { reviewBoard: sized("reviewBoardCanvas", place.reviewBoard),
    reviewChart: sized("reviewChartCanvas", place.reviewChart) };
const painters = {};
function painter(surface) {
    if (!painters[surface]) {
        const [id, width, height] = surfaces[surface] || reviewSurfaces[surface];
        painters[surface] = new QuibPainter.CanvasPainter($(id), width, height);
    }
    return painters[surface];
}

// The canvases at the device's pixel ratio times the scale each is shown at, so that every
// device pixel is one of the canvas: the same steps draw each area at its own scale.
// A canvas made anew is blank: the module draws every area again from its record, once the
// list that plays has ended.
let layoutScale = 1;
const shownScale = { area: 1, board: 1, chart: 1 };
let repaintDue = false;
let firstBoardShown = false; // the board's canvas holds the first board, as the build recorded it
function sharpen() {
    let boardAnew = false;
    for (const [surface, [id, width, height]] of Object.entries(surfaces)) {
        const canvas = $(id);
        if (!canvas) continue; // a window that the page has not reached yet (at the first board)
        const ratio = (window.devicePixelRatio || 1) * shownScale[surface];
        const w = Math.round(width * ratio), h = Math.round(height * ratio);
        if (canvas.width !== w || canvas.height !== h) {
            canvas.width = w;
            canvas.height = h;
            repaintDue = true;
            boardAnew ||= surface === "board";
        }
    }
    if (boardAnew) firstBoardShown = false;
    // Until the module has taken over, a board's canvas made anew shows the first board again
    // (once the window shows: before, its start paints it).
    if (boardAnew && !game && !$("stage").hidden) paintFirstBoard();
    if (repaintDue && game && !busy) run(() => []);
}

// The whole window scaled to the screen's width where it is narrower than the window; on a
// touch screen or a phone's width, laid out anew for it.
const phoneScreen = matchMedia("(pointer: coarse), (max-width: 480px)");
function fitToScreen() {
    const phone = phoneScreen.matches;
    document.documentElement.classList.toggle("phone", phone);
    if (phone) {
        fitPhone();
    } else {
        const width = document.documentElement.clientWidth - 16;
        layoutScale = Math.min(1, width / place.freeArea.width);
        document.documentElement.style.setProperty("--scale", String(layoutScale));
        Object.assign(shownScale, { area: layoutScale, board: layoutScale, chart: layoutScale });
    }
    sharpen();
}

// In portrait: the menu bar along the top, the board below it as wide as the screen, and the
// free area's picture under it. In landscape: the board on the left as high as the screen, the
// menu bar and the picture beside it. The board's place in the picture holds the roll button,
// the points and the message.
function fitPhone() {
    const W = document.documentElement.clientWidth, H = document.documentElement.clientHeight;
    const PAD = 8, style = $("window").style;
    const set = (name, px) => style.setProperty(`--${name}`, `${px}px`);
    const landscape = W > H;
    let board = Math.floor(landscape ? Math.min(H - 2 * PAD, W / 2) : Math.min(W - 2 * PAD, 600));
    const menuLeft = landscape ? board + 2 * PAD : 0;
    set("menu-left", menuLeft);
    set("menu-top", 0);
    set("menu-width", W - menuLeft);
    // The rows the menu bar's captions take (two on a phone, one on a wider screen) are kept for
    // it from the start, before the captions are there, so that nothing moves as they come; a
    // narrower screen may need more.
    const menu = Math.max($("menuBar").offsetHeight, (W - menuLeft < 640 ? 2 : 1) * 44);
    const { freeArea, board: hole } = place;
    let boardLeft, boardTop, area, areaLeft, areaTop;
    if (landscape) {
        [boardLeft, boardTop] = [PAD, Math.floor((H - board) / 2)];
        areaTop = menu + PAD;
        area = Math.min((W - menuLeft - PAD) / freeArea.width, (H - areaTop - PAD) / freeArea.height);
        areaLeft = menuLeft + Math.floor((W - menuLeft - PAD - freeArea.width * area) / 2);
    } else {
        // The picture keeps at least half its size: the board gives way on a short screen.
        const room = H - menu - 3 * PAD;
        board = Math.floor(Math.min(board, room - freeArea.height / 2));
        [boardLeft, boardTop] = [Math.floor((W - board) / 2), menu + PAD];
        areaTop = boardTop + board + PAD;
        area = Math.min((W - 2 * PAD) / freeArea.width, (H - areaTop - PAD) / freeArea.height);
        areaLeft = Math.floor((W - freeArea.width * area) / 2);
    }
    set("board", board);
    style.setProperty("--board-scale", String(board / hole.width));
    set("board-left", boardLeft);
    set("board-top", boardTop);
    style.setProperty("--area", String(area));
    set("area-left", areaLeft);
    set("area-top", areaTop);
    set("hole", hole.width * area);
    set("hole-left", areaLeft + hole.left * area);
    set("hole-top", areaTop + hole.top * area);
    Object.assign(shownScale, { area, board: board / hole.width, chart: 1 });
}

// --- playing what the module tells ---------------------------------------------------------------
let busy = 0; // while a list plays, the person's input waits (as during a flash)
let rolling = false; // a roll's dice are announced
let flashBeat = 0;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const frame = () => new Promise((r) => requestAnimationFrame(() => r()));
// A task of its own for what follows, so that the browser may paint and take input between
// (ahead of other tasks where the browser can say so).
const nextTask = () => (globalThis.scheduler?.yield ? scheduler.yield() : new Promise((r) => setTimeout(r)));

const fields = {
    messageLabel: (t) => { $("messageLabel").textContent = t; },
    pointsLabel: (t) => { $("pointsLabel").textContent = t; },
    setupAction: (t) => showCaption($("setupAction"), t),
    moneyMessageLabel: (t) => { $("moneyMessageLabel").textContent = t; },
    betBox: (t) => { $("betBox").textContent = t; },
    creditBox: (t) => { $("creditBox").textContent = t; },
};

async function play(entries) {
    let statisticsClosed = null;
    for (const e of entries) {
        switch (e.op) {
        case "text": fields[e.field](e.text); break;
        case "check": $(e.control).setAttribute("aria-checked", String(e.on)); break;
        case "language": applyCaptions(); showTableState(); break;
        case "clear":
            painter(e.surface).clear(e.back);
            if (e.surface === "board") firstBoardShown = false;
            break;
        case "paint": painter(e.surface).paint(e.step); break;
        case "describe":
            if (e.control === "diceArea" && rolling) announce(e.text);
            $(e.control).setAttribute("aria-description", e.text);
            break;
        case "night": $("window").classList.add("night"); break;
        case "hintEnabled":
            $("hintAction").disabled = !e.on;
            fetchTable();
            break;
        case "hint": showHint(e); break;
        case "hintCleared": $("hintOverlay").hidden = true; break;
        case "flashStart":
            $("hintOverlay").hidden = true;
            $("hintAction").disabled = true;
            $("messageLabel").textContent = "";
            break;
        case "hold": {
            // The holds of one flash keep a beat, so that the drawing's time does not add up.
            const now = performance.now();
            if (now > flashBeat + e.ms) flashBeat = now;
            flashBeat += e.ms;
            await frame();
            await sleep(Math.max(0, flashBeat - performance.now()));
            break;
        }
        case "statistics":
            // The entries after it (the points label it writes) show while it is open; what
            // follows the window (at the end of a game the settlement and the next game) comes
            // once it is closed.
            statisticsClosed = showStatistics();
            break;
        case "moneyWindow": await openMoney(false); break;
        case "problem": await tell(e.title, e.text); break;
        default: console.error(`unknown entry ${e.op}`);
        }
    }
    if (statisticsClosed) {
        await statisticsClosed;
        await play(game.statisticsClosed());
    }
}

// The decimal separator of the person's language, which only the statistics show. It is
// looked up as they first show, as the browser's first number in a language takes a while
// (a tenth of a second and more, which would hold up the first board's answers).
let separatorGiven = false;
function giveSeparator() {
    if (separatorGiven || !game) return;
    game.setDecimalSeparator((1.5).toLocaleString().charAt(1));
    separatorGiven = true;
}

// A command of the person: nothing while another one is still showing.
async function run(command) {
    if (busy || !game) return;
    busy++;
    try {
        await play(command());
        while (repaintDue) {
            repaintDue = false;
            await play(game.repaint());
        }
    } finally {
        busy--;
    }
}

// Said by a screen reader as it happens: a roll, the suggested move.
function announce(text) {
    const announcer = $("announcer");
    announcer.textContent = "";
    announcer.textContent = text;
}

function showHint(e) {
    const overlay = $("hintOverlay");
    overlay.textContent = "";
    for (const [box, kind] of [[e.press, "press"], [e.arrival, "arrival"]]) {
        if (!box) continue;
        const div = document.createElement("div");
        div.className = kind;
        const [l, t, r, b] = box.map((v) => (v / e.extent) * place.board.width);
        Object.assign(div.style, { left: `${l}px`, top: `${t}px`, width: `${r - l - 4}px`, height: `${b - t - 4}px` });
        overlay.append(div);
    }
    overlay.setAttribute("aria-description", e.description);
    announce(e.description);
    overlay.hidden = false;
    $("messageLabel").textContent = e.text;
}

// --- the hint's tables ---------------------------------------------------------------------------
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

// --- the windows -----------------------------------------------------------------------------------
// A message the person must confirm; returns when it is closed.
function tell(title, text) {
    $("messageBoxTitle").textContent = title;
    $("messageBoxText").textContent = text;
    return showModal($("messageBox"));
}

// A window scaled down as a whole where the screen is narrower than it; on a phone it is a
// sheet that fits the screen (quib.css).
function fitDialog(dialog) {
    dialog.style.zoom = "1";
    if (phoneScreen.matches) return;
    const room = document.documentElement.clientWidth - 16;
    dialog.style.zoom = String(Math.min(1, room / dialog.offsetWidth));
}

function showDialog(dialog) {
    dialog.show();
    fitDialog(dialog);
}

// Shows a dialog modally; resolves when it closes.
function showModal(dialog) {
    return new Promise((resolve) => {
        dialog.addEventListener("close", () => resolve(), { once: true });
        if (dialog.open) dialog.close();
        dialog.showModal();
        fitDialog(dialog);
    });
}

function showStatisticsValues() {
    giveSeparator();
    const values = game.statisticsValues();
    ["Won", "Lost", "Total", "Percent", "Points"].forEach((n, i) => {
        $(`statistics${n}Label`).textContent = values[i];
    });
}

// Resolves when the window is closed.
function showStatistics() {
    showStatisticsValues();
    return showModal($("statisticsWindow"));
}

// The money window: modal from the menu, beside the game otherwise. Each time it shows it
// shows the bet and the credit.
async function openMoney(modal) {
    const dialog = $("moneyWindow");
    if (dialog.open) dialog.close();
    const shown = modal ? showModal(dialog) : (showDialog(dialog), null);
    await play(game.showStake());
    $("betButton").focus();
    if (shown) await shown;
}

async function confirmBet() {
    const r = game.confirmBet();
    await play(r.entries);
    if (r.ok) $("moneyWindow").close();
}

function openMoneyRules() {
    $("moneyWindow").close();
    const lines = game.moneyRulesLines();
    $("moneyRulesLines").textContent = lines.map((l) => (l ? `\t${l}` : "")).join("\n");
    const dialog = $("moneyRulesWindow");
    if (!dialog.open) showDialog(dialog);
    $("moneyRulesOk").focus();
}

// The rules and the dice window are read, not answered: the focus is on the text, where the
// arrow keys scroll, and Enter closes nothing, as in the desktop's windows; Escape closes them.
function openRules() {
    $("rulesBox").value = game.rulesText();
    $("rulesBox").scrollTop = 0;
    const shown = showModal($("rulesWindow"));
    $("rulesBox").focus({ preventScroll: true });
    return shown;
}

function openDice() {
    $("diceLines").textContent = game.diceLines().map((l) => (l ? `\t${l}` : "")).join("\n");
    const shown = showModal($("diceWindow"));
    $("diceLines").focus({ preventScroll: true });
    return shown;
}

// The review of the last game kept, modal; returns when it is closed. It needs the hint's table
// of that game's board: while the table is on its way or out of reach, it says so as the
// hint's entry does, and shows the review once the table is there.
let reviewCount = 0, reviewAt = 0;
function openReview() {
    const dialog = $("reviewWindow");
    dialog.classList.toggle("night", game.night());
    const shown = showModal(dialog);
    showReview(); // once it is laid out, so that its canvases are as sharp as it is shown
    $("reviewBoardCanvas").focus({ preventScroll: true }); // a sheet shows from its top
    return shown;
}

function showReview() {
    const name = game.reviewTableWanted();
    if (name) {
        const missing = askTable(name);
        if (missing.asking) missing.loading.then(() => {
            if ($("reviewWindow").open && reviewCount === 0) showReview();
        });
        reviewCount = 0;
        $("reviewSummary").textContent = game.text(missing.offline ? "hintOffline" : "hintLoading");
        showReviewDecision(null);
        return;
    }
    const review = game.openReview();
    reviewCount = review.count;
    $("reviewSummary").textContent = review.summary;
    showReviewDecision(0);
}

// Decision `index` (held to the game), or nothing while the review waits for its table.
function showReviewDecision(index) {
    const d = index === null ? { index: 0, lines: "", board: "", chart: "", entries: [] } : game.reviewDecision(index);
    reviewAt = d.index;
    $("reviewLines").textContent = d.lines;
    $("reviewBoardCanvas").setAttribute("aria-description", d.board);
    $("reviewChartCanvas").setAttribute("aria-description", d.chart);
    // Each canvas blank, at the device's pixels of the size it is shown at.
    for (const [id, width, height] of Object.values(reviewSurfaces)) {
        const canvas = $(id), ratio = (window.devicePixelRatio || 1) * (canvas.getBoundingClientRect().width / width || 1);
        canvas.width = Math.round(width * ratio);
        canvas.height = Math.round(height * ratio);
    }
    for (const e of d.entries) {
        if (e.op === "clear") painter(e.surface).clear(e.back);
        else if (e.op === "paint") painter(e.surface).paint(e.step);
    }
}

// The arrow keys, Home and End step through the game.
function reviewKey(e) {
    const to = { ArrowLeft: reviewAt - 1, ArrowRight: reviewAt + 1, Home: 0, End: reviewCount - 1 }[e.key];
    if (to === undefined || e.shiftKey || reviewCount === 0) return;
    e.preventDefault();
    showReviewDecision(Math.max(0, to));
}

// --- the results as a file -----------------------------------------------------------------------
function downloadResults() {
    const blob = new Blob([game.resultsText()], { type: "application/octet-stream" });
    const a = document.createElement("a");
    a.href = URL.createObjectURL(blob);
    a.download = RESULTS_NAME;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 1000);
}

async function loadResults(file) {
    const bytes = new TextDecoder("utf-8", { fatal: false }).decode(await file.arrayBuffer());
    busy++;
    try {
        const r = game.loadResults(bytes, file.name);
        if (r.refused) await tell(r.title, r.refused);
        await play(r.entries);
    } finally {
        busy--;
    }
}

// --- menus and keys --------------------------------------------------------------------------------
const menuActions = {
    newGameAction: () => run(() => game.newGame()),
    reviewAction: () => run(() => { openReview(); return []; }),
    downloadAction: () => downloadResults(),
    loadAction: () => $("resultsFile").click(),
    exitAction: () => leave(),
    borderlessAction: () => run(() => game.toggleBorderless()),
    setupAction: () => run(() => game.toggleSetup()),
    statisticsAction: () => run(() => game.openStatistics()),
    rulesAction: () => run(() => { openRules(); return []; }),
    diceAction: () => run(() => { openDice(); return []; }),
    moneyAction: () => { if (!busy) openMoney(true); },
    languageAction: () => run(() => game.toggleLanguage()),
    hintAction: () => run(() => (tables.has(game.tableWanted())
        ? game.hintMissing(tables.get(game.tableWanted()).offline) : game.hint())),
};

function openMenu() {
    return document.querySelector(".menu.open");
}
function closeMenus() {
    for (const m of document.querySelectorAll(".menu.open")) {
        m.classList.remove("open");
        m.querySelector(".entries").hidden = true;
        m.querySelector("button").setAttribute("aria-expanded", "false");
    }
}
function toggleMenu(menu, focusFirst) {
    const wasOpen = menu.classList.contains("open");
    closeMenus();
    if (wasOpen) return;
    menu.classList.add("open");
    menu.querySelector("button").setAttribute("aria-expanded", "true");
    const entries = menu.querySelector(".entries");
    entries.hidden = false;
    if (focusFirst) entries.querySelector("button:not(:disabled)")?.focus();
}

// The menu bar is one stop of the Tab key: the item last reached holds it (or the first, where
// that one cannot take the focus), and the arrow keys move along the bar.
function barItems(bar) {
    return [...bar.querySelectorAll(":scope > button, :scope > .menu > button")];
}
function holdTabStop(bar, item) {
    const items = barItems(bar);
    const holder = item && !item.disabled ? item : items.find((b) => b.tabIndex === 0 && !b.disabled) ||
        items.find((b) => !b.disabled);
    for (const b of items) b.tabIndex = b === holder ? 0 : -1;
}
// The item `step` places along from `from` (either way round), which can take the focus; a menu
// is opened on its first entry when `openMenus` says so.
function moveAlongBar(from, step, openMenus) {
    const bar = from.closest(".menu-bar");
    const items = barItems(bar).filter((b) => !b.disabled);
    const to = items[(items.indexOf(from) + step + items.length) % items.length];
    closeMenus();
    if (openMenus && to.parentElement.classList.contains("menu")) toggleMenu(to.parentElement, true);
    else to.focus();
}
// Arrow keys on an item of a menu bar; true where one was taken.
function barKey(e) {
    const item = document.activeElement;
    if (!item?.closest?.(".menu-bar") || item.closest(".entries") || e.altKey || e.ctrlKey || e.metaKey) return false;
    const items = barItems(item.closest(".menu-bar")).filter((b) => !b.disabled);
    if (e.key === "ArrowRight") moveAlongBar(item, 1, false);
    else if (e.key === "ArrowLeft") moveAlongBar(item, -1, false);
    else if (e.key === "Home") items[0].focus();
    else if (e.key === "End") items[items.length - 1].focus();
    else if ((e.key === "ArrowDown" || e.key === "ArrowUp") && item.parentElement.classList.contains("menu"))
        toggleMenu(item.parentElement, true);
    else return false;
    e.preventDefault();
    return true;
}

// A menu bar keeps no focus of its own, as on the desktop: after an entry the keys go back to
// the control that had them.
let lastFocus = null;
function giveBackFocus() {
    (lastFocus && lastFocus.isConnected ? lastFocus : $("rollButton")).focus();
}

function trigger(button) {
    closeMenus();
    giveBackFocus();
    const action = menuActions[button.id];
    if (action && !button.disabled) action();
}

// The access keys: Alt and a letter on the menu bar; a letter alone in an open menu.
function accessKey(key, within) {
    const letter = key.toLowerCase();
    for (const b of within.querySelectorAll(":scope > button, :scope > .menu > button, :scope > button")) {
        if (b.dataset.key !== letter || b.disabled) continue;
        if (b.parentElement.classList.contains("menu")) toggleMenu(b.parentElement, true);
        else trigger(b);
        return true;
    }
    return false;
}

// The window that has the keys: a modal one, or the modeless one that holds the focus.
function openDialog() {
    const open = [...document.querySelectorAll("dialog")].filter((d) => d.open);
    return open.find((d) => d.matches(":modal")) ||
        open.find((d) => d.contains(document.activeElement)) || null;
}

function onKey(e) {
    if (e.key === "Alt" || e.isComposing) return;
    const dialog = openDialog();
    if (dialog) return dialogKey(dialog, e);
    const menu = openMenu();
    if (menu) {
        const entries = [...menu.querySelectorAll(".entries button:not(:disabled)")];
        const at = entries.indexOf(document.activeElement);
        if (e.key === "Escape") closeMenus(), giveBackFocus();
        else if (e.key === "ArrowRight" || e.key === "ArrowLeft")
            moveAlongBar(menu.querySelector("button"), e.key === "ArrowRight" ? 1 : -1, true);
        else if (e.key === "ArrowDown") entries[(at + 1) % entries.length].focus();
        else if (e.key === "ArrowUp") entries[(at - 1 + entries.length) % entries.length].focus();
        else if (e.key.length === 1 && !e.ctrlKey && !e.metaKey) accessKey(e.key, menu.querySelector(".entries"));
        else return;
        e.preventDefault();
        return;
    }
    if (e.altKey && !e.ctrlKey && !e.metaKey && e.key.length === 1) {
        if (accessKey(e.key, $("menuBar"))) e.preventDefault();
        return;
    }
    if (barKey(e)) return;
    if (document.activeElement?.closest?.(".menu-bar")) return; // the menu bar's own keys
    const key = quib.Game.keyOf(e.code, e.key, e.shiftKey, e.ctrlKey, e.altKey, e.metaKey);
    if (key === quib.noKey) return;
    e.preventDefault();
    if (e.repeat) return; // a held key presses once
    if (key === quib.rollKey) $("rollButton").click();
    else run(() => game.pressStep(key));
}

function dialogKey(dialog, e) {
    // Alt and an underlined letter presses that button or menu entry of the window.
    if (e.altKey && !e.ctrlKey && !e.metaKey && e.key.length === 1) {
        const b = [...dialog.querySelectorAll("button[data-key]")]
            .find((x) => x.dataset.key === e.key.toLowerCase() && !x.disabled);
        if (b) {
            e.preventDefault();
            b.click();
        }
        return;
    }
    const other = e.ctrlKey || e.altKey || e.metaKey;
    if (other) return;
    // In the money window and its rules window Enter is OK's, whatever has the focus, however
    // the window was opened; a focused close box takes it as any button does.
    const enter = e.key === "Enter" && !e.shiftKey && !document.activeElement?.classList.contains("close");
    if (dialog.id === "moneyRulesWindow") {
        // Escape does nothing here: the window is left by its OK or its close box.
        if (!enter) return;
        e.preventDefault();
        $("moneyRulesOk").click();
        return;
    }
    if (dialog.id === "reviewWindow") return reviewKey(e);
    if (dialog.id !== "moneyWindow") return;
    if (e.key === "+") run(() => game.raiseBet());
    else if (e.key === "-") run(() => game.lowerBet());
    else if (e.key === "ContextMenu" && document.activeElement === $("betButton")) run(() => game.lowerBet());
    else if (enter || (e.key === "Escape" && !e.shiftKey)) confirmBet(); // Escape is OK's too
    else return;
    e.preventDefault(); // a modal window's Escape closes nothing by itself
}

// --- leaving ---------------------------------------------------------------------------------------
// The results are written when the page is left, as the desktop writes them on leaving.
let left = false;
function saveOnLeaving() {
    if (game && !left) game.save();
}

// The game menu's exit: the results are written and the game ends in the page, as the
// desktop's program ends. The tab stays (a page may not close a tab it did not open): it says
// that the game has ended and offers to start it again. The results are no longer this tab's,
// so that another tab may keep them.
async function leave() {
    if (busy) return;
    busy++; // for good: the game takes no command any more
    await play(game.save());
    left = true;
    document.removeEventListener("keydown", onKey);
    for (const dialog of document.querySelectorAll("dialog")) if (dialog.open) dialog.close();
    await releaseResults();
    $("stage").hidden = true;
    $("ended").hidden = false;
    $("startAgain").focus();
}

// The lock on the results given up, and the browser's lock manager done with it (within a
// second), so that a tab opened once the game has ended here keeps them.
async function releaseResults() {
    if (!quibBoot.releaseResults) return; // another tab keeps them
    quibBoot.releaseResults();
    if (!navigator.locks?.query) return;
    for (let tries = 0; tries < 50; ++tries) {
        const { held } = await navigator.locks.query();
        if (!held.some((lock) => lock.name === RESULTS_NAME)) return;
        await sleep(20);
    }
}

// --- start ---------------------------------------------------------------------------------------
function wire() {
    $("rollButton").addEventListener("click", async () => {
        if (busy) return;
        rolling = true;
        try {
            await run(() => game.roll());
        } finally {
            rolling = false;
        }
    });
    const pressBoard = (e) => {
        const r = $("boardCanvas").getBoundingClientRect();
        const extent = game.boardExtent();
        const x = ((e.clientX - r.left) / r.width) * extent;
        const y = ((e.clientY - r.top) / r.height) * extent;
        run(() => game.pressAt(x, y));
    };
    // A mouse presses as its button goes down; a finger or a pen as it lifts where it touched,
    // alone: a scroll, a pinch or a long touch that starts on the board moves nothing.
    let touch = null;
    const TAP_SLOP = 10, TAP_TIME = 500; // CSS pixels, milliseconds
    $("board").addEventListener("pointerdown", (e) => {
        e.preventDefault();
        if (e.pointerType === "mouse") return pressBoard(e);
        touch = e.isPrimary ? { id: e.pointerId, x: e.clientX, y: e.clientY, at: e.timeStamp } : null;
    });
    $("board").addEventListener("pointerup", (e) => {
        const tap = touch && touch.id === e.pointerId && e.timeStamp - touch.at < TAP_TIME &&
            Math.hypot(e.clientX - touch.x, e.clientY - touch.y) <= TAP_SLOP;
        touch = null;
        if (tap) pressBoard(e);
    });
    $("board").addEventListener("pointercancel", () => { touch = null; });
    $("areaCanvas").addEventListener("pointerdown", (e) => {
        if (e.button === 0) run(() => game.clickFreeArea());
    });
    $("messageLabel").addEventListener("click", () => run(() => game.clickMessageLabel()));

    for (const menu of document.querySelectorAll(".menu")) {
        menu.querySelector("button").addEventListener("click", (e) => toggleMenu(menu, e.detail === 0));
    }
    for (const b of document.querySelectorAll("#menuBar button[id]")) {
        if (menuActions[b.id]) b.addEventListener("click", () => trigger(b));
    }
    document.addEventListener("pointerdown", (e) => {
        if (!e.target.closest(".menu")) closeMenus();
    });
    document.addEventListener("keydown", onKey);
    for (const bar of document.querySelectorAll(".menu-bar")) {
        holdTabStop(bar, null);
        bar.addEventListener("focusin", (e) => {
            if (barItems(bar).includes(e.target)) holdTabStop(bar, e.target);
        });
    }
    // The hint's entry, which holds the tab stop where it was last reached, may be disabled.
    new MutationObserver(() => holdTabStop($("menuBar"), null))
        .observe($("hintAction"), { attributes: true, attributeFilter: ["disabled"] });
    document.addEventListener("focusin", (e) => {
        if (!e.target.closest(".menu-bar") && !e.target.closest("dialog")) lastFocus = e.target;
    });

    $("statisticsOk").addEventListener("click", () => $("statisticsWindow").close());
    $("statisticsClear").addEventListener("click", async () => {
        await play(game.clearStatistics());
        showStatisticsValues();
    });

    const bet = $("betButton");
    // A long touch on the bet button (which the browser may follow with a click) raises nothing.
    let betTouched = null;
    bet.addEventListener("pointerdown", (e) => { betTouched = e.pointerType === "mouse" ? null : e.timeStamp; });
    bet.addEventListener("click", (e) => {
        const long = betTouched !== null && e.timeStamp - betTouched >= TAP_TIME;
        betTouched = null;
        if (!long) run(() => game.raiseBet());
    });
    $("lowerBetButton").addEventListener("click", () => run(() => game.lowerBet()));
    bet.addEventListener("mousedown", (e) => {
        if (e.button === 2) run(() => game.lowerBet());
    });
    bet.addEventListener("contextmenu", (e) => e.preventDefault());
    $("moneyClear").addEventListener("click", () => run(() => game.clearBet()));
    $("moneyOk").addEventListener("click", () => confirmBet());
    $("moneyWindow").addEventListener("cancel", (e) => {
        e.preventDefault(); // Escape is OK's: the window closes only with a bet within the credit
        confirmBet();
    });
    $("moneyRulesAction").addEventListener("click", () => openMoneyRules());
    $("moneyRulesOk").addEventListener("click", () => {
        $("moneyRulesWindow").close();
        openMoney(false);
    });
    // The close boxes close their window whatever the bet; the money window comes back as a
    // new one, without the message it showed.
    $("moneyClose").addEventListener("click", () => {
        $("moneyWindow").close();
        $("moneyMessageLabel").textContent = "";
    });
    $("moneyRulesClose").addEventListener("click", () => $("moneyRulesWindow").close());
    $("startAgain").addEventListener("click", () => location.reload());
    $("rulesClose").addEventListener("click", () => $("rulesWindow").close());
    $("diceClose").addEventListener("click", () => $("diceWindow").close());
    $("reviewClose").addEventListener("click", () => $("reviewWindow").close());
    $("messageBoxOk").addEventListener("click", () => $("messageBox").close());
    $("resultsFile").addEventListener("change", (e) => {
        const file = e.target.files[0];
        e.target.value = "";
        if (file) loadResults(file);
    });

    window.addEventListener("online", () => {
        for (const missing of tables.values()) missing.failed = -Infinity;
        fetchTable();
    });
    window.addEventListener("resize", fitToScreen);
    phoneScreen.addEventListener("change", fitToScreen);
    let menuHeight = 0; // the menu bar of another language, or in the typeface come, may need more rows
    new ResizeObserver(() => {
        if (phoneScreen.matches && $("menuBar").offsetHeight !== menuHeight) {
            menuHeight = $("menuBar").offsetHeight;
            fitToScreen();
        }
    }).observe($("menuBar"));
    window.addEventListener("pagehide", saveOnLeaving);
    document.addEventListener("visibilitychange", () => {
        if (document.visibilityState === "hidden") saveOnLeaving();
    });
}

// The module, instantiated from what the page's head compiled.
function loadModule() {
    return createQuib({
        instantiateWasm(imports, receive) {
            // The instance made, and its runtime started in a task of its own.
            quibBoot.module.then((m) => WebAssembly.instantiate(m, imports))
                .then(async (instance) => {
                    await nextTask();
                    receive(instance);
                })
                .catch((e) => console.error(`the game's module: ${e.message || e}`));
            return {};
        },
    });
}

// The way to the first board, marked for the page's benchmark.
const reached = (name) => (value) => {
    performance.mark(`quib-${name}`);
    return value;
};

// The first board, painted from the steps the module composed for it when the site was built
// (quibFirstBoard), while the module itself is still on its way: the window shows at once, not
// yet answering (the pointer says so) until the module has taken over.
function paintFirstBoard() {
    const board = painter("board");
    board.clear(quibFirstBoard[0].back);
    for (const step of quibFirstBoard.slice(1)) board.paint(step);
    firstBoardShown = true;
}

// The module's first board: its entries but the board's drawing steps where those are the first
// board's and its canvas still shows it (the same steps draw the same pixels).
function withoutFirstBoard(entries) {
    const steps = entries.filter((e) => (e.op === "clear" || e.op === "paint") && e.surface === "board");
    const same = firstBoardShown && JSON.stringify(steps.map(({ op, back, step }) => (op === "clear" ? { back } : step))) ===
        JSON.stringify(quibFirstBoard);
    return same ? entries.filter((e) => !steps.includes(e)) : entries;
}

function showStarting() {
    paintFirstBoard();
    document.body.classList.add("starting");
    $("window").inert = true;
    $("window").setAttribute("aria-busy", "true");
    $("stage").hidden = false;
    requestAnimationFrame(() => performance.mark("quib-board-painted"));
}

// The module has taken over: the window answers.
function showStarted() {
    document.body.classList.remove("starting");
    $("window").inert = false;
    $("window").removeAttribute("aria-busy");
    performance.mark("quib-answering");
}

async function main() {
    fitToScreen();
    // While the module compiles: the first board shown, the local storage opened, the drawing
    // areas' contexts made.
    showStarting();
    // The rest of the page, which follows the window.
    if (document.readyState === "loading")
        await new Promise((ok) => document.addEventListener("DOMContentLoaded", ok, { once: true }));
    sharpen();
    storage.get(RESULTS_NAME);
    for (const surface of Object.keys(surfaces)) painter(surface);
    const [module, keepsResults] = await Promise.all([loadModule().then(reached("module-ready")),
        quibBoot.keepsResults, QuibPainter.loadFonts(quibBoot.fonts).then(reached("fonts-ready"))]);
    quib = module;
    // The module's runtime has started; the game and its captions, the page's wiring and the
    // first pictures follow in tasks of their own, so that none holds the page for long.
    await nextTask();
    game = new quib.Game(storage, keepsResults);
    const seed = new URLSearchParams(location.search).get("seed");
    if (seed !== null) game.seed(Number(seed));
    applyCaptions();
    await nextTask();
    wire();
    if (!keepsResults) { // told before the game starts, as the second desktop window is
        const told = quib.Game.resultsInUse();
        await tell(told.title, told.text);
    }
    reached("composing")();
    busy++;
    try {
        // The start and the board composed, then drawn, each in a task of its own; the free
        // area's texts, which follow the board's steps, in one more.
        const started = game.start("");
        await nextTask();
        await play(started);
        await nextTask();
        const board = withoutFirstBoard(game.paintBoard());
        await nextTask();
        const texts = board.findIndex((e) => e.op === "paint" && e.surface !== "board");
        await play(texts < 0 ? board : board.slice(0, texts));
        if (texts >= 0) {
            await nextTask();
            await play(board.slice(texts));
        }
        requestAnimationFrame(() => {
            performance.mark("quib-module-board-painted");
            setTimeout(afterFirstBoard);
        });
    } finally {
        busy--;
    }
    showStarted();
    $("rollButton").focus();
    document.body.dataset.ready = "yes";
}

// What the first board does not need comes after it: the hint's table, the service worker.
function afterFirstBoard() {
    boardShown();
    // The service worker, once the first board's table is here (or out of reach, or half a
    // minute on): it fetches the whole site with every board's table, which would slow that
    // table down.
    if ("serviceWorker" in navigator)
        Promise.race([firstTable, sleep(TABLE_RETRY_MS)])
            .then(() => navigator.serviceWorker.register("sw.js")).catch(() => {});
}

main();
