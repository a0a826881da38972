// The window laid out for the screen: scaled to fill it, laid out anew on a phone, and its
// canvases kept as sharp as they are shown.

// Each canvas with the device pixels the screen shows it on (the device's pixel ratio times the
// scale it is shown at, its edges where the browser puts them), so that every device pixel is
// one of the canvas: the same steps draw each area at its own scale.
// A canvas made anew is blank: the module draws every area again from its record, once the
// list that plays has ended.
let layoutScale = 1;
const shownScale = { area: 1, board: 1, chart: 1 };
let repaintDue = false;
const oldPictures = {}; // each canvas made anew: its picture before, until the module repaints it
let firstBoardShown = false; // the board's canvas holds the first board, as the build recorded it
function sharpen() {
    let boardAnew = false;
    for (const [surface, [id, width, height]] of Object.entries(surfaces)) {
        const canvas = $(id);
        if (!canvas) continue; // a window that the page has not reached yet (at the first board)
        const ratio = (window.devicePixelRatio || 1) * shownScale[surface];
        const [w, h] = devicePixels(canvas) || [Math.round(width * ratio), Math.round(height * ratio)];
        if (canvas.width !== w || canvas.height !== h) {
            if (game && !oldPictures[surface]) oldPictures[surface] = copyOf(canvas);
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

// The device pixels the screen shows a canvas on: its edges each on the nearest pixel's edge.
function devicePixels(canvas) {
    const r = canvas.getBoundingClientRect(), ratio = window.devicePixelRatio || 1;
    if (!r.width || !r.height) return null;
    const span = (from, to) => Math.round(to * ratio) - Math.round(from * ratio);
    return [span(r.left, r.right), span(r.top, r.bottom)];
}

function copyOf(canvas) {
    const copy = document.createElement("canvas");
    copy.width = canvas.width;
    copy.height = canvas.height;
    copy.getContext("2d").drawImage(canvas, 0, 0);
    return copy;
}

// A drawing area whose steps the module no longer keeps: its old picture, scaled to the new
// canvas.
function rescale(surface) {
    const old = oldPictures[surface];
    if (!old) return;
    const canvas = $(surfaces[surface][0]);
    const context = canvas.getContext("2d");
    context.save();
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.imageSmoothingEnabled = true;
    context.drawImage(old, 0, 0, canvas.width, canvas.height);
    context.restore();
}

// The whole window at the largest scale at which it fits the screen, with a margin round it,
// in its middle; on a touch screen or a phone's width, laid out anew for it.
const phoneScreen = matchMedia("(pointer: coarse), (max-width: 480px)");
const MENU_BAR_HEIGHT = 20, MARGIN = 8; // CSS px at scale 1, as quib.css lays the window out
function fitToScreen() {
    const phone = phoneScreen.matches;
    document.documentElement.classList.toggle("phone", phone);
    if (phone) fitPhone();
    else fitWindow();
    // The windows open follow the main window's scale.
    for (const dialog of document.querySelectorAll("dialog[open]")) fitDialog(dialog);
    sharpen();
    if ($("reviewWindow")?.open) showReviewDecision(reviewCount ? reviewAt : null);
}

// A screen of exactly the window's size and the margin round it shows the window at scale 1.
// The window's corner stands on a device pixel, so that its pictures stand on the screen's.
function fitWindow() {
    const W = document.documentElement.clientWidth, H = document.documentElement.clientHeight;
    const width = place.freeArea.width, height = MENU_BAR_HEIGHT + place.freeArea.height;
    layoutScale = Math.max(0.1, Math.min((W - 2 * MARGIN) / width, (H - 2 * MARGIN) / height));
    const ratio = window.devicePixelRatio || 1;
    const onPixel = (px) => Math.round(Math.max(0, px) * ratio) / ratio;
    const style = document.documentElement.style;
    style.setProperty("--scale", String(layoutScale));
    style.setProperty("--stage-left", `${onPixel((W - width * layoutScale) / 2)}px`);
    style.setProperty("--stage-top", `${onPixel((H - height * layoutScale) / 2)}px`);
    Object.assign(shownScale, { area: layoutScale, board: layoutScale, chart: layoutScale });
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
