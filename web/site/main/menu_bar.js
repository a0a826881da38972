// The menu bar: its entries' actions, its menus, its tab stop and arrow keys, its access keys.

// The page's own entries: the results file to download or to load. Every other entry of the
// menu bar is the game's command of its name.
const pageEntries = {
    downloadAction: () => downloadResults(),
    loadAction: () => $("resultsFile").click(),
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
    if (button.disabled) return;
    if (pageEntries[button.id]) pageEntries[button.id]();
    else run(() => game.command(button.id));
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
