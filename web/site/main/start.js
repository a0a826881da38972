// The start: the first board painted from the build's steps while the module compiles, then
// the module's game, and what comes after the first board.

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

// The window laid out as it shows, so that each canvas has the device pixels the screen shows it
// on (its board's canvas made anew shows the first board); no frame comes in between.
function showStarting() {
    $("stage").hidden = false;
    fitToScreen();
    if (!firstBoardShown) paintFirstBoard();
    document.body.classList.add("starting");
    $("window").inert = true;
    $("window").setAttribute("aria-busy", "true");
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
    // While the module compiles: the first board shown, the local storage opened, the drawing
    // areas' contexts made.
    showStarting();
    // The rest of the page, which follows the window.
    if (document.readyState === "loading")
        await new Promise((ok) => document.addEventListener("DOMContentLoaded", ok, { once: true }));
    sharpen();
    storage.get(RESULTS_NAME);
    for (const id of [...Object.values(surfaces).map(([of]) => of), ...Object.keys(areaCutouts)]) canvasPainter(id);
    const [module, keepsResults] = await Promise.all([loadModule().then(reached("module-ready")),
        quibBoot.keepsResults, QuibPainter.loadFonts(quibBoot.fonts).then(reached("fonts-ready"))]);
    quib = module;
    // The module's runtime has started; the game and its captions, the page's wiring and the
    // first pictures follow in tasks of their own, so that none holds the page for long.
    await nextTask();
    game = new quib.Game(storage, keepsResults, (name) => tables.get(name)?.offline);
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
