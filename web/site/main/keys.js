// The keys: those of the window that has them, of an open menu, of the menu bar and of the board.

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

const keyedWindows = { moneyWindow: "money", moneyRulesWindow: "moneyRules", reviewWindow: "review" };

function dialogKey(dialog, e) {
    // In the money window Escape and Enter do only what the game says (OK's, and only
    // unshifted), not what the browser does with them: close a modal window, press the focused
    // button. A focused close box takes Enter as any button does.
    const onCloseBox = !!document.activeElement?.classList.contains("close");
    if (dialog.id === "moneyWindow" && (e.key === "Escape" || (e.key === "Enter" && !onCloseBox)))
        e.preventDefault();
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
    const keyed = keyedWindows[dialog.id];
    if (!keyed) return;
    // What the key does there is the game's: the page only carries it out.
    const what = quib.Game.dialogKey(keyed, e.code, e.key, e.shiftKey, e.ctrlKey, e.altKey, e.metaKey,
        document.activeElement === $("betButton"), onCloseBox);
    if (!what) return;
    e.preventDefault();
    if (keyed === "review") return reviewStep(what);
    if (what === "raiseBet") run(() => game.raiseBet());
    else if (what === "lowerBet") run(() => game.lowerBet());
    else if (keyed === "moneyRules") $("moneyRulesOk").click();
    else confirmBet();
}
