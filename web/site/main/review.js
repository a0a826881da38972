// The review window: the last game kept, one decision at a time.

// The review of the last game kept, modal; returns when it is closed. It needs the hint's table
// of that game's board: while the table is on its way or out of reach, it says so as the
// hint's entry does, and shows the review once the table is there.
let reviewCount = 0;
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
    showReviewDecision(game.reviewDecision(0));
}

// A decision as the game gives it, or nothing while the review waits for its table.
function showReviewDecision(d) {
    if (d === null) d = { lines: "", board: "", chart: "", entries: [] };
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
function reviewStep(what) {
    if (reviewCount > 0) showReviewDecision(game.reviewStep(what));
}
