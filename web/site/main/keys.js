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
