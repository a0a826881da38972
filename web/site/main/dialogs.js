// The windows but the review: the message box, the statistics, the money window and its rules,
// the rules and the dice, and how each is shown.

// A message the person must confirm; returns when it is closed.
function tell(title, text) {
    $("messageBoxTitle").textContent = title;
    $("messageBoxText").textContent = text;
    return showModal($("messageBox"));
}

// A window at the main window's scale, or as large as the screen holds it with the margin round
// it; on a phone it is a sheet that fits the screen (quib.css). The statistics' chart is drawn
// at the scale its window shows.
function fitDialog(dialog) {
    dialog.style.zoom = "1";
    let zoom = 1;
    if (!phoneScreen.matches) {
        const W = document.documentElement.clientWidth, H = document.documentElement.clientHeight;
        zoom = Math.min(layoutScale, (W - 2 * MARGIN) / dialog.offsetWidth, (H - 2 * MARGIN) / dialog.offsetHeight);
        dialog.style.zoom = String(zoom);
    }
    if (dialog.contains($("chart")) && shownScale.chart !== zoom) {
        shownScale.chart = zoom;
        sharpen();
    }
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
    for (const [label, text] of Object.entries(game.statisticsValues())) $(label).textContent = text;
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
