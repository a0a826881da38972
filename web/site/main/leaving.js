// Leaving: the results written as the page is left, and the game menu's exit, which gives up
// the lock on the results.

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
