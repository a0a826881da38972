// The person's events connected to the controls, the windows and the page, once the module has
// taken over.

function wire() {
    $("rollButton").addEventListener("click", async () => {
        if (busy) return;
        rolling = true;
        try {
            await run(() => game.command("rollButton"));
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
    // A click on the free area's picture (on a phone, on one of its parts or between them).
    $("diceArea").addEventListener("pointerdown", (e) => {
        const picture = e.target === e.currentTarget || e.target.matches("#areaCanvas, .cutout");
        if (picture && e.button === 0) run(() => game.clickFreeArea());
    });
    $("messageLabel").addEventListener("click", () => run(() => game.clickMessageLabel()));

    for (const menu of document.querySelectorAll(".menu")) {
        menu.querySelector("button").addEventListener("click", (e) => toggleMenu(menu, e.detail === 0));
    }
    for (const b of document.querySelectorAll("#menuBar button[id]:not([aria-haspopup])"))
        b.addEventListener("click", () => trigger(b));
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
    // A new pixel ratio (the window moved to another screen) need not resize the window.
    const followRatio = () => matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
        .addEventListener("change", () => {
            fitToScreen();
            followRatio();
        }, { once: true });
    followRatio();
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
